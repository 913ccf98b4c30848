// Annual rates that step at given dates, and the amount such a schedule accrues within one
// period: the sum over its steps of the constant-rate amount (Con) of the part of the period
// inside each step's window. The schedules differ in where their steps hold:
//  - FromSteps: step i holds from date i until date i+1, or until the stream's finish when that
//    comes first; the last step holds until the finish.
//  - ToSteps: step 1 holds from the stream's start until date 1, step i > 1 from date i-1 (or
//    the start, when that is later) until date i; nothing accrues after the last date.
// The routines of a family differ only in the rate of each step, which they hand over as
// rateOf(i). Dates are expected in ascending order and nothing enforces it: a window that runs
// backwards, or is empty, accrues nothing.
#pragma once

#include <optional>
#include <string>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "foundation/range/range_types.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"
#include "functions/projections/constant_rate/constant_rate.h"
#include "functions/projections/constant_rate/projection_notes.h"
#include "functions/projections/stepped/cash_timing.h"

struct StepWindow {
    Date start;
    Date finish;
};

class FromSteps {
public:
    FromSteps(const Date& finish, const DateRange& fromDates) : finish_(finish), dates_(fromDates) {}

    int count() const { return dates_.length(); }
    Date stepDate(const int& i) const { return dates_.get(i); }
    StepWindow window(const int& i) const
    {
        if (i == count())
            return {dates_.get(i), finish_};
        const Date next = dates_.get(i + 1);
        return {dates_.get(i), finish_ < next ? finish_ : next};
    }

    // A period that starts on the finish is not outside: its steps measure to 0. One that ends
    // before the first date is not tested at all, for the same reason.
    bool liesOutside(const TimePeriod& time) const { return time.start() > finish_; }
    std::string outsideNote(const TimePeriod& time) const
    {
        return " : Timeperiod (" + time.toText() + ") falls beyond Finish (" + finish_.toText() +
               ") dates, leading to zero result.";
    }
    static constexpr const char* cashOutsideNote =
        "  Timeperiod falls outside Finish date, but may produce payment due to timing of cash payment.";
    // From the first date to the finish; with no dates nothing accrues, so there is no stream.
    std::optional<CashStream> cashStream() const
    {
        if (count() == 0)
            return std::nullopt;
        return CashStream{dates_.get(1), finish_};
    }

private:
    const Date& finish_;
    const DateRange& dates_;
};

class ToSteps {
public:
    ToSteps(const Date& start, const DateRange& toDates) : start_(start), dates_(toDates) {}

    int count() const { return dates_.length(); }
    // A step's rate is taken at its previous date even when that lies before the start.
    Date stepDate(const int& i) const { return i == 1 ? start_ : dates_.get(i - 1); }
    StepWindow window(const int& i) const
    {
        if (i == 1)
            return {start_, dates_.get(1)};
        const Date previous = dates_.get(i - 1);
        return {previous > start_ ? previous : start_, dates_.get(i)};
    }

    // A period that ends on the start is not outside: its steps measure to 0. One after the last
    // date is not tested at all, for the same reason.
    bool liesOutside(const TimePeriod& time) const { return time.finish() < start_; }
    std::string outsideNote(const TimePeriod& time) const
    {
        return " : Timeperiod (" + time.toText() + ") falls outside Start (" + start_.toText() +
               ") date, leading to zero result.";
    }
    static constexpr const char* cashOutsideNote =
        "  Timeperiod falls outside Start date, but may produce payment due to timing of cash payment.";
    // From the start to the last date; with no dates the last date is the null date, before
    // any start, so that the placed period accrues nothing.
    std::optional<CashStream> cashStream() const
    {
        return CashStream{start_, count() == 0 ? Date() : dates_.get(count())};
    }
    // The same, but no stream at all when there are no dates.
    std::optional<CashStream> datedCashStream() const
    {
        if (count() == 0)
            return std::nullopt;
        return cashStream();
    }

private:
    const Date& start_;
    const DateRange& dates_;
};

// The sum over the steps, in ascending order. Each step's rate is taken before its window, so
// that a rate range shorter than the dates fails at the first step without a rate, after the
// earlier steps were computed.
template <class Schedule, class RateOf>
double sumOfSteps(const TimePeriod& time, const Schedule& steps, RateOf&& rateOf, const int& dayCount, AnnSeq& periods)
{
    double total = 0.0;
    for (int i = 1; i <= steps.count(); ++i) {
        const double rate = rateOf(i);
        const StepWindow window = steps.window(i);
        total += Con(time, window.start, window.finish, rate, dayCount, periods);
    }
    return total;
}

// A base routine of a stepped family: checks(ErrorContext&) makes its checks of argument
// variables, then the period line, 0 for a zero period or one outside the schedule (with its
// note), the sum of the steps and the result line.
template <class Schedule, class Checks, class RateOf>
double steppedAmount(const char* name, Checks&& checks, const TimePeriod& time, const Schedule& steps, RateOf&& rateOf,
                     const int& dayCount, AnnSeq& periods)
{
    ErrorContext context(name, "");
    checks(context);
    tracePeriod(context, time);
    if (isZeroPeriodNoted(context, time))
        return 0.0;
    if (steps.liesOutside(time)) {
        traceLine(stepTraceLevel, [&] { return context.describe() + steps.outsideNote(time); });
        return 0.0;
    }
    const double total = sumOfSteps(time, steps, rateOf, dayCount, periods);
    traceResult(context, " : AmtCalcd=", total, resultTraceLevel);
    return total;
}

// The cash-timing variant of a stepped base routine: a period outside the schedule is noted
// and goes on, and the period is placed within the given stream (by default the schedule's).
template <class Schedule, class Checks, class Base>
double steppedCashAmount(const char* name, Checks&& checks, const TimePeriod& time, const Schedule& steps,
                         const std::optional<CashStream>& stream, AnnSeq& cashBasis, Base&& base,
                         const CashTimingResult& result = {})
{
    return cashTimingAmount(name, checks, time, cashBasis,
                            OutsidePeriod<const char*>{steps.liesOutside(time), Schedule::cashOutsideNote}, stream,
                            base, result);
}

template <class Schedule, class Checks, class Base>
double steppedCashAmount(const char* name, Checks&& checks, const TimePeriod& time, const Schedule& steps,
                         AnnSeq& cashBasis, Base&& base, const CashTimingResult& result = {})
{
    return steppedCashAmount(name, checks, time, steps, steps.cashStream(), cashBasis, base, result);
}
