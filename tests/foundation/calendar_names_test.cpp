/*
 * Checks the month and weekday name lookups against every valid index and the indices just outside
 * the valid range, where an empty text is expected.
 */
#include "foundation/calendar_names.h"

#include <gtest/gtest.h>

namespace {

TEST(MonthName, LongAndShortFormsOfEveryMonth)
{
    struct Case {
        int month;
        const char* longName;
        const char* shortName;
    };
    // Months count from 1; 0, 13 and -1 are out of range and expect empty long and short forms.
    // May's short form equals its long one.
    const Case cases[] = {
        {1, "January", "Jan"},   {2, "February", "Feb"}, {3, "March", "Mar"},     {4, "April", "Apr"},
        {5, "May", "May"},       {6, "June", "Jun"},     {7, "July", "Jul"},      {8, "August", "Aug"},
        {9, "September", "Sep"}, {10, "October", "Oct"}, {11, "November", "Nov"}, {12, "December", "Dec"},
        {0, "", ""},             {13, "", ""},           {-1, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(monthName(c.month, true), c.longName) << "month " << c.month;
        EXPECT_EQ(monthName(c.month, false), c.shortName) << "month " << c.month;
    }
}

TEST(DayName, CountsFromSunday)
{
    struct Case {
        int weekday;
        const char* name;
    };
    // Weekday 1 is Sunday and 7 is Saturday; 0 and 8, one step past either end, expect an empty
    // name.
    const Case cases[] = {
        {1, "Sunday"}, {2, "Monday"}, {3, "Tuesday"}, {4, "Wednesday"}, {5, "Thursday"},
        {6, "Friday"}, {7, "Saturday"}, {0, ""},      {8, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(dayName(c.weekday), c.name) << "weekday " << c.weekday;
}

}  // namespace
