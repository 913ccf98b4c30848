/*
 * Tests ConGrowMkt and its quick (Q) and cash-basis (C, QC) forms, which project a rate reviewed
 * to a growing market. AnnualRate applies before the first review. At each review, ReviewedRate
 * grown by the schedule up to that day holds until the next review. The ScheduleTest fixture
 * supplies the growth dates and rates set by schedule(), a periods sequence and random helpers.
 * The results are checked against worked figures, ordered trace lines, variable errors, and a
 * randomised review-by-review sum of Con calls.
 */
#include "functions/projections/constant_rate/market_review.h"

#include <algorithm>
#include <cmath>

#include "functions/projections/constant_rate/constant_rate.h"
#include "functions/projections/growth/grow.h"
#include "tests/functions/projections/schedule_fixture.h"
#include "tests/functions/day_count_codes.h"

namespace {

// Day count 5 throughout: a month is a month and a year 12 of them. The window is 2000 to 2010
// unless said otherwise.
class MarketReviewTest : public ScheduleTest {
protected:
    double conGrowMkt(const TimePeriod& time, const Date& finish, const Date& firstReview, double reviewedRate,
                      double annualRate, int reviewMonths)
    {
        // Start is always the fixture's 2000 window start, and growthDates and growthRates are
        // whatever the last schedule() call left.
        return ConGrowMkt(time, windowStart, finish, firstReview, reviewedRate, annualRate, growthDates, growthRates,
                          reviewMonths, decimalMonths, periods);
    }

