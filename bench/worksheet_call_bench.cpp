// The cost of a worksheet call: each exported function called with Excel values, beside its
// library routine called directly with the same inputs, tracing off. After the runs, the
// overhead per call (conversions, checks, result and bracket lines) is printed for each pair.
// On a busy machine: bench_worksheet_call_bench --benchmark_repetitions=9 (medians compared).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "addin/argument_variables.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/time_period.h"
#include "functions/dates/date_difference.h"
#include "functions/dates/date_shift.h"
#include "functions/dates/date_worksheet_functions.h"
#include "functions/projections/constant_rate/constant_rate.h"
#include "functions/projections/constant_rate/constant_rate_worksheet_functions.h"

namespace {

// Builds a numeric XLOPER; value-initialising it first leaves every field but the type and number
// zero.
XLOPER number(double value)
{
    XLOPER result{};
    result.xltype = xltypeNum;
    result.val.num = value;
    return result;
}

// An XLOPER of type xltypeMissing, so the worksheet function takes its path for an omitted
// optional argument.
XLOPER missing()
{
    XLOPER result{};
    result.xltype = xltypeMissing;
    return result;
}

const double serial15January2001 = 36906;
const double serial1January2002 = 37257;
const double serial1January2000 = 36526;
const double serial1January2010 = 40179;
// The day-count value the direct calls pass, where the worksheet calls leave dayCount missing.
const int decimalMonths = 5;

void worksheetDpM(benchmark::State& state)
{
    // The same date and -13 months that directDpM uses, so the two times differ only by the
    // worksheet layer.
    XLOPER date = number(serial15January2001), months = number(-13);
    for (auto _ : state)
        benchmark::DoNotOptimize(XLDpM(&date, &months));
}

// The Date is built once before the loop, so the timed loop holds nothing but the DpM call.
void directDpM(benchmark::State& state)
{
    Date date;
    date.setFromNumber(serial15January2001);
    const double months = -13;
    for (auto _ : state)
        benchmark::DoNotOptimize(DpM(date, months));
}

// Both optional arguments are missing here, while directDiffYX passes decimalMonths and its own
// AnnSeq.
void worksheetDiffYX(benchmark::State& state)
{
    XLOPER first = number(serial1January2000), second = number(serial1January2010), dayCount = missing(),
           periods = missing();
    for (auto _ : state)
        benchmark::DoNotOptimize(XLDiffYX(&first, &second, &dayCount, &periods));
}

void directDiffYX(benchmark::State& state)
{
    Date first, second;
    first.setFromNumber(serial1January2000);
    second.setFromNumber(serial1January2010);
    AnnSeq periods;
    for (auto _ : state)
        benchmark::DoNotOptimize(DiffYX(first, second, decimalMonths, periods));
}

// The base of 12 matches the 12 that directCon gives TimePeriod::setFromNumbers, and the rate of
// 1200 matches its rate.
void worksheetCon(benchmark::State& state)
{
    XLOPER time = number(serial1January2002), base = number(12), start = number(serial1January2000),
           finish = number(serial1January2010), rate = number(1200), dayCount = missing(), periods = missing();
    for (auto _ : state)
        benchmark::DoNotOptimize(XLCon(&time, &base, &start, &finish, &rate, &dayCount, &periods));
}

void directCon(benchmark::State& state)
{
    TimePeriod time;
    time.setFromNumbers(serial1January2002, 12);
    Date start, finish;
    start.setFromNumber(serial1January2000);
    finish.setFromNumber(serial1January2010);
    const double rate = 1200;
    AnnSeq periods;
    // The argument variable is set before the loop, so setting it adds nothing to directCon's
    // time.
    args::DayCount() = decimalMonths;
    for (auto _ : state)
        benchmark::DoNotOptimize(Con(time, start, finish, rate, decimalMonths, periods));
}

// The names matter: printOverheads finds each pair by "worksheet" or "direct" followed by the
// function's name.
BENCHMARK(worksheetDpM);
BENCHMARK(directDpM);
BENCHMARK(worksheetDiffYX);
BENCHMARK(directDiffYX);
BENCHMARK(worksheetCon);
BENCHMARK(directCon);

// Keeps each benchmark's time per iteration (the median when runs are repeated) so the pairs
// can be compared once all have run.
class OverheadReporter : public benchmark::ConsoleReporter {
public:
    // Passes the runs on to the console first, then records one time per function: the first
    // iteration run, replaced by the median aggregate when repetitions produce one.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            // Only the first repetition is kept, so later repetitions do not overwrite it before
            // the median arrives.
            if (run.run_type == Run::RT_Iteration && nanoseconds_.count(name) == 0)
                nanoseconds_[name] = run.GetAdjustedRealTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                nanoseconds_[name] = run.GetAdjustedRealTime();
        }
    }

    // Prints one row for each pair that has both times: for example, worksheet 120.0 ns and direct
    // 80.0 ns give an overhead of 40.0 and a ratio of 1.50.
    void printOverheads() const
    {
        std::printf("\n%-12s %12s %12s %14s %8s\n", "function", "worksheet ns", "direct ns", "overhead ns", "ratio");
        for (const char* name : {"DpM", "DiffYX", "Con"}) {
            const auto worksheet = nanoseconds_.find(std::string("worksheet") + name);
            const auto direct = nanoseconds_.find(std::string("direct") + name);
            // A pair whose two runs were not both run, for example one left out by
            // --benchmark_filter, is skipped rather than printed with a missing time.
            if (worksheet == nanoseconds_.end() || direct == nanoseconds_.end())
                continue;
            std::printf("XL%-10s %12.1f %12.1f %14.1f %8.2f\n", name, worksheet->second, direct->second,
                        worksheet->second - direct->second, worksheet->second / direct->second);
        }
    }

private:
    // The time per iteration for each function name, as GetAdjustedRealTime gives it.
    std::map<std::string, double> nanoseconds_;
};

}  // namespace

// A main of its own rather than the library's default, so the runs go through OverheadReporter and
// the comparison is printed at the end.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    OverheadReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Called only after RunSpecifiedBenchmarks returns, when every run and median has been
    // recorded.
    reporter.printOverheads();
    benchmark::Shutdown();
    return 0;
}
