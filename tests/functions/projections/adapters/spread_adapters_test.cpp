/*
 * Checks that SCurveB and TimeSpreadB give the same results as SCurve and UniSpread on decimal
 * months. SCurveB is also checked against a closed form of the S-curve share. Each adapter must
 * write its own trace lines, including the notes for an empty period or one outside the window. A
 * negative BaseYrs must fail both adapters before any trace.
 */
#include "functions/projections/adapters/spread_adapters.h"

#include <cmath>
#include <numbers>

#include "addin/argument_variables.h"
#include "foundation/util.h"
#include "functions/projections/spreads/s_curve_spread.h"
#include "functions/projections/spreads/uniform_spread.h"
#include "tests/functions/projections/rent_fixture.h"
#include "tests/functions/day_count_codes.h"

namespace {


// 1200 spread over 2000 and 2001.
class SpreadAdaptersTest : public RoutineTest {
protected:
    // A reset AnnSeq for the direct routines, which take a sequence.
    static AnnSeq emptySequence()
    {
        AnnSeq sequence;
        sequence.reset();
        return sequence;
    }
    const Date start{2000, 1, 1};
    const Date middle{2001, 1, 1};
    const Date finish{2002, 1, 1};
    const TimePeriod firstYear = periodOf(start, middle);
    // Starts before the window, so only its part from 1 January 2000 counts.
    const TimePeriod broken = periodOf(Date(1999, 11, 20), Date(2000, 8, 10));
};

// The share spent by u of the window is (w x - cos(pi x) + 1) / (w + 2), x = u^p.
double sCurveShare(const double& u, const double& power, const double& weight)
{
    // At u = 1, x = 1 and cos(pi) = -1, so the share is (w + 2) / (w + 2) = 1, whatever the power.
    const double x = std::pow(u, power);
    return (weight * x - std::cos(std::numbers::pi * x) + 1) / (weight + 2);
}

TEST_F(SpreadAdaptersTest, SCurveBTakesThePowerBeforeTheTotal)
{
    // firstYear is half the two-year window, so u = 0.5. SCurveB takes the power before the total,
    // and SCurve takes the total before the power.
    EXPECT_NEAR(SCurveB(firstYear, start, finish, 2, 1200, 0), 1200 * sCurveShare(0.5, 2, 0), 1e-9);
    EXPECT_NEAR(SCurveB(firstYear, start, finish, 1, 1200, 3), 1200 * sCurveShare(0.5, 1, 3), 1e-9);
    // The whole window spends the whole 1200 at any power and weight.
    EXPECT_NEAR(SCurveB(periodOf(start, finish), start, finish, 1.5, 1200, 1), 1200, 1e-9);
    AnnSeq sequence = emptySequence();
    const double direct = SCurve(broken, start, finish, 1200, 1.7, 0.4, decimalMonths, sequence);
    TraceWindow::clear();
    // Cleared just before the call so the last trace line is SCurveB's, not SCurve's.
    EXPECT_EQ(SCurveB(broken, start, finish, 1.7, 1200, 0.4), direct);
    EXPECT_TRUE(tracedLast("SCurveB:  : PmtCalcd=" + doubleToText(direct))) << traceText();
}

TEST_F(SpreadAdaptersTest, TimeSpreadBSpreadsEvenlyInsideTheWindow)
{
    // Three months of the twenty-four: 1200 x 3 / 24 = 150.
    EXPECT_EQ(TimeSpreadB(periodOf(start, Date(2000, 4, 1)), start, finish, 1200), 150);
    AnnSeq sequence = emptySequence();
    const double direct = UniSpread(broken, start, finish, 1200, decimalMonths, sequence);
    TraceWindow::clear();
    EXPECT_EQ(TimeSpreadB(broken, start, finish, 1200), direct);
    EXPECT_TRUE(tracedLast("TimeSpreadB:  : AmtCalcd=" + doubleToText(direct))) << traceText();
}

TEST_F(SpreadAdaptersTest, TimeSpreadBNotesAPeriodThatHoldsNothing)
{
    // A period of no length.
    const TimePeriod none = periodOf(middle, middle);
    EXPECT_EQ(TimeSpreadB(none, start, finish, 1200), 0);
    EXPECT_EQ(traceText(), "TimeSpreadB:  : Timeperiod " + none.toText() +
                               "\r\n"
                               "TimeSpreadB:  : Zero timeperiod leading to zero result.\r\n");
    TraceWindow::clear();
    // Starts a day after Finish, so nothing of it lies in the window.
    const TimePeriod later = periodOf(Date(2002, 1, 2), Date(2003, 1, 1));
    EXPECT_EQ(TimeSpreadB(later, start, finish, 1200), 0);
    EXPECT_EQ(traceText(), "TimeSpreadB:  : Timeperiod " + later.toText() + "\r\nTimeSpreadB:  : Timeperiod (" +
                               later.toText() + ") falls outside Start (" + start.toText() + ") and Finish (" +
                               finish.toText() + ") dates, leading to zero result.\r\n");
}

TEST_F(SpreadAdaptersTest, ANegativeBaseYrsFailsBoth)
{
    // Both calls fail on the variable before writing any trace line.
    args::BaseYrs() = -1;
    EXPECT_EQ(failureText([&] { SCurveB(firstYear, start, finish, 1, 1200, 0); }),
              "Error LIB17: Value less than minimum allowed value SCurveB: Variable BaseYrs. ");
    EXPECT_EQ(failureText([&] { TimeSpreadB(firstYear, start, finish, 1200); }),
              "Error LIB17: Value less than minimum allowed value TimeSpreadB: Variable BaseYrs. ");
    EXPECT_EQ(traceText(), "");
}

}  // namespace
