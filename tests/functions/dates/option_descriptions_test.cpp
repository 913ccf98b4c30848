/*
 * Tests the routines that turn coded options into text: day-count codes, annual-sequence presets
 * and a user's own dates, business-day switches with user holidays, payments per year, and the
 * level and lookup switches. Expected strings are matched whole, spacing included. The trace is
 * checked as well: DescribePeriods, DescribeCashBasis, DescribePmtsPerYear and DescribeAS write a
 * Textstring result line, while the others write none. The last test shows that the bounds are
 * enforced on the global argument variables rather than on the value passed.
 */
#include "functions/dates/option_descriptions.h"

#include <climits>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/errors.h"
#include "tests/functions/dates/user_holidays_fixture.h"

namespace {

class OptionDescriptionsTest : public RoutineTest {};

// This text is used for codes 7, 9 and -1, and for either half of a composite code whose digit has
// no convention.
const std::string defaultDayCount = "Default: Actual Days/Actual Days In Month ('Decimal Year')";
const std::string actualActual = "Actual/Actual (365 or 366)";

TEST_F(OptionDescriptionsTest, DayCountsSingleAndComposite)
{
    struct Case {
        int code;
        std::string expected;
    };
    // Composite cases read as a main period code of code / 10 and a stub code of code % 10. So 20
    // names Actual Days/360 then 30/360, and 64 names Within Period then European 30/360.
    const Case cases[] = {
        {0, "30/360"},
        {1, actualActual},
        {2, "Actual Days/360"},
        {3, "Actual Days/365"},
        {4, "30/360 (European)"},
        {5, "Actual Days/Actual Days In Month ('Decimal Year')"},
        {6, "Actual/Actual (Within Period)"},
        {7, defaultDayCount},
        {9, defaultDayCount},
        {-1, defaultDayCount},
        // 10 reads as its main convention alone; from 11 on the main and the stub are named.
        {10, actualActual},
        {11, "Main Period:" + actualActual + ". Stub Periods:" + actualActual + "."},
        {15, "Main Period:" + actualActual + ". Stub Periods:Actual Days/Actual Days In Month ('Decimal Year')."},
        {20, "Main Period:Actual Days/360. Stub Periods:30/360."},
        {64, "Main Period:Actual/Actual (Within Period). Stub Periods:30/360 (European)."},
        {99, "Main Period:" + defaultDayCount + ". Stub Periods:" + defaultDayCount + "."},
    };
    for (const Case& c : cases) EXPECT_EQ(DescribeDayCount(c.code), c.expected) << "code " << c.code;
    EXPECT_EQ(traceText(), "") << "no result line";
}

// The preset codes a worksheet gives, each with the business-day switch of its sequence.
TEST_F(OptionDescriptionsTest, EveryPresetWithItsBusinessDays)
{
    struct Case {
        int preset;
        int busDaySwitch;
        std::string expected;
    };
    // Switches 10 and 20 add their business-day words to the preset's text, while 30 adds nothing.
    // Code 999 falls back to the default quarterly text, and 14 is not recognised.
    const Case cases[] = {
        {1, 0, "Annually in advance (1 Jan)"},
        {2, 0, "Biannually in advance (1 Jan,1 Jul)"},
        {4, 0, "Quarterly in advance (1 Jan,1 Apr,1Jul,1 Oct)"},
        {12, 0, "Monthly in advance (first day of month)"},
        {13, 0, "English Quarter Days (25 Mar,24 Jun,29 Sep,25 Dec)"},
        {999, 0, "Default: Quarterly in advance (1 Jan,1 Apr,1 Jul,1 Oct)"},
        {-1, 0, "Annually in arrear (31 Dec)"},
        {-2, 0, "Biannually in arrear (30 Jun,31 Dec)"},
        {-4, 0, "Quarterly in arrear (31 Mar,30 Jun,31 Sep,31 Dec)"},
        {-12, 0, "Monthly in arrear (last day of month)"},
        {14, 0, "Don't recognise this type of annual sequence"},
        {13, 10, "English Quarter Days (25 Mar,24 Jun,29 Sep,25 Dec)(Business Days exclude Weekends only)"},
        {-1, 20, "Annually in arrear (31 Dec)(Business Days exclude Weekends and English Bank Holidays)"},
        {1, 30, "Annually in advance (1 Jan)"},
    };
    for (const Case& c : cases) {
        AnnSeq sequence;
        usePreset(sequence, c.preset);
        sequence.setBusDaySwitch(c.busDaySwitch);
        EXPECT_EQ(DescribePeriods(sequence), c.expected) << c.preset;
        EXPECT_EQ(traceText(), "DescribePeriods:  : Textstring=" + c.expected + "\r\n") << c.preset;
        // Clearing after each check keeps each expected trace to the single line of the last call.
        TraceWindow::clear();
        EXPECT_EQ(DescribeCashBasis(sequence), c.expected) << c.preset << ": the timing word changes no preset";
        EXPECT_EQ(traceText(), "DescribeCashBasis:  : Textstring=" + c.expected + "\r\n") << c.preset;
        TraceWindow::clear();
    }
}

TEST_F(OptionDescriptionsTest, AUsersOwnDatesEndWithTheirTimingOnlyAsACashBasis)
{
    struct Case {
        const char* label;
        std::vector<double> entries;
        std::string periods;
        std::string cashBasis;
    };
    // Entries read as month.day, and the sign of the first entry chooses the timing: -6.30 gives
    // Jun 30 and marks the dates as in arrears.
    const Case cases[] = {
        {"in advance", {3.25, 12.25}, "Mar 25 Dec 25 ", "Mar 25 Dec 25  in advance"},
        {"in arrears, by the sign of the first", {-6.30, 12.31}, "Jun 30 Dec 31 ", "Jun 30 Dec 31  in arrears"},
        {"one date, switch ignored", {5.01}, "May 1 ", "May 1  in advance"},
    };
    for (const Case& c : cases) {
        AnnSeq sequence;
        sequence.dimension(static_cast<int>(c.entries.size()));
        for (std::size_t i = 0; i < c.entries.size(); ++i) sequence.setEntry(static_cast<int>(i + 1), c.entries[i]);
        sequence.setType(AnnSeq::customCode);
        // Switch 20 is set to show that a user's own dates take no business-day words.
        sequence.setBusDaySwitch(20);
        // DescribePeriods lists the dates alone; only DescribeCashBasis adds the timing.
        EXPECT_EQ(DescribePeriods(sequence), c.periods) << c.label;
        EXPECT_EQ(DescribeCashBasis(sequence), c.cashBasis) << c.label;
    }
}

class DescribeBDTest : public UserHolidaysTest {};

TEST_F(DescribeBDTest, TheSwitchThenEachOfTheUsersHolidaysAfterAComma)
{
    struct Case {
        const char* label;
        int busDaySwitch;
        bool recurring;
        std::vector<Date> singles;
        std::string expected;
    };
    const Case cases[] = {
        {"nothing excluded", 0, false, {}, "No Business Days set by BusDaySwitch"},
        {"weekends", 10, false, {}, "Exclude Weekends"},
        {"bank holidays", 20, false, {}, "Exclude UK English Bank Holidays"},
        {"a switch without words", 5, false, {}, ""},
        {"no words, one date", 5, false, {Date(2002, 3, 25)}, ",25-March-2002"},
        {"recurring days", 20, true, {}, "Exclude UK English Bank Holidays,Jan 1 Dec 25 "},
        {"recurring days and two dates", 10, true, {Date(2002, 3, 25), Date(2004, 12, 29)},
         "Exclude Weekends,Jan 1 Dec 25 ,25-March-2002,29-December-2004"},
    };
    for (const Case& c : cases) {
        if (c.recurring)
            recurring({1.01, 12.25});
        else
            noRecurring();
        // The text is the switch's words, then the recurring holidays after a comma, then each
        // single date after its own comma. A switch with no words, such as 5, still leaves the
        // commas.
        EXPECT_EQ(DescribeBD(c.busDaySwitch, holidays, single(c.singles)), c.expected) << c.label;
    }
    EXPECT_EQ(traceText(), "") << "no result line";
}

TEST_F(OptionDescriptionsTest, PaymentsPerYearByTheirWholePartAndSign)
{
    struct Case {
        double pmtsPerYear;
        std::string expected;
    };
    // Only the whole part of the count's size is printed, and the sign alone picks advance or
    // arrear: -12.7 gives 12 in arrear and -0.5 gives 0 in arrear, while 0 itself gives the
    // default text.
    const Case cases[] = {
        {4, "4 payments per year  in advance"},
        {-12.7, "12 payments per year  in arrear"},
        {-0.5, "0 payments per year  in arrear"},
        {0.5, "0 payments per year  in advance"},
        {0, "Default: Annually in arrear"},
        {-1, "1 payments per year  in arrear"},
        {1000000, "1000000 payments per year  in advance"},
        // Beyond the bounds of the variable, and of a whole number, when a routine passes it.
        {-1e12, "1000000000000 payments per year  in arrear"},
    };
    for (const Case& c : cases) {
        TraceWindow::clear();
        EXPECT_EQ(DescribePmtsPerYear(c.pmtsPerYear), c.expected) << c.pmtsPerYear;
        EXPECT_EQ(traceText(), "DescribePmtsPerYear:  : Textstring=" + c.expected + "\r\n");
    }
}

TEST_F(OptionDescriptionsTest, LevelAndLookupSwitchesAndTheirFallbacks)
{
    const std::pair<int, std::string> levels[] = {
        {0, "Level time-averaged over the time period"},
        {1, "Level as at the average of the levels at the start and finish of time period"},
        {2, "Level as at start of time period"},
        {3, "Level as at finish of time period"},
        {4, "Minimum level within the time period"},
        {5, "Maximum level within the time period"},
        {6, "Don't recognise the level switch supplied."},
        {-1, "Don't recognise the level switch supplied."},
    };
    // Levels 0 to 5 have their own text, and other codes such as 6 or -1 share one fallback.
    for (const auto& [code, expected] : levels) EXPECT_EQ(DescribeLevelSwitch(code), expected) << code;
    const std::pair<int, std::string> lookups[] = {
        {0, "DESCEND the list, find first value LESS THAN OR EQUAL to Input Value"},
        {1, "DESCEND the list, find first value LESS THAN Input Value "},
        {2, "ASCEND the list, find first value GREATER THAN OR EQUAL to Input Value"},
        {3, "ASCEND the list, find first value GREATER THAN Input Value"},
        {4, "ASCEND the list, find first value EQUAL to Input Value"},
        {5, "ASCEND the list, find first value NOT EQUAL to Input Value"},
        {6, "DESCEND the list, find first value EQUAL to Input Value"},
        {7, "DESCEND the list, find first value NOT EQUAL to Input Value"},
        {8, "Don't recognise this value for LookUpSwitch (8)"},
        {-1, "Don't recognise this value for LookUpSwitch (-1)"},
        {INT_MIN, "Don't recognise this value for LookUpSwitch (-2147483648)"},
    };
    // The lookup fallback repeats the code it was given, so INT_MIN is printed in full.
    for (const auto& [code, expected] : lookups) EXPECT_EQ(DescribeLookup(code), expected) << code;
    EXPECT_EQ(traceText(), "") << "no result lines";
    EXPECT_EQ(DescribeAS(), "");
    // DescribeAS returns empty text but still writes its result line.
    EXPECT_EQ(traceText(), "DescribeAS:  : Textstring=\r\n");
}

TEST_F(OptionDescriptionsTest, TheCodedVariablesAreCheckedNotTheArguments)
{
    AnnSeq sequence;
    usePreset(sequence, 4);
    // DescribeBD is given an empty set of holiday dates.
    const auto holidayDates = std::make_unique<HolidayDates>();
    const HolidayDates& noDates = *holidayDates;
    struct Case {
        const char* routine;
        const char* variable;
        std::function<void(bool)> setVariable;  // below the bounds when true, above them otherwise
        std::function<void()> call;
    };
    const Case cases[] = {
        {"DescribeDayCount", "DayCount", [](bool below) { args::DayCount() = below ? -1 : 100; },
         [] { DescribeDayCount(5); }},
        {"DescribeBD", "BusDaySwitch", [](bool below) { args::BusDaySwitch() = below ? -1 : 31; },
         [&] { DescribeBD(0, sequence, noDates); }},
        {"DescribePmtsPerYear", "PmtsPerYearOpt",
         [](bool below) { args::PmtsPerYearOpt() = below ? -1000000.5 : 1000000.5; },
         [] { DescribePmtsPerYear(4); }},
    };
    for (const Case& c : cases) {
        const std::string description = std::string(c.routine) + ": Variable " + c.variable + ". ";
        // Each variable is set just out of bounds on each side while the call passes a valid
        // argument, so the error comes from the variable, and its text names both the routine and
        // the variable.
        c.setVariable(true);
        EXPECT_EQ(failureText(c.call), "Error LIB17: Value less than minimum allowed value " + description);
        c.setVariable(false);
        EXPECT_EQ(failureText(c.call), "Error LIB16: Value greater than maximum allowed value " + description);
    }
    // None of the failing calls writes a result line.
    EXPECT_EQ(traceText(), "");
    // In bounds, the argument is described whatever it is.
    resetArgumentVariablesToLoadState();
    // 200 lies beyond the DayCount bounds yet is still described: its main part, 20, has no
    // convention and takes the default, and its stub part, 0, is 30/360.
    EXPECT_EQ(DescribeDayCount(200), "Main Period:" + defaultDayCount + ". Stub Periods:30/360.");
    // 31 is refused as a BusDaySwitch value but is described here as a switch with no words,
    // followed after the comma by the holiday sequence's own text, which here is the quarterly
    // preset.
    EXPECT_EQ(DescribeBD(31, sequence, noDates), ",Quarterly in advance (1 Jan,1 Apr,1Jul,1 Oct)");
}

}  // namespace
