/*
 * Tests Con, which accrues an annual rate over the part of a time period that lies inside a
 * Start–Finish window, and ConC, which instead pays on a cash basis what falls due in the period.
 * Each test builds its periods with months and runs tables of cases, each with its own AnnSeq. It
 * then checks the amount, the exact trace text the fixture collects, or the error raised. The
 * fixture's window is 2000 to 2010 and its rate 1200 a year, so each month of accrual is worth
 * 100.
 */
#include "functions/projections/constant_rate/constant_rate.h"

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/time_period.h"
#include "foundation/errors.h"
#include "tests/functions/routine_fixture.h"

namespace {

// Builds a period of base months from start. A base of 0 gives a period that starts and ends on
// the same day, as the zero-period trace shows.
TimePeriod months(const Date& start, int base)
{
    TimePeriod period;
    period.setStartAndBase(start, base);
    return period;
}

class ConstantRateTest : public RoutineTest {
protected:
    const Date windowStart{2000, 1, 1};
    const Date windowFinish{2010, 1, 1};
    // 1200 a year makes each whole month worth 100, so the expected amounts read as hundreds of
    // months.
    const double annualRate = 1200;
};

TEST_F(ConstantRateTest, AccruedAmountOverThePartOfThePeriodInTheWindow)
{
    struct Case {
        const char* label;
        TimePeriod time;
        Date start;
        Date finish;
        double rate;
        int dayCount;
        double amount;
    };
    // Day counts 0 and 5 both measure whole months as twelfths of a year here. Opening the window
    // on 1 Apr 2002 leaves 9 of 12 months, giving 900. Closing it on 1 Jul leaves 6, giving 600.
    // Touching, reversed or blank-finish windows and a zero period all give 0 rather than failing.
    const Case cases[] = {
        {"30/360, a year", months(Date(2002, 1, 1), 12), windowStart, windowFinish, 1200, 0, 1200},
        {"30/360, a quarter", months(Date(2002, 1, 1), 3), windowStart, windowFinish, 1200, 0, 300},
        {"window opens 1 Apr 2002", months(Date(2002, 1, 1), 12), Date(2002, 4, 1), windowFinish, 1200, 0, 900},
        {"window closes 1 Jul 2002", months(Date(2002, 1, 1), 12), windowStart, Date(2002, 7, 1), 1200, 5, 600},
        {"negative rate", months(Date(2002, 1, 1), 3), windowStart, windowFinish, -1200, 5, -300},
        {"zero rate", months(Date(2002, 1, 1), 3), windowStart, windowFinish, 0, 5, 0},
        {"ends on the window's start", months(Date(1999, 1, 1), 12), windowStart, windowFinish, 1200, 0, 0},
        {"starts on the window's finish", months(Date(2010, 1, 1), 12), windowStart, windowFinish, 1200, 0, 0},
        {"window reversed", months(Date(2002, 1, 1), 12), windowFinish, windowStart, 1200, 0, 0},
        {"blank finish: the null date", months(Date(2002, 1, 1), 12), windowStart, Date(), 1200, 0, 0},
        {"zero period", months(Date(2002, 1, 1), 0), windowStart, windowFinish, 1200, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case gets its own sequence, since Con may recode the one it is given, as the next
        // test checks.
        AnnSeq periods;
        EXPECT_NEAR(Con(c.time, c.start, c.finish, c.rate, c.dayCount, periods), c.amount, 1e-9) << c.label;
    }
}

// A rate of 12 a year accrues one per month, so the amount reads as the months the day count
// gives: by quarters of the sequence (code 6), or a composite of whole quarters by Actual/Actual
// and broken ends by decimal months (code 15). The window is the period, so that the sequence's
// boundaries inside the window are those inside the period.
TEST_F(ConstantRateTest, SequenceDayCountsMeasureAcrossThePeriods)
{
    const Date midFebruary(2002, 2, 15), midAugust(2002, 8, 15);
    TimePeriod midFebruaryToMidAugust;
    midFebruaryToMidAugust.setDates(midFebruary, midAugust);
    struct Case {
        const char* label;
        int dayCount;
        double months;
    };
    // The 2002 quarters run 90 days (Jan–Mar) and 92 days (Jul–Sep). So mid-February to 1 April is
    // 45/90 of a quarter and 1 July to mid-August is 45/92. Code 15 instead counts 14 of
    // February's 28 days plus March, 91 of 365 days for the April–June core, then July plus 14 of
    // August's 31 days.
    const Case cases[] = {
        {"quarters of the sequence", 6, (45.0 / 90 + 1 + 45.0 / 92) * 3},
        {"Actual/Actual core, decimal-month stubs", 15, (1 + 14.0 / 28) + 12.0 * 91 / 365 + (1 + 14.0 / 31)},
    };
    for (const Case& c : cases) {
        AnnSeq quarterly;
        usePreset(quarterly, 4);
        EXPECT_NEAR(Con(midFebruaryToMidAugust, midFebruary, midAugust, 12, c.dayCount, quarterly), c.months, 1e-9)
            << c.label;
        // After the call, Con leaves the sequence recoded to 1000, whatever preset it started
        // from.
        EXPECT_EQ(quarterly.code(), 1000) << c.label << ": the sequence becomes the user's own list";
    }
}

TEST_F(ConstantRateTest, TracesThePeriodAndTheAmount)
{
    AnnSeq periods;
    Con(months(Date(2002, 1, 1), 12), windowStart, windowFinish, annualRate, 0, periods);
    // Lines end in CR LF. The amount line follows the month count.
    EXPECT_EQ(traceText(), "Con:  : Timeperiod 1-January-2002 to 1-January-2003\r\n"
                           "Con:  : Months=12\r\n"
                           "Con:  : AmtCalcd=1200\r\n");
}

TEST_F(ConstantRateTest, APeriodTouchingTheWindowMeasuresToZero)
{
    struct Case {
        const char* label;
        TimePeriod time;
        const char* periodLine;
    };
    const Case cases[] = {
        {"ends on the window's start", months(Date(1999, 1, 1), 12),
         "Con:  : Timeperiod 1-January-1999 to 1-January-2000"},
        {"starts on the window's finish", months(Date(2010, 1, 1), 12),
         "Con:  : Timeperiod 1-January-2010 to 1-January-2011"},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that tracedLast sees only this call's final line.
        TraceWindow::clear();
        AnnSeq periods;
        EXPECT_EQ(Con(c.time, windowStart, windowFinish, annualRate, 0, periods), 0.0) << c.label;
        EXPECT_TRUE(traced(c.periodLine)) << c.label << "\n" << traceText();
        EXPECT_TRUE(tracedLast("Con:  : AmtCalcd=0")) << c.label << "\n" << traceText();
        // A period that only touches the window is measured, not rejected. Its trace ends on the
        // amount line and carries no falls-outside note, unlike the 1998 period in the next test.
        EXPECT_EQ(traceText().find("falls outside"), std::string::npos) << c.label;
    }
}

TEST_F(ConstantRateTest, APeriodOutsideTheWindowGivesZeroWithItsNote)
{
    AnnSeq periods;
    Con(months(Date(1998, 1, 1), 12), windowStart, windowFinish, annualRate, 0, periods);
    // A period wholly outside the window stops at the note, so no Months or AmtCalcd line follows.
    EXPECT_EQ(traceText(), "Con:  : Timeperiod 1-January-1998 to 1-January-1999\r\n"
                           "Con:  : Timeperiod (1-January-1998 to 1-January-1999) falls outside Start "
                           "(1-January-2000) and Finish (1-January-2010) dates, leading to zero result.\r\n");
}

TEST_F(ConstantRateTest, AZeroPeriodGivesZeroWithItsNote)
{
    AnnSeq periods;
    Con(months(Date(2002, 1, 1), 0), windowStart, windowFinish, annualRate, 0, periods);
    EXPECT_EQ(traceText(), "Con:  : Timeperiod 1-January-2002 to 1-January-2002\r\n"
                           "Con:  : Zero timeperiod leading to zero result.\r\n");
}

TEST_F(ConstantRateTest, ChecksTheDayCountVariableNotItsArgument)
{
    struct Case {
        const char* label;
        int variable;
        const char* fullText;
    };
    const Case cases[] = {
        {"100", 100, "Error LIB16: Value greater than maximum allowed value Con: Variable DayCount. "},
        {"-1", -1, "Error LIB17: Value less than minimum allowed value Con: Variable DayCount. "},
    };
    for (const Case& c : cases) {
        // The argument passed is a valid 5, yet an out-of-range DayCount variable still fails, so
        // the check reads the variable. 100 trips the maximum (LIB16) and -1 the minimum (LIB17).
        args::DayCount() = c.variable;
        AnnSeq periods;
        EXPECT_EQ(
            failureText([&] { Con(months(Date(2002, 1, 1), 12), windowStart, windowFinish, annualRate, 5, periods); }),
            c.fullText)
            << c.label;
        AnnSeq cashBasis;
    usePreset(cashBasis, 1);
        EXPECT_THROW(ConC(months(Date(2002, 1, 1), 12), windowStart, windowFinish, annualRate, 5, cashBasis),
                     cls_exception)
            << c.label;
    }
    // The failures leave no trace at all, so the variable checks run before the period line is
    // traced.
    EXPECT_EQ(traceText(), "");
}

TEST_F(ConstantRateTest, RefusesAnAmountBeyondTheRangeOfNumbers)
{
    AnnSeq periods;
    // 1e308 a year over 120 months is 1e309, past the largest double. The overflow is reported as
    // an infinite result rather than returned.
    EXPECT_EQ(failureText([&] { Con(months(Date(2002, 1, 1), 120), windowStart, windowFinish, 1e308, 5, periods); }),
              "Error LIB08: Infinite result.  Probably caused by a divide by zero.  There is no sensible result the "
              "function can return. Con: Message: Amount too large to represent. ");
}

TEST_F(ConstantRateTest, CashBasisPaysWhatFallsDueInThePeriod)
{
    struct Case {
        const char* label;
        TimePeriod time;
        int cashBasis;
        double amount;
    };
    // By these cases, preset 1 pays a year's accrual at the start of each year and -1 at its end.
    // Only the quarter holding the payment date gets the whole 1200, and a payment falling outside
    // the window pays nothing.
    const Case cases[] = {
        {"annually in advance, a year", months(Date(2002, 1, 1), 12), 1, 1200},
        {"annually in advance, the first quarter pays the year", months(Date(2002, 1, 1), 3), 1, 1200},
        {"annually in advance, the second quarter pays nothing", months(Date(2002, 4, 1), 3), 1, 0},
        {"annually in arrears, the last quarter pays the year", months(Date(2002, 10, 1), 3), -1, 1200},
        {"annually in arrears, the first quarter pays nothing", months(Date(2002, 1, 1), 3), -1, 0},
        {"in advance, before the window", months(Date(1998, 1, 1), 12), 1, 0},
        {"in arrears, after the window", months(Date(2010, 1, 1), 12), -1, 0},
    };
    for (const Case& c : cases) {
        AnnSeq cashBasis;
        usePreset(cashBasis, c.cashBasis);
        EXPECT_NEAR(ConC(c.time, windowStart, windowFinish, annualRate, 5, cashBasis), c.amount, 1e-9) << c.label;
        EXPECT_EQ(cashBasis.code(), 1000) << c.label;
    }
}

TEST_F(ConstantRateTest, CashBasisGoesOnOutsideTheWindow)
{
    AnnSeq cashBasis;
    usePreset(cashBasis, 1);
    // The period lies before a window opening 1 Apr 2002, yet ConC goes on. Here it hands Con a
    // zero period dated 1 January 1900, so the result is zero.
    ConC(months(Date(1998, 1, 1), 12), Date(2002, 4, 1), windowFinish, annualRate, 5, cashBasis);
    EXPECT_EQ(traceText(), "ConC:  : Timeperiod 1-January-1998 to 1-January-1999\r\n"
                           "ConC:   Timeperiod falls outside Start and Finish dates, but may produce payment due to "
                           "timing of cash payment.\r\n"
                           "Con:  : Timeperiod 1-January-1900 to 1-January-1900\r\n"
                           "Con:  : Zero timeperiod leading to zero result.\r\n"
                           "ConC:  : AmtCalcdC=0\r\n");
}

}  // namespace
