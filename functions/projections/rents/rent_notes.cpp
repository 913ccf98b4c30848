/*
 * Writes the step-level note for a rent period that falls outside the rent window.
 */
#include "functions/projections/rents/rent_notes.h"

#include "foundation/calendar/date.h"
#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "functions/projections/constant_rate/projection_notes.h"

void traceOutsideRentWindow(const ErrorContext& context, const TimePeriod& time, const Date& rentStart,
                            const Date& finish)
{
    // The message is passed in a lambda, so its text is assembled only if traceLine calls it.
    traceLine(stepTraceLevel, [&] {
        return context.describe() + " : Timeperiod (" + time.toText() + ") falls outside Rent Start Date(" +
               rentStart.toText() + ") and Finish (" + finish.toText() + ") dates, leading to zero result.";
    });
}
