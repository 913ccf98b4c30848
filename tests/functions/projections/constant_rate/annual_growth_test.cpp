#include "functions/projections/constant_rate/annual_growth.h"

#include <cmath>

#include "functions/projections/constant_rate/constant_rate.h"
#include "tests/functions/projections/schedule_fixture.h"
#include "tests/functions/day_count_codes.h"
#include "tests/support/long_double_references.h"

namespace {

class AnnualGrowthTest : public ScheduleTest {
protected:
    double conGrow(const TimePeriod& time, int reviewMonths)
    {
        return ConGrow(time, jan2002, windowFinish, 1000, growthDates, growthRates, reviewMonths, decimalMonths,
                       periods);
    }

    const Date jan2002{2002, 1, 1};
    const Date july2002{2002, 7, 1};
    const Date jan2003{2003, 1, 1};
    const Date windowFinish{2010, 1, 1};
};

TEST_F(AnnualGrowthTest, AnnualReviewsStartAtTheFirstGrowthDate)
{
    // 30/360 over half a year before the first review on 1 January 2003: Con's 500.
    schedule({jan2003}, {0.1});
    EXPECT_NEAR(AnnGrow(monthsFrom(jan2002, 6), jan2002, windowFinish, 1000, growthDates, growthRates, 0, periods), 500,
                1e-9);
}

// 1000 a year from Start, 1 January 2002, growing 10 % a year from the first growth date.
TEST_F(AnnualGrowthTest, TheFirstReviewIsTheFirstOnTheGridAfterStart)
{
    struct Case {
        const char* label;
        Date growthDate;
        int reviewMonths;
        TimePeriod time;
        double amount;
    };
    const Date april2002(2002, 4, 1);
    const Case cases[] = {
        // The first review is the growth date, where the market is still 1000.
        {"growth from after Start: reviews from it", april2002, 12, monthsFrom(jan2002, 12), 1000},
        {"and the review a year on", april2002, 12, monthsFrom(jan2003, 12), 250 + 825},
        // The grid from 1 July 2000 first passes Start on 1 July 2002; until then the rate stays
        // 1000 although the market has grown.
        {"growth from before Start: until the next review", Date(2000, 7, 1), 12, between(jan2002, july2002), 500},
        {"growth from before Start: from the next review", Date(2000, 7, 1), 12, between(july2002, jan2003), 605},
        {"no reviews, growth from before Start: the market from Start", Date(2000, 1, 1), 0, monthsFrom(jan2002, 12),
         1000 * (std::pow(1.1, 3) - std::pow(1.1, 2)) / std::log(1.1)},
        {"no reviews, growth from after Start: the market from the growth date", july2002, 0,
         monthsFrom(jan2002, 12), 500 + 1000 * (std::sqrt(1.1) - 1) / std::log(1.1)},
    };
    for (const Case& c : cases) {
        schedule({c.growthDate}, {0.1});
        EXPECT_NEAR(conGrow(c.time, c.reviewMonths), c.amount, 1e-9) << c.label;
    }

    // A growth date on Start: the first review is a year on, so a first half year precedes it.
    schedule({jan2002}, {0.1});
    conGrow(between(jan2002, july2002), 12);
    EXPECT_TRUE(traced("ConGrowMkt:  : Simple Case: timeperiod precedes first review date, using Con")) << traceText();
}

TEST_F(AnnualGrowthTest, ATracedCallShowsEachLayer)
{
    // The first review after Start is a year on: 2002 stays at 1000.
    schedule({Date(2000, 1, 1)}, {0.1});
    AnnGrow(monthsFrom(jan2002, 12), jan2002, windowFinish, 1000, growthDates, growthRates, decimalMonths, periods);
    const std::string& text = traceText();
    std::size_t at = 0;
    for (const char* line : {"AnnGrow:  : Timeperiod 1-January-2002 to 1-January-2003\r\n",
                             "ConGrow:  : Timeperiod 1-January-2002 to 1-January-2003\r\n",
                             "ConGrowMkt:  : Timeperiod 1-January-2002 to 1-January-2003\r\n",
                             "ConGrowMkt:  : AmtCalcd=1000\r\n", "ConGrow:  : AmtCalcd=1000\r\n",
                             "AnnGrow:  : AmtCalcd=1000\r\n"}) {
        at = text.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "in order in\n" << text;
    }
    EXPECT_EQ(at + std::string("AnnGrow:  : AmtCalcd=1000\r\n").size(), text.size());
}

TEST_F(AnnualGrowthTest, QuickFormIntegratesOneRateFromItsStart)
{
    const TimePeriod marchToOctober = monthsFrom(Date(2002, 3, 1), 7);
    AnnSeq conPeriods;
    EXPECT_NEAR(ConGrowQ(marchToOctober, jan2002, windowFinish, 1200, Date(2001, 1, 1), 0, 12, decimalMonths, periods),
                Con(marchToOctober, jan2002, windowFinish, 1200, decimalMonths, conPeriods), 1e-9)
        << "no growth: the constant rate";
    // Growth counted from 1 January 2001, first recognised a year on: 1100 a year through 2002.
    EXPECT_NEAR(ConGrowQ(monthsFrom(jan2002, 12), Date(2000, 1, 1), windowFinish, 1000, Date(2001, 1, 1), 0.1, 12,
                         decimalMonths, periods),
                1100, 1e-9);
    EXPECT_TRUE(tracedLast("ConGrowQ:  : AmtCalcd=1100")) << traceText();
    EXPECT_NEAR(ConGrowQ(between(Date(2001, 7, 1), july2002), jan2002, windowFinish, 1000, jan2002, 0.1, 12,
                         decimalMonths, periods),
                500, 1e-9)
        << "the part before Start counts nothing";
}

TEST_F(AnnualGrowthTest, CashFormsPayWhatFallsDueInThePeriod)
{
    // From 2003 the rate is reviewed to the market: 1000 x 1.1^3.
    schedule({Date(2000, 1, 1)}, {0.1});
    const TimePeriod firstQuarter = monthsFrom(jan2003, 3);
    AnnSeq annuallyInAdvance;
    usePreset(annuallyInAdvance, 1);
    EXPECT_NEAR(AnnGrowC(firstQuarter, jan2002, windowFinish, 1000, growthDates, growthRates, decimalMonths,
                         annuallyInAdvance),
                1331, 1e-9)
        << "annually in advance, the first quarter pays the year";
    EXPECT_EQ(annuallyInAdvance.code(), 1000);
    AnnSeq inAdvanceAgain;
    usePreset(inAdvanceAgain, 1);
    EXPECT_NEAR(ConGrowC(firstQuarter, jan2002, windowFinish, 1000, growthDates, growthRates, 12, decimalMonths,
                         inAdvanceAgain),
                1331, 1e-9);
    AnnSeq annuallyInArrears;
    usePreset(annuallyInArrears, -1);
    EXPECT_NEAR(ConGrowQC(monthsFrom(Date(2002, 10, 1), 3), Date(2000, 1, 1), windowFinish, 1000, Date(2001, 1, 1),
                          0.1, 12, decimalMonths, annuallyInArrears),
                1100, 1e-9)
        << "annually in arrears, the last quarter pays the year";
    EXPECT_TRUE(tracedLast("ConGrowQC:  : AmtCalcdC=1100")) << traceText();
}

// 1200 a year from Start, growing at g from Start and reviewed every year, over whole years: the
// yearly amounts 1200, 1200 (1 + g), ... added one by one in long double. The growth of a year's
// review interval and the sum of the intervals, (1 + g) - 1 and ((1 + g)^n - 1) / g, kept only the
// digits of a small g that 1 + g rounded to a double left: at 1e-8 over three years a third of
// the growth was lost. Annually in advance, the cash form pays the same years.
TEST_F(AnnualGrowthTest, WholeYearsOfGrowthAreTheYearlyAmountsAddedUp)
{
    TraceWindow::switchOff();
    const Date farFinish(2100, 1, 1);
    for (const double g : {1e-12, 1e-10, 1e-8, 1e-6, 1e-3, 0.05, 0.5, 2.0})
        for (const int years : {3, 10, 40}) {
            schedule({jan2002}, {g});
            long double sum = 0, amount = 1200;
            for (int k = 0; k < years; ++k, amount *= 1 + static_cast<long double>(g)) sum += amount;
            const TimePeriod span = between(jan2002, Date(2002 + years, 1, 1));
            EXPECT_TRUE(reference::agrees(
                AnnGrow(span, jan2002, farFinish, 1200, growthDates, growthRates, decimalMonths, periods), sum))
                << "AnnGrow, " << years << " years at " << g;
            AnnSeq annuallyInAdvance;
            usePreset(annuallyInAdvance, 1);
            EXPECT_TRUE(reference::agrees(
                AnnGrowC(span, jan2002, farFinish, 1200, growthDates, growthRates, decimalMonths, annuallyInAdvance),
                sum))
                << "AnnGrowC, " << years << " years at " << g;
        }
}

TEST_F(AnnualGrowthTest, LinearGrowthIsAPlaceholder)
{
    EXPECT_EQ(LinGrow(monthsFrom(jan2002, 12), jan2002, windowFinish, 1000, 0.1, decimalMonths, periods), 0);
    EXPECT_EQ(traceText(), "LinGrow:  : Timeperiod 1-January-2002 to 1-January-2003\r\n"
                           "LinGrow:  : Function Not yet implemented - LinGrow\r\n");
    TraceWindow::clear();
    EXPECT_EQ(LinGrowC(monthsFrom(jan2002, 12), jan2002, windowFinish, 1000, 0.1, decimalMonths, periods), 0);
    EXPECT_EQ(traceText(), "LinGrowC:  : Function Not yet implemented - LinGrowC\r\n");
    TraceWindow::clear();
    EXPECT_EQ(LinGrow(monthsFrom(Date(2011, 1, 1), 12), jan2002, windowFinish, 1000, 0.1, decimalMonths, periods), 0);
    EXPECT_EQ(traceText().find("Not yet implemented"), std::string::npos) << "outside the window it ends before";
}

TEST_F(AnnualGrowthTest, APeriodWithNothingInTheWindowEndsWithoutAResultLine)
{
    schedule({Date(2000, 1, 1)}, {0.1});
    EXPECT_EQ(AnnGrow(monthsFrom(Date(2011, 1, 1), 12), jan2002, windowFinish, 1000, growthDates, growthRates,
                      decimalMonths, periods),
              0);
    EXPECT_EQ(traceText(), "AnnGrow:  : Timeperiod 1-January-2011 to 1-January-2012\r\n"
                           "AnnGrow:  : Timeperiod (1-January-2011 to 1-January-2012) falls outside Start "
                           "(1-January-2002) and Finish (1-January-2010) dates, leading to zero result.\r\n");
}

TEST_F(AnnualGrowthTest, ChecksTheVariablesBeforeAnyLine)
{
    schedule({Date(2000, 1, 1)}, {0.1});
    const TimePeriod year = monthsFrom(jan2002, 12);
    AnnSeq cashBasis;
    args::DayCount() = 100;
    EXPECT_EQ(failureText([&] { AnnGrow(year, jan2002, windowFinish, 1000, growthDates, growthRates, 5, periods); }),
              "Error LIB16: Value greater than maximum allowed value AnnGrow: Variable DayCount. ");
    EXPECT_EQ(failureText([&] { AnnGrowC(year, jan2002, windowFinish, 1000, growthDates, growthRates, 5, cashBasis); }),
              "Error LIB16: Value greater than maximum allowed value AnnGrowC: Variable DayCount. ");
    EXPECT_EQ(failureText([&] { LinGrowC(year, jan2002, windowFinish, 1000, 0.1, 5, cashBasis); }),
              "Error LIB16: Value greater than maximum allowed value LinGrowC: Variable DayCount. ");
    args::DayCount() = 5;
    args::Base() = -1;
    EXPECT_EQ(failureText([&] { conGrow(year, 12); }),
              "Error LIB17: Value less than minimum allowed value ConGrow: Variable Base. ");
    args::Base() = 0;
    args::ReviewMonths() = -1;
    EXPECT_EQ(failureText([&] {
                  ConGrowQ(year, jan2002, windowFinish, 1000, jan2002, 0.1, 12, decimalMonths, periods);
              }),
              "Error LIB17: Value less than minimum allowed value ConGrowQ: Variable ReviewMonths. ");
    EXPECT_EQ(traceText(), "");
}

}  // namespace
