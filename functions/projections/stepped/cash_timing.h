// Cash-timing variants. A routine whose name ends in C beside a base routine of the same name
// answers what part of the base routine's amount is paid in cash during a period, when the
// accruals fall due on the dates of an annual sequence (the cash basis): at the start of each
// sequence period, or at its end when the sequence is in arrears. It moves the period onto the
// sequence's dates, bounded by the first and last dates of the stream of accruals, and asks the
// base routine for the accrual of the moved period, measured within the cash basis.
//
// Every variant takes the same steps, in this order, through cashTimingAmount: the base
// routine's checks under the variant's own name; the period line; 0 for a zero period; the
// note on a period outside the stream (most variants go on after it, since accruals outside the
// period may still fall due in it; some stop with 0); 0 when there is no stream to place the
// period in; the placement; the base routine; the result line. What sets a variant apart is
// what it hands to cashTimingAmount.
#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"
#include "functions/projections/constant_rate/projection_notes.h"

// The first and last dates of the stream of accruals, between which a period is placed.
struct CashStream {
    Date first;
    Date last;
};

// Whether the period lies outside the stream, and the note then written after the variant's
// description: a fixed text, or a callable that makes the text (only while tracing is on).
template <class Note>
struct OutsidePeriod {
    bool lies;
    Note note;
    bool endsWithZero = false;
};

// The variant's closing lines: its label (the rents answer " : RentDueC="), and for a few
// variants a plain " : Result = " line before it.
struct CashTimingResult {
    const char* label = " : AmtCalcdC=";
    bool plainLineFirst = false;
};

namespace cash_timing_detail {

template <class Note>
std::string noteText(const Note& note)
{
    if constexpr (std::is_invocable_v<const Note&>)
        return note();
    else
        return std::string(note);
}

}  // namespace cash_timing_detail

// checks(ErrorContext&) makes the base routine's checks; base(placed period) computes the base
// routine with the placed period as its time and the cash basis as its sequence. The placement
// marks the cash basis as the user's own list, and the caller's sequence keeps that mark.
template <class Checks, class Note, class Base>
double cashTimingAmount(const char* name, Checks&& checks, const TimePeriod& time, AnnSeq& cashBasis,
                        const OutsidePeriod<Note>& outside, const std::optional<CashStream>& stream, Base&& base,
                        const CashTimingResult& result = {})
{
    ErrorContext context(name, "");
    checks(context);
    tracePeriod(context, time);
    if (isZeroPeriodNoted(context, time))
        return 0.0;
    if (outside.lies) {
        traceLine(stepTraceLevel, [&] { return context.describe() + cash_timing_detail::noteText(outside.note); });
        if (outside.endsWithZero)
            return 0.0;
    }
    if (!stream)
        return 0.0;
    const TimePeriod placed = time.placeInSequence(cashBasis, stream->first, stream->last);
    const double amount = base(placed);
    if (result.plainLineFirst)
        traceResult(context, " : Result = ", amount, resultTraceLevel);
    traceResult(context, result.label, amount, resultTraceLevel);
    return amount;
}
