/*
 * Each measure asks the time period for its answer and returns it through tracedResult, labelled
 * with the routine's name and the quantity.
 */
#include "functions/dates/period_measures.h"

#include "foundation/calendar/time_period.h"
#include "functions/common/result_trace.h"

bool Occurs(const TimePeriod& time, const Date& date)
{
    return tracedResult("Occurs", " : TrueFalse=", time.contains(date));
}

double TpD(const TimePeriod& time) { return tracedResult("TpD", " : Days=", time.days()); }

double TpM(const TimePeriod& time) { return tracedResult("TpM", " : Months=", time.months()); }

double TpY(const TimePeriod& time) { return tracedResult("TpY", " : Yrs=", time.years()); }
