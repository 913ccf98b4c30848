// What the host tells a modeller about each calculated formula cell, on the diagnostics stream
// as the cell's value is settled: why a worksheet call ended in an error value (the add-in's own
// error text), the warnings the add-in wrote while it read the arguments, and, when asked, the
// cell's whole trace; at the end a count of formula cells, error values and warnings.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "host/calculation.h"
#include "host/call_trace.h"
#include "host/formula.h"
#include "host/range_reads.h"

// The cells whose trace is shown.
struct TraceSelection {
    bool all = false;
    std::vector<Area> areas;

    bool contains(int row, int column) const;
};

struct ReportOptions {
    bool reasons = true;  // errors and warnings of each cell, and the closing count
    TraceSelection traced;
};

class CellReports final : public CalculationWatch {
public:
    CellReports(HostExcel& excel, std::ostream& diagnostics, ReportOptions options);

    void callStarting(const std::string& function) override;
    void callEnded(bool gaveValue) override;
    void cellCalculated(const std::string& address, Sheet& sheet, int row, int column, const Cell& cell,
                        bool byCall) override;

    // "corvalle: 12 formula cells, 2 with an error value, 1 with warnings"
    void writeSummary();

private:
    void writeTrace(const std::string& address, const std::string& trace);
    // True when it wrote a warning.
    bool writeReasons(const std::string& lead, const Cell& cell, const CallAccount& account, const RangeReads& reads);
    void writeWarning(const std::string& lead, const std::string& warning, int times = 1);

    HostExcel& excel_;
    CallTracer tracer_;
    std::ostream& diagnostics_;
    ReportOptions options_;
    std::string function_;
    std::optional<CallAccount> settled_;  // the account of the call that gave a value
    int formulaCells_ = 0;
    int errorCells_ = 0;
    int warnedCells_ = 0;
};

// The warnings among a trace's lines, each once and in the order first written, with the
// number of times it was written.
std::vector<std::pair<std::string, int>> traceWarnings(const std::string& trace);
