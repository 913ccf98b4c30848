// The lines that projections onto a time period share: the period projected onto, the note of
// a period with no length, and the notes of a period that lies outside the window of dates in
// which the amounts run; and the opening they make of them.
#pragma once

#include <string>

class Date;
class ErrorContext;
class TimePeriod;


// The "Timeperiod " line, at the result level.
void tracePeriod(const ErrorContext& context, const TimePeriod& time);
// A period whose finish is on or before its start holds nothing: true, with its note.
bool isZeroPeriodNoted(const ErrorContext& context, const TimePeriod& time);
// A period that ends before the window opens or starts after it closes. One that ends exactly on
// the window's start, or starts on its finish, is not outside: it measures to nothing instead.
bool liesOutsideWindow(const TimePeriod& time, const Date& start, const Date& finish);
// The note of a period outside the window, which gives nothing, as it follows the description.
std::string outsideWindowNote(const TimePeriod& time, const Date& start, const Date& finish);
void traceOutsideWindow(const ErrorContext& context, const TimePeriod& time, const Date& start, const Date& finish);
// The note of a period outside the window on a cash basis, which goes on: accrual inside the
// window may still fall due in the period.
void traceCashOutsideWindow(const ErrorContext& context);

// The opening of a projection after its checks: the period's line, then a zero period, or on
// the accrual basis a period outside the window, ends the projection at 0 (true) with its note.
bool accrualOpeningEndsAtZero(const ErrorContext& context, const TimePeriod& time, const Date& start,
                              const Date& finish);
// On a cash basis a period outside the window is noted and goes on.
bool cashOpeningEndsAtZero(const ErrorContext& context, const TimePeriod& time, const Date& start,
                           const Date& finish);
