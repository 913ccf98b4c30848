/*
 * Sums amounts spread across up to ten parallel columns for the payments a period holds. It also
 * moves a period earlier by a lag before projecting a list onto it. MkPmtsLag and MkPmtsLagX run
 * MkPmts or MkPmtsX on the lagged period, so the inner routine writes its own lines and the outer
 * one adds a second result line.
 */
#include "functions/projections/payments/payment_columns.h"

#include <array>
#include <climits>

#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "functions/projections/payments/dated_payments.h"
#include "functions/projections/payments/payment_lines.h"

namespace {

// The period whose payments fall due lagMonths months earlier. The lag is negated without
// overflow: the lowest int has no positive counterpart, and the largest move fails as a date
// out of range just the same.
TimePeriod laggedPeriod(const TimePeriod& time, const int& lagMonths)
{
    // Example: a lag of 3 shifts the period by -3 months, so a period over April counts payments
    // due in January.
    return time.shiftedByMonths(lagMonths == INT_MIN ? INT_MAX : -lagMonths);
}

}  // namespace

double MkPmtsX(const TimePeriod& time, const DateRange& pmtDates, const NumberRange& pmts,
               const NumberRange& pmts2, const NumberRange& pmts3, const NumberRange& pmts4,
               const NumberRange& pmts5, const NumberRange& pmts6, const NumberRange& pmts7,
               const NumberRange& pmts8, const NumberRange& pmts9, const NumberRange& pmts10)
{
    ErrorContext context("MkPmtsX", "");
    if (isZeroPeriodNoted(context, time))
        return 0.0;
    tracePeriod(context, time);
    // Pointers let one loop treat the nine further columns alike; the array lives only for this
    // call, inside the arguments' lifetime.
    const std::array<const NumberRange*, 9> furtherColumns = {&pmts2, &pmts3, &pmts4, &pmts5, &pmts6,
                                                                  &pmts7, &pmts8, &pmts9, &pmts10};
    int position = 0;
    double sum = 0.0;
    // The loop runs over the dates, not the amounts: Pmts is read at every counted position, while
    // a further column is read only up to its own length. Example: three counted dates and a Pmts2
    // of length 1 add Pmts2 at position 1 only.
    for (position = 1; position <= pmtDates.length(); ++position) {
        if (!time.contains(pmtDates.get(position)))
            continue;
        sum += pmts.get(position);
        for (const NumberRange* column : furtherColumns)
            if (column->length() >= position)
                sum += column->get(position);
    }
    return tracedPayment(context, sum);
}

double MkPmtX(const TimePeriod& time, const Date& pmtDate, const double& pmt, const double& pmt2,
              const double& pmt3, const double& pmt4, const double& pmt5, const double& pmt6, const double& pmt7,
              const double& pmt8, const double& pmt9, const double& pmt10)
{
    ErrorContext context("MkPmtX", "");
    if (isZeroPeriodNoted(context, time))
        return 0.0;
    // All ten amounts add, so any column not in use must be passed as 0.
    const double sum =
        time.contains(pmtDate) ? pmt + pmt2 + pmt3 + pmt4 + pmt5 + pmt6 + pmt7 + pmt8 + pmt9 + pmt10 : 0.0;
    return tracedPayment(context, sum);
}

double MkPmtsLag(const TimePeriod& time, const int& lagMonths, const DateRange& pmtDates,
                 const NumberRange& pmts)
{
    const ErrorContext context("MkPmtsLag", "");
    // MkPmts applies its Base and zero-period checks to the lagged period, not the original one.
    return tracedPayment(context, MkPmts(laggedPeriod(time, lagMonths), pmtDates, pmts));
}

double MkPmtsLagX(const TimePeriod& time, const int& lagMonths, const DateRange& pmtDates,
                  const NumberRange& pmts, const NumberRange& pmts2, const NumberRange& pmts3,
                  const NumberRange& pmts4, const NumberRange& pmts5, const NumberRange& pmts6,
                  const NumberRange& pmts7, const NumberRange& pmts8, const NumberRange& pmts9,
                  const NumberRange& pmts10)
{
    const ErrorContext context("MkPmtsLagX", "");
    // MkPmtsX checks no variable, so neither does this form.
    return tracedPayment(context, MkPmtsX(laggedPeriod(time, lagMonths), pmtDates, pmts, pmts2, pmts3, pmts4,
                                          pmts5, pmts6, pmts7, pmts8, pmts9, pmts10));
}
