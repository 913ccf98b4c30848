// Questions about one date, or one date built: days in its month, month start and end, leap
// year, decimal year and month, names, anniversaries, and a period's cash-basis span.
#pragma once

#include <string>

#include "foundation/calendar/date.h"

class AnnSeq;
class TimePeriod;

// The span of accrual whose payments fall due in the period; the sequence becomes a user list.
Date CashStart(const TimePeriod& period, const int& dayCount, AnnSeq& sequence);
Date CashFinish(const TimePeriod& period, const int& dayCount, AnnSeq& sequence);
double CashLenYrs(const TimePeriod& period, const int& dayCount, AnnSeq& sequence);

int DaysInMonth(const Date& date);
Date MonthStart(const Date& date);
Date MonthEnd(const Date& date);
bool IsLeap(const Date& date);
double DYear(const Date& date);
double DMonth(const Date& date);
Date DateNum(const Date& date);
Date DateYMD(const int& year, const int& month, const int& day);
std::string DayName(const Date& date);
std::string MonthName(const Date& date);
bool IsAnniversary(const Date& first, const Date& second);