    const Date windowStart{2000, 1, 1};
    const Date windowFinish{2010, 1, 1};
    const Date jan2000{2000, 1, 1};
    const Date jan2001{2001, 1, 1};
    const Date jan2002{2002, 1, 1};
    const TimePeriod year2000 = monthsFrom(jan2000, 12);
    const TimePeriod year2002 = monthsFrom(jan2002, 12);
};

TEST_F(MarketReviewTest, ProjectsTheRateReviewedToTheGrownMarket)
{
    struct Case {
        const char* label;
        std::initializer_list<Date> dates;
        std::initializer_list<double> rates;
        TimePeriod time;
        Date finish;
        Date firstReview;
        double reviewedRate;
        int reviewMonths;
        double amount;
    };
    // The July review splits 2002: six months at AnnualRate 100 give 50 and six at 120 give 60.
    // Growth dated 2005, or no growth at all, leaves 120 unchanged at the review. Growth dated
    // 1998 counts from then even though reviews start in 2001, so the January 2002 review gives
    // 100 x 1.1^4.
    const Date july2002(2002, 7, 1);
    const Case cases[] = {
        // The market is 110 at the review of 2001 and 121 at that of 2002, which holds all year.
        {"reviewed yearly to the market", {jan2000}, {0.1}, year2002, windowFinish, jan2001, 100, 12, 121},
        // Growth could only start at the first review, after the window closes.
        {"the half year in the window before the first review", {jan2000}, {0.05}, year2000, Date(2000, 7, 1),
         jan2001, 100, 12, 50},
        {"the period precedes the first review", {jan2000}, {0.1}, year2000, windowFinish, Date(2001, 6, 1), 100, 12,
         100},
        {"growth after the period: reviewed rate from the review", {Date(2005, 1, 1)}, {0.1}, year2002, windowFinish,
         july2002, 120, 12, 50 + 60},
        {"no growth dates", {}, {}, year2002, windowFinish, july2002, 120, 12, 50 + 60},
        // Continuous from the growth date: 100 x 1.1^t over the third year.
        {"no reviews: the market itself", {jan2000}, {0.1}, year2002, windowFinish, jan2000, 100, 0,
         100 * (std::pow(1.1, 3) - std::pow(1.1, 2)) / std::log(1.1)},
        {"a growth date before the first review", {Date(1998, 1, 1)}, {0.1}, year2002, windowFinish, jan2001, 100,
         12, 100 * std::pow(1.1, 4)},
    };
    for (const Case& c : cases) {
        // Replaces the fixture's growth dates and rates for this case.
        schedule(c.dates, c.rates);
        EXPECT_NEAR(conGrowMkt(c.time, c.finish, c.firstReview, c.reviewedRate, 100, c.reviewMonths), c.amount, 1e-9)
            << c.label;
    }
}

TEST_F(MarketReviewTest, TracesTheCaseAndEachPiece)
{
    schedule({jan2000}, {0.1});
    conGrowMkt(year2002, windowFinish, jan2001, 100, 100, 12);
    const std::string& text = traceText();
    std::size_t at = 0;
    // Each line must appear after the one before it. AmtCalcd=121(0+121 shows the amount as the
    // part before the first review, 0 here, plus the reviewed part.
    for (const char* line : {"ConGrowMkt:  : Timeperiod 1-January-2002 to 1-January-2003\r\n",
                             "ConGrowMkt:  : Number of GrowthDates from 1-January-2000 to 1-January-2000 = 1\r\n",
                             "ConGrowMkt:  : AmtCalcd=121(0+121\r\n", "ConGrowMkt:  : AmtCalcd=121\r\n"}) {
        at = text.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "in order in\n" << text;
    }

    // The two shortcuts each announce themselves and defer to Con: a period wholly before the
    // first review, and a period with no growth dates.
    TraceWindow::clear();
    conGrowMkt(year2000, windowFinish, Date(2001, 6, 1), 100, 100, 12);
    EXPECT_TRUE(traced("ConGrowMkt:  : Simple Case: timeperiod precedes first review date, using Con")) << traceText();
    TraceWindow::clear();
    schedule({}, {});
    conGrowMkt(year2002, windowFinish, Date(2002, 7, 1), 120, 100, 12);
    EXPECT_TRUE(traced("ConGrowMkt:  : Simple Case: No growth in the specified timeperiod, using Con")) << traceText();
}

TEST_F(MarketReviewTest, APeriodWithNothingInTheWindowEndsWithoutAResultLine)
{
    schedule({jan2000}, {0.1});
    struct Case {
        const char* label;
        TimePeriod time;
        const char* note;
    };
    const Case cases[] = {
        {"zero period", monthsFrom(jan2002, 0), "ConGrowMkt:  : Zero timeperiod leading to zero result."},
        {"outside", monthsFrom(Date(1998, 1, 1), 12),
         "ConGrowMkt:  : Timeperiod (1-January-1998 to 1-January-1999) falls outside Start (1-January-2000) and "
         "Finish (1-January-2010) dates, leading to zero result."},
    };
    for (const Case& c : cases) {
        TraceWindow::clear();
        EXPECT_EQ(conGrowMkt(c.time, windowFinish, jan2001, 100, 100, 12), 0) << c.label;
        // Both cases end with their note as the last trace line, so no AmtCalcd line is written
        // when nothing lies in the window.
        EXPECT_TRUE(tracedLast(c.note)) << c.label << "\n" << traceText();
    }
}

TEST_F(MarketReviewTest, QuickFormGrowsOneRateFromTheFirstReview)
{
    // 110 is the reviewed rate and 100 the annual rate. Grown once by 0.1 at the January 2002
    // review, 110 becomes 121 for the year, and a window closing in July halves that to 60.5. The
    // July 1999 period earns only its half year inside the window at 100, giving 50.
    EXPECT_NEAR(ConGrowMktQ(year2002, windowStart, windowFinish, 110, 100, jan2001, 0.1, 12, decimalMonths, periods),
                121, 1e-9);
    EXPECT_NEAR(ConGrowMktQ(year2002, windowStart, Date(2002, 7, 1), 110, 100, jan2001, 0.1, 12, decimalMonths,
                            periods),
                60.5, 1e-9);
    EXPECT_TRUE(tracedLast("ConGrowMktQ:  : AmtCalcd=60.5")) << traceText();
    EXPECT_NEAR(ConGrowMktQ(monthsFrom(Date(1999, 7, 1), 12), windowStart, windowFinish, 110, 100, jan2001, 0.1, 12,
                            decimalMonths, periods),
                50, 1e-9)
        << "the half year before Start counts nothing";
}

TEST_F(MarketReviewTest, CashFormsValueTheAccrualPaidInThePeriod)
{
    schedule({jan2000}, {0.1});
    AnnSeq annuallyInAdvance;
    usePreset(annuallyInAdvance, 1);
    // Annually in advance, the quarter starting January 2002 receives the whole year's accrual,
    // 121 at the rate reviewed that January.
    EXPECT_NEAR(ConGrowMktC(monthsFrom(jan2002, 3), windowStart, windowFinish, jan2001, 100, 100, growthDates,
                            growthRates, 12, decimalMonths, annuallyInAdvance),
                121, 1e-9)
        << "the first quarter pays the year";
    EXPECT_EQ(annuallyInAdvance.code(), 1000);

    // The previous call recoded the sequence to 1000, so it is preset again before reuse.
    usePreset(annuallyInAdvance, 1);
    EXPECT_EQ(ConGrowMktC(monthsFrom(Date(1998, 1, 1), 12), Date(2002, 4, 1), windowFinish, jan2001, 100, 100,
                          growthDates, growthRates, 12, decimalMonths, annuallyInAdvance),
              0);
    // As with ConC, a period before the window still goes on, here as a zero 1900 period handed to
    // ConGrowMkt.
    EXPECT_EQ(traceText(), "ConGrowMktC:  : Timeperiod 1-January-1998 to 1-January-1999\r\n"
                           "ConGrowMktC:   Timeperiod falls outside Start and Finish dates, but may produce payment "
                           "due to timing of cash payment.\r\n"
                           "ConGrowMkt:  : Timeperiod 1-January-1900 to 1-January-1900\r\n"
                           "ConGrowMkt:  : Zero timeperiod leading to zero result.\r\n"
                           "ConGrowMktC:  : AmtCalcdC=0\r\n");

    usePreset(annuallyInAdvance, 1);
    EXPECT_NEAR(ConGrowMktQC(monthsFrom(jan2002, 3), windowStart, windowFinish, 110, 100, jan2001, 0.1, 12,
                             decimalMonths, annuallyInAdvance),
                121, 1e-9);
}

TEST_F(MarketReviewTest, ChecksBaseDayCountAndReviewMonthsVariablesFirst)
{
    schedule({jan2000}, {0.1});
    struct Case {
        const char* label;
        void (*set)();
        const char* error;
    };
    // Each case breaks one variable after all are reset to their load state, so only that variable
    // can fail. The message names the routine called, which named() puts in place of %s.
    const Case cases[] = {
        {"Base", [] { args::Base() = -1; }, "Error LIB17: Value less than minimum allowed value %s: Variable Base. "},
        {"DayCount", [] { args::DayCount() = 100; },
         "Error LIB16: Value greater than maximum allowed value %s: Variable DayCount. "},
        {"ReviewMonths", [] { args::ReviewMonths() = 1001; },
         "Error LIB16: Value greater than maximum allowed value %s: Variable ReviewMonths. "},
    };
    const auto named = [](const char* format, const char* routine) {
        std::string text = format;
        return text.replace(text.find("%s"), 2, routine);
    };
    for (const Case& c : cases) {
        resetArgumentVariablesToLoadState();
        c.set();
        // Left unset, as each call is expected to fail on the variable check.
        AnnSeq cashBasis;
        EXPECT_EQ(failureText([&] { conGrowMkt(year2002, windowFinish, jan2001, 100, 100, 12); }),
                  named(c.error, "ConGrowMkt"));
        EXPECT_EQ(failureText([&] {
                      ConGrowMktC(year2002, windowStart, windowFinish, jan2001, 100, 100, growthDates, growthRates,
                                  12, decimalMonths, cashBasis);
                  }),
                  named(c.error, "ConGrowMktC"));
        EXPECT_EQ(failureText([&] {
                      ConGrowMktQ(year2002, windowStart, windowFinish, 110, 100, jan2001, 0.1, 12, decimalMonths,
                                  periods);
                  }),
                  named(c.error, "ConGrowMktQ"))
            << c.label;
    }
    // None of the three routines traces anything before its variable checks fail.
    EXPECT_EQ(traceText(), "");
}

TEST_F(MarketReviewTest, FailsWithTheErrorsOfGrowAndOfItsRates)
{
    schedule({jan2000}, {0.1});
    // The error comes under Grow's name, so ConGrowMkt passes through Grow's own checks. The
    // variable is restored to 12 before the next calls.
    args::ReviewMonthsOpt() = 1001;
    EXPECT_EQ(failureText([&] { conGrowMkt(year2002, windowFinish, jan2001, 100, 100, 12); }),
              "Error LIB16: Value greater than maximum allowed value Grow: Variable ReviewMonthsOpt. ");
    args::ReviewMonthsOpt() = 12;
    // The -1.5 rate dated 2004 lies past every review inside the 2002 period, so it is never read.
    // Dated January 2002, it is read at that review and fails the minimum.
    schedule({jan2000, Date(2004, 1, 1)}, {0.1, -1.5});
    EXPECT_NEAR(conGrowMkt(year2002, windowFinish, jan2001, 100, 100, 12), 121, 1e-9) << "a rate not reached is not read";
    schedule({jan2000, jan2002}, {0.1, -1.5});
    EXPECT_EQ(failureText([&] { conGrowMkt(year2002, windowFinish, jan2001, 100, 100, 12); }),
              "Error LIB17: Value less than minimum allowed value Grow: Variable GrowthRates. ");
}

// The rate reviewed review by review: AnnualRate before the first review, then at each review the
// market rate of that day, ReviewedRate grown by the schedule, held until the next review; each
// review interval projected by Con over its part of the period in the window.
TEST_F(MarketReviewTest, AgreesWithAReviewByReviewSumOfConstantRates)
{
    // No trace is checked in this test.
    TraceWindow::switchOff();
    int grownTrials = 0;
    for (int trial = 0; trial < 300; ++trial) {
        someSchedule(1998, 2008, 4);
        const Date firstReview = firstOfSomeMonth(1999, 2007);
        const int reviewMonths = anyOf({1, 3, 6, 12, 24});
        const Date periodStart = someDay(2000, 2010);
        const TimePeriod time = between(periodStart, periodStart.plusDays(std::uniform_int_distribution<int>(1, 730)(random)));
        const Date start = someDay(1998, 2006);
        const Date finish = someDay(2006, 2012);
        const double annualRate = uniform(50, 150), reviewedRate = uniform(50, 150);

        // The part before the first review: AnnualRate over the window cut at firstReview. If
        // start is after firstReview, the window is reversed and Con gives 0, as its own tests
        // check.
        double expected = Con(time, start, std::min(firstReview, finish), annualRate, decimalMonths, periods);
        bool grown = false;
        for (int k = 0;; ++k) {
            const Date review = firstReview.plusMonths(k * reviewMonths);
            // Reviews at or after the period's end, or after Finish, contribute nothing, which
            // ends the loop. Reviews before Start still run, with their piece starting at Start.
            if (review >= time.finish() || review > finish)
                break;
            const Date nextReview = firstReview.plusMonths((k + 1) * reviewMonths);
            const double marketRate = Grow(review, reviewedRate, growthDates, growthRates, noReviews);
            // The rate set at this review holds from the review, or Start, until the next review
            // or Finish, whichever comes first.
            const double piece = Con(time, std::max(review, start), std::min(nextReview, finish), marketRate,
                                     decimalMonths, periods);
            // A trial counts as grown only when a piece that adds to the amount used a rate the
            // schedule moved off ReviewedRate.
            grown = grown || (piece != 0 && marketRate != reviewedRate);
            expected += piece;
        }
        grownTrials += grown;
        const double amount = ConGrowMkt(time, start, finish, firstReview, reviewedRate, annualRate, growthDates,
                                         growthRates, reviewMonths, decimalMonths, periods);
        // The tolerance is 1e-9 relative to the expected amount, and absolute when the amount is
        // below 1.
        EXPECT_NEAR(amount, expected, 1e-9 * std::max(1.0, std::fabs(expected)))
            << "trial " << trial << ": " << time.toText() << ", window " << start.toText() << " to "
            << finish.toText() << ", first review " << firstReview.toText() << " every " << reviewMonths;
    }
    // More than half of the 300 trials must exercise growth, so agreement isn't carried by ungrown
    // cases alone.
    EXPECT_GT(grownTrials, 150);
}

}  // namespace
