#include "functions/projections/constant_rate/projection_notes.h"

#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"

void tracePeriod(const ErrorContext& context, const TimePeriod& time)
{
    traceLine(resultLevel, [&] { return context.describe() + " : " + "Timeperiod " + time.toText(); });
}

bool isZeroPeriodNoted(const ErrorContext& context, const TimePeriod& time)
{
    if (time.finish() > time.start())
        return false;
    traceLine(periodNoteLevel, [&] { return context.describe() + " : Zero timeperiod leading to zero result."; });
    return true;
}

bool liesOutsideWindow(const TimePeriod& time, const Date& start, const Date& finish)
{
    return time.finish() < start || time.start() > finish;
}

void traceOutsideWindow(const ErrorContext& context, const TimePeriod& time, const Date& start, const Date& finish)
{
    traceLine(periodNoteLevel, [&] {
        return context.describe() + " : Timeperiod (" + time.toText() + ") falls outside Start (" + start.toText() +
               ") and Finish (" + finish.toText() + ") dates, leading to zero result.";
    });
}
