/*
 * Tests the routines that measure the gap between two dates: plain decimal months and years,
 * day-count-based months, years and days, and fractions of the periods of an annual sequence. The
 * plain measures subtract decimal months and ignore the DayCount variable. The X measures take a
 * day-count code as their argument but range-check the DayCount variable, and fail with no trace
 * when it is out of range. Trace tests check both the note a 30/360 count writes and the result
 * line that ends every routine.
 */
#include "functions/dates/date_difference.h"

#include <functional>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/errors.h"
#include "tests/functions/routine_fixture.h"

namespace {

class DateDifferenceTest : public RoutineTest {};

TEST_F(DateDifferenceTest, PlainMonthsAndYearsAreSigned)
{
    // DiffM is a difference of decimal months: 16 Jan 2000 is 24000 + 15/31 and 1 Jan is 24000.
    const double fifteenDaysOfJanuary = (24000.0 + 15.0 / 31.0) - 24000.0;
    EXPECT_DOUBLE_EQ(DiffM(Date(2000, 1, 1), Date(2000, 1, 16)), fifteenDaysOfJanuary);
    // Swapping the dates flips the sign.
    EXPECT_DOUBLE_EQ(DiffM(Date(2000, 1, 16), Date(2000, 1, 1)), -fifteenDaysOfJanuary);
    EXPECT_EQ(DiffY(Date(2000, 1, 1), Date(2001, 1, 1)), 1.0);
    EXPECT_TRUE(traced("DiffY:  : Yrs=1"));
    EXPECT_EQ(DiffM(Date(2002, 3, 25), Date(2002, 3, 25)), 0.0);
}

TEST_F(DateDifferenceTest, PlainMeasuresIgnoreTheDayCountVariable)
{
    // A DayCount of 100 would make the checked routines fail; DiffM and DiffY still return their
    // values.
    args::DayCount() = 100;
    EXPECT_EQ(DiffM(Date(2002, 1, 1), Date(2002, 4, 1)), 3.0);
    EXPECT_EQ(DiffY(Date(2002, 1, 1), Date(2003, 1, 1)), 1.0);
}

TEST_F(DateDifferenceTest, MonthsUnderADayCount)
{
    struct Case {
        const char* label;
        Date first;
        Date second;
        int dayCount;
        double months;
    };
    // Code 0 is 30/360, 4 is 30E/360, 2 is actual/360 and 5 is decimal months. Under 0, an end day
    // of 31 becomes 30 when the start is 31 but stays 31 from a start of 30, giving 61 days, which
    // is 61/30 months. Under 4, both become 30, giving 60 days, which is 2 months. Actual/360
    // turns 364 days into 364/30 months.
    const Case cases[] = {
        {"30/360 30 Jan -> 31 Mar", Date(2002, 1, 30), Date(2002, 3, 31), 0, 61.0 / 30.0},
        {"30/360 31 Jan -> 31 Mar", Date(2002, 1, 31), Date(2002, 3, 31), 0, 2.0},
        {"30/360 reversed", Date(2002, 3, 31), Date(2002, 1, 31), 0, -2.0},
        {"30E/360 30 Jan -> 31 Mar", Date(2002, 1, 30), Date(2002, 3, 31), 4, 2.0},
        {"actual/360 over 364 days", Date(2002, 1, 1), Date(2002, 12, 31), 2, 364.0 / 30.0},
        {"decimal months", Date(2002, 1, 1), Date(2002, 1, 16), 5, 15.0 / 31.0},
        {"equal dates", Date(2002, 1, 16), Date(2002, 1, 16), 0, 0.0},
    };
    for (const Case& c : cases) {
        AnnSeq periods;
        // Each case uses a fresh AnnSeq, and in every case here the year result is the month
        // result divided by 12.
        EXPECT_NEAR(DiffMX(c.first, c.second, c.dayCount, periods), c.months, 1e-12) << c.label;
        EXPECT_NEAR(DiffYX(c.first, c.second, c.dayCount, periods), c.months / 12.0, 1e-12) << c.label;
    }
}

TEST_F(DateDifferenceTest, DayCountOfSixMakesTheSequenceAUserList)
{
    AnnSeq quarterly;
    usePreset(quarterly, 4);
    // Code 6 measures in the sequence's own periods, so two quarters make 6 months; the call also
    // leaves the code at 1000.
    EXPECT_DOUBLE_EQ(DiffMX(Date(2002, 1, 1), Date(2002, 7, 1), 6, quarterly), 6.0);
    EXPECT_EQ(quarterly.code(), 1000);
}

TEST_F(DateDifferenceTest, DayCountMeasuresCheckTheVariable)
{
    struct Case {
        const char* label;
        int variable;
        const char* fullText;
    };
    const Case cases[] = {
        {"-1", -1, "Error LIB17: Value less than minimum allowed value DiffMX: Variable DayCount. "},
        {"100", 100, "Error LIB16: Value greater than maximum allowed value DiffMX: Variable DayCount. "},
    };
    for (const Case& c : cases) {
        args::DayCount() = c.variable;
        AnnSeq periods;
        // The message names DiffMX and the DayCount variable, even though the argument 5 is valid.
        EXPECT_EQ(failureText([&] { DiffMX(Date(2002, 1, 1), Date(2002, 2, 1), 5, periods); }), c.fullText) << c.label;
        EXPECT_THROW(DiffYX(Date(2002, 1, 1), Date(2002, 2, 1), 5, periods), cls_exception) << c.label;
        EXPECT_THROW(DiffDX(Date(2002, 1, 1), Date(2002, 2, 1), 5), cls_exception) << c.label;
    }
    EXPECT_EQ(traceText(), "");
}

// The 30/360 days by hand: years x 360 + months x 30 + end day - start day after the day rule.
TEST_F(DateDifferenceTest, ThirtyDayCountsDays)
{
    struct Case {
        const char* label;
        Date first;
        Date second;
        int dayCount;
        double days;
    };
    // Across years: 2*360 - 11*30 + 15 - 30 = 375, with the start day 31 taken as 30. Codes 3 and
    // 5 give actual days: 59 for January and February 2001, and 29 for February 2004.
    const Case cases[] = {
        {"30/360 31 Jan -> 31 Mar", Date(2001, 1, 31), Date(2001, 3, 31), 0, 2 * 30 + 30 - 30},
        {"30/360 30 Jan -> 31 Mar keeps 31", Date(2001, 1, 30), Date(2001, 3, 31), 0, 2 * 30 + 31 - 30},
        {"30/360 28 Feb -> 31 Mar", Date(2001, 2, 28), Date(2001, 3, 31), 0, 30 + 31 - 28},
        {"30/360 reversed", Date(2001, 3, 31), Date(2001, 1, 31), 0, -60},
        {"30E/360 28 Feb -> 31 Mar", Date(2001, 2, 28), Date(2001, 3, 31), 4, 30 + 30 - 28},
        {"30E/360 31 Jan -> 30 Mar", Date(2001, 1, 31), Date(2001, 3, 30), 4, 60},
        {"30/360 across years", Date(2001, 12, 31), Date(2003, 1, 15), 0, 2 * 360 - 11 * 30 + 15 - 30},
        {"actual 1 Jan -> 1 Mar", Date(2001, 1, 1), Date(2001, 3, 1), 3, 59},
        {"actual across a leap day", Date(2004, 2, 1), Date(2004, 3, 1), 5, 29},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DiffDX(c.first, c.second, c.dayCount), c.days) << c.label;
}

TEST_F(DateDifferenceTest, ThirtyDayCountChoosesItsRuleByItsArgument)
{
    args::DayCount() = 5;
    // The variable is 5, but the argument 0 selects 30/360: the rule comes from the argument.
    EXPECT_EQ(DiffDX(Date(2001, 1, 31), Date(2001, 3, 31), 0), 60.0);
    // The note shows years*360 + months*30 + end day - start day after the day rule, and the
    // result line follows it.
    EXPECT_EQ(traceText(), "DiffDX:  : 30/360: Days=60=0*360+2*30+30-30\r\n"
                           "DiffDX:  : Days=60\r\n");
    TraceWindow::clear();
    // Under 30E/360 the end day 31 becomes 30, so 28 Feb to 31 Mar is 30 + 30 - 28 = 32.
    EXPECT_EQ(DiffDX(Date(2001, 2, 28), Date(2001, 3, 31), 4), 32.0);
    EXPECT_TRUE(traced("DiffDX:  : 30/360E: Days=32=0*360+1*30+30-28"));
    TraceWindow::clear();
    DiffDX(Date(2001, 1, 1), Date(2001, 3, 1), 3);
    EXPECT_TRUE(traced("DiffDX:  : For any DayCount other than 30/360 or 30E/360, DiffDX is just the difference in "
                       "days between the dates."));
}

TEST_F(DateDifferenceTest, SequencePeriods)
{
    AnnSeq quarterly;
    usePreset(quarterly, 4);
    // 15 Feb to 1 Apr is 45 of the first quarter's 90 days; the second quarter counts whole; 1 Jul
    // to 15 Aug is 45 of the third quarter's 92 days.
    const double periods = 1.0 + 45.0 / 90.0 + 45.0 / 92.0;
    EXPECT_DOUBLE_EQ(DiffPSeq(Date(2002, 2, 15), Date(2002, 8, 15), quarterly), periods);
    // Months are the periods scaled by 12 over the 4 periods in a year.
    EXPECT_DOUBLE_EQ(DiffMSeq(Date(2002, 2, 15), Date(2002, 8, 15), quarterly), periods * 12.0 / 4.0);
    // Dates given in reverse yield 0, not a negative count.
    EXPECT_EQ(DiffPSeq(Date(2002, 8, 15), Date(2002, 2, 15), quarterly), 0.0);
    EXPECT_EQ(DiffMSeq(Date(2002, 8, 15), Date(2002, 8, 15), quarterly), 0.0);
}

// Each routine ends with its result line, after the notes its measure writes.
TEST_F(DateDifferenceTest, EachRoutineEndsWithItsResultLine)
{
    AnnSeq quarterly;
    usePreset(quarterly, 4);
    struct Case {
        const char* line;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"DiffM:  : Months=3", [] { DiffM(Date(2002, 1, 1), Date(2002, 4, 1)); }},
        {"DiffY:  : Yrs=1", [] { DiffY(Date(2000, 1, 1), Date(2001, 1, 1)); }},
        {"DiffMX:  : Months=2", [&] { DiffMX(Date(2002, 1, 31), Date(2002, 3, 31), 0, quarterly); }},
        {"DiffYX:  : Yrs=1", [&] { DiffYX(Date(2002, 1, 1), Date(2003, 1, 1), 0, quarterly); }},
        {"DiffPSeq:  : Result=2", [&] { DiffPSeq(Date(2002, 1, 1), Date(2002, 7, 1), quarterly); }},
        {"DiffMSeq:  : Months=6", [&] { DiffMSeq(Date(2002, 1, 1), Date(2002, 7, 1), quarterly); }},
        {"DiffDX:  : Days=60", [] { DiffDX(Date(2001, 1, 31), Date(2001, 3, 31), 0); }},
    };
    for (const Case& c : cases) {
        TraceWindow::clear();
        c.call();
        EXPECT_TRUE(tracedLast(c.line)) << c.line << "\ntrace:\n" << traceText();
    }
}

}  // namespace
