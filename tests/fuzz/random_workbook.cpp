#include "tests/fuzz/random_workbook.h"

#include <algorithm>
#include <stdexcept>

#include "host/formula.h"

namespace fuzz {
namespace {

std::string quoted(const std::string& text)
{
    std::string result = "\"";
    for (char c : text) result += c == '"' ? std::string("\"\"") : std::string(1, c);
    return result + "\"";
}

// A literal of an array constant or an argument; a blank has none (references hold blanks).
std::string literal(const CellValue& value)
{
    return value.kind == CellValue::Kind::text ? quoted(value.text) : value.display();
}

CellValue cellValue(const XLOPER& value)
{
    switch (value.xltype) {
    case xltypeNum: return CellValue::ofNumber(value.val.num);
    case xltypeStr: return CellValue::ofText(std::string(value.val.str + 1, static_cast<unsigned char>(value.val.str[0])));
    case xltypeBool: return CellValue::ofBoolean(value.val.xbool != 0);
    case xltypeErr: return CellValue::ofError(value.val.err);
    default: return CellValue::blankValue();
    }
}

bool holdsBlank(const ValueGrid& cells)
{
    for (const auto& cellRow : cells)
        for (const CellValue& cell : cellRow)
            if (cell.kind == CellValue::Kind::blank) return true;
    return false;
}

}  // namespace

RandomWorkbook::RandomWorkbook(CallValues& values, long calls) : values_(values), freeRow_(sheetColumns, 0)
{
    if (calls > sheetRows) throw std::length_error("a workbook holds at most " + std::to_string(sheetRows) + " calls");
    rowLimit_ = freeRow_[0] = freeRow_[1] = static_cast<int>(calls);
}

void RandomWorkbook::addCall(const Target& target, unsigned seed)
{
    values_.begin(seed);
    std::string formula = "=" + target.name + "(";
    for (std::size_t i = 0; i < target.arguments.size(); ++i) {
        if (i > 0) formula += ",";
        formula += argumentText(values_.plausible(target.arguments[i]));
    }
    formula += ")";
    values_.forget();
    auto& cells = row(formulaRows_++, 2);
    cells[0] = target.name;
    cells[1] = formula;
}

std::string RandomWorkbook::argumentText(const XLOPER& value)
{
    switch (value.xltype) {
    case xltypeNum:
    case xltypeStr:
    case xltypeBool:
    case xltypeErr: return literal(cellValue(value));
    case xltypeMissing: return "";
    case xltypeMulti: {
        ValueGrid cells(static_cast<std::size_t>(value.val.array.rows));
        for (int r = 0; r < value.val.array.rows; ++r)
            for (int c = 0; c < value.val.array.columns; ++c)
                cells[r].push_back(cellValue(value.val.array.lparray[r * value.val.array.columns + c]));
        return valuesText(cells);
    }
    case xltypeRef:
    case xltypeSRef: return valuesText(values_.referencedCells(value));
    default: throw std::logic_error("a drawn value of type " + std::to_string(value.xltype) + " has no formula text");
    }
}

// Values as one literal or an array constant, which keep the sheet small; an array constant has
// no blank, so values with blanks are laid out in cells and referenced.
std::string RandomWorkbook::valuesText(const ValueGrid& cells)
{
    if (holdsBlank(cells)) return placed(cells);
    if (cells.size() == 1 && cells[0].size() == 1) return literal(cells[0][0]);
    std::string text = "{";
    for (std::size_t r = 0; r < cells.size(); ++r)
        for (std::size_t c = 0; c < cells[r].size(); ++c) text += (c > 0 ? "," : r > 0 ? ";" : "") + literal(cells[r][c]);
    return text + "}";
}

std::string RandomWorkbook::placed(const ValueGrid& cells)
{
    const int rows = static_cast<int>(cells.size());
    const int columns = static_cast<int>(cells.front().size());
    // The first columns with room for it beside the calls, else below them, so that the sheet,
    // which the host holds whole, stays narrow.
    int bestColumn = 0;
    int bestRow = sheetRows;
    for (const int lowest : {std::max(rowLimit_, rows), sheetRows})
        for (int column = 0; column + columns <= sheetColumns && bestRow == sheetRows; ++column) {
            const int top = *std::max_element(freeRow_.begin() + column, freeRow_.begin() + column + columns);
            if (top + rows <= lowest) {
                bestRow = top;
                bestColumn = column;
            }
        }
    if (bestRow == sheetRows) throw std::length_error("the workbook has no room left for a block");
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            row(bestRow + r, bestColumn + columns)[static_cast<std::size_t>(bestColumn + c)] = cells[r][c].typed();
    std::fill(freeRow_.begin() + bestColumn, freeRow_.begin() + bestColumn + columns, bestRow + rows);
    return areaName({bestRow, bestRow + rows - 1, bestColumn, bestColumn + columns - 1});
}

CsvRows::value_type& RandomWorkbook::row(int index, int columns)
{
    if (static_cast<int>(rows_.size()) <= index) rows_.resize(static_cast<std::size_t>(index) + 1);
    auto& cells = rows_[static_cast<std::size_t>(index)];
    if (cells.size() < static_cast<std::size_t>(columns)) cells.resize(static_cast<std::size_t>(columns));
    return cells;
}

}  // namespace fuzz
