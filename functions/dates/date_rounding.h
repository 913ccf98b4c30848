// Dates rounded to a weekday, to a day of the month or to the dates of an annual sequence.
// Methods: 0 the nearer (forward when at most 4 days ahead, for the weekday and day of the
// month), 1 back, 2 forward; a date already on its target stays.
#pragma once

#include "foundation/calendar/date.h"

class AnnSeq;

// Check the DayInWeek (1 Sunday to 7 Saturday) and DayInMonth (1 to 31) variables, not their
// arguments. A method other than 0 to 2 leaves the date as it is.
Date RoundWeekDay(const Date& date, const int& dayInWeek, const int& method);
// A previous occurrence beyond the end of the month before stops on that month's last day; a
// next one beyond the end of the date's own month runs into the month after.
Date RoundMonthDay(const Date& date, const int& dayInMonth, const int& method);

// Sequence dates are rolled forward by the sequence's own switch, so either neighbour may fall
// after the date. Method 0 rounds as DateRound, 1 as DateFloor, 2 as DateCeiling; any other
// gives the null date.
Date RoundDateSeq(const Date& date, const AnnSeq& sequence, const int& method);
// The nearer of the floor and the ceiling; a tie goes to the floor.
Date DateRound(const Date& date, const AnnSeq& sequence);
// The latest sequence date on or before the date.
Date DateFloor(const Date& date, const AnnSeq& sequence);
// The earliest sequence date strictly after the date.
Date DateCeiling(const Date& date, const AnnSeq& sequence);
