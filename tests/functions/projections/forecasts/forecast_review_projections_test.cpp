/*
 * Tests ConFcstMkt and its growth and cash forms. These accrue an amount over a time period inside
 * a Start to Finish window: before FirstReview the accrual runs at AnnualRate, and each review
 * period after it runs at the forecast value of its review date, read in steps of FcstBase months
 * from StartFcst. Cases compare amounts with hand-worked sums and check the pass-by-pass trace,
 * the limit of 1000 review periods and the variable checks. The fixture fixes the window, the rate
 * and the forecast start; each test fills the forecast values and picks the review dates, the
 * review interval and the forecast base.
 */
#include "functions/projections/forecasts/forecast_review_projections.h"

#include <string>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/errors.h"
#include "tests/functions/projections/schedule_fixture.h"
#include "tests/functions/routine_fixture.h"
#include "tests/functions/day_count_codes.h"

namespace {

// Months count as months (day count 5); the window runs from 2000 to 2010, the forecast starts on
// 1 January 2000 and the rate before the first review is 100 a year.
class ForecastReviewProjectionsTest : public RoutineTest {
protected:
    void SetUp() override
    {
        RoutineTest::SetUp();
        // The FcstBase variable must pass its check. The base the routine actually uses is the
        // fcstBase argument of reviewed.
        args::FcstBase() = 12;
    }
    // Runs ConFcstMkt over the fixture's window, rate and start, with a fresh AnnSeq on each call.
    double reviewed(const TimePeriod& time, const Date& firstReview, int reviewMonths, int fcstBase)
    {
        AnnSeq periods;
        return ConFcstMkt(time, windowStart, windowFinish, firstReview, annualRate, fcstVals, startFcst, fcstBase,
                          reviewMonths, decimalMonths, periods);
    }

