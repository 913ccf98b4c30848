/*
 * Writes the trace lines that projections share and makes the opening test that decides whether a
 * projection ends at 0. openingEndsAtZero traces the period and then tests for a zero-length
 * period before testing the window. The accrual and cash openings differ only in whether a period
 * outside the window ends the projection. PeriodEnds reads the period's two serials once, and
 * every test compares against those integers.
 */
#include "functions/projections/constant_rate/projection_notes.h"

#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"

namespace {

// The period's ends as day serials, read once: each read of a period's date is a copy.
struct PeriodEnds {
    explicit PeriodEnds(const TimePeriod& time) : start(time.start().serial()), finish(time.finish().serial()) {}
    // Equal serials count as empty: a period from 100 to 100 holds nothing.
    bool empty() const { return finish <= start; }
    bool outside(const Date& windowStart, const Date& windowFinish) const
    {
        // The comparisons are strict: a period from 100 to 130 against a window from 130 to 200 is
        // not outside.
        return finish < windowStart.serial() || start > windowFinish.serial();
    }
    int start;
    int finish;
};

void traceZeroPeriod(const ErrorContext& context)
{
    traceLine(stepTraceLevel, [&] { return context.describe() + " : Zero timeperiod leading to zero result."; });
}

// The period's line; then a zero period ends the projection, and a period outside the window
// ends it too or, on a cash basis, is noted and goes on.
bool openingEndsAtZero(const ErrorContext& context, const TimePeriod& time, const Date& start, const Date& finish,
                       const bool& outsideEnds)
{
    tracePeriod(context, time);
    const PeriodEnds ends(time);
    // Because the zero test comes first, an empty period outside the window gets the zero note
    // rather than the window note.
    if (ends.empty()) {
        traceZeroPeriod(context);
        return true;
    }
    if (!ends.outside(start, finish))
        return false;
    // On the accrual basis the full window note is traced; on the cash basis only the note that
    // payments may still fall due.
    if (outsideEnds)
        traceOutsideWindow(context, time, start, finish);
    else
        traceCashOutsideWindow(context);
    // The flag doubles as the result: true ends the accrual projection, and false lets the cash
    // projection go on.
    return outsideEnds;
}

}  // namespace

void tracePeriod(const ErrorContext& context, const TimePeriod& time)
{
    traceNote(context, resultTraceLevel, [&] { return "Timeperiod " + time.toText(); });
}

bool isZeroPeriodNoted(const ErrorContext& context, const TimePeriod& time)
{
    // No period line is traced here, unlike the opening; callers such as streamsSum trace the
    // period themselves first.
    if (!PeriodEnds(time).empty())
        return false;
    traceZeroPeriod(context);
    return true;
}

bool liesOutsideWindow(const TimePeriod& time, const Date& start, const Date& finish)
{
    return PeriodEnds(time).outside(start, finish);
}

std::string outsideWindowNote(const TimePeriod& time, const Date& start, const Date& finish)
{
    // The text starts with " : " because it is appended directly after the context's description.
    return " : Timeperiod (" + time.toText() + ") falls outside Start (" + start.toText() + ") and Finish (" +
           finish.toText() + ") dates, leading to zero result.";
}

void traceOutsideWindow(const ErrorContext& context, const TimePeriod& time, const Date& start, const Date& finish)
{
    traceLine(stepTraceLevel, [&] { return context.describe() + outsideWindowNote(time, start, finish); });
}

void traceCashOutsideWindow(const ErrorContext& context)
{
    traceLine(stepTraceLevel, [&] {
        return context.describe() +
               "  Timeperiod falls outside Start and Finish dates, but may produce payment due to timing of cash "
               "payment.";
    });
}

bool accrualOpeningEndsAtZero(const ErrorContext& context, const TimePeriod& time, const Date& start,
                              const Date& finish)
{
    const bool outsideEnds = true;
    return openingEndsAtZero(context, time, start, finish, outsideEnds);
}

bool cashOpeningEndsAtZero(const ErrorContext& context, const TimePeriod& time, const Date& start,
                           const Date& finish)
{
    const bool outsideEnds = false;
    return openingEndsAtZero(context, time, start, finish, outsideEnds);
}
