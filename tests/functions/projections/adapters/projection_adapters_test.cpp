#include "functions/projections/adapters/projection_adapters.h"

#include <cmath>
#include <functional>

#include "addin/argument_variables.h"
#include "functions/dates/period_measures.h"
#include "functions/projections/constant_rate/annual_growth.h"
#include "functions/projections/constant_rate/constant_rate.h"
#include "functions/projections/constant_rate/multiple_streams.h"
#include "functions/projections/growth/grow.h"
#include "functions/projections/payments/dated_payments.h"
#include "functions/projections/payments/grown_payments.h"
#include "foundation/util.h"
#include "tests/functions/projections/rent_fixture.h"
#include "tests/functions/day_count_codes.h"

namespace {

// What the adapters fix: the decimal-year day count and an empty sequence of calendar quarters.

class ProjectionAdaptersTest : public RoutineTest {
protected:
    static AnnSeq emptySequence()
    {
        AnnSeq sequence;
        sequence.reset();
        return sequence;
    }
    const Date jan2000{2000, 1, 1};
    const Date jan2001{2001, 1, 1};
    const Date jan2002{2002, 1, 1};
    const Date jan2005{2005, 1, 1};
    const TimePeriod year2001 = periodOf(jan2001, jan2002);
    const TimePeriod firstQuarter2001 = periodOf(jan2001, Date(2001, 4, 1));
};

TEST_F(ProjectionAdaptersTest, DatedPaymentsAreThoseThePeriodHolds)
{
    const RentDates dates = datesOf({Date(2000, 6, 1), Date(2001, 3, 1), Date(2001, 12, 31), jan2002});
    const RentAmounts amounts = amountsOf({1, 20, 300, 4000});
    // The period holds its start, not its finish.
    EXPECT_EQ(MakePmts(year2001, dates, amounts), 320);
    EXPECT_EQ(MakePayments(year2001, dates, amounts), 320);
    EXPECT_EQ(MakePmts(periodOf(jan2000, jan2005), dates, amounts), MkPmts(periodOf(jan2000, jan2005), dates, amounts));
    EXPECT_TRUE(tracedLast("MakePmts:  : PmtCalcd=4321")) << traceText();
    EXPECT_EQ(MakePayment(year2001, Date(2001, 3, 1), 20), 20);
    EXPECT_EQ(MakePayment(year2001, jan2002, 20), 0);
    EXPECT_TRUE(tracedLast("MakePayment:  : PmtCalcd=0")) << traceText();
}

TEST_F(ProjectionAdaptersTest, AnnualRatesRunOnTheDecimalYearDayCount)
{
    // A quarter of 1200 a year, counted by months.
    EXPECT_EQ(PerAnn(firstQuarter2001, jan2000, jan2005, 1200), 300);
    // A broken period inside a window that opens within it.
    const TimePeriod broken = periodOf(Date(2001, 2, 15), Date(2001, 7, 20));
    AnnSeq sequence = emptySequence();
    const double direct = Con(broken, Date(2001, 3, 10), jan2005, 1000, decimalMonths, sequence);
    TraceWindow::clear();
    EXPECT_EQ(PerAnn(broken, Date(2001, 3, 10), jan2005, 1000), direct);
    EXPECT_TRUE(tracedLast("PerAnn:  : PmtCalcd=" + doubleToText(direct))) << traceText();

    // Two streams over the quarter: 1200 a year throughout and 2400 a year from 1 March.
    const RentDates starts = datesOf({jan2000, Date(2001, 3, 1)});
    const RentDates finishes = datesOf({jan2005, jan2005});
    const RentAmounts rates = amountsOf({1200, 2400});
    EXPECT_EQ(MultiPerAnn(firstQuarter2001, starts, finishes, rates), 300 + 200);
    EXPECT_TRUE(tracedLast("MultiPerAnn:  : PmtCalcd=500")) << traceText();
}

// The older order puts each growth rate before its date.
TEST_F(ProjectionAdaptersTest, GrowthRatesComeBeforeTheirDates)
{
    const TimePeriod later = periodOf(Date(2002, 5, 1), Date(2003, 2, 1));
    AnnSeq sequence = emptySequence();
    const int yearlyReviews = 12;
    EXPECT_EQ(AnnGrowB(later, jan2000, jan2005, 1000, 0.1, jan2001),
              ConGrowQ(later, jan2000, jan2005, 1000, jan2001, 0.1, yearlyReviews, decimalMonths, sequence));
    // Reviewed a year after growth starts: all of 2002 runs at 1000 x 1.1.
    EXPECT_NEAR(AnnGrowB(periodOf(jan2002, Date(2003, 1, 1)), jan2000, jan2005, 1000, 0.1, jan2001), 1100, 1e-9);

    // A payment of 100 two years after growth at 10% starts.
    EXPECT_NEAR(OneGrow(periodOf(jan2002, jan2005), Date(2003, 1, 1), 100, jan2001, 0.1), 121, 1e-9);
    EXPECT_EQ(OneGrow(year2001, Date(2001, 6, 1), 100, jan2000, 0.05),
              MkPmtGrowQ(year2001, Date(2001, 6, 1), 100, jan2000, 0.05));
    EXPECT_EQ(OneGrow(year2001, jan2002, 100, jan2000, 0.05), 0) << "not held by the period";
    EXPECT_TRUE(tracedLast("OneGrow:  : Result=0")) << traceText();

    // 10% from 2000, then 20% from 2001: grown to the date itself, without reviews.
    const RentDates growthDates = datesOf({jan2000, jan2001});
    const RentAmounts growthRates = amountsOf({0.1, 0.2});
    EXPECT_NEAR(MarketG(Date(2001, 7, 1), 100, growthRates, growthDates), 100 * 1.1 * std::pow(1.2, 0.5), 1e-9);
    EXPECT_EQ(MarketG(Date(2001, 7, 1), 100, growthRates, growthDates),
              Grow(Date(2001, 7, 1), 100, growthDates, growthRates, 0));
    EXPECT_TRUE(traced("MarketG:  : Value=" + doubleToText(100 * 1.1 * std::pow(1.2, 0.5)))) << traceText();
}

TEST_F(ProjectionAdaptersTest, HappensIsWhetherThePeriodHoldsTheDate)
{
    EXPECT_TRUE(Happens(year2001, jan2001));
    EXPECT_TRUE(tracedLast("Happens:  : TrueFalse=1")) << traceText();
    EXPECT_FALSE(Happens(year2001, jan2002));
    EXPECT_TRUE(tracedLast("Happens:  : TrueFalse=0")) << traceText();
    EXPECT_EQ(Happens(firstQuarter2001, Date(2001, 3, 31)), Occurs(firstQuarter2001, Date(2001, 3, 31)));
}

// BaseYrs is filled by no worksheet function: at its load value every check passes, and a
// negative value stored in it fails each adapter in its own name before it computes.
TEST_F(ProjectionAdaptersTest, ANegativeBaseYrsFailsEachAdapter)
{
    const RentDates dates = datesOf({jan2001});
    const RentAmounts amounts = amountsOf({100});
    struct Case {
        const char* routine;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"MakePmts", [&] { MakePmts(year2001, dates, amounts); }},
        {"MakePayments", [&] { MakePayments(year2001, dates, amounts); }},
        {"MakePayment", [&] { MakePayment(year2001, jan2001, 100); }},
        {"PerAnn", [&] { PerAnn(year2001, jan2000, jan2005, 100); }},
        {"MultiPerAnn", [&] { MultiPerAnn(year2001, dates, dates, amounts); }},
        {"AnnGrowB", [&] { AnnGrowB(year2001, jan2000, jan2005, 100, 0.1, jan2000); }},
        {"OneGrow", [&] { OneGrow(year2001, jan2001, 100, jan2000, 0.1); }},
        {"Happens", [&] { Happens(year2001, jan2001); }},
    };
    for (const Case& c : cases) {
        args::BaseYrs() = 0;
        EXPECT_EQ(failureText(c.call), "no error") << c.routine;
        args::BaseYrs() = -0.5;
        TraceWindow::clear();
        EXPECT_EQ(failureText(c.call), std::string("Error LIB17: Value less than minimum allowed value ") + c.routine +
                                           ": Variable BaseYrs. ");
        EXPECT_EQ(traceText(), "") << c.routine << " computed nothing";
    }
    EXPECT_EQ(failureText([&] { MarketG(jan2001, 100, amounts, dates); }), "no error") << "MarketG checks nothing";
}

}  // namespace
