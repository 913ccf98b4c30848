// The routines that raise 1 + rate to a power: the four time-value functions and the annual growth
// projection, each called directly with tracing off, cycling through rates from near -100% to
// 10 times over, rates near 0 among them, and payments a year from -1e6 to 1e6. The time of one
// iteration is the time of one call.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "addin/argument_variables.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/range/range_types.h"
#include "foundation/trace.h"
#include "functions/discounting/annuities/level_annuities.h"
#include "functions/discounting/rates/rate_conversions.h"
#include "functions/projections/constant_rate/annual_growth.h"

namespace {

struct Arguments {
    double rate, term, pmtsPerYear;
};
const Arguments arguments[] = {
    {0.05, 25, 12},      {0.1, 10, -1},   {1e-9, 30, 12},  {-1e-6, 10, -4},    {0.5, 2.5, 1e6},
    {-0.5, 100, -365},   {2, 1, 0},       {1e-15, 10, 1},  {0.0007, 1000, 365}, {-0.999, 1, 2},
    {10, 0.25, -1e6},    {0.03, 40, 52},  {1e-4, 5, -12},  {0.2, 60, 4},       {-0.05, 20, 1e5},
    {0.08, 3, -2},
};
constexpr std::size_t argumentCount = sizeof(arguments) / sizeof(arguments[0]);

template <class Call>
void cycle(benchmark::State& state, Call call)
{
    TraceWindow::switchOff();
    resetArgumentVariablesToLoadState();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(call(arguments[i]));
        i = i + 1 == argumentCount ? 0 : i + 1;
    }
}

void pmtM(benchmark::State& state)
{
    cycle(state, [](const Arguments& a) { return PmtM(1000, a.rate, a.term, a.pmtsPerYear, 0); });
}

void pvM(benchmark::State& state)
{
    cycle(state, [](const Arguments& a) { return PVM(100, a.rate, a.term, a.pmtsPerYear, 1000); });
}

void aprToSimple(benchmark::State& state)
{
    cycle(state, [](const Arguments& a) { return APRToSimple(a.rate, a.pmtsPerYear); });
}

void simpleToAPR(benchmark::State& state)
{
    cycle(state, [](const Arguments& a) { return SimpleToAPR(a.rate, a.pmtsPerYear); });
}

// Ranges are too large for the stack.
DateRange growthDates;
NumberRange growthRates;

// 1000 a year from 2000 over ten years, grown from 2000 at the cycle's rate, which the review
// steps of AnnGrow take a year at a time (rates below -100% are taken as 0).
void annGrow(benchmark::State& state)
{
    const Date start(2000, 1, 1), finish(2100, 1, 1);
    TimePeriod time;
    time.setFromNumbers(start.serial(), 120);
    AnnSeq periods;
    growthDates.dimension(1);
    growthDates.set(1, start);
    growthRates.dimension(1);
    const int decimalMonths = 5;
    cycle(state, [&](const Arguments& a) {
        growthRates.set(1, a.rate < -1 ? 0 : a.rate);
        return AnnGrow(time, start, finish, 1000, growthDates, growthRates, decimalMonths, periods);
    });
}

}  // namespace

BENCHMARK(pmtM);
BENCHMARK(pvM);
BENCHMARK(aprToSimple);
BENCHMARK(simpleToAPR);
BENCHMARK(annGrow);
