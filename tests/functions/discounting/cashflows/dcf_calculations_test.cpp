/*
 * Checks the calculation objects that read their inputs from the argument variables, run the rate
 * of return and present value, and write results back to other variables. Each test sets the
 * args:: inputs, calls the run method, then reads results such as NPVCalcd and IRRCalcd. Results
 * are written one after another, so a failing rate leaves the present value as it was.
 */
#include "functions/discounting/cashflows/dcf_calculations.h"

#include <cmath>

#include "addin/argument_variables.h"
#include "foundation/errors.h"
#include "tests/functions/discounting/cash_flow_fixture.h"

namespace {

using DcfCalculationsTest = RoutineTest;

TEST_F(DcfCalculationsTest, AnnualFlowsPaidSeveralTimesAYear)
{
    DCFDispersedAnnualCalculation calculation;
    args::NPVDate() = Date(2001, 1, 1);
    args::StartAnnDate() = Date(2001, 1, 1);
    args::DiscountRateAPR() = 0.1;
    args::PmtsPerYear() = 1;
    args::AnnualCashFlows() = flowsOf({-110, 121});
    calculation.DCFDispersedAnnual();
    // 121 / 1.1 = 110 offsets -110, so the NPV at 10% is 0 and the rate is 10%; one payment a year
    // gives the factor 1.1.
    EXPECT_NEAR(args::NPVCalcd(), 0.0, 1e-12);
    EXPECT_NEAR(args::IRRCalcd(), 0.1, 1e-12);
    EXPECT_NEAR(args::AdjustmentFactorCalcd(), 1.1, 1e-12);

    calculation.reset();
    // reset after a run clears the results and the flows; a second reset straight after leaves the
    // rate as set.
    EXPECT_EQ(args::IRRCalcd(), 0.0);
    EXPECT_EQ(args::AnnualCashFlows().length(), 0);
    args::DiscountRateAPR() = 0.5;
    calculation.reset();
    EXPECT_EQ(args::DiscountRateAPR(), 0.5) << "a second reset without a run does nothing";
}

TEST_F(DcfCalculationsTest, EvenlySpacedFlowsResetToAYearApart)
{
    DCFEvenCalculation calculation;
    calculation.reset();
    EXPECT_EQ(args::EvenTimeInterval(), 12);
    args::EvenCashFlows() = flowsOf({-100, 110});
    args::EvenTimeInterval() = 0;
    args::DiscountRateAPR() = 0.1;
    calculation.DCFEven();
    // reset set the interval to 12, but the zero interval set afterwards is written back as 1, so
    // the rate is monthly 10% compounded: 1.1^12 - 1.
    EXPECT_EQ(args::EvenTimeInterval(), 1) << "IRRE took the zero interval as one month";
    EXPECT_NEAR(args::IRRCalcd(), std::pow(1.1, 12) - 1, 1e-12);
}

TEST_F(DcfCalculationsTest, DatedFlowsKeepWhatWasWrittenBeforeAFailure)
{
    DCFSpecificCalculation calculation;
    calculation.reset();
    EXPECT_EQ(args::DayCount(), 5);
    args::Dates() = datesOf({Date(2001, 1, 1), Date(2002, 1, 1)});
    args::Cashflows() = flowsOf({-100, 110});
    args::NPVDate() = Date(2001, 1, 1);
    args::DiscountRateAPR() = -0.5;
    calculation.DCFSpecific();
    EXPECT_NEAR(args::IRRCalcd(), 0.1, 1e-12);
    // At -50% the second flow is divided by 0.5: -100 + 110 / 0.5 = 120.
    EXPECT_NEAR(args::NPVCalcd(), -100 + 220, 1e-12);

    args::Cashflows() = flowsOf({100, 100});
    args::NPVCalcd() = 7;
    EXPECT_THROW(calculation.DCFSpecific(), errlibnotbracketed);
    EXPECT_EQ(args::NPVCalcd(), 7) << "the present value comes after the rate that failed";
}

}  // namespace
