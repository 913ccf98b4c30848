/*
 * Checks the constant-rate routines that read several streams or move an amount between windows.
 * MultiCon and MultiConC call the single-stream routine for each entry of the Starts, Finishes and
 * AnnualRates argument ranges and add the results. LinGrowAmount integrates a linearly growing
 * rate between two dates. RePhaseCon and RePhaseConC take one window's amount out and spread it
 * over another. ConstantRateCalculation reads the argument variables, fills AmtsCalcd and
 * AmtsCalcdC for each period of Timebase, and reset restores their defaults.
 */
#include "functions/projections/constant_rate/constant_rate_calculation.h"
#include "functions/projections/constant_rate/linear_growth.h"
#include "functions/projections/constant_rate/multiple_streams.h"
#include "functions/projections/constant_rate/rephased_streams.h"

#include "foundation/errors.h"
#include "tests/functions/projections/schedule_fixture.h"
#include "tests/functions/routine_fixture.h"
#include "tests/functions/day_count_codes.h"

namespace {

// Streams in the range variables: 1200 a year over 2000 to 2010, 600 a year over the second half
// of 2002. Months count as decimal months (day count 5).
class ConstantRateStreamsTest : public RoutineTest {
protected:
    // Fills the shared argument ranges after the base SetUp, so each test starts with the same two
    // streams.
    void SetUp() override
    {
        RoutineTest::SetUp();
        fill(starts, {Date(2000, 1, 1), Date(2002, 7, 1)});
        fill(finishes, {Date(2010, 1, 1), Date(2003, 1, 1)});
        fill(rates, {1200.0, 600.0});
    }

