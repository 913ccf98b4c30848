/*
 * Reports on each calculated formula cell as a CalculationWatch. callStarting remembers the
 * function and starts the tracer. callEnded keeps the trace account only when the call gave a
 * value, so only the final, successful call of a retried cell is reported. cellCalculated uses
 * that account once, to write the cell's trace, its error reason and its warnings. Counts of
 * formula, error and warned cells build up across cells for writeSummary.
 */
#include "host/cell_reports.h"

#include <algorithm>
#include <ostream>

namespace {

// The add-in begins each warning line with this word, alone or after its context's description
// and " : ".
constexpr std::string_view warningWord = "Warning";
constexpr std::string_view afterDescription = " : ";

// A warning either begins with the word or has it right after a description and " : ".
bool isWarning(const std::string& line)
{
    return line.starts_with(warningWord) ||
           line.find(std::string(afterDescription) + std::string(warningWord)) != std::string::npos;
}

// The add-in's texts end in a blank, which a reader does not need at the end of a line.
std::string withoutTrailingBlanks(std::string text)
{
    // find_last_not_of gives npos on an all-blank text, and npos + 1 wraps to zero, so such a text
    // becomes empty.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string counted(int count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

// Areas include both ends, so an area of rows 2 to 4 contains row 4.
bool TraceSelection::contains(int row, int column) const
{
    if (all) return true;
    return std::any_of(areas.begin(), areas.end(), [&](const Area& area) {
        return row >= area.firstRow && row <= area.lastRow && column >= area.firstColumn && column <= area.lastColumn;
    });
}

// The linear search keeps first-written order; the lines "Warning x", "Warning y", "Warning x"
// give ("Warning x", 2) and ("Warning y", 1).
std::vector<std::pair<std::string, int>> traceWarnings(const std::string& trace)
{
    std::vector<std::pair<std::string, int>> warnings;
    for (const std::string& line : traceLines(trace)) {
        if (!isWarning(line)) continue;
        const std::string text = withoutTrailingBlanks(line);
        auto known = std::find_if(warnings.begin(), warnings.end(), [&](const auto& w) { return w.first == text; });
        if (known != warnings.end()) ++known->second;
        else warnings.emplace_back(text, 1);
    }
    return warnings;
}

CellReports::CellReports(HostExcel& excel, std::ostream& diagnostics, ReportOptions options)
    : excel_(excel), tracer_(excel), diagnostics_(diagnostics), options_(std::move(options))
{
}

void CellReports::callStarting(const std::string& function)
{
    function_ = function;
    settled_.reset();
    tracer_.callStarting();
}

void CellReports::callEnded(bool gaveValue)
{
    CallAccount account = tracer_.callEnded();
    // A call that gave no value waited for cells not yet calculated; it is made again.
    if (gaveValue) settled_ = std::move(account);
}

void CellReports::cellCalculated(const std::string& address, Sheet& sheet, int row, int column, const Cell& cell,
                                 bool byCall)
{
    ++formulaCells_;
    if (cell.value.kind == CellValue::Kind::error) ++errorCells_;
    // Host-set error values and cells without a settled account still count, but get no trace and
    // no reasons.
    if (!byCall || !settled_) return;
    const CallAccount account = std::move(*settled_);
    // Reset so that no later cell reports this call's account again.
    settled_.reset();
    if (options_.traced.contains(row, column)) writeTrace(address, account.trace);
    if (!options_.reasons) return;
    const RegisteredProcedure* function = excel_.function(function_);
    // Argument reads are examined only when the function is still registered and the cell has a
    // parsed formula; otherwise none are reported.
    const RangeReads reads =
        function != nullptr && cell.formula ? rangeReads(function->argumentText, *cell.formula, sheet) : RangeReads{};
    if (writeReasons(address.empty() ? "" : address + ": ", cell, account, reads)) ++warnedCells_;
}

void CellReports::writeTrace(const std::string& address, const std::string& trace)
{
    diagnostics_ << (address.empty() ? "---- Trace ----\n" : "---- Trace of " + address + " ----\n");
    for (const std::string& line : traceLines(trace)) diagnostics_ << line << '\n';
    diagnostics_ << "---- end of trace ----\n";
}

bool CellReports::writeReasons(const std::string& lead, const Cell& cell, const CallAccount& account,
                               const RangeReads& reads)
{
    // For example, "B2: #VALUE! from F" followed, after a failed call, by the add-in's last trace
    // line.
    if (cell.value.kind == CellValue::Kind::error) {
        const std::string failure = lead + cell.value.display() + " from " + function_;
        diagnostics_ << failure;
        const auto lines = traceLines(account.trace);
        // The add-in's last word on a failed call is its error text.
        if (account.failed && !lines.empty()) diagnostics_ << ": " << withoutTrailingBlanks(lines.back());
        diagnostics_ << '\n';
        // Its text names the range but not the cell.
        for (const std::string& refusal : reads.refused) diagnostics_ << failure << ": " << refusal << '\n';
    }
    const auto warnings = traceWarnings(account.trace);
    for (const auto& [warning, times] : warnings) writeWarning(lead, warning, times);
    for (const std::string& warning : reads.readAsZero) writeWarning(lead, warning);
    // True only when there are warnings, so an error value without warnings does not count as a
    // warned cell.
    return !warnings.empty() || !reads.readAsZero.empty();
}

void CellReports::writeWarning(const std::string& lead, const std::string& warning, int times)
{
    diagnostics_ << lead << "warning from " << function_ << ": " << warning;
    // A repeated warning is written once with its count, for example " (3 times)".
    if (times > 1) diagnostics_ << " (" << times << " times)";
    diagnostics_ << '\n';
}

void CellReports::writeSummary()
{
    // Only the formula cell count gets a singular form; the other two counts are written as bare
    // numbers.
    diagnostics_ << "corvalle: " << counted(formulaCells_, "formula cell", "formula cells") << ", "
                 << errorCells_ << " with an error value, " << warnedCells_ << " with warnings\n";
}
