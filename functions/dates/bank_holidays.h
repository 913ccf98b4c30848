// The English bank holidays of a year, one routine per holiday, each traced. Good Friday and
// Easter Monday, which business days also exclude, have none of their own. A year beyond 2999
// gives the holiday of 2999; a year the calendar cannot hold is refused by the date.
#pragma once

#include "foundation/calendar/date.h"

Date EasterSunday(const int& year);
// The first Monday of May.
Date MayBankHoliday(const int& year);
// The last Monday of May; in 2002, 4 June.
Date SpringBankHoliday(const int& year);
// The last Monday of August.
Date AugustBankHoliday(const int& year);
// 26 December; 28 December when the 26th falls at a weekend, 27 December when on a Monday.
Date BoxingBankHoliday(const int& year);
// 1 January; 2 January when the 1st is a Sunday, 3 January when a Saturday.
Date NewYearBankHoliday(const int& year);
// 25 December; 26 December when the 25th is a Sunday, 27 December when a Saturday.
Date XmasBankHoliday(const int& year);
