// The calendar's day-serial arithmetic: serial 1 is 1 January 1900, and every fourth year from
// 1900 is a leap year with no century exception, so the calendar repeats every 1461 days.
#pragma once

#include <climits>

namespace daySerial {

inline constexpr int daysPerCycle = 1461;  // one leap year and three common years

// Index 0 is the common-year row, 1 the leap-year row; column = month, 1 to 12.
inline constexpr int daysInMonthTable[2][13] = {
    {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};
// Column 13 holds the length of the year.
inline constexpr int daysBeforeMonthTable[2][14] = {
    {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};
// First day of each year of a cycle, counted from 0; the cycle starts with its leap year.
inline constexpr int cycleYearStart[4] = {0, 366, 731, 1096};

// 1900 is divisible by 4, so "every fourth year from 1900" is plain divisibility by 4.
constexpr bool isLeap(int year) { return year % 4 == 0; }

constexpr int daysInMonth(int month, bool leap) { return daysInMonthTable[leap][month]; }
constexpr int daysBeforeMonth(int month, bool leap) { return daysBeforeMonthTable[leap][month]; }

// Valid for day of year 1 to 366: the month is n / 32 + 1 or the one after it.
constexpr int monthOfDay(int dayOfYear, bool leap)
{
    const int guess = dayOfYear / 32 + 1;
    return guess + (guess < 12 && dayOfYear > daysBeforeMonth(guess + 1, leap));
}

// Valid for any int year, month 1 to 12, day 1 to 31. A day past the month's end counts on into
// the next month; years before 1900 give serials of 1 or below that do not continue the count.
constexpr long long serialOf(int year, int month, int day)
{
    const long long yearsSince1900 = static_cast<long long>(year) - 1900;
    const long long cycles = yearsSince1900 / 4;
    const long long yearInCycle = yearsSince1900 - 4 * cycles;
    const bool cycleLeapYear = yearInCycle == 0;
    const long long daysOfEarlierYears = cycleLeapYear ? 0 : 365 * yearInCycle + 1;
    return daysPerCycle * cycles + daysOfEarlierYears + daysBeforeMonth(month, cycleLeapYear) + day;
}

// Serials that have no day of the calendar saturate to the int range (they are all "no date").
constexpr int saturatedSerial(long long serial)
{
    return serial < INT_MIN ? INT_MIN : serial > INT_MAX ? INT_MAX : static_cast<int>(serial);
}

struct CivilDay {
    int year;
    int month;
    int day;
    bool leap;
};

// Valid for serial 1 to INT_MAX; the inverse of serialOf on that range. The year is not held.
constexpr CivilDay civilDayOf(int serial)
{
    const int daysSinceStart = serial - 1;
    const int cycles = daysSinceStart / daysPerCycle;
    const int dayInCycle = daysSinceStart - daysPerCycle * cycles;
    const int yearInCycle = 4 * dayInCycle / daysPerCycle;
    const bool leap = yearInCycle == 0;
    const int dayOfYear = dayInCycle - cycleYearStart[yearInCycle] + 1;
    const int month = monthOfDay(dayOfYear, leap);
    return {1900 + 4 * cycles + yearInCycle, month, dayOfYear - daysBeforeMonth(month, leap), leap};
}

}  // namespace daySerial
