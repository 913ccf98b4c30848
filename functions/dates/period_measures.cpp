#include "functions/dates/period_measures.h"

#include "foundation/calendar/time_period.h"
#include "foundation/trace.h"
#include "functions/dates/result_trace.h"

bool Occurs(const TimePeriod& time, const Date& date)
{
    ErrorContext context("Occurs", "");
    const bool result = time.contains(date);
    traceTruthResult(context, " : TrueFalse=", result, resultLevel);
    return result;
}

double TpD(const TimePeriod& time)
{
    ErrorContext context("TpD", "");
    const double result = time.days();
    traceResult(context, " : Days=", result, resultLevel);
    return result;
}

double TpM(const TimePeriod& time)
{
    ErrorContext context("TpM", "");
    const double result = time.months();
    traceResult(context, " : Months=", result, resultLevel);
    return result;
}

double TpY(const TimePeriod& time)
{
    ErrorContext context("TpY", "");
    const double result = time.years();
    traceResult(context, " : Yrs=", result, resultLevel);
    return result;
}
