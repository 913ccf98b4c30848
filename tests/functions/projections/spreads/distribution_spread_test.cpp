#include "functions/projections/spreads/distribution_spread.h"

#include <algorithm>
#include <cmath>

#include "addin/argument_variables.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/util.h"
#include "tests/functions/projections/spread_fixture.h"

namespace {

// The distributions' cumulative probabilities over [min, max] with the mode at mid, written
// from their definitions. The split forms are normal on each side of the mode with half that
// side's width as standard deviation, cut off at their 1% tails (and at min and max).
double normal(const double& z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

// The library's normal integral is good to some 1e-8; erfc here to the last digit.
const double normalAccuracy = 1e-7;

// The standard normal deviate of 99%.
const double z99 = 2.3263478740408408;

double splitNormal(const double& x, const double& min, const double& mid, const double& max)
{
    const double below = (mid - min) / 2, above = (max - mid) / 2;
    if (x <= std::max(min, mid - below * z99))
        return 0;
    if (x >= std::min(max, mid + above * z99))
        return 1;
    return normal((x - mid) / (x <= mid ? below : above));
}

double cumulative(const int& distType, const double& x, const double& min, const double& mid, const double& max)
{
    if (x <= min)
        return 0;
    if (x >= max)
        return 1;
    switch (distType) {
    case 1:
        return (x - min) / (max - min);
    case 2:
        return x <= mid ? (x - min) * (x - min) / ((max - min) * (mid - min))
                        : 1 - (max - x) * (max - x) / ((max - mid) * (max - min));
    case 3:
        return x <= mid ? 0.5 * std::pow((x - min) / (mid - min), 2) : 1 - 0.5 * std::pow((max - x) / (max - mid), 2);
    case 4:
        return splitNormal(x, min, mid, max);
    default:
        return splitNormal(std::log(x), std::log(min), std::log(mid), std::log(max));
    }
}

class DistributionSpreadTest : public SpreadTest {
protected:
    // Decimal months from the window's start, 0 before it: the day count 5 that the tests use.
    double elapsed(const Date& date) const { return std::max(0.0, date.decimalMonths() - start.decimalMonths()); }

    const Date start{2001, 3, 17};
    const Date mode{2002, 6, 20};
    const Date finish{2004, 10, 9};
    const double total = 1000;
};

// Every type over monthly periods from before the window to after it: each period's share is the
// rise of the cumulative between the months elapsed at its ends, and the periods pay the total.
TEST_F(DistributionSpreadTest, SharesAreRisesOfTheCumulativeAndSumToTheTotal)
{
    const double min = 1e-9, mid = elapsed(mode), max = elapsed(finish);
    const auto timebase = periodsFrom(Date(2001, 1, 1), Date(2005, 1, 1), 1);
    for (const int distType : {1, 2, 3, 4, 5}) {
        double sum = 0.0;
        for (const TimePeriod& period : timebase) {
            AnnSeq periods;
            const double amount = DistSpread(period, start, mode, finish, total, distType, 5, periods);
            const bool outside = period.finish() < start || period.start() > finish;
            const double atEnd = elapsed(period.finish() < finish ? period.finish() : finish);
            const double expected =
                outside ? 0.0
                        : total * (cumulative(distType, atEnd, min, mid, max) -
                                   cumulative(distType, elapsed(period.start()), min, mid, max));
            EXPECT_NEAR(amount, expected, total * normalAccuracy) << "type " << distType << ", " << period.toText();
            sum += amount;
        }
        EXPECT_NEAR(sum, total, 1e-9) << "type " << distType;
        for (const int cashCode : {1, -4})
            EXPECT_NEAR(sumOver(timebase,
                                [&](const TimePeriod& p) {
                                    AnnSeq cashBasis;
                                    usePreset(cashBasis, cashCode);
                                    return DistSpreadC(p, start, mode, finish, total, distType, 5, cashBasis);
                                }),
                        total, 1e-9)
                << "type " << distType << ", cash basis " << cashCode;
    }
}

TEST_F(DistributionSpreadTest, UniformShareOfAPeriodInsideTheWindow)
{
    AnnSeq periods;
    const TimePeriod year = monthsFrom(Date(2002, 1, 1), 12);
    const double amount = DistSpread(year, start, mode, finish, total, 1, 5, periods);
    EXPECT_NEAR(amount, total * 12 / (elapsed(finish) - 1e-9), 1e-9);
    EXPECT_TRUE(tracedLast("DistSpread:  : AmtCalcd=" + doubleToText(amount))) << traceText();
}

// A type that names no distribution, or a mode outside the window, is refused for every period,
// also one that lies outside the window.
TEST_F(DistributionSpreadTest, RefusesWhatIsNoDistribution)
{
    struct Case {
        const char* label;
        Date mode;
        int distType;
        int distTypeVariable;
        std::string error;
    };
    const Case cases[] = {
        {"type 7", mode, 7, 0,
         "Error LIB19: Bad number - Number out of range %s: Variable DistType. Message: No distribution has the type 7. "},
        {"type 0", mode, 0, 0,
         "Error LIB19: Bad number - Number out of range %s: Variable DistType. Message: No distribution has the type 0. "},
        {"the variable DistType above 10", mode, 1, 11,
         "Error LIB16: Value greater than maximum allowed value %s: Variable DistType. "},
        {"the variable DistType below 0", mode, 1, -1,
         "Error LIB17: Value less than minimum allowed value %s: Variable DistType. "},
        {"the mode on Start", start, 1, 0,
         "Error LIB41: Bad Distribution Specifiers %s: Message: ModeDate (17-March-2001) must fall after Start "
         "(17-March-2001) and not after Finish (9-October-2004). "},
        {"the mode after Finish", Date(2005, 1, 1), 2, 0,
         "Error LIB41: Bad Distribution Specifiers %s: Message: ModeDate (1-January-2005) must fall after Start "
         "(17-March-2001) and not after Finish (9-October-2004). "},
    };
    for (const Case& c : cases)
        for (const TimePeriod& period : {monthsFrom(Date(2002, 1, 1), 12), monthsFrom(Date(2010, 1, 1), 12)}) {
            args::DistType() = c.distTypeVariable;
            AnnSeq sequence;
            EXPECT_EQ(failureText([&] { DistSpread(period, start, c.mode, finish, total, c.distType, 5, sequence); }),
                      named(c.error, "DistSpread"))
                << c.label << ", " << period.toText();
            EXPECT_EQ(failureText([&] { DistSpreadC(period, start, c.mode, finish, total, c.distType, 5, sequence); }),
                      named(c.error, "DistSpreadC"))
                << c.label << ", " << period.toText();
        }
}

TEST_F(DistributionSpreadTest, AModeOnFinishIsAWindowEndingAtItsPeak)
{
    AnnSeq periods;
    const TimePeriod whole = between(start, finish);
    EXPECT_NEAR(DistSpread(whole, start, finish, finish, total, 2, 5, periods), total, 1e-9);
}

}  // namespace
