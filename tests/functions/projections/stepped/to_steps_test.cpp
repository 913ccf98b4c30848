/*
 * Checks TStep, where each step runs from Start up to its own to-date at its annual rate, and its
 * cash form TStepC, which places a period on a cash-basis sequence before accruing. The fixture
 * gives both routines the same start, dates and rates, and passes a default AnnSeq as the periods
 * argument. The cases check amounts under 30/360, the trace lines written for empty or
 * out-of-range input, the failure when rates run short, the check of the DayCount argument
 * variable, and the shared property checks from step_schedule_cases.
 */
#include "functions/projections/stepped/to_steps.h"

#include "foundation/calendar/annual_sequence.h"
#include "foundation/errors.h"
#include "functions/projections/constant_rate/constant_rate.h"
#include "tests/functions/projections/stepped/step_schedule_cases.h"
#include "tests/functions/routine_fixture.h"
#include "tests/functions/day_count_codes.h"

namespace {

using namespace stepped_testing;


// From the start of 2002, rates of 1200, 2400 and 3600 a year up to the starts of 2003 and 2004
// and mid-2004; by 30/360 each month of a step accrues a twelfth of its rate.
class ToStepsTest : public RoutineTest {
protected:
    Date start{2002, 1, 1};
    DateRange toDates = datesOf({Date(2003, 1, 1), Date(2004, 1, 1), Date(2004, 7, 1)});
    NumberRange rates = ratesOf({1200, 2400, 3600});
    AnnSeq periods;
};

TEST_F(ToStepsTest, EachStepAccruesItsRateOverThePartOfThePeriodInItsWindow)
{
    struct Case {
        const char* label;
        TimePeriod time;
        Date start;
        DateRange dates;
        NumberRange rates;
        double amount;
    };
    const DateRange firstBeforeStart = datesOf({Date(2003, 1, 1), Date(2004, 1, 1)});
    const Case cases[] = {
        {"within the first step", monthsFrom(Date(2002, 1, 1), 12), start, toDates, rates, 1200},
        {"split at the first date", monthsFrom(Date(2002, 7, 1), 12), start, toDates, rates, 600 + 1200},
        {"across the last date", monthsFrom(Date(2004, 1, 1), 12), start, toDates, rates, 1800},
        {"all three steps", monthsFrom(Date(2001, 1, 1), 48), start, toDates, rates, 1200 + 2400 + 1800},
        {"after the last date", monthsFrom(Date(2005, 1, 1), 12), start, toDates, rates, 0},
        {"ending on the start", monthsFrom(Date(2001, 1, 1), 12), start, toDates, rates, 0},
        {"a first date before the start: its step is reversed, the next starts at the start",
         monthsFrom(Date(2003, 1, 1), 12), Date(2003, 7, 1), firstBeforeStart, ratesOf({1200, 2400}), 1200},
        {"extra rates are ignored", monthsFrom(Date(2002, 1, 1), 36), start, toDates, ratesOf({1200, 2400, 3600, 9999}),
         1200 + 2400 + 1800},
        {"no dates", monthsFrom(Date(2002, 1, 1), 12), start, datesOf({}), rates, 0},
        {"zero period", monthsFrom(Date(2002, 1, 1), 0), start, toDates, rates, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(TStep(c.time, c.start, c.dates, c.rates, thirty360, periods), c.amount, 1e-9) << c.label;
    }
}

TEST_F(ToStepsTest, APeriodBeforeTheStartGivesZeroWithItsNote)
{
    // The year 2000 ends before the 2002 start, so the result is exactly zero and the trace gives
    // the reason.
    EXPECT_EQ(TStep(monthsFrom(Date(2000, 1, 1), 12), start, toDates, rates, thirty360, periods), 0.0);
    EXPECT_EQ(traceText(),
              "TStep:  : Timeperiod 1-January-2000 to 1-January-2001\r\n"
              "TStep:  : Timeperiod (1-January-2000 to 1-January-2001) falls outside Start "
              "(1-January-2002) date, leading to zero result.\r\n");
}

TEST_F(ToStepsTest, NoDatesGiveZeroAfterTheResultLine)
{
    TStep(monthsFrom(Date(2002, 1, 1), 12), start, datesOf({}), rates, thirty360, periods);
    // Unlike the period before the start, the empty date list still reaches the result line, and
    // that line reports 0.
    EXPECT_EQ(traceText(),
              "TStep:  : Timeperiod 1-January-2002 to 1-January-2003\r\n"
              "TStep:  : AmtCalcd=0\r\n");
}

TEST_F(ToStepsTest, FewerRatesThanDatesFailAtTheFirstStepWithoutARate)
{
    const NumberRange oneRate = ratesOf({1200});
    // A 2002 to 2005 period needs the second step, but only one rate is given. The failure text
    // reports index 2 against a length of 1.
    const std::string failure = failureText<outofrange>(
        [&] { TStep(monthsFrom(Date(2002, 1, 1), 36), start, toDates, oneRate, thirty360, periods); });
    EXPECT_NE(failure.find("(2>1)."), std::string::npos) << failure;
    // The first step was already accrued through Con at 1200 before the missing rate stopped the
    // call, so steps are accrued one at a time in date order.
    EXPECT_TRUE(traced("Con:  : AmtCalcd=1200")) << traceText();
}

TEST_F(ToStepsTest, ChecksTheArgumentVariablesOfBaseAndDayCount)
{
    // The global argument variable is set out of range while the call itself passes thirty360, so
    // the error comes from the variable, and it names TStepC.
    args::DayCount() = 100;
    EXPECT_EQ(failureText([&] { TStepC(monthsFrom(Date(2002, 1, 1), 12), start, toDates, rates, thirty360, periods); }),
              "Error LIB16: Value greater than maximum allowed value TStepC: Variable DayCount. ");
}

TEST_F(ToStepsTest, EqualsConSummedOverThePiecesOfThePeriodBetweenStepDates)
{
    expectConSummedOverPieces(23, TStep, toStepWindow);
}

TEST_F(ToStepsTest, EachStepAccruesItsRateForEveryDayOfThePeriodInItsWindow)
{
    expectRatesTimesDaysOver365(31, TStep, toStepWindow);
}

TEST_F(ToStepsTest, CashAmountsOverYearsOfTheCashBasisAddUpToTheAccrual)
{
    expectCashAmountsAddUpToTheAccrual(11, TStep, TStepC);
}

TEST_F(ToStepsTest, CashAmountIsTheAccrualOfThePeriodPlacedOnTheCashBasis)
{
    struct Case {
        const char* label;
        int code;
        TimePeriod time;
        double amount;
    };
    const Case cases[] = {
        {"annually in advance: January pays the year", 1, monthsFrom(Date(2003, 1, 1), 1), 2400},
        {"in arrears: December pays the year", -1, monthsFrom(Date(2003, 12, 1), 1), 2400},
        {"in arrears: the month before the last date pays up to it", -1, monthsFrom(Date(2004, 6, 1), 1), 1800},
        {"in advance: before the start nothing is paid", 1, monthsFrom(Date(2000, 1, 1), 12), 0},
        {"in arrears: before the start nothing is paid", -1, monthsFrom(Date(2000, 1, 1), 12), 0},
    };
    for (const Case& c : cases) {
        AnnSeq cashBasis;
        usePreset(cashBasis, c.code);
        EXPECT_NEAR(TStepC(c.time, start, toDates, rates, thirty360, cashBasis), c.amount, 1e-9) << c.label;
        // Whatever preset went in, the sequence reports the custom code after the call.
        EXPECT_EQ(cashBasis.code(), AnnSeq::customCode) << c.label;
    }
}

TEST_F(ToStepsTest, CashAmountNotesAPeriodBeforeTheStartAndGoesOn)
{
    AnnSeq cashBasis;
    usePreset(cashBasis, 1);
    // The trace is cleared after usePreset so that the comparison sees only the lines of the
    // TStepC call.
    TraceWindow::clear();
    EXPECT_EQ(TStepC(monthsFrom(Date(2000, 1, 1), 12), start, toDates, rates, thirty360, cashBasis), 0.0);
    // TStepC notes the early period but does not stop. It hands TStep a null 1900 period, TStep
    // answers 0 with its zero-period line, and then TStepC's own result line follows.
    EXPECT_EQ(traceText(),
              "TStepC:  : Timeperiod 1-January-2000 to 1-January-2001\r\n"
              "TStepC:   Timeperiod falls outside Start date, but may produce payment due to timing of cash "
              "payment.\r\n"
              "TStep:  : Timeperiod 1-January-1900 to 1-January-1900\r\n"
              "TStep:  : Zero timeperiod leading to zero result.\r\n"
              "TStepC:  : AmtCalcdC=0\r\n");
}

// With no dates the stream ends on the null date, so the period is placed to nothing and the
// base routine answers 0 with its own lines.
TEST_F(ToStepsTest, CashAmountWithNoDatesIsTheBaseRoutinesZero)
{
    AnnSeq cashBasis;
    usePreset(cashBasis, 4);
    EXPECT_EQ(TStepC(monthsFrom(Date(2002, 1, 1), 12), start, datesOf({}), rates, thirty360, cashBasis), 0.0);
    // Only the final line is checked, so the base routine's lines before it are not pinned.
    EXPECT_TRUE(tracedLast("TStepC:  : AmtCalcdC=0")) << traceText();
}

}  // namespace
