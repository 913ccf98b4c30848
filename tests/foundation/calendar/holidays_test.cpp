/*
 * Checks the holiday rules year by year: Easter and the days built on it, the Monday holidays of
 * May and August, the weekend substitutions for Christmas, Boxing Day and New Year, and years past
 * 2999 answered with 2999's date. Also checks the business-day test and the forward roll. Switch
 * 10 excludes weekends and switch 20 also excludes holidays. The other switches tried, 0, 5, 7 and
 * -1, exclude nothing. All expectations compare the formatted day-month-year text.
 */
#include "foundation/calendar/holidays.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Comparing text makes a failing date readable in the test output.
std::string textOf(const Date& d) { return d.toText(); }

}  // namespace

TEST(Holidays, EasterSunday)
{
    struct Case {
        int year;
        const char* expected;
    };
    const Case cases[] = {
        {2002, "31-March-2002"}, {2003, "20-April-2003"}, {2004, "11-April-2004"}, {2008, "23-March-2008"},
        {2011, "24-April-2011"}, {2038, "25-April-2038"}, {2285, "22-March-2285"},
    };
    for (const Case& c : cases) EXPECT_EQ(textOf(easterDate(c.year)), c.expected) << c.year;
}

TEST(Holidays, EveryRuleOfAYear)
{
    struct Case {
        const char* label;
        // Each rule maps a year to that year's holiday date, so one table drives them all.
        Date (*rule)(const int&);
        int year;
        const char* expected;
    };
    // Weekend substitutions chain. In 2004 Christmas falls on a Saturday and moves to Monday 27,
    // so Boxing Day, a Sunday, moves on to Tuesday 28. In 2005 Christmas, a Sunday, takes Monday
    // 26 and pushes Boxing Day to Tuesday 27.
    const Case cases[] = {
        {"Good Friday 2002", goodFridayDate, 2002, "29-March-2002"},
        {"Easter Monday 2002", easterMondayDate, 2002, "1-April-2002"},
        {"early May 2002", earlyMayHolidayDate, 2002, "6-May-2002"},
        {"early May 2003, 1 May a Thursday", earlyMayHolidayDate, 2003, "5-May-2003"},
        {"early May 2006, 1 May a Monday", earlyMayHolidayDate, 2006, "1-May-2006"},
        {"spring 2002, moved for the jubilee", springHolidayDate, 2002, "4-June-2002"},
        {"spring 2003", springHolidayDate, 2003, "26-May-2003"},
        {"spring 2004, 31 May a Monday", springHolidayDate, 2004, "31-May-2004"},
        {"spring 2010, 31 May a Monday", springHolidayDate, 2010, "31-May-2010"},
        {"August 2002", augustHolidayDate, 2002, "26-August-2002"},
        {"Christmas 2002", christmasHolidayDate, 2002, "25-December-2002"},
        {"Christmas 2004 on a Saturday", christmasHolidayDate, 2004, "27-December-2004"},
        {"Christmas 2005 on a Sunday", christmasHolidayDate, 2005, "26-December-2005"},
        {"Boxing Day 2002", boxingHolidayDate, 2002, "26-December-2002"},
        {"Boxing Day 2004 on a Sunday", boxingHolidayDate, 2004, "28-December-2004"},
        {"Boxing Day 2005 on a Monday", boxingHolidayDate, 2005, "27-December-2005"},
        {"Boxing Day 2009 on a Saturday", boxingHolidayDate, 2009, "28-December-2009"},
        {"New Year 2002", newYearHolidayDate, 2002, "1-January-2002"},
        {"New Year 2005 on a Saturday", newYearHolidayDate, 2005, "3-January-2005"},
        {"New Year 2006 on a Sunday", newYearHolidayDate, 2006, "2-January-2006"},
        {"beyond 2999: the holiday of 2999", augustHolidayDate, 3005, "26-August-2999"},
        {"Easter beyond 2999: that of 2999", easterDate, 3005, "24-March-2999"},
    };
    for (const Case& c : cases) EXPECT_EQ(textOf(c.rule(c.year)), c.expected) << c.label;
    // The jubilee date takes no year.
    EXPECT_EQ(textOf(jubileeHolidayDate()), "3-June-2002");
}

TEST(BusinessDays, SwitchesChooseTheDaysExcluded)
{
    struct Case {
        const char* label;
        Date date;
        int businessDaySwitch;
        bool expected;
    };
    // Christmas 2004 on a Saturday makes Monday 27 and Tuesday 28 December the substitute
    // holidays, so only switch 20 excludes them. The jubilee rows show that 3 June 2002 is not
    // treated as a holiday.
    const Case cases[] = {
        {"Saturday, every day", Date(2004, 12, 25), 0, true},
        {"Saturday, weekends out", Date(2004, 12, 25), 10, false},
        {"Sunday, weekends out", Date(2004, 12, 26), 10, false},
        {"Monday holiday, weekends out", Date(2004, 12, 27), 10, true},
        {"Monday holiday, holidays out", Date(2004, 12, 27), 20, false},
        {"Tuesday holiday, holidays out", Date(2004, 12, 28), 20, false},
        {"Wednesday after, holidays out", Date(2004, 12, 29), 20, true},
        {"spring 2002", Date(2002, 6, 4), 20, false},
        {"the jubilee is not in the test", Date(2002, 6, 3), 20, true},
        {"Good Friday", Date(2002, 3, 29), 20, false},
        {"Easter Monday", Date(2002, 4, 1), 20, false},
        {"early May", Date(2002, 5, 6), 20, false},
        {"August", Date(2002, 8, 26), 20, false},
        {"New Year", Date(2002, 1, 1), 20, false},
        {"a plain Monday", Date(2002, 3, 25), 20, true},
        {"a month without holidays", Date(2002, 7, 1), 20, true},
        {"other switch 5 on a Saturday", Date(2004, 12, 25), 5, true},
        {"other switch -1 on a Saturday", Date(2004, 12, 25), -1, true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.date.isBusinessDay(c.businessDaySwitch), c.expected) << c.label;
}

TEST(BusinessDays, RollsForwardToTheFirstBusinessDay)
{
    struct Case {
        const char* label;
        int businessDaySwitch;
        const char* expected;
    };
    const Case cases[] = {
        {"every day", 0, "25-December-2004"},
        {"weekends out", 10, "27-December-2004"},
        {"weekends and holidays out", 20, "29-December-2004"},
        {"other switch", 7, "25-December-2004"},
    };
    const Date christmas2004(2004, 12, 25);
    for (const Case& c : cases) {
        Date out;
        // The roll writes into out. Switch 20 skips the weekend and both substitute days, landing
        // on Wednesday 29.
        christmas2004.rollToBusinessDay(out, c.businessDaySwitch);
        EXPECT_EQ(textOf(out), c.expected) << c.label;
    }
    EXPECT_EQ(textOf(christmas2004), "25-December-2004") << "the roll leaves its date";
}
