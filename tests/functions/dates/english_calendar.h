// An English holiday calendar worked out apart from the library, for its tests to check against:
// the real calendar of std::chrono, whose weekdays and day serials agree with the library's from
// 1 March 1900 to 28 February 2100 (the library counts 2100 as a leap year), Easter by a method
// other than the library's, and each holiday by its rule as a person would state it.
#pragma once

#include <chrono>
#include <set>

namespace english_calendar {

using namespace std::chrono;

// The years in which both calendars agree on every day.
inline constexpr int firstYear = 1901;
inline constexpr int lastYear = 2099;

// Spreadsheet serials count the days since 30 December 1899 from 1 March 1900 on.
inline int serialOf(const year_month_day& date)
{
    return static_cast<int>((sys_days(date) - sys_days(year{1899} / December / 30)).count());
}

inline year_month_day civilOf(int serial)
{
    return year_month_day(sys_days(year{1899} / December / 30) + days(serial));
}

inline bool isWeekend(int serial)
{
    const weekday day(sys_days(civilOf(serial)));
    return day == Saturday || day == Sunday;
}

// Easter Sunday of a Gregorian year by the golden number and the epact (Knuth, The Art of
// Computer Programming, 1.3.2 exercise 14). Month and day only, so it serves any year.
struct MonthDay {
    int month;
    int day;
};

inline MonthDay easterSunday(int y)
{
    const int golden = y % 19 + 1;
    const int century = y / 100 + 1;
    const int droppedLeapDays = 3 * century / 4 - 12;
    const int moonCorrection = (8 * century + 5) / 25 - 5;
    const int sundayKey = 5 * y / 4 - droppedLeapDays - 10;
    int epact = (11 * golden + 20 + moonCorrection - droppedLeapDays) % 30;
    if ((epact == 25 && golden > 11) || epact == 24) ++epact;
    int fullMoon = 44 - epact;
    if (fullMoon < 21) fullMoon += 30;
    const int sunday = fullMoon + 7 - (sundayKey + fullMoon) % 7;
    return sunday > 31 ? MonthDay{4, sunday - 31} : MonthDay{3, sunday};
}

// The holidays of one year, each found by its rule.
struct Holidays {
    int goodFriday, easterMonday, earlyMay, spring, august, christmas, boxingDay, newYear;

    std::set<int> all() const
    {
        return {goodFriday, easterMonday, earlyMay, spring, august, christmas, boxingDay, newYear};
    }
};

// A holiday falling on a weekend, or on a day another holiday has taken, is kept on the next
// weekday that is free.
inline int observed(int serial, const std::set<int>& taken)
{
    while (isWeekend(serial) || taken.count(serial) > 0) ++serial;
    return serial;
}

inline Holidays holidaysOf(int y)
{
    const year theYear{y};
    const MonthDay easter = easterSunday(y);
    const int easterSerial = serialOf(theYear / month(easter.month) / day(easter.day));
    Holidays h{};
    h.goodFriday = easterSerial - 2;
    h.easterMonday = easterSerial + 1;
    h.earlyMay = serialOf(year_month_day(sys_days(theYear / May / Monday[1])));
    // In the golden jubilee year the spring holiday moved to 4 June.
    h.spring = y == 2002 ? serialOf(year{2002} / June / 4) : serialOf(year_month_day(sys_days(theYear / May / Monday[last])));
    h.august = serialOf(year_month_day(sys_days(theYear / August / Monday[last])));
    h.christmas = observed(serialOf(theYear / December / 25), {});
    h.boxingDay = observed(serialOf(theYear / December / 26), {h.christmas});
    h.newYear = observed(serialOf(theYear / January / 1), {});
    return h;
}

// Switch 10 excludes weekends, 20 weekends and bank holidays, any other value nothing.
inline bool isBusinessDay(int serial, int busDaySwitch)
{
    if (busDaySwitch != 10 && busDaySwitch != 20) return true;
    if (isWeekend(serial)) return false;
    if (busDaySwitch == 10) return true;
    return holidaysOf(static_cast<int>(civilOf(serial).year())).all().count(serial) == 0;
}

}  // namespace english_calendar
