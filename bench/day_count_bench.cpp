// Nanoseconds per day count, as the projection and present-value loops call them: the plain
// counts 0 to 5 with no sequence, the sequence count 6 and a composite code over a quarterly
// sequence. The direct serial difference times the stored constant is the floor to compare
// the plain counts with (their ratio to it is the cost of clipping and orientation).
#include <array>
#include <utility>

#include <benchmark/benchmark.h>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/day_count.h"

namespace {

const std::array<std::pair<Date, Date>, 4>& spans()
{
    static const std::array<std::pair<Date, Date>, 4> pairs = {{
        {Date(2002, 2, 15), Date(2002, 8, 15)},
        {Date(2001, 1, 31), Date(2004, 3, 31)},
        {Date(2003, 7, 1), Date(2003, 12, 31)},
        {Date(1999, 11, 30), Date(2010, 2, 28)},
    }};
    return pairs;
}

AnnSeq& quarterly()
{
    static AnnSeq seq;
    static const bool filled = [] {
        seq.reset();
        seq.setType(4);
        seq.applyPreset();
        return true;
    }();
    (void)filled;
    return seq;
}

void plainCount(benchmark::State& state)
{
    const int code = static_cast<int>(state.range(0));
    ErrorContext context("Bench", "");
    size_t i = 0;
    for (auto _ : state) {
        const auto& [d1, d2] = spans()[i++ % spans().size()];
        benchmark::DoNotOptimize(signedSimpleMonthsBetween(d1, d2, code, true, context));
    }
}
BENCHMARK(plainCount)->DenseRange(0, 5)->ArgName("code");

void directActual365(benchmark::State& state)
{
    size_t i = 0;
    for (auto _ : state) {
        const auto& [d1, d2] = spans()[i++ % spans().size()];
        benchmark::DoNotOptimize((d2.serial() - d1.serial()) * twelveOver365);
    }
}
BENCHMARK(directActual365);

void sequenceCount(benchmark::State& state)
{
    const int code = static_cast<int>(state.range(0));
    ErrorContext context("Bench", "");
    AnnSeq& seq = quarterly();
    size_t i = 0;
    for (auto _ : state) {
        const auto& [d1, d2] = spans()[i++ % spans().size()];
        benchmark::DoNotOptimize(signedMonthsBetween(d1, d2, code, seq, true, context));
    }
}
BENCHMARK(sequenceCount)->Arg(6)->Arg(15)->ArgName("code");

}  // namespace
