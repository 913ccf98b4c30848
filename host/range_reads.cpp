#include "host/range_reads.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <type_traits>

// The variable tables say which arguments fill a range and of what; the names are the ones the
// registration list gives the arguments.
#include "addin/argument_variables.h"
#include "platform/xlcall.h"

namespace {

enum class Element { other, number, date };

template <class T>
constexpr Element elementOf()
{
    if constexpr (std::is_same_v<T, double> || std::is_same_v<T, int>) return Element::number;
    else if constexpr (std::is_same_v<T, Date>) return Element::date;
    else return Element::other;
}

struct RangeVariable {
    std::string_view name;
    Element element;
};

constexpr RangeVariable rangeVariables[] = {
#define CORVALLE_HOST_RANGE_ELEMENT(element, name) {#name, elementOf<element>()},
    CORVALLE_RANGE_VARIABLES(CORVALLE_HOST_RANGE_ELEMENT)
#undef CORVALLE_HOST_RANGE_ELEMENT
};

Element elementOfArgument(std::string_view name)
{
    const auto* variable = std::find_if(std::begin(rangeVariables), std::end(rangeVariables),
                                        [&](const RangeVariable& v) { return v.name == name; });
    return variable == std::end(rangeVariables) ? Element::other : variable->element;
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" []");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" []") - first + 1);
}

// "Dates, Cashflows, [DayCount]": the names, the brackets of optional ones left out.
std::vector<std::string_view> argumentNames(std::string_view text)
{
    std::vector<std::string_view> names;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        names.push_back(trimmed(text.substr(from, comma - from)));
        from = comma + 1;
    }
    return names;
}

// How the add-in's range converters read what is not a number: a text and the error values a
// broken cell upstream gives as 0, a truth value and other error values not at all.
struct Kind {
    const char* holds;  // "holds text in ..."
    bool (*matches)(const CellValue& value);
    bool readAsZero;
};

bool isText(const CellValue& value) { return value.kind == CellValue::Kind::text; }
bool isTruthValue(const CellValue& value) { return value.kind == CellValue::Kind::boolean; }
bool isErrorReadAsZero(const CellValue& value)
{
    return value.kind == CellValue::Kind::error && (value.error == xlerrValue || value.error == xlerrNA);
}
bool isOtherError(const CellValue& value) { return value.kind == CellValue::Kind::error && !isErrorReadAsZero(value); }

constexpr Kind kinds[] = {
    {"text", isText, true},
    {"an error value", isErrorReadAsZero, true},
    {"a truth value", isTruthValue, false},
    {"an error value", isOtherError, false},
};

// A few cells are named; a long run of them is counted.
constexpr std::size_t namedCells = 3;

std::string shown(const CellValue& value)
{
    return value.kind == CellValue::Kind::text ? "\"" + value.text + "\"" : value.display();
}

std::string cellList(const std::vector<std::string>& cells)
{
    std::string list;
    const std::size_t named = std::min(cells.size(), namedCells);
    for (std::size_t i = 0; i < named; ++i) {
        if (i > 0) list += i + 1 == cells.size() ? " and " : ", ";
        list += cells[i];
    }
    if (cells.size() > named) {
        const std::size_t more = cells.size() - named;
        list += " and " + std::to_string(more) + (more == 1 ? " more cell" : " more cells");
    }
    return list;
}

std::string cellsHolding(const Kind& kind, const Area& area, Sheet& sheet)
{
    std::vector<std::string> cells;
    // Beyond the cells the workbook has, an area is blank.
    const int lastRow = std::min(area.lastRow, sheet.rowCount() - 1);
    const int lastColumn = std::min(area.lastColumn, sheet.columnCount() - 1);
    for (int row = area.firstRow; row <= lastRow; ++row)
        for (int column = area.firstColumn; column <= lastColumn; ++column) {
            const Cell* cell = sheet.cell(row, column);
            if (cell != nullptr && kind.matches(cell->value))
                cells.push_back(cellName(row, column) + " (" + shown(cell->value) + ")");
        }
    return cells.empty() ? std::string() : cellList(cells);
}

