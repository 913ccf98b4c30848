// The internal rates of return and present values of discounted cash flows on 10, 100 and 1,000
// flows: each routine called directly and through its exported worksheet function with a range
// of cells, tracing off, with the evaluations of the present value each solve used. Where
// QuantLib is installed, the Brent solver of that library finds the same rate on the same
// present value, to the same accuracy and from the same interval, and after the runs the time of
// IRRA is printed against it.
// On a busy machine: bench_discounting_bench --benchmark_repetitions=9 (medians compared).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "addin/argument_variables.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/trace.h"
#include "functions/discounting/cashflows/annual_cashflows.h"
#include "functions/discounting/cashflows/dated_cashflows.h"
#include "functions/discounting/cashflows/rate_of_return.h"
#include "functions/discounting/discounting_worksheet_functions.h"
#include "host/host_excel.h"
#include "host/sheet.h"

#ifdef CORVALLE_WITH_QUANTLIB
#include <ql/math/solvers1d/brent.hpp>
#endif

namespace {

// The present-value date of the worksheet run; pvtRoutine uses the first of its dates instead.
const double serial1January2001 = 36892;
// Day count code 5, which is set in the argument variable and passed to IRRT and PVT; the
// worksheet runs pass a missing day count instead.
const int decimalYears = 5;
const double discountRate = 0.08;

// An outlay and returns that vary about 15% of it.
std::vector<double> flowValues(int n)
{
    std::vector<double> values(n);
    // n must be at least 1, since values[0] is written. The returns run from 110 to 190, e.g. i =
    // 1 gives 150 + 40 times sin 0.7, about 175.8.
    values[0] = -1000;
    for (int i = 1; i < n; ++i) values[i] = 150 + 40 * std::sin(0.7 * i);
    return values;
}

// The first of each month from 1 January 2001 (1,000 months end in 2084).
std::vector<double> monthlySerials(int n)
{
    std::vector<double> serials(n);
    Date date(2001, 1, 1);
    for (int i = 0; i < n; ++i) {
        serials[i] = date.serial();
        // Each step adds one month to the previous date, so the serials belong to consecutive
        // firsts of months.
        date = date.plusMonths(1);
    }
    return serials;
}

NumberRange flowRange(int n)
{
    const std::vector<double> values = flowValues(n);
    NumberRange flows;
    flows.dimension(n);
    // The range counts from 1, so value i-1 goes to position i.
    for (int i = 1; i <= n; ++i) flows.set(i, values[i - 1]);
    return flows;
}

DateRange dateRange(int n)
{
    const std::vector<double> serials = monthlySerials(n);
    DateRange dates;
    dates.dimension(n);
    for (int i = 1; i <= n; ++i) {
        Date date;
        // Each date is rebuilt from its serial, as a cell's number would be.
        date.setFromNumber(serials[i - 1]);
        dates.set(i, date);
    }
    return dates;
}

// The evaluations of one solve of the program's range, as IRRA and IRRT run it.
int evaluationsPerSolve(SolveBase& npv)
{
    SolveCount used;
    // One extra solve outside the timed loop, over the program's interval, accuracy and iteration
    // limit, counting the present-value evaluations it used.
    npv.solve(programRateSearch.low, programRateSearch.high, programRateSearch.accuracy,
              programRateSearch.maxIterations, ErrorContext("bench", ""), used);
    return used.evaluations;
}

// The host playing Excel, with a sheet of dates (column A) and flows (column B) to refer to.
class Workbook {
public:
    explicit Workbook(int n)
        : excel_("bench", [](const std::string&) { return nullptr; }, discarded_),
          sheet_("[Bench.csv]Sheet1", CsvRows(static_cast<std::size_t>(n), std::vector<std::string>(2)))
    {
        const std::vector<double> serials = monthlySerials(n);
        const std::vector<double> values = flowValues(n);
        for (int row = 0; row < n; ++row) {
            // Column A holds the serials and column B the flows, row for row, the same values the
            // direct routines take.
            sheet_.cell(row, 0)->value = CellValue::ofNumber(serials[row]);
            sheet_.cell(row, 1)->value = CellValue::ofNumber(values[row]);
        }
        // The sheet is added before any reference to it is handed to a worksheet function; the
        // destructor removes it again.
        excel_.addSheet(sheet_);
        // One rectangle each, with bounds counted from 0: rows 0 to n-1 of column 0 for dates and
        // of column 1 for flows, e.g. A1:A100 and B1:B100 for n = 100.
        dateArea_ = {1, {{0, static_cast<XlWord>(n - 1), 0, 0}}};
        flowArea_ = {1, {{0, static_cast<XlWord>(n - 1), 1, 1}}};
    }
    ~Workbook() { excel_.removeSheet(sheet_); }

