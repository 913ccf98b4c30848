// Calculates a sheet as Excel does: a formula calls its worksheet function; a function that
// meets a cell not yet calculated returns no value, and the cell is calculated again once the
// cells it needs are. Problems (formulas that do not read, unknown functions, circular
// references) are written to the diagnostics stream and leave an error value in their cell.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "host/host_excel.h"
#include "host/sheet.h"

// Looks on while a sheet is calculated: around each worksheet call, and at each formula cell
// once its value is settled.
class CalculationWatch {
public:
    virtual ~CalculationWatch() = default;
    // `function` as registered. A call that gives no value is made again once the cells it
    // needs are calculated.
    virtual void callStarting(const std::string& function) = 0;
    virtual void callEnded(bool gaveValue) = 0;
    // `address` is empty for a lone formula; `byCall` says the last call gave the value, rather
    // than the host putting an error value of its own in the cell.
    virtual void cellCalculated(const std::string& address, Sheet& sheet, int row, int column, const Cell& cell,
                                bool byCall) = 0;
};

class Calculator {
public:
    // Reports begin with the cell's address unless `nameCells` is false (a lone formula has none
    // that a person wrote).
    Calculator(HostExcel& excel, std::ostream& diagnostics, bool nameCells = true, CalculationWatch* watch = nullptr)
        : excel_(excel), diagnostics_(diagnostics), nameCells_(nameCells), watch_(watch) {}

    // Every formula cell of the sheet, which must have been added to the host.
    void calculate(Sheet& sheet);

private:
    struct CellAt {
        Sheet* sheet;
        int row;
        int column;
        bool operator==(const CellAt& other) const = default;
    };

    // Calculates the cell and, first, every cell it needs. The cells waiting to be calculated
    // are kept on an explicit stack, so a long chain of cells needing later cells cannot exhaust
    // the machine's stack.
    void calculateCell(const CellAt& at);
    // The top cell's value, or nothing when cells it needs have been put on the stack first.
    std::optional<CellValue> attempt(const CellAt& at);
    // Follows up a call that gave no value: puts every cell it needs that is not calculated on
    // the stack, so the call is made again only once they all are; or returns the error value
    // when none can be calculated.
    std::optional<CellValue> calculateNeededCells(const CellAt& at, const Formula& formula);
    // The error value of a cell that needs `dependency`, which is waiting for that cell.
    CellValue reportCycle(const CellAt& at, const CellAt& dependency);
    std::optional<CellValue> callOnce(const CellAt& at, const RegisteredProcedure& function, const Formula& formula);
    std::string nameOf(const CellAt& at) const;
    void report(const CellAt& at, const std::string& problem);

    HostExcel& excel_;
    std::ostream& diagnostics_;
    bool nameCells_;
    CalculationWatch* watch_;
    bool settledByCall_ = false;
    std::vector<CellAt> waiting_;
    std::vector<CellAt> inCycle_;
};
