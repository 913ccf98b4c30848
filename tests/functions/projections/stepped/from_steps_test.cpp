/*
 * Checks FStep, which accrues stepped rates over a time period. Each rate applies from its date
 * until the next date, and the last one until the finish; the trace shows FStep calling Con once
 * per step with that step's window and adding up the results. FStepC first places the period on a
 * cash basis and then takes the accrual of the placed period. The cases cover splits at step
 * dates, the finish, repeated or missing dates, too few rates, the argument checks and the trace
 * lines of each way to zero.
 */
#include "functions/projections/stepped/from_steps.h"

#include "foundation/calendar/annual_sequence.h"
#include "foundation/errors.h"
#include "functions/projections/constant_rate/constant_rate.h"
#include "tests/functions/projections/stepped/step_schedule_cases.h"
#include "tests/functions/routine_fixture.h"
#include "tests/functions/day_count_codes.h"

namespace {

using namespace stepped_testing;


// Rates of 1200, 2400 and 3600 a year from the starts of 2002, 2003 and 2004, until mid-2004;
// by 30/360 each month of a step accrues a twelfth of its rate.
class FromStepsTest : public RoutineTest {
protected:
    // Dates and rates pair by position, and the finish cuts off the last step.
    DateRange fromDates = datesOf({Date(2002, 1, 1), Date(2003, 1, 1), Date(2004, 1, 1)});
    NumberRange rates = ratesOf({1200, 2400, 3600});
    Date finish{2004, 7, 1};
    AnnSeq periods;
};

TEST_F(FromStepsTest, EachStepAccruesItsRateOverThePartOfThePeriodInItsWindow)
{
    struct Case {
        const char* label;
        TimePeriod time;
        Date finish;
        DateRange dates;
        NumberRange rates;
        double amount;
    };
    const DateRange repeated =
        datesOf({Date(2002, 1, 1), Date(2003, 1, 1), Date(2003, 1, 1), Date(2004, 1, 1)});
    // By 30/360 a month of a step is a twelfth of its rate. July 2002 to July 2003 is six months
    // at 1200 and six at 2400, so 600 + 1200. 2004 is cut at the July finish to six months at
    // 3600, so 1800. With the finish at July 2003 the expected 1200 is six months at 2400. Two
    // equal dates make a step of no length, so its 9999 never counts and 2003 takes 2400. A fourth
    // rate with no date is never used.
    const Case cases[] = {
        {"within the first step", monthsFrom(Date(2002, 1, 1), 12), finish, fromDates, rates, 1200},
        {"split at the second date", monthsFrom(Date(2002, 7, 1), 12), finish, fromDates, rates, 600 + 1200},
        {"across the finish", monthsFrom(Date(2004, 1, 1), 12), finish, fromDates, rates, 1800},
        {"all three steps", monthsFrom(Date(2001, 1, 1), 48), finish, fromDates, rates, 1200 + 2400 + 1800},
        {"before the first date", monthsFrom(Date(2001, 1, 1), 12), finish, fromDates, rates, 0},
        {"starting on the finish", monthsFrom(finish, 12), finish, fromDates, rates, 0},
        {"finish before the last date: that step is reversed", monthsFrom(Date(2003, 1, 1), 24), Date(2003, 7, 1),
         fromDates, rates, 1200},
        {"an empty step between equal dates", monthsFrom(Date(2003, 1, 1), 12), finish, repeated,
         ratesOf({1200, 9999, 2400, 3600}), 2400},
        {"extra rates are ignored", monthsFrom(Date(2002, 1, 1), 36), finish, fromDates,
         ratesOf({1200, 2400, 3600, 9999}), 1200 + 2400 + 1800},
        {"negative rates", monthsFrom(Date(2002, 7, 1), 12), finish, fromDates, ratesOf({-1200, -2400, 0}),
         -600 - 1200},
        {"no dates", monthsFrom(Date(2002, 1, 1), 12), finish, datesOf({}), rates, 0},
        {"zero period", monthsFrom(Date(2002, 1, 1), 0), finish, fromDates, rates, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(FStep(c.time, c.finish, c.dates, c.rates, thirty360, periods), c.amount, 1e-9) << c.label;
    }
}

TEST_F(FromStepsTest, TracesThePeriodEachStepAndTheTotal)
{
    // The third step's window, 1 January 2004 to the finish, misses the period, so Con writes its
    // outside note and adds nothing to 600 + 1200.
    FStep(monthsFrom(Date(2002, 7, 1), 12), finish, fromDates, rates, thirty360, periods);
    EXPECT_EQ(traceText(),
              "FStep:  : Timeperiod 1-July-2002 to 1-July-2003\r\n"
              "Con:  : Timeperiod 1-July-2002 to 1-July-2003\r\n"
              "Con:  : Months=6\r\n"
              "Con:  : AmtCalcd=600\r\n"
              "Con:  : Timeperiod 1-July-2002 to 1-July-2003\r\n"
              "Con:  : Months=6\r\n"
              "Con:  : AmtCalcd=1200\r\n"
              "Con:  : Timeperiod 1-July-2002 to 1-July-2003\r\n"
              "Con:  : Timeperiod (1-July-2002 to 1-July-2003) falls outside Start (1-January-2004) and Finish "
              "(1-July-2004) dates, leading to zero result.\r\n"
              "FStep:  : AmtCalcd=1800\r\n");
}

TEST_F(FromStepsTest, APeriodAfterTheFinishOrOfNoLengthGivesZeroWithItsNote)
{
    struct Case {
        const char* label;
        TimePeriod time;
        const char* trace;
    };
    // A period past the finish stops with the beyond-the-finish note before any Con call, and a
    // zero period stops with its own note.
    const Case cases[] = {
        {"after the finish", monthsFrom(Date(2005, 1, 1), 12),
         "FStep:  : Timeperiod 1-January-2005 to 1-January-2006\r\n"
         "FStep:  : Timeperiod (1-January-2005 to 1-January-2006) falls beyond Finish (1-July-2004) dates, leading "
         "to zero result.\r\n"},
        {"zero period", monthsFrom(Date(2002, 1, 1), 0),
         "FStep:  : Timeperiod 1-January-2002 to 1-January-2002\r\n"
         "FStep:  : Zero timeperiod leading to zero result.\r\n"},
    };
    for (const Case& c : cases) {
        TraceWindow::clear();
        EXPECT_EQ(FStep(c.time, finish, fromDates, rates, thirty360, periods), 0.0) << c.label;
        EXPECT_EQ(traceText(), c.trace) << c.label;
    }
}

TEST_F(FromStepsTest, NoDatesGiveZeroAfterTheResultLine)
{
    // With no dates there is no step, but unlike those stops the result line is still written,
    // with 0.
    FStep(monthsFrom(Date(2002, 1, 1), 12), finish, datesOf({}), rates, thirty360, periods);
    EXPECT_EQ(traceText(),
              "FStep:  : Timeperiod 1-January-2002 to 1-January-2003\r\n"
              "FStep:  : AmtCalcd=0\r\n");
}

// The rate of a step is read before its amount: the steps before the first missing rate are
// computed and traced, and then the range refuses the read.
TEST_F(FromStepsTest, FewerRatesThanDatesFailAtTheFirstStepWithoutARate)
{
    // Three dates with two rates: the third step reads rate 3 of 2 and the range throws
    // outofrange, after the second step's 2400 was already computed and traced.
    const NumberRange twoRates = ratesOf({1200, 2400});
    const std::string failure = failureText<outofrange>(
        [&] { FStep(monthsFrom(Date(2002, 1, 1), 36), finish, fromDates, twoRates, thirty360, periods); });
    EXPECT_NE(failure.find("tried to access variable outside limits in routine 'get' (3>2)."), std::string::npos)
        << failure;
    EXPECT_TRUE(traced("Con:  : AmtCalcd=2400")) << traceText();
}

TEST_F(FromStepsTest, ChecksTheArgumentVariablesOfBaseAndDayCount)
{
    struct Case {
        const char* label;
        double base;
        int dayCount;
        const char* fullText;
    };
    const Case cases[] = {
        {"Base below 0", -1, 5, "Error LIB17: Value less than minimum allowed value FStep: Variable Base. "},
        {"DayCount below 0", 0, -1, "Error LIB17: Value less than minimum allowed value FStep: Variable DayCount. "},
        {"DayCount above 99", 0, 100,
         "Error LIB16: Value greater than maximum allowed value FStep: Variable DayCount. "},
    };
    for (const Case& c : cases) {
        args::Base() = c.base;
        args::DayCount() = c.dayCount;
        // The checks read args::Base and args::DayCount and put FStep's name in the error,
        // whatever day count is passed in.
        EXPECT_EQ(
            failureText([&] { FStep(monthsFrom(Date(2002, 1, 1), 12), finish, fromDates, rates, thirty360, periods); }),
            c.fullText)
            << c.label;
    }
}

TEST_F(FromStepsTest, EqualsConSummedOverThePiecesOfThePeriodBetweenStepDates)
{
    // The shared helpers from step_schedule_cases compare FStep with other ways of getting the
    // same accrual, using fromStepWindow for each step's window.
    expectConSummedOverPieces(19, FStep, fromStepWindow);
}

TEST_F(FromStepsTest, EachStepAccruesItsRateForEveryDayOfThePeriodInItsWindow)
{
    expectRatesTimesDaysOver365(29, FStep, fromStepWindow);
}

TEST_F(FromStepsTest, CashAmountsOverYearsOfTheCashBasisAddUpToTheAccrual)
{
    expectCashAmountsAddUpToTheAccrual(7, FStep, FStepC);
}

TEST_F(FromStepsTest, CashAmountIsTheAccrualOfThePeriodPlacedOnTheCashBasis)
{
    struct Case {
        const char* label;
        int code;
        TimePeriod time;
        double amount;
    };
    // Annual in advance puts 2003's whole 2400 in January, and in arrears puts it in December. The
    // quarterly case pays from the first date on: three months at 1200, so 300. In arrears, the
    // month before the finish pays the six months of 2004 at 3600, so 1800.
    const Case cases[] = {
        {"annually in advance: January pays the year", 1, monthsFrom(Date(2003, 1, 1), 1), 2400},
        {"annually in advance: February pays nothing", 1, monthsFrom(Date(2003, 2, 1), 1), 0},
        {"in arrears: December pays the year", -1, monthsFrom(Date(2003, 12, 1), 1), 2400},
        {"quarterly: the first date's quarter pays from that date", 4, monthsFrom(Date(2001, 12, 1), 3), 300},
        {"in arrears: the month before the finish pays up to it", -1, monthsFrom(Date(2004, 6, 1), 1), 1800},
        {"in advance: after the finish nothing is paid", 1, monthsFrom(Date(2005, 1, 1), 12), 0},
        {"in arrears: after the finish nothing is paid", -1, monthsFrom(Date(2005, 1, 1), 12), 0},
    };
    for (const Case& c : cases) {
        AnnSeq cashBasis;
        usePreset(cashBasis, c.code);
        EXPECT_NEAR(FStepC(c.time, finish, fromDates, rates, thirty360, cashBasis), c.amount, 1e-9) << c.label;
        // FStepC leaves the cash basis as the custom list.
        EXPECT_EQ(cashBasis.code(), AnnSeq::customCode) << c.label << ": the cash basis becomes the user's list";
    }
}

TEST_F(FromStepsTest, CashAmountNotesAPeriodAfterTheFinishAndGoesOn)
{
    AnnSeq cashBasis;
    usePreset(cashBasis, -1);
    TraceWindow::clear();
    // Past the finish FStepC only notes that a payment may still fall due, places the period, and
    // here gets the zero period at 1 January 1900. FStep returns 0 for it, and FStepC still writes
    // its result line.
    EXPECT_EQ(FStepC(monthsFrom(Date(2005, 1, 1), 12), finish, fromDates, rates, thirty360, cashBasis), 0.0);
    EXPECT_EQ(traceText(),
              "FStepC:  : Timeperiod 1-January-2005 to 1-January-2006\r\n"
              "FStepC:   Timeperiod falls outside Finish date, but may produce payment due to timing of cash "
              "payment.\r\n"
              "FStep:  : Timeperiod 1-January-1900 to 1-January-1900\r\n"
              "FStep:  : Zero timeperiod leading to zero result.\r\n"
              "FStepC:  : AmtCalcdC=0\r\n");
}

TEST_F(FromStepsTest, CashAmountWithNoDatesIsZeroWithNoResultLine)
{
    AnnSeq cashBasis;
    usePreset(cashBasis, 4);
    // With no dates FStepC stops after its period line, without the result line that FStep writes.
    EXPECT_EQ(FStepC(monthsFrom(Date(2002, 1, 1), 12), finish, datesOf({}), rates, thirty360, cashBasis), 0.0);
    EXPECT_EQ(traceText(), "FStepC:  : Timeperiod 1-January-2002 to 1-January-2003\r\n");
}

}  // namespace
