// One-line hints on a workbook that does not look like what the host reads: a file separated by
// semicolons or tabs (a spreadsheet's export in another list style), or one without a formula.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/csv.h"
#include "host/formula.h"

// The hint for the workbook `name` read as `rows`, or nothing when it looks as expected.
std::optional<std::string> workbookHint(const std::string& name, const CsvRows& rows);

// For each area named to --trace that holds no formula, and so has no trace, a line saying so.
std::vector<std::string> traceHints(const CsvRows& rows, const std::vector<Area>& traced);