    // References to the argument ranges themselves, so resizing them here changes what the
    // routines read.
    DateRange& starts = args::Starts();
    DateRange& finishes = args::Finishes();
    NumberRange& rates = args::AnnualRates();
    const TimePeriod year2002 = monthsFrom(Date(2002, 1, 1), 12);
    const TimePeriod firstQuarter2002 = monthsFrom(Date(2002, 1, 1), 3);
};

TEST_F(ConstantRateStreamsTest, MultiConAddsEachStreamsAmountInItsWindow)
{
    struct Case {
        const char* label;
        TimePeriod time;
        int streams;
        double amount;
    };
    // The second stream runs 600 a year over half a year, giving 300. In the first quarter only
    // the first stream counts: 1200 x 3 / 12 = 300.
    const Case cases[] = {
        {"both streams over 2002", year2002, 2, 1200 + 300},
        {"the first stream alone", year2002, 1, 1200},
        {"the second stream's window is later", firstQuarter2002, 2, 300},
        {"no streams", year2002, 0, 0},
    };
    for (const Case& c : cases) {
        // Only Starts is resized, so the number of streams follows its length.
        starts.dimension(c.streams);
        AnnSeq periods;
        EXPECT_NEAR(MultiCon(c.time, starts, finishes, rates, decimalMonths, periods), c.amount, 1e-9) << c.label;
    }
    // The last MultiCon lines come from the zero-stream case, which still traces its period and a
    // result of 0.
    EXPECT_EQ(traceText().substr(traceText().rfind("MultiCon:  : Timeperiod")),
              "MultiCon:  : Timeperiod 1-January-2002 to 1-January-2003\r\n"
              "MultiCon:  : AmtCalcd=0\r\n");
}

TEST_F(ConstantRateStreamsTest, AStreamOutsideThePeriodAddsNothingWithItsNote)
{
    AnnSeq periods;
    EXPECT_NEAR(MultiCon(firstQuarter2002, starts, finishes, rates, decimalMonths, periods), 300, 1e-9);
    // The note is written by Con, so MultiCon calls it for the stream outside the quarter too.
    EXPECT_TRUE(traced("Con:  : Timeperiod (1-January-2002 to 1-April-2002) falls outside Start (1-July-2002) and "
                       "Finish (1-January-2003) dates, leading to zero result."))
        << traceText();
}

TEST_F(ConstantRateStreamsTest, AZeroPeriodCallsNoStream)
{
    AnnSeq periods;
    // Only MultiCon's own lines appear; no Con line is written for either stream.
    EXPECT_EQ(MultiCon(monthsFrom(Date(2002, 1, 1), 0), starts, finishes, rates, decimalMonths, periods), 0.0);
    EXPECT_EQ(traceText(), "MultiCon:  : Timeperiod 1-January-2002 to 1-January-2002\r\n"
                           "MultiCon:  : Zero timeperiod leading to zero result.\r\n");
}

// The rates are read first, so a stream without a rate names the rates.
TEST_F(ConstantRateStreamsTest, AStreamWithoutARateOrAFinishIsOutOfRange)
{
    AnnSeq periods;
    // Starts still holds two streams, so the second stream's rate and finish are missing.
    rates.dimension(1);
    finishes.dimension(1);
    const std::string failure =
        failureText<outofrange>([&] { MultiCon(year2002, starts, finishes, rates, decimalMonths, periods); });
    // Only the rates are named, since they are read before the finishes.
    EXPECT_NE(failure.find("AnnualRates"), std::string::npos) << failure;
}

TEST_F(ConstantRateStreamsTest, MultiConCAddsWhatEachStreamPaysInThePeriod)
{
    AnnSeq cashBasis;
    usePreset(cashBasis, 1);
    // Paid annually in advance: the first quarter pays the first stream's year; the second
    // stream's year is paid on 1 January 2003, outside its window's cash.
    EXPECT_NEAR(MultiConC(firstQuarter2002, starts, finishes, rates, decimalMonths, cashBasis), 1200, 1e-9);
    EXPECT_TRUE(tracedLast("MultiConC:  : AmtCalcdC=1200")) << traceText();
    // The preset's code after the call.
    EXPECT_EQ(cashBasis.code(), 1000);
}

TEST_F(ConstantRateStreamsTest, MultiConChecksTheDayCountVariable)
{
    // 100 is above the allowed maximum, and the check fails before any trace.
    args::DayCount() = 100;
    AnnSeq periods;
    EXPECT_EQ(failureText<errlibmax>([&] { MultiCon(year2002, starts, finishes, rates, decimalMonths, periods); }),
              "Error LIB16: Value greater than maximum allowed value MultiCon: Variable DayCount. ");
    EXPECT_EQ(traceText(), "");
}

// The integral of a rate that starts at 1200 a year and rises by 10 % of it each year.
TEST_F(ConstantRateStreamsTest, LinGrowAmountIntegratesALinearlyGrowingRate)
{
    struct Case {
        const char* label;
        Date later;
        double rate;
        Date earlier;
        double growth;
        double amount;
    };
    // A year: 1200 + 1200 x 0.1 / 2 = 1260. Eighteen months: 1800 + 1200 x 0.1 x 1.5^2 / 2 = 1935.
    // Reversed dates or no rate give 0.
    const Case cases[] = {
        {"a year", Date(2003, 1, 1), 1200, Date(2002, 1, 1), 0.1, 1260},
        {"no growth", Date(2003, 1, 1), 1200, Date(2002, 1, 1), 0.0, 1200},
        {"eighteen months", Date(2003, 7, 1), 1200, Date(2002, 1, 1), 0.1, 1200 * 1.5 + 1200 * 0.1 * 1.5 * 1.5 / 2},
        {"dates reversed", Date(2002, 1, 1), 1200, Date(2003, 1, 1), 0.1, 0},
        {"no rate", Date(2003, 1, 1), 0, Date(2002, 1, 1), 0.1, 0},
    };
    for (const Case& c : cases) {
        AnnSeq periods;
        ErrorContext context("Caller", "");
        EXPECT_NEAR(LinGrowAmount(c.later, c.rate, c.earlier, c.growth, decimalMonths, periods, context), c.amount,
                    1e-9)
            << c.label;
    }
}

// 1200 over 2002 moved to 2003 and 2004: the move takes 1200 out of 2002 and puts 600 into each
// later year, so the changes add up to nothing.
TEST_F(ConstantRateStreamsTest, RePhaseConMovesTheAmountOfOneWindowIntoAnother)
{
    const Date startA(2002, 1, 1), finishA(2003, 1, 1), startB(2003, 1, 1), finishB(2005, 1, 1);
    struct Case {
        const char* label;
        TimePeriod time;
        double change;
    };
    // Window B is twenty-four months long: 2003 gets 1200 x 12 / 24 = 600 and half of 2004 gets
    // 1200 x 6 / 24 = 300.
    const Case cases[] = {
        {"2002 loses its year", year2002, -1200},
        {"2003 gains half of it", monthsFrom(Date(2003, 1, 1), 12), 600},
        {"the first half of 2004", monthsFrom(Date(2004, 1, 1), 6), 300},
        {"2005 is outside both", monthsFrom(Date(2005, 1, 1), 12), 0},
    };
    for (const Case& c : cases) {
        AnnSeq periods;
        EXPECT_NEAR(RePhaseCon(c.time, startA, startB, finishA, finishB, 1200, decimalMonths, periods), c.change, 1e-9)
            << c.label;
    }
    AnnSeq periods;
    // Window B ends where it starts.
    EXPECT_NEAR(RePhaseCon(year2002, startA, startB, finishA, startB, 1200, decimalMonths, periods), -1200, 1e-9)
        << "a window B without length takes the amount out and puts nothing in";
    EXPECT_TRUE(tracedLast("RePhaseCon:  : AmtCalcd=-1200")) << traceText();
}

TEST_F(ConstantRateStreamsTest, RePhaseConCPaysTheChangeInTheCashPeriodOfWindowB)
{
    const Date startA(2002, 1, 1), finishA(2003, 1, 1), startB(2003, 1, 1), finishB(2005, 1, 1);
    AnnSeq cashBasis;
    usePreset(cashBasis, 1);
    // Annually in advance, the quarter from 1 January 2003 pays B's first year: 1200 x 12 / 24.
    EXPECT_NEAR(RePhaseConC(monthsFrom(Date(2003, 1, 1), 3), startA, startB, finishA, finishB, 1200, decimalMonths,
                            cashBasis),
                600, 1e-9);
    // The first trace line is RePhaseConC's own, before any line from the routines it calls.
    EXPECT_EQ(traceText().substr(0, traceText().find("\r\n")),
              "RePhaseConC:  : Timeperiod 1-January-2003 to 1-April-2003");
    EXPECT_TRUE(tracedLast("RePhaseConC:  : AmtCalcdC=600")) << traceText();
    EXPECT_EQ(cashBasis.code(), 1000);

    TraceWindow::clear();
    // A zero period ends after its two notes with 0, even with a cash basis set.
    EXPECT_EQ(RePhaseConC(monthsFrom(Date(2003, 1, 1), 0), startA, startB, finishA, finishB, 1200, decimalMonths,
                          cashBasis),
              0.0);
    EXPECT_EQ(traceText(), "RePhaseConC:  : Timeperiod 1-January-2003 to 1-January-2003\r\n"
                           "RePhaseConC:  : Zero timeperiod leading to zero result.\r\n");
}

// The cash period is placed by window B, where the amount moves to. Window B starts on 1 August
// 2003, inside the quarter from 1 July: the quarter's cash is the year from 1 January 2003, whose
// five months of B's twenty-four receive 1200 x 5 / 24, and window A (2002) has nothing in it.
// Placed by window A, which starts before the quarter, the cash would run from the next
// 1 January to the next: no time, and nothing paid.
TEST_F(ConstantRateStreamsTest, RePhaseConCPlacesTheCashPeriodByWindowB)
{
    // Window B starts on 1 August 2003, inside the quarter below.
    const Date startA(2002, 1, 1), finishA(2003, 1, 1), startB(2003, 8, 1), finishB(2005, 8, 1);
    AnnSeq cashBasis;
    usePreset(cashBasis, 1);
    EXPECT_NEAR(RePhaseConC(monthsFrom(Date(2003, 7, 1), 3), startA, startB, finishA, finishB, 1200, decimalMonths,
                            cashBasis),
                1200.0 * 5 / 24, 1e-9);
}

class ConstantRateCalculationTest : public RoutineTest {
protected:
    // Argument variables for one stream of 1200 a year, paid on cash basis preset 1. Tracing is
    // off, since these tests read only the outputs.
    void SetUp() override
    {
        RoutineTest::SetUp();
        TraceWindow::switchOff();
        args::Start() = Date(2000, 1, 1);
        args::Finish() = Date(2010, 1, 1);
        args::AnnualRate() = 1200;
        args::DayCount() = 5;
        usePreset(args::CashBasis(), 1);
    }
};

TEST_F(ConstantRateCalculationTest, EachPeriodGetsItsAccruedAndItsPaidAmount)
{
    // Half years: the last period is as long as the one before it.
    fill(args::Timebase(), {Date(2002, 1, 1), Date(2002, 7, 1), Date(2003, 1, 1)});
    ConstantRateCalculation calculation;
    calculation.ConstantRate();
    const double accrued[] = {600, 600, 600};
    // Annually in advance, the periods starting on 1 January pay the year; the July period pays
    // nothing.
    const double paid[] = {1200, 0, 1200};
    // ASSERT so the loop's get(i), counted from 1, stays inside the outputs.
    ASSERT_EQ(args::AmtsCalcd().length(), 3);
    ASSERT_EQ(args::AmtsCalcdC().length(), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(args::AmtsCalcd().get(i), accrued[i - 1], 1e-9) << "period " << i;
        EXPECT_NEAR(args::AmtsCalcdC().get(i), paid[i - 1], 1e-9) << "period " << i;
    }
    EXPECT_EQ(args::CashBasis().code(), 1000);
}

TEST_F(ConstantRateCalculationTest, ATimeBaseOfOneDateRunsToTheNextNewYear)
{
    ConstantRateCalculation calculation;
    calculation.ConstantRate();
    // An empty time base leaves both outputs empty.
    EXPECT_EQ(args::AmtsCalcd().length(), 0);
    EXPECT_EQ(args::AmtsCalcdC().length(), 0);
    fill(args::Timebase(), {Date(2002, 7, 1)});
    calculation.ConstantRate();
    ASSERT_EQ(args::AmtsCalcd().length(), 1);
    // From 1 July 2002 to the next new year is half a year: 1200 / 2.
    EXPECT_NEAR(args::AmtsCalcd().get(1), 600, 1e-9);
}

TEST_F(ConstantRateCalculationTest, ResetPutsTheDefaultsOnceUntilTheNextRun)
{
    fill(args::Timebase(), {Date(2002, 1, 1)});
    // Set off its default so reset has something to restore.
    args::DayCount() = 0;
    ConstantRateCalculation calculation;
    calculation.reset();
    EXPECT_EQ(args::Timebase().length(), 0);
    EXPECT_TRUE(args::Start().isNull());
    EXPECT_TRUE(args::Finish().isNull());
    EXPECT_EQ(args::AnnualRate(), 0.0);
    EXPECT_EQ(args::DayCount(), 5);
    EXPECT_EQ(args::CashBasis().code(), AnnSeq().code());

    args::DayCount() = 0;
    calculation.reset();
    // Only a run of ConstantRate lets the next reset restore the defaults again.
    EXPECT_EQ(args::DayCount(), 0) << "a second reset in a row does nothing";
    calculation.ConstantRate();
    calculation.reset();
    EXPECT_EQ(args::DayCount(), 5);
}

}  // namespace
