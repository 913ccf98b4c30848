// Formulas of a workbook cell: =Name(argument, ...), each argument a literal (12.5, "text",
// TRUE, #N/A), an array constant {1,2;3,4}, nothing (an omitted argument), a cell (B3) or a
// range (A1:C4).
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "host/cell_value.h"

// A rectangle of one sheet, rows and columns counted from 0.
struct Area {
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = 0;
    int lastColumn = 0;
    bool operator==(const Area& other) const = default;
};

inline constexpr int sheetRows = 65536;
inline constexpr int sheetColumns = 256;  // A to IV

// "B3" for row 2, column 1.
std::string cellName(int row, int column);
// "A1:C4", or "B3" for one cell.
std::string areaName(const Area& area);

struct FormulaArgument {
    enum class Kind { value, array, missing, reference };
    Kind kind = Kind::missing;
    CellValue value;
    ValueGrid array;
    Area area;
};

struct Formula {
    std::string name;
    std::vector<FormulaArgument> arguments;
};

class FormulaSyntaxError : public std::runtime_error {
public:
    FormulaSyntaxError(std::size_t position, const std::string& message)
        : std::runtime_error(message), position_(position) {}
    // Counted from 1 over the formula's text.
    std::size_t position() const { return position_; }

private:
    std::size_t position_;
};

// Reads "=Name(...)" (the "=" may be left out); throws FormulaSyntaxError.
Formula parseFormula(const std::string& text);
// "at position 14: expected a value".
std::string whereReadingStopped(const FormulaSyntaxError& error);
