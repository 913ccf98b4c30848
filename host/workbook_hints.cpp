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
    return holding > 0 && 2 * holding > filled;
}

bool hasFormula(const CsvRows& rows)
{
    return std::any_of(rows.begin(), rows.end(), [](const auto& row) {
        return std::any_of(row.begin(), row.end(), [](const std::string& field) { return startsFormula(field); });
    });
}

}  // namespace

std::optional<std::string> workbookHint(const std::string& name, const CsvRows& rows)
{
    for (const Separator& separator : otherSeparators)
        if (looksSeparatedBy(rows, separator.character))
            return name + " looks separated by " + separator.name +
                   "; corvalle reads cells separated by commas (save the workbook as CSV with commas)";
    if (!hasFormula(rows))
        return name + " holds no formula, so nothing is calculated (a formula is a cell such as =DayName(36526))";
    return std::nullopt;
}
