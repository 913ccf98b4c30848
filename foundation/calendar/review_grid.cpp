#include "foundation/calendar/review_grid.h"

#include <algorithm>
#include <climits>

#include "foundation/calendar/date_helpers.h"

namespace {

long long monthIndex(const Date& date) { return date.year() * 12LL + date.month() - 1; }

// December 2999, the last month a review can be built in: a date in the year 3000 is held in
// 2999, so a review there would land on or before the one before it.
constexpr long long lastCalendarMonth = 2999 * 12LL + 11;

}  // namespace

Date ReviewGrid::review(const int& k) const
{
    const long long months = static_cast<long long>(k) * months_;
    return first_.plusMonths(static_cast<int>(std::clamp<long long>(months, INT_MIN, INT_MAX)));
}

bool ReviewGrid::inCalendar(const int& k) const
{
    return monthIndex(first_) + static_cast<long long>(k) * months_ <= lastCalendarMonth;
}

// The decimal months give the position to within one review (a review cut to a month's end
// lies less than a month early), so the search starts one review beyond it and steps back. A
// review in a later month than the date is after it without being built: near the end of the
// calendar it may not exist.
int ReviewGrid::lastIndex(const Date& date, const bool& strict) const
{
    if (date < first_ || (strict && date == first_))
        return -1;
    // Reviews that stay on the first or go back from it lie on or before the first.
    if (!advances())
        return 0;
    const double reviews = (date.decimalMonths() - first_.decimalMonths()) / months_;
    const long long monthsToDate = monthIndex(date) - monthIndex(first_);
    for (int k = truncateToInt(reviews) + 1; k > 0; --k) {
        if (static_cast<long long>(k) * months_ > monthsToDate)
            continue;
        const Date candidate = review(k);
        if (strict ? candidate < date : candidate <= date)
            return k;
    }
    return 0;
}

Date ReviewGrid::lastOnOrBefore(const Date& date, const bool& onDateIsNext) const
{
    if (!advances())
        return date.reviewBefore(first_, months_, onDateIsNext);
    const int k = lastIndex(date, onDateIsNext);
    return k < 0 ? Date() : review(k);
}

Date ReviewGrid::nextAfter(const Date& date, const bool& onDateIsNext) const
{
    if (!advances())
        return date.reviewAfter(first_, months_, onDateIsNext);
    return review(lastIndex(date, onDateIsNext) + 1);
}
