// The English bank holidays, one rule per holiday, each giving the holiday of a year. A year of
// 3000 or later gives the holidays of 2999, where Date holds such years.
#pragma once

#include "foundation/calendar/date.h"

Date easterDate(const int& year);
Date goodFridayDate(const int& year);
Date easterMondayDate(const int& year);
// The first Monday in May.
Date earlyMayHolidayDate(const int& year);
// The last Monday in May; in 2002, 4 June.
Date springHolidayDate(const int& year);
// The last Monday in August.
Date augustHolidayDate(const int& year);
// Christmas, Boxing Day and New Year move off a weekend to the next free weekday.
Date christmasHolidayDate(const int& year);
Date boxingHolidayDate(const int& year);
Date newYearHolidayDate(const int& year);
// 3 June 2002; not among the holidays of the business-day test.
Date jubileeHolidayDate();
