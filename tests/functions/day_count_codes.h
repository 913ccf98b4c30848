// The day-count codes the tests pass by name.
#pragma once

#include "foundation/calendar/date.h"

// 30/360: every month counted as thirty days.
inline constexpr int thirty360 = 0;
// A code without a count of its own: the difference of the dates' decimal months.
inline constexpr int decimalMonths = 5;

// The years between two dates under that code (the library's yearsBetween takes decimal years).
inline double yearsByDecimalMonths(const Date& from, const Date& to) { return (to.decimalMonths() - from.decimalMonths()) / 12; }
