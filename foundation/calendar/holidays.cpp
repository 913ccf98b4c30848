/*
 * Computes one year's bank-holiday dates (Easter with Good Friday and Easter Monday, New Year,
 * early May, spring and August Mondays, Christmas and Boxing Day with weekend substitutes) and
 * uses them in Date's business-day test and forward roll. Weekdays run from 1 for Sunday to 7 for
 * Saturday. isBankHoliday rebuilds every holiday of the date's year on each call, and
 * rollToBusinessDay calls the test once for each day it steps.
 */
#include "foundation/calendar/holidays.h"

#include <algorithm>

namespace {

constexpr int sunday = 1;
constexpr int monday = 2;
constexpr int saturday = 7;
constexpr int heldYear = 2999;

enum Month { january = 1, february = 2, may = 5, june = 6, july = 7, august = 8, september = 9, october = 10,
             november = 11, december = 12 };

Date dateOf(const int& year, const int& month, const int& day)
{
    Date date;
    date.setYMD(year, month, day);
    return date;
}

Date movedBy(Date date, const int& days)
{
    date.addDays(days);
    return date;
}

// The last Monday on or before the given last day of a month.
Date lastMondayOf(const int& year, const int& month, const int& lastDay)
{
    const Date last = dateOf(year, month, lastDay);
    // The C++ remainder keeps the sign of -5 - weekday, so the move is 0 to -6 days: a Monday
    // stays, a Tuesday goes back 1, a Sunday back 6.
    return movedBy(last, (-5 - last.weekday()) % 7);
}

// A fixed-date holiday moved to `afterSunday` or `afterSaturday` days later at a weekend.
Date observedOn(const int& year, const int& month, const int& day, const int& afterSaturday, const int& afterSunday)
{
    const Date date = dateOf(year, month, day);
    switch (date.weekday()) {
    case saturday: return movedBy(date, afterSaturday);
    case sunday: return movedBy(date, afterSunday);
    default: return date;
    }
}

// Months that hold none of the holidays the business-day test knows.
bool isMonthWithoutHolidays(const int& month)
{
    // Left out are January, March to June, August and December, the months where a tested holiday
    // or its substitute can fall.
    return month == february || month == july || month == september || month == october || month == november;
}

bool isWeekend(const Date& date) { return date.weekday() == sunday || date.weekday() == saturday; }

bool isBankHoliday(const Date& date)
{
    const int year = date.year();
    const int serial = date.serial();
    const Date easter = easterDate(year);
    // Easter Sunday is tested as well as Good Friday (serial - 2) and Easter Monday (serial + 1).
    return serial == easter.serial() || serial == boxingHolidayDate(year).serial() ||
           serial == christmasHolidayDate(year).serial() || serial == earlyMayHolidayDate(year).serial() ||
           serial == springHolidayDate(year).serial() || serial == augustHolidayDate(year).serial() ||
           serial == newYearHolidayDate(year).serial() || serial == easter.serial() - 2 ||
           serial == easter.serial() + 1;
}

}  // namespace

Date easterDate(const int& year)
{
    // The anonymous Gregorian computus.
    const int y = std::min(year, heldYear);
    // Years after 2999 take 2999's Easter, and the date is built in 2999 as well.
    const int a = y % 19;
    const int b = y / 100;
    const int c = y % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int monthAndDay = h + l - 7 * m + 114;
    return dateOf(y, monthAndDay / 31, monthAndDay % 31 + 1);
}

Date goodFridayDate(const int& year) { return movedBy(easterDate(year), -2); }

Date easterMondayDate(const int& year) { return movedBy(easterDate(year), 1); }

Date earlyMayHolidayDate(const int& year)
{
    const Date first = dateOf(year, may, 1);
    // (9 - weekday) % 7 moves 0 to 6 days forward: a Monday 1 May stays, a Sunday moves 1 day, a
    // Saturday 2.
    return movedBy(first, (9 - first.weekday()) % 7);
}

Date springHolidayDate(const int& year)
{
    // Moved for the golden jubilee, whose holiday took 3 June.
    if (year == 2002) return dateOf(2002, june, 4);
    return lastMondayOf(year, may, 31);
}

Date augustHolidayDate(const int& year) { return lastMondayOf(year, august, 31); }

Date christmasHolidayDate(const int& year) { return observedOn(year, december, 25, 2, 1); }

Date boxingHolidayDate(const int& year)
{
    // Christmas takes the Monday when it falls on a Sunday.
    const Date date = dateOf(year, december, 26);
    // Example: Christmas on Saturday moves to Monday 27, and Boxing Day on Sunday moves two days
    // to Tuesday 28; a Monday 26th is already Christmas's substitute, so Boxing Day takes Tuesday.
    if (date.weekday() == monday) return movedBy(date, 1);
    return observedOn(year, december, 26, 2, 2);
}

// A Saturday New Year moves to Monday 3 January, a Sunday one to Monday 2 January.
Date newYearHolidayDate(const int& year) { return observedOn(year, january, 1, 2, 1); }

Date jubileeHolidayDate() { return dateOf(2002, june, 3); }

bool Date::isBusinessDay(const int& businessDaySwitch) const
{
    constexpr int weekendsExcluded = 10;
    constexpr int weekendsAndHolidaysExcluded = 20;
    // Switches other than 10 and 20 treat every day as a business day.
    if (businessDaySwitch != weekendsExcluded && businessDaySwitch != weekendsAndHolidaysExcluded) return true;
    if (isWeekend(*this)) return false;
    // The weekend-only switch and holiday-free months skip the holiday dates altogether.
    if (businessDaySwitch == weekendsExcluded || isMonthWithoutHolidays(month())) return true;
    return !isBankHoliday(*this);
}

void Date::rollToBusinessDay(Date& out, const int& businessDaySwitch) const
{
    // Enough for any run of weekend and holidays; the roll gives up rather than loop.
    constexpr int maximumMoves = 30;
    out = *this;
    // out starts as this date, so switch 0, or a day that is already a business day, comes back
    // unchanged.
    if (businessDaySwitch == 0) return;
    for (int move = 0; move < maximumMoves && !out.isBusinessDay(businessDaySwitch); ++move) out.addDays(1);
}
