/*
 * Compares, cell by cell, the values two builds wrote for one workbook of formulas.
 * compareWorkbooks visits each cell of the formula workbook, skips those that hold no formula, and
 * counts values whose texts match exactly. Every other pair goes to whatDiffers, which parses
 * both, adds close numbers to the tallies and names any real disagreement. describe turns the
 * tallies and the first disagreements into text for a person.
 */
#include "tests/widths/workbook_agreement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "docs/function_reference.h"
#include "host/cell_value.h"
#include "host/formula.h"

namespace {

const std::string& field(const CsvRows& rows, std::size_t row, std::size_t column)
{
    // A cell past the end of a shorter row or file reads as this empty text, so ragged files
    // compare as blanks instead of indexing out of range.
    static const std::string blank;
    if (row >= rows.size() || column >= rows[row].size()) return blank;
    return rows[row][column];
}

// The function a formula calls, as typed: "DpMX" of "=DpMX(37510,-234,1)".
std::string calledName(const std::string& formula)
{
    const std::size_t equals = formula.find('=');
    const std::size_t open = formula.find('(');
    // A formula with no call, such as "=A1", gives an empty name.
    if (equals == std::string::npos || open == std::string::npos || open < equals) return "";
    return formula.substr(equals + 1, open - equals - 1);
}

// A date or a count: the reference's words for the function's result.
bool hasDiscreteResult(const std::string& name)
{
    const FunctionReference* entry = findFunctionReference(name);
    return entry != nullptr && (entry->result.starts_with("A date") || entry->result.starts_with("A whole number"));
}

std::string whatDiffers(const std::string& formula, const CellValue& reference, const CellValue& other,
                        double relative, Agreement& agreement)
{
    using Kind = CellValue::Kind;
    // The checks run in this order so that a date or count gets no tolerance: a date one day off
    // would be reported even if it were only a few units in the last place apart.
    if ((reference.kind == Kind::error) != (other.kind == Kind::error)) return "error against value";
    if (reference.kind != other.kind) return "kind of value";
    if (reference.kind != Kind::number) return reference.kind == Kind::text ? "text" : "value";
    if (hasDiscreteResult(calledName(formula))) return "date or count";
    const double apart = lastPlacesApart(reference.number, other.number);
    // For example, 1 and 1 + 4 × 2^-52 are 4 apart, since the spacing above 1 is 2^-52, so they
    // agree.
    if (apart <= lastPlaces) {
        ++agreement.withinLastPlaces;
        return "";
    }
    // The tolerance scales with Linux's value: with 1e-12, 1000 and 1000.0000000005 agree.
    if (std::fabs(reference.number - other.number) <= relative * std::fabs(reference.number)) {
        ++agreement.withinMathsLibrary;
        return "";
    }
    return "number";
}

}  // namespace

double lastPlacesApart(double a, double b)
{
    if (a == b) return 0;
    // Opposite signs, infinities and NaN give infinity, so they never fall within lastPlaces.
    if (!std::isfinite(a) || !std::isfinite(b) || (a < 0) != (b < 0)) return std::numeric_limits<double>::infinity();
    const double larger = std::max(std::fabs(a), std::fabs(b));
    const double spacing = std::nextafter(larger, std::numeric_limits<double>::infinity()) - larger;
    return std::fabs(a - b) / spacing;
}

Agreement compareWorkbooks(const CsvRows& workbook, const CsvRows& reference, const CsvRows& other, double relative)
{
    Agreement agreement;
    for (std::size_t row = 0; row < workbook.size(); ++row)
        for (std::size_t column = 0; column < workbook[row].size(); ++column) {
            const std::string& formula = workbook[row][column];
            if (!startsFormula(formula)) continue;
            ++agreement.formulas;
            const std::string& expected = field(reference, row, column);
            const std::string& found = field(other, row, column);
            // Equal texts count as identical whatever they hold, errors and dates included.
            if (expected == found) {
                ++agreement.identical;
                continue;
            }
            const std::string what = whatDiffers(formula, parseTypedValue(expected), parseTypedValue(found), relative, agreement);
            if (!what.empty())
                agreement.disagreements.push_back({cellName(static_cast<int>(row), static_cast<int>(column)), formula,
                                                   expected, found, what});
        }
    return agreement;
}

std::string describe(const Agreement& agreement, std::size_t shownDisagreements, double relative)
{
    std::ostringstream text;
    text << agreement.formulas << " formulas: " << agreement.identical << " identical, " << agreement.withinLastPlaces
         << " numbers within " << lastPlaces << " units in the last place, " << agreement.withinMathsLibrary
         << " within " << relative << " relative, " << agreement.disagreements.size()
         << " disagreeing\n";
    // Disagreements are listed in row-major order, and only the first shownDisagreements of them
    // are shown.
    for (std::size_t i = 0; i < agreement.disagreements.size() && i < shownDisagreements; ++i) {
        const Disagreement& d = agreement.disagreements[i];
        text << d.cell << " " << d.formula << ": " << d.what << ", Linux " << d.reference << ", this build " << d.other
             << "\n";
    }
    return text.str();
}
