// The review dates of a rent: FirstReview, then every ReviewMonths months after it. Each review
// is reached from FirstReview itself (FirstReview + k x ReviewMonths months), never from the
// review before it: a review cut to the end of a shorter month (31 March + 3 months is 30 June)
// must not pull the later reviews to the 30th, nor be found again as its own successor.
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

    // The latest review on or before the date (strictly before it when onDateIsNext is set); the
    // null date when there is none.
    Date lastOnOrBefore(const Date& date, const bool& onDateIsNext) const;
    // The earliest review strictly after the date (on or after it when onDateIsNext is set);
    // the first review for a date before it.
    Date nextAfter(const Date& date, const bool& onDateIsNext) const;

private:
    // The position of the latest review on or before the date (before it, when strict), or -1.
    int lastIndex(const Date& date, const bool& strict) const;

    Date first_;
    int months_;
};

// The review dates on either side of TheDate on the grid from FirstReview every ReviewMonths
// months. With an interval of 0 a date after FirstReview is its own review. Each checks the
// argument variable ReviewMonths.
Date LastReview(const Date& theDate, const Date& firstReview, const int& reviewMonths, const bool& onDateIsNext);
Date NextReview(const Date& theDate, const Date& firstReview, const int& reviewMonths, const bool& onDateIsNext);
