/*
 * Builds a sheet's cells from CSV rows: each field becomes either a typed value or a formula left
 * pending for calculation, and a formula that fails to parse keeps where reading stopped. When the
 * CSV reader may have split such a formula at a comma, the later fields of the row are rejoined to
 * suggest the quoted form. Rows may differ in length: the column count is the longest row's, and
 * cell() gives null past a row's end.
 */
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
    // Set before parsing, so a formula with a syntax error is left pending too, and isFormula
    // stays true for it.
    cell.state = Cell::State::pending;
    try {
        cell.formula = parseFormula(input);
    }
    catch (const FormulaSyntaxError& error) {
        cell.syntaxError = whereReadingStopped(error);
    }
    return cell;
}

// Opening less closing parentheses outside double quotes.
int unclosedParentheses(const std::string& text)
{
    int open = 0;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        else if (!quoted && c == '(') ++open;
        else if (!quoted && c == ')') --open;
    }
    return open;
}

// A formula with commas that was not put in double quotes reaches the host cut at its first
// comma, the rest in the cells after it: the fields that close its parentheses again, joined.
std::optional<std::string> formulaCutAtCommas(const std::vector<std::string>& row, std::size_t column)
{
    std::string joined = row[column];
    if (unclosedParentheses(joined) <= 0) return std::nullopt;
    for (std::size_t next = column + 1; next < row.size(); ++next) {
        joined += "," + row[next];
        // Example: the fields "=F(A1" and "B1)" join to "=F(A1,B1)", where the count drops to 0
        // and the join is returned.
        if (unclosedParentheses(joined) <= 0) return joined;
    }
    return std::nullopt;
}

void hintAtQuotes(Cell& cell, const std::vector<std::string>& row, std::size_t column)
{
    if (cell.syntaxError.empty()) return;
    if (auto whole = formulaCutAtCommas(row, column))
        cell.syntaxError += "; it looks cut at a comma: a formula with commas goes in double quotes in a CSV "
                            "file, as " + csvField(*whole);
}

}  // namespace

Sheet::Sheet(std::string name, const CsvRows& rows) : name_(std::move(name))
{
    for (const auto& row : rows) {
        std::vector<Cell> cells;
        for (const auto& input : row) cells.push_back(readCell(input));
        // Hints come only after the whole row is read, since the rejoin reads the raw fields that
        // follow the cell.
        for (std::size_t column = 0; column < cells.size(); ++column) hintAtQuotes(cells[column], row, column);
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
