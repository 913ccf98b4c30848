// The Excel values of one worksheet call: hostile ones of every type and shape, or plausible ones
// drawn by each argument's kind. They live, with the sheets the host reads for references, until
// the call is over.
#pragma once

#include <list>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "host/host_excel.h"
#include "host/sheet.h"
#include "tests/fuzz/argument_kinds.h"

namespace fuzz {

class CallValues {
public:
    // Blocks of cells are drawn up to `widestBlock` columns wide, by default as wide as a sheet.
    explicit CallValues(HostExcel& excel, int widestBlock = sheetColumns) : excel_(excel), widestBlock_(widestBlock) {}
    ~CallValues() { forget(); }
    CallValues(const CallValues&) = delete;
    CallValues& operator=(const CallValues&) = delete;

    // Starts a call's values from its own seed, so that a call can be made again alike.
    void begin(unsigned seed);

    // Anything Excel could pass: numbers of every size, long texts, booleans, error values,
    // missing and blank values, references and arrays up to 1001 cells, uncalculated cells,
    // type codes Excel never uses.
    XLOPER any();
    // Mostly a small number a modeller would type, sometimes anything.
    XLOPER modest();
    // What a modeller would give for an argument of this kind, now and then a value at or just
    // beyond a bound the function checks, or an optional argument left out.
    XLOPER plausible(const ArgumentKind& kind);

    // The cells a reference drawn for this call reads, row by row.
    ValueGrid referencedCells(const XLOPER& reference);

    // Whether a value of this call held a NaN or an infinity.
    bool heldNonFinite() const { return heldNonFinite_; }

    // Drops the values of the call that is over.
    void forget();

private:
    using CellMaker = CellValue (CallValues::*)();
    using Cells = std::vector<CellValue>;

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool oneIn(int n) { return pick(n) == 0; }
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    template <class T>
    const T& oneOf(const std::vector<T>& values)
    {
        return values[static_cast<std::size_t>(pick(static_cast<int>(values.size())))];
    }

    XLOPER number(double x);
    XLOPER text(const std::string& characters);

    double anyNumber();
    double modestNumber();
    std::string anyText();
    XlWord anyErrorCode();
    CellValue anyCell();
    CellValue modestCell() { return CellValue::ofNumber(modestNumber()); }
    XLOPER oddType();

    // A block of cells: usually a few, sometimes up to one more than a range holds.
    std::pair<int, int> blockShape();
    Sheet& newSheet(int rows, int columns, const Cells& cells);
    Cells cellsOf(int count, CellMaker cell);
    // Now and then one of the cells is not calculated yet, when the values may be hostile.
    XLOPER reference(int rows, int columns, const Cells& cells, bool singleSheet, bool mayBeUncalculated = false);
    XLOPER arrayConstant(int rows, int columns, const Cells& cells);

    // Plausible values by kind.
    double drawNumber(const NumberProfile& profile);
    double drawDate();
    double drawBase();
    std::vector<double> drawMonthDays();
    XLOPER drawSequence();
    XLOPER drawRange(const ArgumentKind& kind);
    XLOPER edge(const ArgumentKind& kind);
    // One value as a number or a reference to a cell holding it.
    XLOPER single(double x);
    // Values laid out as a column, a row or a block, referenced or as an array constant.
    XLOPER laidOut(const Cells& cells);

    HostExcel& excel_;
    int widestBlock_;
    std::mt19937 random_;
    std::list<Sheet> sheets_;
    Sheet* current_ = nullptr;
    std::vector<std::unique_ptr<XLMREF>> lists_;
    std::list<std::string> texts_;
    std::list<std::vector<XLOPER>> arrays_;
    bool heldNonFinite_ = false;
    // What the plausible values of one call share: a date they lie around, the start of its
    // time period, and the length its ranges mostly take so that paired ranges match.
    double anchor_ = 0;
    double periodStart_ = 0;
    int rangeLength_ = 1;
};

}  // namespace fuzz
