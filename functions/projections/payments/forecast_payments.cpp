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
    const double paid = time.contains(pmtDate) ? Fcst(pmtDate, fcstVals, startFcst, fcstBase, steppedForecast) : 0.0;
    return tracedPayment(context, paid);
}

double MkPmtsFcst(const TimePeriod& time, const DateRange& pmtDates, const NumberRange& fcstVals,
                  const Date& startFcst, const int& fcstBase)
{
    ErrorContext context("MkPmtsFcst", "");
    checkFcstBaseVariable(context);
    if (isZeroPeriodNoted(context, time))
        return 0.0;
    tracePeriod(context, time);
    // The scan position outlives the call: the routine is not re-entrant.
    static int position;
    double sum = 0.0;
    for (position = 1; position <= pmtDates.length(); ++position) {
        const Date date = pmtDates.get(position);
        if (!time.contains(date))
            continue;
        const double value = Fcst(date, fcstVals, startFcst, fcstBase, steppedForecast);
        sum += value;
        tracePaid(context, "Amount of ", value, AmountShown::inFull, date);
    }
    return tracedPayment(context, sum);
}
