#include "host/sheet.h"

#include <algorithm>

namespace {

Cell readCell(const std::string& input)
{
    Cell cell;
    cell.input = input;
    if (!startsFormula(input)) {
        cell.value = parseTypedValue(input);
        return cell;
    }
    cell.state = Cell::State::pending;
    try {
        cell.formula = parseFormula(input);
    }
    catch (const FormulaSyntaxError& error) {
        cell.syntaxError = whereReadingStopped(error);
    }
    return cell;
}

}  // namespace

Sheet::Sheet(std::string name, const CsvRows& rows) : name_(std::move(name))
{
    for (const auto& row : rows) {
        std::vector<Cell> cells;
        for (const auto& input : row) cells.push_back(readCell(input));
        columns_ = std::max(columns_, static_cast<int>(cells.size()));
        cells_.push_back(std::move(cells));
    }
}

Cell* Sheet::cell(int row, int column)
{
    if (row < 0 || row >= rowCount() || column < 0) return nullptr;
    auto& cells = cells_[static_cast<std::size_t>(row)];
    if (column >= static_cast<int>(cells.size())) return nullptr;
    return &cells[static_cast<std::size_t>(column)];
}

CsvRows Sheet::values() const
{
    CsvRows rows;
    for (const auto& cells : cells_) {
        std::vector<std::string> row;
        for (const auto& cell : cells) row.push_back(cell.value.typed());
        rows.push_back(std::move(row));
    }
    return rows;
}
