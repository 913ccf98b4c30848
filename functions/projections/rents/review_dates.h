// The review dates of a rent on either side of a date, on the grid of FirstReview every
// ReviewMonths months, each review reached from FirstReview itself (ReviewGrid).
#pragma once

#include "foundation/calendar/date.h"

// The review dates on either side of TheDate on the grid from FirstReview every ReviewMonths
// months. With an interval of 0 a date after FirstReview is its own review. Each checks the
// argument variable ReviewMonths.
Date LastReview(const Date& theDate, const Date& firstReview, const int& reviewMonths, const bool& onDateIsNext);
Date NextReview(const Date& theDate, const Date& firstReview, const int& reviewMonths, const bool& onDateIsNext);