    XLOPER dates() { return referenceTo(dateArea_); }
    XLOPER flows() { return referenceTo(flowArea_); }
    static XLOPER number(double value)
    {
        XLOPER result{};
        result.xltype = xltypeNum;
        result.val.num = value;
        return result;
    }
    static XLOPER missing()
    {
        XLOPER result{};
        result.xltype = xltypeMissing;
        return result;
    }

private:
    XLOPER referenceTo(XLMREF& area)
    {
        XLOPER result{};
        result.xltype = xltypeRef;
        // The reference points at a member area, so it is usable only while this Workbook lives;
        // each benchmark keeps its book alive across the loop.
        result.val.mref.lpmref = &area;
        result.val.mref.idSheet = sheet_.id();
        return result;
    }

    // Declared before excel_ so that it is constructed first, since excel_ is given it.
    std::ostream discarded_{nullptr};
    HostExcel excel_;
    Sheet sheet_;
    XLMREF dateArea_{};
    XLMREF flowArea_{};
};

void irraRoutine(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    NumberRange flows = flowRange(n);
    for (auto _ : state) benchmark::DoNotOptimize(IRRA(flows));
    // Outside the timed loop: one solve is counted and reported as the evaluations counter.
    AnnualNpvFunction npv(flows);
    npv.prepare();
    state.counters["evaluations"] = evaluationsPerSolve(npv);
}

void irraWorksheet(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Workbook book(n);
    XLOPER flows = book.flows();
    // Each call goes through the exported entry point with a reference to column B.
    for (auto _ : state) benchmark::DoNotOptimize(XLIRRA(&flows));
}

void irrtRoutine(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const DateRange dates = dateRange(n);
    const NumberRange flows = flowRange(n);
    AnnSeq periods;
    // The argument variable is given the same day count that is passed to IRRT.
    args::DayCount() = decimalYears;
    for (auto _ : state) benchmark::DoNotOptimize(IRRT(dates, flows, decimalYears, periods));
    ErrorContext context("IRRT", "");
    DatedNpvFunction npv(dates, flows, decimalYears, periods, context);
    npv.prepare();
    state.counters["evaluations"] = evaluationsPerSolve(npv);
}

void irrtWorksheet(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Workbook book(n);
    // The day count and periods are passed as missing, so the worksheet call takes whatever its
    // conversions supply for them.
    XLOPER dates = book.dates(), flows = book.flows(), dayCount = Workbook::missing(), periods = Workbook::missing();
    for (auto _ : state) benchmark::DoNotOptimize(XLIRRT(&dates, &flows, &dayCount, &periods));
}

void pvtRoutine(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const DateRange dates = dateRange(n);
    const NumberRange flows = flowRange(n);
    AnnSeq periods;
    args::DayCount() = decimalYears;
    // The rate is set in its argument variable as well as passed to PVT.
    args::DiscountRateAPR() = discountRate;
    // The present value is taken at the first date of the range.
    for (auto _ : state) benchmark::DoNotOptimize(PVT(dates.get(1), discountRate, dates, flows, decimalYears, periods));
}

void pvtWorksheet(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Workbook book(n);
    XLOPER npvDate = Workbook::number(serial1January2001), rate = Workbook::number(discountRate),
           dates = book.dates(), flows = book.flows(), dayCount = Workbook::missing(), periods = Workbook::missing();
    for (auto _ : state)
        benchmark::DoNotOptimize(XLPVT(&npvDate, &rate, &dates, &flows, &dayCount, &periods));
}

#ifdef CORVALLE_WITH_QUANTLIB
// The same present value the root finder is given, counted.
struct CountedNpv {
    AnnualNpvFunction* npv;
    int* evaluations;
    double operator()(double rate) const
    {
        // Counts each evaluation before returning the present value at that rate.
        ++*evaluations;
        return npv->value(rate);
    }
};

void irraQuantLibBrent(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    NumberRange flows = flowRange(n);
    int evaluations = 0;
    // Brent's starting guess; the search still stays within the program's low and high bounds.
    const double guess = 0.1;
    for (auto _ : state) {
        // As IRRA does on every call: cut the range, then solve on the program's range.
        AnnualNpvFunction npv(flows);
        npv.prepare();
        // Reset on each iteration, so the counter reports the evaluations of the last solve only.
        evaluations = 0;
        QuantLib::Brent brent;
        // Brent is given the program's iteration limit as its evaluation limit.
        brent.setMaxEvaluations(programRateSearch.maxIterations);
        benchmark::DoNotOptimize(brent.solve(CountedNpv{&npv, &evaluations}, programRateSearch.accuracy, guess,
                                             programRateSearch.low, programRateSearch.high));
    }
    state.counters["evaluations"] = evaluations;
}
#endif

// The flow counts every benchmark runs with; the comparison table walks the same list.
const std::vector<std::int64_t> flowCounts = {10, 100, 1000};

// Keeps each benchmark's time per call (the median when runs are repeated) for the comparison.
class ComparingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.run_name.str();
            // A plain run's time is kept only the first time its name appears; a median, which is
            // present when runs are repeated, always overwrites it.
            if (run.run_type == Run::RT_Iteration && nanoseconds_.count(name) == 0)
                nanoseconds_[name] = run.GetAdjustedRealTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                nanoseconds_[name] = run.GetAdjustedRealTime();
        }
    }

    void printComparisons() const
    {
        // One row per routine and flow count: the direct time, the worksheet time and worksheet
        // over direct, e.g. 500 ns and 1500 ns give 3.00.
        std::printf("\n%-6s %8s %14s %14s %10s\n", "flows", "routine", "direct ns", "worksheet ns", "ratio");
        for (const char* routine : {"irra", "irrt", "pvt"})
            for (std::int64_t n : flowCounts) printPair(routine, n);
#ifdef CORVALLE_WITH_QUANTLIB
        std::printf("\n%-6s %14s %14s %10s\n", "flows", "IRRA ns", "Brent ns", "IRRA/Brent");
        for (std::int64_t n : flowCounts) {
            const double irra = find("irraRoutine", n);
            const double brent = find("irraQuantLibBrent", n);
            // A row is printed only when both times were recorded, so a benchmark filtered out of
            // the run is skipped.
            if (irra > 0 && brent > 0) std::printf("%-6lld %14.1f %14.1f %10.2f\n", static_cast<long long>(n), irra, brent, irra / brent);
        }
#endif
    }

