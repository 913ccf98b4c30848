/*
 * Checks CSV rows for signs that the workbook is not what the host reads, giving one line of text
 * per problem. workbookHint tests the other separators first, then whether any field starts a
 * formula, and returns the first hint that applies. traceHints checks each traced area against the
 * raw rows, clipped to the rows and fields present.
 */
#include "host/workbook_hints.h"

#include <algorithm>

#include "host/cell_value.h"

namespace {

struct Separator {
    char character;
    const char* name;
};
constexpr Separator otherSeparators[] = {{';', "semicolons"}, {'\t', "tabs"}};

bool hasContent(const std::vector<std::string>& row)
{
    return std::any_of(row.begin(), row.end(), [](const std::string& field) { return !field.empty(); });
}

bool holds(const std::vector<std::string>& row, char separator)
{
    return std::any_of(row.begin(), row.end(),
                       [&](const std::string& field) { return field.find(separator) != std::string::npos; });
}

// Most rows with anything in them hold the separator: a text with the odd semicolon does not
// make a file semicolon-separated, a row of them on nearly every line does.
bool looksSeparatedBy(const CsvRows& rows, char separator)
{
    const auto filled = std::count_if(rows.begin(), rows.end(), hasContent);
    const auto holding =
        std::count_if(rows.begin(), rows.end(), [&](const auto& row) { return holds(row, separator); });
    // The holding > 0 test keeps a file with no filled rows from matching. Example: with 10 filled
    // rows, 6 holding a semicolon give 12 > 10, so semicolons; 5 would give 10 > 10, which is
    // false.
    return holding > 0 && 2 * holding > filled;
}

bool hasFormula(const CsvRows& rows)
{
    return std::any_of(rows.begin(), rows.end(), [](const auto& row) {
        return std::any_of(row.begin(), row.end(), [](const std::string& field) { return startsFormula(field); });
    });
}

bool holdsFormula(const CsvRows& rows, const Area& area)
{
    // Rows and fields past the end of the CSV hold nothing, so an area beyond them holds no
    // formula.
    for (int row = area.firstRow; row <= area.lastRow && row < static_cast<int>(rows.size()); ++row) {
        const auto& fields = rows[static_cast<std::size_t>(row)];
        for (int column = area.firstColumn; column <= area.lastColumn && column < static_cast<int>(fields.size());
             ++column)
            if (startsFormula(fields[static_cast<std::size_t>(column)])) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> workbookHint(const std::string& name, const CsvRows& rows)
{
    // Semicolons are tried before tabs, and a separator hint is returned before the formula check
    // runs, so a workbook gets at most one hint.
    for (const Separator& separator : otherSeparators)
        if (looksSeparatedBy(rows, separator.character))
            return name + " looks separated by " + separator.name +
                   "; corvalle reads cells separated by commas (save the workbook as CSV with commas)";
    if (!hasFormula(rows))
        return name + " holds no formula, so nothing is calculated (a formula is a cell such as =DayName(36526))";
    return std::nullopt;
}

std::vector<std::string> traceHints(const CsvRows& rows, const std::vector<Area>& traced)
{
    std::vector<std::string> hints;
    // A single-cell area gets the singular wording.
    for (const Area& area : traced)
        if (!holdsFormula(rows, area))
            hints.push_back("--trace " + areaName(area) + ": " + (area.firstRow == area.lastRow &&
                            area.firstColumn == area.lastColumn ? "the cell holds" : "the cells hold") +
                            " no formula, so there is no trace to show");
    return hints;
}