    // References to the args variables, so filling them changes what the routines read and check.
    NumberRange& fcstVals = args::FcstVals();
    DateRange& growthDates = args::GrowthDates();
    NumberRange& growthRates = args::GrowthRates();
    const Date windowStart{2000, 1, 1};
    const Date windowFinish{2010, 1, 1};
    const Date startFcst{2000, 1, 1};
    const double annualRate = 100;
    // The twelve months of 2002.
    const TimePeriod year2002 = monthsFrom(Date(2002, 1, 1), 12);
};

TEST_F(ForecastReviewProjectionsTest, EachReviewPeriodRunsAtTheForecastOfItsReview)
{
    struct Case {
        const char* label;
        TimePeriod time;
        Date firstReview;
        int reviewMonths;
        int fcstBase;
        std::initializer_list<double> values;
        double amount;
    };
    // Worked sums with yearly steps from 2000 (2000 is 100, 2001 is 110, 2002 is 121). Case 1:
    // review on 1 Jan 2002, whole year at 121. Case 2: two-year steps, 2001 at 100 and 2002 at
    // 150. Case 4: half a year at the rate, 50, plus half a year at 121, 60.5. Case 5: review
    // interval 0, 2001 at the rate (100) and 2002 at 121.
    const Case cases[] = {
        {"2002, yearly reviews from 2001", year2002, Date(2001, 1, 1), 12, 12, {100, 110, 121, 133.1}, 121},
        {"2001 and 2002, a value for two years", monthsFrom(Date(2001, 1, 1), 24), Date(2001, 1, 1), 12, 24,
         {100, 150}, 100 + 150},
        {"ends on the first review: Con at the rate", monthsFrom(Date(2001, 1, 1), 12), Date(2002, 1, 1), 12, 12,
         {100, 110, 121}, 100},
        {"across the first review", monthsFrom(Date(2001, 7, 1), 12), Date(2002, 1, 1), 12, 12,
         {100, 110, 121, 133.1}, 50 + 60.5},
        {"no review interval: the forecast as a rate after the first review", monthsFrom(Date(2001, 1, 1), 24),
         Date(2002, 1, 1), 0, 12, {100, 110, 121, 133.1}, 100 + 121},
        {"a zero period", monthsFrom(Date(2002, 1, 1), 0), Date(2001, 1, 1), 12, 12, {100}, 0},
        {"outside the window", monthsFrom(Date(2011, 1, 1), 12), Date(2001, 1, 1), 12, 12, {100}, 0},
    };
    for (const Case& c : cases) {
        fill(fcstVals, c.values);
        EXPECT_NEAR(reviewed(c.time, c.firstReview, c.reviewMonths, c.fcstBase), c.amount, 1e-9) << c.label;
    }
}

// A period that ends on FirstReview holds no review: Con of it at AnnualRate, without a walk.
TEST_F(ForecastReviewProjectionsTest, APeriodEndingOnTheFirstReviewIsConAtTheRate)
{
    fill(fcstVals, {100.0, 200.0});
    // Half a year at AnnualRate 100 gives 50.
    EXPECT_NEAR(reviewed(between(Date(2001, 7, 1), Date(2002, 1, 1)), Date(2002, 1, 1), 12, 12), 50, 1e-9);
    EXPECT_TRUE(traced("ConFcstMkt:  : Timeperiod precededs first review, return the result of 'Con'"))
        << traceText();
    // No "Iterating" anywhere in the trace shows that the review walk never started.
    EXPECT_EQ(traceText().find("Iterating"), std::string::npos) << traceText();
    EXPECT_TRUE(tracedLast("ConFcstMkt:  : AmtCalcd=50")) << traceText();
}

// Monthly reviews from a day late in the month or from its middle, under a forecast of monthly
// steps: review k is FirstReview + k months, though by the decimal months it can lie less than
// k whole months on (the end of February after 31 January, 16 March after 16 February). Each
// runs at the forecast of its day until the next, as a plain walk over the grid finds.
TEST_F(ForecastReviewProjectionsTest, MonthlyReviewsLateOrInTheMiddleOfAMonthMoveOn)
{
    TraceWindow::switchOff();
    // Sixty monthly steps of 110, 120, ..., 700, with step 1 being January 2000.
    fcstVals.dimension(60);
    for (int i = 1; i <= 60; ++i)
        fcstVals.set(i, 100.0 + 10 * i);
    // Month lengths come from decimalMonths, so a month from 31 January ends at the end of
    // February by the calendar and is measured by this difference.
    const auto monthsOf = [](const Date& from, const Date& to) { return to.decimalMonths() - from.decimalMonths(); };
    const Date from(2002, 1, 1), to(2002, 9, 1);
    for (const Date& first : {Date(2002, 1, 31), Date(2002, 1, 30), Date(2002, 2, 16), Date(2002, 1, 15)}) {
        // Up to the first review, the accrual runs at AnnualRate over the months from `from`; a
        // first review on or before `from` adds nothing here.
        double expected = first > from ? annualRate * monthsOf(from, first) / 12 : 0.0;
        // Each review accrues the value of its month's step until the next review, or until `to`
        // if that comes first. For example, a review in January 2002 reads step (2002 - 2000) * 12
        // + 1 = 25.
        for (int k = 0; first.plusMonths(k) < to; ++k) {
            const Date review = first.plusMonths(k);
            const Date next = first.plusMonths(k + 1) < to ? first.plusMonths(k + 1) : to;
            const int stepOfReview = (review.year() - startFcst.year()) * 12 + review.month();
            expected += fcstVals.get(stepOfReview) * monthsOf(review, next) / 12;
        }
        double amount = 0.0;
        // failureText gives "no error" when the call does not fail, so a throw shows up in the
        // message rather than aborting the loop.
        EXPECT_EQ(failureText([&] { amount = reviewed(between(from, to), first, 1, 1); }), "no error")
            << first.toText();
        // The tolerance is relative to the expected amount, since these sums run into the
        // hundreds.
        EXPECT_NEAR(amount, expected, 1e-9 * expected) << first.toText();
    }
}

// Reviews every six months from 1 July 2001 under a forecast of two-year steps: the review of
// 1 January 2003 falls inside the step of 2002 and 2003, so the period of 1 July 2002 runs over
// it to 1 January 2004 in one pass.
TEST_F(ForecastReviewProjectionsTest, AReviewInsideAForecastStepIsPassedOver)
{
    fill(fcstVals, {100.0, 150.0, 200.0});
    // Two-year steps: 2000-2001 is 100, 2002-2003 is 150 and 2004-2005 is 200. July 2002 to
    // January 2004 is 1.5 years at 150 = 225, taken as a single iteration.
    EXPECT_NEAR(reviewed(between(Date(2002, 7, 1), Date(2004, 1, 1)), Date(2001, 7, 1), 6, 24), 150 * 1.5, 1e-9);
    EXPECT_TRUE(traced("ConFcstMkt:  : Iteration 1: 1-July-2002 to 1-January-2004 Cumulative Result= 225"))
        << traceText();
    EXPECT_EQ(traceText().find("Iteration 2"), std::string::npos) << traceText();
}

TEST_F(ForecastReviewProjectionsTest, TheWalkIsTracedPassByPass)
{
    fill(fcstVals, {100.0, 110.0, 121.0, 133.1});
    reviewed(monthsFrom(Date(2001, 7, 1), 12), Date(2002, 1, 1), 12, 12);
    // The rule is a line of 60 '=' characters, which opens and closes the walk in the trace.
    const std::string rule(60, '=');
    const std::string walk = "ConFcstMkt:  : Iterating ....\r\n"
                             "ConFcstMkt:  : " + rule + "\r\n";
    const std::size_t opened = traceText().find(walk);
    ASSERT_NE(opened, std::string::npos) << traceText();
    // Before the walk, the only line is the one naming the time period.
    EXPECT_EQ(traceText().substr(0, opened), "ConFcstMkt:  : Timeperiod 1-July-2001 to 1-July-2002\r\n");
    EXPECT_TRUE(traced("ConFcstMkt:  : Iteration 1: 1-July-2001 to 1-January-2002 Cumulative Result= 50"))
        << traceText();
    // The cumulative result is 50 at the rate, then 50 + 121 / 2 = 110.5.
    EXPECT_TRUE(traced("ConFcstMkt:  : Iteration 2: 1-January-2002 to 1-July-2002 Cumulative Result= 110.5"))
        << traceText();
    const std::string closing = "ConFcstMkt:  : Completed Iterating.\r\n"
                                "ConFcstMkt:  : " + rule + "\r\n"
                                "ConFcstMkt:  : AmtCalcd=110.5\r\n";
    // The final CRLF is cut from the expected closing text before it is passed to tracedLast.
    EXPECT_TRUE(tracedLast(closing.substr(0, closing.size() - 2))) << traceText();
}

// A walk of more than 1000 review periods is refused rather than answered with a part of the sum.
TEST_F(ForecastReviewProjectionsTest, AWalkBeyondItsPassLimitIsRefused)
{
    TraceWindow::switchOff();
    fill(fcstVals, {12.0});
    // One value of 12 with a base of 1 gives 12 a year for every month, so 1000 monthly reviews
    // accrue 1000 * 12 / 12 = 1000.
    args::FcstBase() = 1;
    // A window reaching 2200 keeps the 1001 months from 2000 (about 83 years) inside it, so only
    // the pass limit can stop the walk.
    const Date farWindowFinish(2200, 1, 1);
    AnnSeq periods;
    const TimePeriod thousandMonths = monthsFrom(Date(2000, 1, 1), 1000);
    EXPECT_NEAR(ConFcstMkt(thousandMonths, windowStart, farWindowFinish, Date(2000, 1, 1), annualRate, fcstVals,
                           startFcst, 1, 1, decimalMonths, periods),
                1000, 1e-6);
    // One month more than the accepted 1000 raises errlibmaxrevs instead of returning a partial
    // sum.
    EXPECT_EQ(failureText<errlibmaxrevs>([&] {
                  ConFcstMkt(monthsFrom(Date(2000, 1, 1), 1001), windowStart, farWindowFinish, Date(2000, 1, 1),
                             annualRate, fcstVals, startFcst, 1, 1, decimalMonths, periods);
              }),
              "Error LIB33: Exceeded Maximum Reviews or SubPeriods per period ConFcstMkt: ");
}

TEST_F(ForecastReviewProjectionsTest, TheRoutinesCheckTheForecastAndDayCountVariables)
{
    fill(fcstVals, {100.0});
    struct Case {
        const char* label;
        int fcstBase;
        int dayCount;
        double base;
        const char* fullText;
    };
    // Each case breaks a single variable, and the empty trace shows that the check fails before
    // anything is traced.
    const Case cases[] = {
        {"FcstBase at load", 0, 5, 0, "Error LIB17: Value less than minimum allowed value ConFcstMkt: Variable FcstBase. "},
        {"FcstBase 1001", 1001, 5, 0,
         "Error LIB16: Value greater than maximum allowed value ConFcstMkt: Variable FcstBase. "},
        {"DayCount 100", 12, 100, 0,
         "Error LIB16: Value greater than maximum allowed value ConFcstMkt: Variable DayCount. "},
        {"Base -1", 12, 5, -1, "Error LIB17: Value less than minimum allowed value ConFcstMkt: Variable Base. "},
    };
    for (const Case& c : cases) {
        args::FcstBase() = c.fcstBase;
        args::DayCount() = c.dayCount;
        args::Base() = c.base;
        TraceWindow::clear();
        EXPECT_EQ(failureText([&] { reviewed(year2002, Date(2001, 1, 1), 12, 12); }), c.fullText) << c.label;
        EXPECT_EQ(traceText(), "") << c.label;
    }
}

// Growth of 10 % a year from 2000, reviewed yearly, has grown a unit rate to 1.21 over 2002.
TEST_F(ForecastReviewProjectionsTest, TheGrowthFormScalesByTheGrowthOverThePeriod)
{
    fill(fcstVals, {100.0, 110.0, 121.0, 133.1});
    AnnSeq periods;
    // The growth form with yearly reviews, FcstBase 12, a first review on 1 Jan 2001 and the
    // fixture's growth ranges.
    const auto grownReviewed = [&](const TimePeriod& time) {
        return ConFcstGrowMkt(time, windowStart, windowFinish, Date(2001, 1, 1), annualRate, fcstVals, startFcst, 12,
                              growthDates, growthRates, 12, decimalMonths, periods);
    };
    // With the growth ranges empty, the result is the reviewed amount of 121 from the first test
    // case.
    EXPECT_NEAR(grownReviewed(year2002), 121, 1e-9) << "no growth dates: the reviewed amount itself";
    fill(growthDates, {Date(2000, 1, 1)});
    fill(growthRates, {0.1});
    // At 10 % a year from 2000 with yearly reviews, 2002 has grown by 1.1 * 1.1 = 1.21, so the
    // result is 121 * 1.21.
    EXPECT_NEAR(grownReviewed(year2002), 121 * 1.21, 1e-9);

    TraceWindow::clear();
    // 1999 ends on the window's Start, so none of it lies in the window and the result is 0 with
    // the note below.
    EXPECT_EQ(grownReviewed(monthsFrom(Date(1999, 1, 1), 12)), 0.0) << "a period ending on Start";
    EXPECT_TRUE(traced("ConFcstGrowMkt:  : No time of the timeperiod lies between Start and Finish, so it has no "
                       "growth, returning zero."))
        << traceText();
    EXPECT_TRUE(tracedLast("ConFcstGrowMkt:  : AmtCalcd=0")) << traceText();
}

// Paid annually in advance, the first quarter of 2002 pays the year.
TEST_F(ForecastReviewProjectionsTest, TheCashFormsPayTheAccrualOfTheirCashPeriod)
{
    fill(fcstVals, {100.0, 110.0, 121.0, 133.1});
    AnnSeq cashBasis;
    // Preset 1 gives the basis whose code is 1000, checked below.
    usePreset(cashBasis, 1);
    const TimePeriod firstQuarter = monthsFrom(Date(2002, 1, 1), 3);
    // The first quarter of 2002 pays the whole year's accrual of 121.
    EXPECT_NEAR(ConFcstMktC(firstQuarter, windowStart, windowFinish, Date(2001, 1, 1), annualRate, fcstVals,
                            startFcst, 12, 12, decimalMonths, cashBasis),
                121, 1e-9);
    EXPECT_TRUE(tracedLast("ConFcstMktC:  : AmtCalcdC=121")) << traceText();
    EXPECT_EQ(cashBasis.code(), 1000);
    // With the growth ranges empty, the cash growth form gives the same 121.
    EXPECT_NEAR(ConFcstGrowMktC(firstQuarter, windowStart, windowFinish, Date(2001, 1, 1), annualRate, fcstVals,
                                startFcst, 12, growthDates, growthRates, 12, decimalMonths, cashBasis),
                121, 1e-9);

    TraceWindow::clear();
    // A quarter past Finish gives 0 here, though the trace notes that the timing of cash payments
    // could bring a payment into it.
    EXPECT_EQ(ConFcstMktC(monthsFrom(Date(2011, 1, 1), 3), windowStart, windowFinish, Date(2001, 1, 1), annualRate,
                          fcstVals, startFcst, 12, 12, decimalMonths, cashBasis),
              0.0);
    EXPECT_TRUE(traced("ConFcstMktC:   Timeperiod falls outside Start and Finish dates, but may produce payment due "
                       "to timing of cash payment."))
        << traceText();
}

}  // namespace
