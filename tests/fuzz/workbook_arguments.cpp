/*
 * Turns an XLOPER argument into what a formula would write for it. Numbers, texts, booleans and
 * errors become literals and arrays become array constants. Any value set that holds a blank
 * becomes a block of cells, since no literal holds one. References are read through the caller's
 * function and then treated as value sets.
 */
#include "tests/fuzz/workbook_arguments.h"

namespace fuzz {
namespace {

std::string quoted(const std::string& text)
{
    std::string result = "\"";
    // Quotes are doubled as formulas need: a"b becomes "a""b".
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
    // The first byte is the length, read unsigned so that lengths above 127 count correctly; the
    // characters follow it.
    case xltypeStr: return CellValue::ofText(std::string(value.val.str + 1, static_cast<unsigned char>(value.val.str[0])));
    case xltypeBool: return CellValue::ofBoolean(value.val.xbool != 0);
    case xltypeErr: return CellValue::ofError(value.val.err);
    // Any other type inside an array becomes a blank, which turns the values into a block.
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

// Values as one literal or an array constant, which keep the sheet small, else as a block.
WorkbookArgument valuesArgument(const ValueGrid& cells)
{
    // A blank leaves the text empty, and the formula references the cells instead.
    if (holdsBlank(cells)) return {"", cells};
    if (cells.size() == 1 && cells[0].size() == 1) return {literal(cells[0][0]), std::nullopt};
    std::string text = "{";
    for (std::size_t r = 0; r < cells.size(); ++r)
        for (std::size_t c = 0; c < cells[r].size(); ++c) text += (c > 0 ? "," : r > 0 ? ";" : "") + literal(cells[r][c]);
    return {text + "}", std::nullopt};
}

}  // namespace

WorkbookArgument workbookArgument(const XLOPER& value, const std::function<ValueGrid(const XLOPER&)>& referencedCells)
{
    switch (value.xltype) {
    case xltypeNum:
    case xltypeStr:
    case xltypeBool:
    case xltypeErr: return {literal(cellValue(value)), std::nullopt};
    // Excel passes a blank cell so.
    case xltypeNil: return valuesArgument({{CellValue::blankValue()}});
    case xltypeMulti: {
        ValueGrid cells(static_cast<std::size_t>(value.val.array.rows));
        for (int r = 0; r < value.val.array.rows; ++r)
            for (int c = 0; c < value.val.array.columns; ++c)
                cells[r].push_back(cellValue(value.val.array.lparray[r * value.val.array.columns + c]));
        return valuesArgument(cells);
    }
    case xltypeRef:
    // A reference to one text cell x gives the literal "x".
    case xltypeSRef: return valuesArgument(referencedCells(value));
    // An empty text with no block: a missing argument or any unlisted type writes nothing.
    default: return {};
    }
}

}  // namespace fuzz
