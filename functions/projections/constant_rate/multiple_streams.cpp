/*
 * Sums several constant-rate streams over one period. MultiCon and MultiConC both pass through
 * streamsSum, which differs only in the routine and in the label of its result line. streamsSum
 * opens its own error context, checks the variables and traces the period. It returns 0 for a
 * period with no length, and otherwise adds the projection of stream i over Starts[i] to
 * Finishes[i] at AnnualRates[i]. Each stream's call runs its own opening and notes.
 */
#include "functions/projections/constant_rate/multiple_streams.h"

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/constant_rate/constant_rate.h"
#include "functions/projections/constant_rate/projection_notes.h"

namespace {

// Each stream's own projection tests its window; a period with no length calls none of them.
template <class Projection>
double streamsSum(const char* routine, const char* label, const TimePeriod& time, const DateRange& starts,
                  const DateRange& finishes, const NumberRange& annualRates, const int& dayCount, AnnSeq& sequence,
                  Projection projection)
{
    ErrorContext context(routine, "");
    checkBaseAndDayCountVariables(context);
    double sum = 0.0;
    tracePeriod(context, time);
    // A zero-length period returns 0 before any stream is projected; an empty Starts range sums to
    // 0 after the trace.
    if (isZeroPeriodNoted(context, time))
        return 0.0;
    // Finishes and AnnualRates are read at the same index, so they must be at least as long as
    // Starts.
    for (int stream = 1; stream <= starts.length(); ++stream) {
        const double annualRate = annualRates.get(stream);
        const Date finish = finishes.get(stream);
        const Date start = starts.get(stream);
        // Each stream adds its own share: two streams at 1200 and 600 a year, each covering half a
        // year of the period, sum to 600 + 300 = 900.
        sum += projection(time, start, finish, annualRate, dayCount, sequence);
    }
    traceResult(context, label, sum, resultTraceLevel);
    return sum;
}

}  // namespace

double MultiCon(const TimePeriod& time, const DateRange& starts, const DateRange& finishes,
                const NumberRange& annualRates, const int& dayCount, AnnSeq& periods)
{
    return streamsSum("MultiCon", " : AmtCalcd=", time, starts, finishes, annualRates, dayCount, periods, Con);
}

double MultiConC(const TimePeriod& time, const DateRange& starts, const DateRange& finishes,
                 const NumberRange& annualRates, const int& dayCount, AnnSeq& cashBasis)
{
    return streamsSum("MultiConC", " : AmtCalcdC=", time, starts, finishes, annualRates, dayCount, cashBasis, ConC);
}
