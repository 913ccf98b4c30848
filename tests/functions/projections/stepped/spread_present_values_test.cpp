/*
 * Checks PVUniSpread, the present value of a total spread evenly between two dates, paid on a cash
 * basis and discounted from each payment date. The fixture's presentValue fixes the total at 1200
 * and presets the cash basis by its code. The tests pin sums for yearly and quarterly payment, the
 * extent of the walk, and the checks it raises.
 */
#include "functions/projections/stepped/spread_present_values.h"

#include <cmath>

#include "addin/argument_variables.h"
#include "foundation/calendar/annual_sequence.h"
#include "tests/functions/projections/spread_fixture.h"

namespace {

class SpreadPresentValuesTest : public SpreadTest {
protected:
    double presentValue(const Date& npvDate, const double& rate, const Date& start, const Date& finish,
                        const int& cashCode)
    {
        AnnSeq cashBasis, discountPeriods;
        usePreset(cashBasis, cashCode);
        return PVUniSpread(npvDate, rate, start, finish, total, 5, cashBasis, 5, discountPeriods);
    }
    const double total = 1200;
};

// 1200 over the three years from 2000 is 400 a year: paid annually in advance on 1 January,
// or in arrears on 31 December, or quarterly in advance, 100 a quarter.
TEST_F(SpreadPresentValuesTest, EachCashPaymentDiscountedFromItsDate)
{
    struct Case {
        const char* label;
        int cashCode;
        Date npvDate;
        double expected;
    };
    const Date y2000(2000, 1, 1);
    // Twelve quarters of 100, the q-th discounted by 1.1 to the power q/4.
    double quarterly = 0.0;
    for (int q = 0; q < 12; ++q)
        quarterly += 100 / std::pow(1.1, q / 4.0);
    // 31 December lies 11 months and 30/31 of a month after 1 January, about 0.997 years, so each
    // arrears payment is discounted that far past its year's start.
    const double decemberYears = (11 + 30.0 / 31) / 12;
    const Case cases[] = {
        {"annually in advance", 1, y2000, 400 + 400 / 1.1 + 400 / 1.21},
        {"annually in advance, valued a year on", 1, Date(2001, 1, 1), 400 * 1.1 + 400 + 400 / 1.1},
        {"annually in arrears", -1, y2000,
         400 / std::pow(1.1, decemberYears) + 400 / std::pow(1.1, 1 + decemberYears) +
             400 / std::pow(1.1, 2 + decemberYears)},
        {"quarterly in advance", 4, y2000, quarterly},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(presentValue(c.npvDate, 0.1, y2000, Date(2003, 1, 1), c.cashCode), c.expected, 1e-9) << c.label;
    // The last case run is the quarterly one, so the trace ends with its NPV.
    EXPECT_TRUE(tracedLast("PVUniSpread:  : NPV=" + doubleToText(quarterly))) << traceText();
}

// The walk goes on to the second quarter date after Finish; those periods pay nothing.
TEST_F(SpreadPresentValuesTest, WalksToTheSecondSequenceDateAfterFinish)
{
    // The quarter dates after 15 May are 1 July and 1 October. The walk stops at the second,
    // tracing a last period from 1 October to itself and none into 2001.
    presentValue(Date(2000, 1, 1), 0.1, Date(2000, 1, 1), Date(2000, 5, 15), 4);
    EXPECT_TRUE(traced("UniSpreadC:  : Timeperiod 1-October-2000 to 1-October-2000")) << traceText();
    EXPECT_FALSE(traced("UniSpreadC:  : Timeperiod 1-October-2000 to 1-January-2001")) << traceText();
    // At a rate of 0 the value is the undiscounted total, so the periods past Finish add nothing.
    EXPECT_NEAR(presentValue(Date(2000, 1, 1), 0, Date(2000, 1, 1), Date(2000, 5, 15), 4), total, 1e-9);
}

TEST_F(SpreadPresentValuesTest, ChecksAndTheLimitOfTheWalk)
{
    // The check reads the variable DiscountRateAPR, not the 0.1 passed to the routine.
    args::DiscountRateAPR() = -1;
    EXPECT_EQ(failureText([&] { presentValue(Date(2000, 1, 1), 0.1, Date(2000, 1, 1), Date(2003, 1, 1), 1); }),
              "Error LIB17: Value less than minimum allowed value PVUniSpread: Variable DiscountRateAPR. ");
    args::DiscountRateAPR() = 0;
    args::DayCount() = 100;
    EXPECT_EQ(failureText([&] { presentValue(Date(2000, 1, 1), 0.1, Date(2000, 1, 1), Date(2003, 1, 1), 1); }),
              "Error LIB16: Value greater than maximum allowed value PVUniSpread: Variable DayCount. ");
    args::DayCount() = 5;
    TraceWindow::switchOff();
    // 167 years of monthly payments is over two thousand periods, which the walk refuses. Tracing
    // is off for this long run.
    EXPECT_EQ(failureText([&] { presentValue(Date(2000, 1, 1), 0.1, Date(2000, 1, 1), Date(2167, 1, 1), 12); }),
              "Error LIB37: Over-Iterated.  The function iterated to its maximum and stuill has not found the answer. "
              "PVUniSpread: ");
}

}  // namespace
