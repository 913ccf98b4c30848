// One worksheet read from CSV: each cell a typed value or a formula, and what it calculated to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/cell_value.h"
#include "host/csv.h"
#include "host/formula.h"
#include "platform/xlcall.h"

struct Cell {
    // queued: waiting on the calculator's stack; calculating: started and waiting for cells it needs.
    enum class State { calculated, pending, queued, calculating };

    std::string input;                   // as typed
    std::optional<Formula> formula;      // when the input is a formula that reads
    std::string syntaxError;             // when the input is a formula that does not
    CellValue value;
    State state = State::calculated;

    bool isFormula() const { return formula.has_value() || !syntaxError.empty(); }
};

class Sheet {
public:
    // `name` as Excel writes it: "[Book.csv]Sheet1".
    Sheet(std::string name, const CsvRows& rows);

    const std::string& name() const { return name_; }
    XlSheetId id() const { return id_; }
    void setId(XlSheetId id) { id_ = id; }

    int rowCount() const { return static_cast<int>(cells_.size()); }
    int columnCount() const { return columns_; }
    // Null outside the cells the sheet was given.
    Cell* cell(int row, int column);
    // Every cell's value as a person would type it, row by row, so that the rows read back as a
    // sheet of the same values.
    CsvRows values() const;

private:
    std::string name_;
    XlSheetId id_ = 0;
    std::vector<std::vector<Cell>> cells_;
    int columns_ = 0;
};
