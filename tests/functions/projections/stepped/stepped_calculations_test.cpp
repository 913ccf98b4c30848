#include "functions/projections/stepped/stepped_calculations.h"

#include "addin/argument_variables.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/errors.h"
#include "functions/projections/stepped/from_steps.h"
#include "functions/projections/stepped/to_steps.h"
#include "tests/functions/projections/stepped/step_schedule_cases.h"
#include "tests/functions/routine_fixture.h"

namespace {

using namespace stepped_testing;

// A time base of the starts of 2002, 2003 and 2004: its periods are the years 2002, 2003 and
// 2004 (the last one as long as the gap before it). Rates of 1200 and 2400 from 2002 and mid-2003
// until 2005, paid annually in arrears.
class SteppedCalculationsTest : public RoutineTest {
protected:
    void fillVariables()
    {
        args::Timebase() = datesOf({Date(2002, 1, 1), Date(2003, 1, 1), Date(2004, 1, 1)});
        args::Finish() = Date(2005, 1, 1);
        args::Start() = Date(2002, 1, 1);
        args::FromDates() = datesOf({Date(2002, 1, 1), Date(2003, 7, 1)});
        args::ToDates() = datesOf({Date(2003, 7, 1), Date(2005, 1, 1)});
        args::AnnualRates() = ratesOf({1200, 2400});
        args::DayCount() = 0;
        usePreset(args::Periods(), 1);
        usePreset(args::CashBasis(), -1);
    }
};

TEST_F(SteppedCalculationsTest, RunsWriteTheBaseAndCashAmountsOfEachPeriod)
{
    fillVariables();
    const double accrued[] = {1200, 600 + 1200, 2400};
    const double paid[] = {1200, 600 + 1200, 2400};

    FromStepCalculation fromStep;
    fromStep.FromStep();
    ASSERT_EQ(args::AmtsCalcd().length(), 3);
    ASSERT_EQ(args::AmtsCalcdC().length(), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(args::AmtsCalcd().get(i), accrued[i - 1], 1e-9) << "FromStep, period " << i;
        EXPECT_NEAR(args::AmtsCalcdC().get(i), paid[i - 1], 1e-9) << "FromStep, period " << i;
    }

    ToStepCalculation toStep;
    toStep.ToStep();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(args::AmtsCalcd().get(i), accrued[i - 1], 1e-9) << "ToStep, period " << i;
        EXPECT_NEAR(args::AmtsCalcdC().get(i), paid[i - 1], 1e-9) << "ToStep, period " << i;
    }
}

// The forecast steps' object: a forecast of 100, 200 and 300 for a year each from 2002, read at
// the from-dates 2002 (100) and mid-2003 (200).
TEST_F(SteppedCalculationsTest, TheForecastStepsRunWritesBothAmounts)
{
    fillVariables();
    args::FcstVals() = ratesOf({100, 200, 300});
    args::StartFcst() = Date(2002, 1, 1);
    args::FcstBase() = 12;
    FromStepFcstCalculation calculation;
    calculation.FromStepFcst();
    const double amounts[] = {100, 50 + 100, 200};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(args::AmtsCalcd().get(i), amounts[i - 1], 1e-9) << "period " << i;
        EXPECT_NEAR(args::AmtsCalcdC().get(i), amounts[i - 1], 1e-9) << "period " << i;
    }
    calculation.reset();
    EXPECT_EQ(args::FcstVals().length(), 0);
    EXPECT_TRUE(args::StartFcst().isNull());
    EXPECT_EQ(args::FcstBase(), 12);
    EXPECT_EQ(args::AmtsCalcdC().length(), 0);
}

// The reset does its work once: a second reset leaves what was stored since, until a run.
TEST_F(SteppedCalculationsTest, AResetPutsTheVariablesToTheirDefaultsOnceUntilARun)
{
    fillVariables();
    FromStepCalculation calculation;
    calculation.reset();
    EXPECT_EQ(args::Timebase().length(), 0);
    EXPECT_EQ(args::FromDates().length(), 0);
    EXPECT_EQ(args::AnnualRates().length(), 0);
    EXPECT_TRUE(args::Finish().isNull());
    EXPECT_EQ(args::DayCount(), 5);
    EXPECT_EQ(args::CashBasis().code(), AnnSeq::newCode);
    EXPECT_EQ(args::CashBasis().entries(), 4) << "calendar quarters";

    args::DayCount() = 3;
    calculation.reset();
    EXPECT_EQ(args::DayCount(), 3) << "the second reset does nothing";

    calculation.FromStep();
    calculation.reset();
    EXPECT_EQ(args::DayCount(), 5) << "a run makes the next reset work again";
}

TEST_F(SteppedCalculationsTest, TheToStepResetAlsoResetsTheVariablesItDoesNotUse)
{
    fillVariables();
    args::FcstBase() = 3;
    args::ReviewMonths() = 6;
    args::ToStepOpt() = 2;
    args::GrowthRates() = ratesOf({0.1});
    args::StartFcst() = Date(2002, 1, 1);
    ToStepCalculation calculation;
    calculation.reset();
    EXPECT_TRUE(args::Start().isNull());
    EXPECT_TRUE(args::Finish().isNull());
    EXPECT_TRUE(args::StartFcst().isNull());
    EXPECT_EQ(args::ToDates().length(), 0);
    EXPECT_EQ(args::GrowthRates().length(), 0);
    EXPECT_EQ(args::FcstBase(), 12);
    EXPECT_EQ(args::ReviewMonths(), 0);
    EXPECT_EQ(args::ToStepOpt(), 0);
    EXPECT_EQ(args::DayCount(), 5);
}

// A routine's failure ends the run; the positions already written stay. The first year ends
// before the start, so it reads no rate; the second reads a missing one.
TEST_F(SteppedCalculationsTest, AFailureLeavesTheAmountsAlreadyWritten)
{
    fillVariables();
    args::Start() = Date(2003, 7, 1);
    args::ToDates() = datesOf({Date(2004, 1, 1), Date(2004, 7, 1), Date(2005, 1, 1)});
    args::AmtsCalcd() = ratesOf({7, 7, 7});
    args::AmtsCalcdC() = ratesOf({7, 7, 7});
    ToStepCalculation calculation;
    EXPECT_THROW(calculation.ToStep(), outofrange);
    EXPECT_EQ(args::AmtsCalcd().get(1), 0.0);
    EXPECT_EQ(args::AmtsCalcdC().get(1), 0.0);
    EXPECT_EQ(args::AmtsCalcd().get(2), 7.0) << "not written";
}

}  // namespace
