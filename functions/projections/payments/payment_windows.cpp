/*
 * Sums dated payments that fall inside a Start..Finish window, either a single payment or a list
 * tested against a period, or a whole list with no period. MkPmtSF and MkPmtsSF first ask
 * windowGivesNothing whether to answer 0 at once. After that, MkPmtSF cuts the caller's period to
 * the window, while MkPmtsSF leaves its period alone and tests each date against the window. Every
 * path past that check ends in tracedPayment, which writes the result line.
 */
#include "functions/projections/payments/payment_windows.h"

#include <algorithm>

#include "foundation/calendar/date.h"
#include "foundation/calendar/date_utils.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "functions/projections/payments/payment_lines.h"

namespace {

// A period outside the window gives 0 with its note; a window that never opens gives 0 with no
// line at all. Either way the routine answers at once, without its result line.
bool windowGivesNothing(const ErrorContext& context, const TimePeriod& time, const Date& start, const Date& finish)
{
    if (liesOutsideWindow(time, start, finish)) {
        traceOutsideWindow(context, time, start, finish);
        return true;
    }
    // A period that overlaps the window still gives 0 when the window is empty or reversed, for
    // example when Start equals Finish.
    return start >= finish;
}

}  // namespace

double MkPmtSF(TimePeriod& time, const Date& start, const Date& finish, const Date& pmtDate, const double& pmt)
{
    ErrorContext context("MkPmtSF", "");
    if (windowGivesNothing(context, time, start, finish))
        return 0.0;
    // Cutting the period first lets one contains test cover both the period and the window.
    time.clipTo(start, finish);
    return tracedPayment(context, time.contains(pmtDate) ? pmt : 0.0);
}

double MkPmtsSF(const TimePeriod& time, const Date& start, const Date& finish, const DateRange& pmtDates,
                const NumberRange& pmts)
{
    ErrorContext context("MkPmtsSF", "");
    if (windowGivesNothing(context, time, start, finish))
        return 0.0;
    double sum = 0.0;
    for (int position = 1; position <= pmtDates.length(); ++position) {
        const Date date = pmtDates.get(position);
        if (time.contains(date) && isDateWithin(date, start, finish))
            sum += pmts.get(position);
    }
    return tracedPayment(context, sum);
}

double TotPmtsSF(const Date& start, const Date& finish, const DateRange& pmtDates, const NumberRange& pmts)
{
    ErrorContext context("TotPmtsSF", "");
    if (start >= finish)
        return 0.0;
    double sum = 0.0;
    // Only positions present in both lists count, so with 5 dates and 3 amounts at most 3 payments
    // are summed.
    const int payments = std::min(pmtDates.length(), pmts.length());
    for (int position = 1; position <= payments; ++position)
        if (isDateWithin(pmtDates.get(position), start, finish))
            sum += pmts.get(position);
    return tracedPayment(context, sum);
}