// The blank cells among the first `read` cells of an area that a cell holding something follows,
// in the order the add-in reads the area (row by row). Blanks after the last cell are where a
// list of dates ends, and the functions drop them; a blank before a later cell is a date of
// 1 Jan 1900 among the others.
std::string blanksInside(const Area& area, long read, Sheet& sheet)
{
    std::vector<std::string> inside;
    std::vector<std::string> pending;
    for (int row = area.firstRow; row <= area.lastRow; ++row)
        for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
            if (read-- <= 0) break;
            const bool inBook = row < sheet.rowCount() && column < sheet.columnCount();
            const Cell* cell = inBook ? sheet.cell(row, column) : nullptr;
            if (cell == nullptr || cell->value.kind == CellValue::Kind::blank) {
                pending.push_back(cellName(row, column));
                continue;
            }
            inside.insert(inside.end(), pending.begin(), pending.end());
            pending.clear();
        }
    if (inside.empty()) return {};
    return (inside.size() == 1 ? "a blank in " : "blanks in ") + cellList(inside);
}

void readArea(std::string_view name, Element element, const Area& area, long datesRead, Sheet& sheet,
              RangeReads& reads)
{
    const bool dates = element == Element::date;
    const std::string readAs = dates ? ", read as no date" : ", read as 0";
    const std::string notTaken = std::string(", which a range of ") + (dates ? "dates" : "numbers") + " does not take";
    for (const Kind& kind : kinds) {
        const std::string cells = cellsHolding(kind, area, sheet);
        if (cells.empty()) continue;
        const std::string holding = std::string(name) + " holds " + kind.holds + " in " + cells;
        if (kind.readAsZero) reads.readAsZero.push_back(holding + readAs);
        else reads.refused.push_back(holding + notTaken);
    }
    if (!dates) return;
    if (const std::string blanks = blanksInside(area, datesRead, sheet); !blanks.empty())
        reads.readAsZero.push_back(std::string(name) + " holds " + blanks + readAs);
}

// A larger area is refused whole, before any of its cells is read.
long cellCount(const Area& area)
{
    return static_cast<long>(area.lastRow - area.firstRow + 1) * (area.lastColumn - area.firstColumn + 1);
}

// The lists of dates the add-in cuts to the length of the argument that pairs a value with each
// date, before it cuts them at their last date: a date beyond the last value is never read.
struct PairedDates {
    std::string_view dates;
    std::string_view values;
};
constexpr PairedDates pairedDates[] = {
    {"Dates", "Cashflows"},   {"PmtDates", "Pmts"},       {"GrowthDates", "GrowthRates"},
    {"FromDates", "AnnualRates"}, {"ToDates", "AnnualRates"},
};

// How many values an argument gives a range: an omitted one none that cuts anything.
long valuesGiven(const FormulaArgument& argument)
{
    switch (argument.kind) {
    case FormulaArgument::Kind::reference: return cellCount(argument.area);
    case FormulaArgument::Kind::array:
        return argument.array.empty() ? 0 : static_cast<long>(argument.array.size() * argument.array.front().size());
    case FormulaArgument::Kind::value: return 1;
    case FormulaArgument::Kind::missing: break;
    }
    return std::numeric_limits<long>::max();
}

// How many of a list of dates' cells the add-in reads: all of them, unless the call pairs a
// value with each date.
long datesRead(std::string_view name, const std::vector<std::string_view>& names, const Formula& formula)
{
    long read = std::numeric_limits<long>::max();
    for (const PairedDates& pair : pairedDates) {
        if (pair.dates != name) continue;
        const auto values = std::find(names.begin(), names.end(), pair.values);
        const auto at = static_cast<std::size_t>(values - names.begin());
        if (values != names.end() && at < formula.arguments.size())
            read = std::min(read, valuesGiven(formula.arguments[at]));
    }
    return read;
}

}  // namespace

RangeReads rangeReads(const std::string& argumentText, const Formula& formula, Sheet& sheet)
{
    RangeReads reads;
    const auto names = argumentNames(argumentText);
    for (std::size_t i = 0; i < formula.arguments.size() && i < names.size(); ++i) {
        const FormulaArgument& argument = formula.arguments[i];
        const Element element = elementOfArgument(names[i]);
        if (argument.kind == FormulaArgument::Kind::reference && element != Element::other &&
            cellCount(argument.area) <= rangeCapacity)
            readArea(names[i], element, argument.area, datesRead(names[i], names, formula), sheet, reads);
    }
    return reads;
}
