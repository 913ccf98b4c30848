#include "foundation/calendar/time_period.h"

#include <cmath>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/day_count.h"
#include "foundation/errors.h"
#include "foundation/util.h"

namespace {

// Below this a base counts whole months; from it up a base is a date number.
constexpr double firstDateBase = 1900.0;

}  // namespace

TimePeriod::TimePeriod()
{
    try {
        context_.setClass("TimePeriod");
    } catch (...) {
        throw errlibconstructorerror(context_);
    }
}

void TimePeriod::setDates(const Date& s, const Date& f)
{
    start_ = s;
    finish_ = f;
}

void TimePeriod::setStart(const Date& d)
{
    start_ = d;
}

void TimePeriod::setFinish(const Date& d)
{
    finish_ = d;
}

void TimePeriod::reset()
{
    start_.reset();
    finish_.reset();
}

void TimePeriod::setStartFromNumber(const double& x)
{
    start_.setFromNumber(x);
}

void TimePeriod::setFromNumbers(const double& time, const double& base)
{
    setStartFromNumber(time);
    setFinishFromBase(base);
}

void TimePeriod::setStartAndBase(const Date& d, const int& base)
{
    start_ = d;
    setFinishFromBase(static_cast<double>(base));
}

// The finish of a worksheet period: a whole number of months after the start (a first or last
// day of a month keeps its place), or a date number that may not lie before the start.
void TimePeriod::setFinishFromBase(const double& base)
{
    if (base < 0) throw errlibbadbase(context_);
    if (base > 0 && base < 1) throw errlibbadbase(context_);
    if (base < firstDateBase) {
        if (base - std::trunc(base) != 0) throw errlibbadbase(context_);
        finish_ = start_;
        finish_.addMonths(static_cast<int>(base));
        return;
    }
    finish_.setFromNumber(base);
    if (finish_ < start_) finish_ = start_;
}

std::string TimePeriod::toText() const
{
    return start_.toText() + " to " + finish_.toText();
}

double TimePeriod::years() const
{
    return months() * oneTwelfth;
}

double TimePeriod::months() const
{
    return finish_.decimalMonths() - start_.decimalMonths();
}

double TimePeriod::days() const
{
    return static_cast<double>(finish_.serial() - start_.serial());
}

bool TimePeriod::contains(const Date& d) const
{
    return start_.serial() <= d.serial() && d.serial() < finish_.serial();
}

bool TimePeriod::operator==(const TimePeriod& other) const
{
    return finish_ == other.finish_ && start_ == other.start_;
}

bool TimePeriod::operator!=(const TimePeriod& other) const
{
    return finish_ != other.finish_ || start_ != other.start_;
}

bool TimePeriod::operator>(const TimePeriod& other) const
{
    return finish_ > other.finish_ && start_ > other.start_;
}

bool TimePeriod::operator<(const TimePeriod& other) const
{
    return finish_ < other.finish_ && start_ < other.start_;
}

bool TimePeriod::operator<=(const TimePeriod& other) const
{
    return finish_ <= other.finish_ && start_ <= other.start_;
}

bool TimePeriod::operator>=(const TimePeriod& other) const
{
    return finish_ >= other.finish_ && start_ >= other.start_;
}

TimePeriod TimePeriod::shiftedByMonths(int n) const
{
    TimePeriod shifted;
    shifted.setDates(start_.plusMonths(n), finish_.plusMonths(n));
    return shifted;
}

void TimePeriod::clipTo(const Date& d1, const Date& d2)
{
    if (start_ < d1) start_ = d1;
    if (finish_ > d2) finish_ = d2;
    if (finish_ < start_) finish_ = start_;
}

void TimePeriod::clipToPeriod(const TimePeriod& p)
{
    clipTo(p.start_, p.finish_);
}

// In advance a period's cash falls on the sequence date that opens each sequence period, in
// arrears on the one that closes it, so the cash basis widens the period to whole sequence
// periods within the window from..to.
TimePeriod TimePeriod::placeInSequence(AnnSeq& seq, const Date& from, const Date& to) const
{
    TimePeriod placed;
    Date first;
    Date last;
    seq.setCustom();
    if (!seq.inArrears()) {
        if (finish_ <= from) return placed;
        if (contains(from)) {
            first = seq.previousDate(from, false);
        } else {
            first = seq.nextDate(start_, true);
        }
        last = seq.nextDate(finish_, true);
    } else {
        if (start_ >= to) return placed;
        first = seq.previousBoundary(start_, true);
        last = contains(to.plusDays(-1)) ? seq.nextBoundary(to, true) : seq.previousBoundary(finish_, true);
    }
    placed.setDates(first, last);
    return placed;
}

// The dates are taken as they stand: passing their serials through the number-to-date rule
// would read serials below 3000 as decimal years.
void TimePeriod::setfromtimebase(DateRange& timebase, const int& i)
{
    const int n = timebase.length();
    if (i > n) {
        context_.setMessage("tried to access a time period outside of the timebase in routine 'setfromtimebase' (" +
                            intToText(i) + ">" + intToText(n) + ")");
        throw outofrange(context_);
    }
    const Date s = timebase.get(i);
    Date f;
    if (i < n) {
        f = timebase.get(i + 1);
    } else if (n == 1) {
        f = s.yearStartPlusYears(1.0, context_);
    } else {
        f = s.plusYearGap(timebase.get(i - 1), context_);
    }
    start_ = s;
    finish_ = f < s ? s : f;
}
