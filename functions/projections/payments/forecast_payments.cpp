/*
 * Reads each payment's amount from a forecast series, using the stepped method at the payment's
 * date, and counts it only when the period holds that date. The list form passes that forecast
 * read to the shared period scan, which shows each amount in full.
 */
#include "functions/projections/payments/forecast_payments.h"

#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/forecasts/forecast.h"
#include "functions/projections/payments/payment_lines.h"

double MkPmtFcst(const TimePeriod& time, const Date& pmtDate, const NumberRange& fcstVals, const Date& startFcst,
                 const int& fcstBase)
{
    ErrorContext context("MkPmtFcst", "");
    checkFcstBaseVariable(context);
    if (isZeroPeriodNoted(context, time))
        return 0.0;
    // Fcst is called only when the period holds the date, so no forecast is read for a payment
    // outside it.
    const double paid = time.contains(pmtDate) ? Fcst(pmtDate, fcstVals, startFcst, fcstBase, steppedForecast) : 0.0;
    return tracedPayment(context, paid);
}

double MkPmtsFcst(const TimePeriod& time, const DateRange& pmtDates, const NumberRange& fcstVals,
                  const Date& startFcst, const int& fcstBase)
{
    ErrorContext context("MkPmtsFcst", "");
    checkFcstBaseVariable(context);
    int position = 0;
    return tracedPaymentsInPeriod(
        context, time, pmtDates, position,
        [&](const int&, const Date& date) { return Fcst(date, fcstVals, startFcst, fcstBase, steppedForecast); },
        AmountShown::inFull);
}
