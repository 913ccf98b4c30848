// The S-curve spreads, checked against the closed-form curve written out here.
#include "functions/projections/spreads/s_curve_spread.h"

#include <cmath>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/util.h"
#include "functions/projections/spreads/spread_calculations.h"
#include "functions/projections/spreads/uniform_spread.h"
#include "tests/functions/projections/spread_fixture.h"

namespace {

// The cosine of pi is -1, so this gives pi without relying on a library constant.
const double pi = std::acos(-1.0);

// The spent share of the window at a share u of its months elapsed, written from the curve's
// definition.
double spentShare(const double& u, const double& power, const double& weight)
{
    const double x = std::pow(u, power);
    // At u = 0 this is 0 and at u = 1 it is 1 for any weight other than -2. For a power of 1 and a
    // weight of 0, a quarter elapsed gives (1 - cos(pi/4))/2 = 0.1464.
    return (weight * x - std::cos(pi * x) + 1) / (weight + 2);
}

class SCurveSpreadTest : public SpreadTest {
protected:
    // Spreads over the fixture's window, a year from 1 January 2002 with a total of 1000, with day
    // count 5 unless one is given.
    double sCurve(const TimePeriod& time, const double& power, const double& weight, const int& dayCount = 5)
    {
        return SCurve(time, start, finish, total, power, weight, dayCount, periods);
    }
    const Date start{2002, 1, 1};
    const Date finish{2003, 1, 1};
    const double total = 1000;
    AnnSeq periods;
};

// A power of 1 and a weight of 0 over a year of 12 months: the quarters carry (1 - cos(pi/4))/2,
// (cos(pi/4) - cos(pi/2))/2 and their mirror images, 0.1464, 0.3536, 0.3536 and 0.1464.
TEST_F(SCurveSpreadTest, QuarterSharesOfAYear)
{
    // Rounded to seven digits, so each quarter is checked only to 1e-4, while their sum must be
    // exactly the total.
    const double shares[] = {0.1464466, 0.3535534, 0.3535534, 0.1464466};
    // Over whole calendar months both day counts give the same quarter shares.
    for (const int dayCount : {0, 5}) {
        double sum = 0.0;
        for (int q = 0; q < 4; ++q) {
            const double amount = sCurve(monthsFrom(start.plusMonths(3 * q), 3), 1, 0, dayCount);
            EXPECT_NEAR(amount, shares[q] * total, 1e-4) << "quarter " << q + 1 << ", day count " << dayCount;
            sum += amount;
        }
        EXPECT_NEAR(sum, total, 1e-9) << "day count " << dayCount;
    }
}

// Months of the window measured by the decimal-month day count: a period's share is the rise of
// the closed-form curve between the months elapsed at its ends.
TEST_F(SCurveSpreadTest, ShareIsTheRiseOfTheCurve)
{
    // A window that starts and ends within months, so the periods cut it at part-months.
    const Date from(2001, 3, 17), to(2004, 10, 9);
    const double windowMonths = to.decimalMonths() - from.decimalMonths();
    for (const double power : {0.5, 1.0, 2.5})
        for (const double weight : {0.0, 1.5, 40.0})
            for (const TimePeriod& period : periodsFrom(Date(2001, 1, 1), Date(2005, 1, 1), 5)) {
                const Date s = period.start() > from ? period.start() : from;
                const Date e = period.finish() < to ? period.finish() : to;
                // A period outside the window is clipped to an empty span with e before s and
                // expects 0; otherwise the share is the curve's rise between the clipped ends.
                const double expected =
                    e < s ? 0.0
                          : total * (spentShare((e.decimalMonths() - from.decimalMonths()) / windowMonths, power, weight) -
                                     spentShare((s.decimalMonths() - from.decimalMonths()) / windowMonths, power, weight));
                EXPECT_NEAR(SCurve(period, from, to, total, power, weight, 5, periods), expected, 1e-9)
                    << "power " << power << ", weight " << weight << ", " << period.toText();
            }
}

TEST_F(SCurveSpreadTest, SpreadOverATimeBaseSumsToTheTotal)
{
    const Date from(2001, 3, 17), to(2004, 10, 9);
    const auto timebase = periodsFrom(Date(2000, 1, 1), Date(2006, 1, 1), 3);
    // The powers and weights include the short-cut shapes, a power of 0 and a weight above 1000,
    // so they too must pay the whole total over a covering time base, in either cash basis.
    for (const double power : {0.0, 0.7, 1.0, 3.0})
        for (const double weight : {0.0, 2.0, 1001.0}) {
            EXPECT_NEAR(sumOver(timebase, [&](const TimePeriod& p) { return SCurve(p, from, to, total, power, weight, 3, periods); }),
                        total, 1e-9)
                << "power " << power << ", weight " << weight;
            for (const int cashCode : {1, -4})
                EXPECT_NEAR(sumOver(timebase,
                                    [&](const TimePeriod& p) {
                                        AnnSeq cashBasis;
                                        usePreset(cashBasis, cashCode);
                                        return SCurveC(p, from, to, total, power, weight, 3, cashBasis);
                                    }),
                            total, 1e-9)
                    << "power " << power << ", weight " << weight << ", cash basis " << cashCode;
        }
}

TEST_F(SCurveSpreadTest, ShapesThatShortCut)
{
    const TimePeriod firstQuarter = monthsFrom(start, 3), secondQuarter = monthsFrom(start.plusMonths(3), 3);
    AnnSeq uniformPeriods;
    // A weight above 1000 gives exactly the uniform spread's amount for the same period.
    EXPECT_NEAR(sCurve(secondQuarter, 2, 1001), UniSpread(secondQuarter, start, finish, total, 5, uniformPeriods),
                1e-12)
        << "a weight above 1000 is the uniform spread";
    // With a power of 0, x is 1 at every elapsed share, so the whole total falls in the period
    // holding Start and nothing after it.
    EXPECT_EQ(sCurve(firstQuarter, 0, 0), total) << "a power of 0 pays the total on Start";
    EXPECT_EQ(sCurve(secondQuarter, 0, 0), 0.0);
    // A weight of -2 makes the curve's divisor 0, and the routine returns 0.
    EXPECT_EQ(sCurve(secondQuarter, 1, -2), 0.0) << "a weight of -2 has no curve to scale";
    // Clearing the trace first makes tracedLast see this call's line.
    TraceWindow::clear();
    EXPECT_EQ(SCurve(secondQuarter, start, finish, 0, 1, 0, 5, periods), 0.0);
    EXPECT_TRUE(tracedLast("SCurve:  : AmtCalcd=0")) << "a total of 0 still has its result line\n" << traceText();
}

TEST_F(SCurveSpreadTest, OutsideTheWindowNothingInEitherForm)
{
    // The year 2000 ends on the window's Start, 1 January 2002 being a year later, so it lies
    // wholly before the window.
    const TimePeriod before = monthsFrom(Date(2000, 1, 1), 12);
    EXPECT_EQ(sCurve(before, 1, 0), 0.0);
    EXPECT_TRUE(tracedLast("SCurve:  : Timeperiod (1-January-2000 to 1-January-2001) falls outside Start "
                           "(1-January-2002) and Finish (1-January-2003) dates, leading to zero result."))
        << traceText();
    AnnSeq cashBasis;
    usePreset(cashBasis, 1);
    EXPECT_EQ(SCurveC(before, start, finish, total, 1, 0, 5, cashBasis), 0.0);
    EXPECT_TRUE(tracedLast("SCurveC:  : Timeperiod (1-January-2000 to 1-January-2001) falls outside Start "
                           "(1-January-2002) and Finish (1-January-2003) dates, leading to zero result."))
        << traceText();
}

// 10% a year from 1 January 2000 grows the total by 1.21 to Start.
TEST_F(SCurveSpreadTest, GrowTheTotalToStartFirst)
{
    // A single growth step of 10% a year from 2000 gives two years of growth to Start in 2002, 1.1
    // squared = 1.21, applied to the total before it is spread.
    DateRange growthDates;
    NumberRange growthRates;
    growthDates.dimension(1);
    growthDates.set(1, Date(2000, 1, 1));
    growthRates.dimension(1);
    growthRates.set(1, 0.1);
    const TimePeriod firstQuarter = monthsFrom(start, 3);
    const double grown = 1.21 * sCurve(firstQuarter, 1, 0);
    const double amount = SCurveGrow(firstQuarter, start, finish, total, 1, 0, growthDates, growthRates, 5, periods);
    EXPECT_NEAR(amount, grown, 1e-9);
    EXPECT_TRUE(tracedLast("SCurveGrow:  : AmtCalcd=" + doubleToText(amount))) << traceText();
    AnnSeq cashBasis;
    usePreset(cashBasis, 1);
    // Paid annually in advance, the first quarter carries the whole grown year, 1.21 times the
    // total of 1000.
    EXPECT_NEAR(SCurveGrowC(firstQuarter, start, finish, total, 1, 0, growthDates, growthRates, 5, cashBasis),
                1.21 * total, 1e-9)
        << "paid annually in advance, the first quarter pays the year";
}

TEST_F(SCurveSpreadTest, TheCalculationObjectSpreadsOverItsTimeBase)
{
    // The calculation reads its inputs from the argument variables; reset returns SCurveWeight to
    // 0, so the spread below uses a power of 1 and a weight of 0.
    SCurveSpreadCalculation calculation;
    args::SCurveWeight() = 7;
    calculation.reset();
    EXPECT_EQ(args::SCurveWeight(), 0.0);
    args::Start() = start;
    args::Finish() = finish;
    args::Total() = total;
    args::SCurvePower() = 1;
    args::Timebase().dimension(4);
    for (int q = 0; q < 4; ++q)
        args::Timebase().set(q + 1, start.plusMonths(3 * q));
    calculation.SCurveSpread();
    // One amount for each of the four quarter starts in the time base, equal to the quarter shares
    // of the table test above.
    ASSERT_EQ(args::AmtsCalcd().length(), 4);
    EXPECT_NEAR(args::AmtsCalcd().get(1), 146.4466, 1e-4);
    EXPECT_NEAR(args::AmtsCalcd().get(2), 353.5534, 1e-4);
    EXPECT_NEAR(args::AmtsCalcdC().get(1), 146.4466, 1e-4) << "paid by calendar quarters, in advance";
}

}  // namespace
