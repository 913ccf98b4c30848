/*
 * Opens a multi-step projection: it writes the period line and answers true, after a zero-period
 * note, when the period's finish is on or before its start, so callers can return 0 at once.
 */
#include "functions/projections/stepped/period_opening.h"

#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"

bool opensOnZeroPeriod(const ErrorContext& context, const TimePeriod& time)
{
    traceLine(resultLevel, [&] { return context.describe() + " : " + "Timeperiod " + time.toText(); });
    // Equal start and finish count as a zero period too.
    if (time.finish() > time.start())
        return false;
    traceLine(periodNoteLevel, [&] { return context.describe() + " : Zero timeperiod leading to zero result."; });
    return true;
}
