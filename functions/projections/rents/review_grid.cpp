#include "functions/projections/rents/review_grid.h"

#include <algorithm>
#include <climits>

#include "foundation/calendar/date_helpers.h"
#include "foundation/error_context.h"
#include "functions/common/result_trace.h"
#include "functions/projections/rents/rent_checks.h"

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

Date LastReview(const Date& theDate, const Date& firstReview, const int& reviewMonths, const bool& onDateIsNext)
{
    ErrorContext context("LastReview", "");
    checkReviewMonthsVariable(context);
    const Date review = ReviewGrid(firstReview, reviewMonths).lastOnOrBefore(theDate, onDateIsNext);
    traceDateResult(context, " : DateResult=", review, resultLevel);
    return review;
}

Date NextReview(const Date& theDate, const Date& firstReview, const int& reviewMonths, const bool& onDateIsNext)
{
    ErrorContext context("NextReview", "");
    checkReviewMonthsVariable(context);
    const Date review = ReviewGrid(firstReview, reviewMonths).nextAfter(theDate, onDateIsNext);
    traceDateResult(context, " : DateResult=", review, resultLevel);
    return review;
}
