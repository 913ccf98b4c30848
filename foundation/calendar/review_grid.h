// A grid of review dates: a first review, then every so many months after it. Each review is
// reached from the first itself (first + k x months months), never from the review before it: a
// review cut to the end of a shorter month (31 March + 3 months is 30 June) must not pull the
// later reviews to the 30th, nor be found again as its own successor.
#pragma once

#include "foundation/calendar/date.h"

class ReviewGrid {
public:
    ReviewGrid(const Date& firstReview, const int& reviewMonths) : first_(firstReview), months_(reviewMonths) {}

    // The k-th review after the first (the first for k = 0).
    Date review(const int& k) const;
    // Whether the k-th review falls in a month the calendar holds: near the calendar's end a
    // late review lies beyond it and cannot be built, or would be held back into 2999.
    bool inCalendar(const int& k) const;
    // Whether the reviews move on at all: an interval of 0 months (or a negative one, which no
    // check of the argument variables stops a library caller from passing) stays on the first.
    bool advances() const { return months_ > 0; }

    // The position of the latest review on or before the date (strictly before it when strict),
    // or -1 when there is none.
    int lastIndex(const Date& date, const bool& strict) const;
    // The latest review on or before the date (strictly before it when onDateIsNext is set); the
    // null date when there is none.
    Date lastOnOrBefore(const Date& date, const bool& onDateIsNext) const;
    // The earliest review strictly after the date (on or after it when onDateIsNext is set);
    // the first review for a date before it.
    Date nextAfter(const Date& date, const bool& onDateIsNext) const;

private:
    Date first_;
    int months_;
};