private:
    double find(const std::string& function, std::int64_t n) const
    {
        // Run names take the form function/flows, e.g. irraRoutine/100.
        const auto found = nanoseconds_.find(function + "/" + std::to_string(n));
        return found == nanoseconds_.end() ? 0.0 : found->second;
    }
    void printPair(const std::string& routine, std::int64_t n) const
    {
        const double direct = find(routine + "Routine", n);
        const double worksheet = find(routine + "Worksheet", n);
        if (direct > 0 && worksheet > 0)
            std::printf("%-6lld %8s %14.1f %14.1f %10.2f\n", static_cast<long long>(n), routine.c_str(), direct, worksheet, worksheet / direct);
    }

    // Nanoseconds per call, keyed by run name.
    std::map<std::string, double> nanoseconds_;
};

}  // namespace

BENCHMARK(irraRoutine)->ArgsProduct({flowCounts});
BENCHMARK(irraWorksheet)->ArgsProduct({flowCounts});
#ifdef CORVALLE_WITH_QUANTLIB
BENCHMARK(irraQuantLibBrent)->ArgsProduct({flowCounts});
#endif
BENCHMARK(irrtRoutine)->ArgsProduct({flowCounts});
BENCHMARK(irrtWorksheet)->ArgsProduct({flowCounts});
BENCHMARK(pvtRoutine)->ArgsProduct({flowCounts});
BENCHMARK(pvtWorksheet)->ArgsProduct({flowCounts});

int main(int argc, char** argv)
{
    // Tracing is switched off before any run, so trace lines stay out of the timings.
    TraceWindow::switchOff();
    benchmark::Initialize(&argc, argv);
    ComparingReporter reporter;
    // The reporter prints as the console reporter does and keeps the times for the table printed
    // after all runs.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printComparisons();
    benchmark::Shutdown();
    return 0;
}
