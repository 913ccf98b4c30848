#include "functions/projections/rents/reviewed_rents.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>

#include "addin/argument_variables.h"
#include "functions/projections/constant_rate/constant_rate.h"
#include "functions/projections/constant_rate/market_review.h"
#include "functions/projections/forecasts/forecast_review_projections.h"
#include "tests/functions/projections/rent_fixture.h"
#include "tests/functions/day_count_codes.h"

namespace {

// A rent from 2002 to 2010, reviewed every year from 1 January 2003. The grown market is 1000
// on 1 January 2002, growing at the fixture's rate; the forecast is yearly from 2002. Months
// count 30/360, so a whole year of a rent is the rent itself.
class RentReviewTest : public RoutineTest {
protected:
    void SetUp() override
    {
        RoutineTest::SetUp();
        args::FcstBase() = 12;
    }

    double grow(const TimePeriod& time, const double& discount, const double& rate = 0.1, const int& months = 12)
    {
        const RentAmounts rates = amountsOf({rate});
        return RentGrow(time, rentStart, finish, firstReview, marketRent, initialRent, growthDates, rates, months,
                        discount, thirty360, periods);
    }
    double fcst(const TimePeriod& time, const double& discount, const int& months = 12)
    {
        return RentFcst(time, rentStart, finish, firstReview, initialRent, fcstVals, startFcst, 12, months, discount,
                        thirty360, periods);
    }

    // The rule of a review written out: a discount of 0 or more takes that share off the market,
    // a negative one takes its size off but never lowers the rent.
    static double review(const double& before, const double& market, const double& discount)
    {
        return discount >= 0 ? market * (1 - discount) : std::max(market * (1 + discount), before);
    }

    static constexpr int actualDaysInMonth = 5;
    const Date rentStart{2002, 1, 1};
    const Date finish{2010, 1, 1};
    const Date firstReview{2003, 1, 1};
    const double marketRent = 1000;
    const double initialRent = 500;
    const RentDates growthDates = datesOf({Date(2002, 1, 1)});
    const RentAmounts fcstVals = amountsOf({100, 700, 900, 300, 1000, 200, 800, 600});
    const Date startFcst{2002, 1, 1};
    AnnSeq periods;
};

TEST_F(RentReviewTest, EachReviewSetsTheRentFromTheMarketOfItsDay)
{
    struct Case {
        const char* label;
        double discount;
        double growthRate;
    };
    const Case cases[] = {
        {"a tenth off a rising market", 0.1, 0.1},
        {"a tenth off a falling market, which lowers the rent", 0.1, -0.1},
        {"upward only on a rising market", -0.1, 0.1},
        {"upward only on a falling market", -0.1, -0.1},
        {"the whole market, less a trifle, upward only", -1e-12, -0.05},
    };
    const TimePeriod sevenYears = periodOf(rentStart, Date(2009, 1, 1));
    for (const Case& c : cases) {
        double rent = initialRent, expected = initialRent;
        for (int year = 1; year <= 6; ++year) {
            rent = review(rent, marketRent * std::pow(1 + c.growthRate, year), c.discount);
            expected += rent;
        }
        EXPECT_NEAR(grow(sevenYears, c.discount, c.growthRate), expected, 1e-8) << c.label;
    }
}

TEST_F(RentReviewTest, AForecastMarketIsReadAtEachReview)
{
    for (const double discount : {0.25, -0.25}) {
        double rent = initialRent, expected = initialRent;
        for (int year = 1; year <= 7; ++year) {
            rent = review(rent, fcstVals.get(year + 1), discount);
            expected += rent;
        }
        EXPECT_NEAR(fcst(periodOf(rentStart, finish), discount), expected, 1e-9) << discount;
    }
    // Half of 2005 at 0.75 x 300 and half of 2006 at 0.75 x 1000.
    EXPECT_NEAR(fcst(periodOf(Date(2005, 7, 1), Date(2006, 7, 1)), 0.25), 0.5 * 225 + 0.5 * 750, 1e-9);
}

TEST_F(RentReviewTest, AnOpenReviewIsTheMarketReviewProjection)
{
    const RentAmounts rates = amountsOf({0.1});
    for (const TimePeriod& time : {periodOf(rentStart, finish), periodOf(Date(2004, 3, 1), Date(2005, 9, 1))}) {
        EXPECT_EQ(grow(time, 0.0), ConGrowMkt(time, rentStart, finish, firstReview, marketRent, initialRent,
                                              growthDates, rates, 12, thirty360, periods));
        EXPECT_EQ(fcst(time, 0.0), ConFcstMkt(time, rentStart, finish, firstReview, initialRent, fcstVals, startFcst,
                                              12, 12, thirty360, periods));
    }
}

TEST_F(RentReviewTest, BeforeAndOnTheFirstReviewOnlyTheInitialRentIsDue)
{
    EXPECT_NEAR(grow(periodOf(Date(2002, 4, 1), Date(2002, 10, 1)), 0.1), initialRent / 2, 1e-9);
    EXPECT_FALSE(traced("RentGrow:  : Reviews in timeperiod = 0")) << traceText();
    TraceWindow::clear();
    EXPECT_NEAR(grow(periodOf(Date(2002, 7, 1), firstReview), 0.1), initialRent / 2, 1e-9);
    EXPECT_TRUE(traced("RentGrow:  : Reviews in timeperiod = 0")) << traceText();
    EXPECT_TRUE(tracedLast("RentGrow:  : RentDue=250")) << traceText();
}

TEST_F(RentReviewTest, OutsideTheRentWindowNothingIsDue)
{
    const TimePeriod after = periodOf(Date(2010, 2, 1), Date(2011, 1, 1));
    EXPECT_EQ(grow(after, 0.1), 0.0);
    EXPECT_EQ(traceText(),
              "RentGrow:  : Timeperiod 1-February-2010 to 1-January-2011\r\n"
              "RentGrow:  : Timeperiod (1-February-2010 to 1-January-2011) falls outside Rent Start "
              "Date(1-January-2002) and Finish (1-January-2010) dates, leading to zero result.\r\n");
}

// The reviews are counted from the first one, however late the period starts: yearly reviews
// from 1950 reach their 99th on 1 January 2048, and valuing the one of 2049 is refused.
TEST_F(RentReviewTest, AtMost99ReviewsUpToThePeriodsEnd)
{
    const RentAmounts none = amountsOf({0.0});
    const Date from1950(1950, 1, 1), end(2060, 1, 1);
    const auto longRent = [&](const Date& periodEnd) {
        return RentGrow(periodOf(Date(2048, 1, 1), periodEnd), from1950, end, from1950, marketRent, initialRent,
                        growthDates, none, 12, 0.1, thirty360, periods);
    };
    EXPECT_NEAR(longRent(Date(2049, 1, 1)), 900, 1e-9);
    EXPECT_TRUE(traced("RentGrow:  : Reviews in timeperiod = 99")) << traceText();
    EXPECT_EQ(failureText([&] { longRent(Date(2049, 1, 2)); }),
              "Error LIB33: Exceeded Maximum Reviews or SubPeriods per period RentGrow: ");
}

// With no interval the review never moves off FirstReview: a discounted review is refused,
// while an open review follows the market continuously.
TEST_F(RentReviewTest, NoReviewIntervalIsRefusedUnlessTheReviewIsOpen)
{
    const TimePeriod pastFirstReview = periodOf(Date(2002, 7, 1), Date(2003, 7, 1));
    EXPECT_EQ(failureText([&] { grow(pastFirstReview, 0.1, 0.1, 0); }),
              "Error LIB33: Exceeded Maximum Reviews or SubPeriods per period RentGrow: ");
    EXPECT_EQ(failureText([&] { fcst(pastFirstReview, -0.1, 0); }),
              "Error LIB33: Exceeded Maximum Reviews or SubPeriods per period RentFcst: ");
    EXPECT_EQ(failureText([&] { grow(pastFirstReview, 0.0, 0.1, 0); }), "no error");
    // Before FirstReview the interval plays no part.
    EXPECT_NEAR(grow(periodOf(rentStart, Date(2002, 7, 1)), 0.1, 0.1, 0), initialRent / 2, 1e-9);
}

// Reviews every three months from 31 March fall on 30 June and 30 September, each reached
// from the first review, and then on 31 December again; none is valued twice.
TEST_F(RentReviewTest, AGridCutToMonthEndsValuesEachReviewOnce)
{
    const Date lastOfMarch(2002, 3, 31);
    const RentAmounts rates = amountsOf({0.1});
    const Date reviews[] = {lastOfMarch, Date(2002, 6, 30), Date(2002, 9, 30), Date(2002, 12, 31), Date(2003, 3, 31)};
    const TimePeriod year = periodOf(rentStart, Date(2003, 1, 1));
    double expected = Con(year, rentStart, lastOfMarch, initialRent, thirty360, periods);
    for (int k = 0; k < 4; ++k) {
        const double years = (reviews[k].decimalMonths() - rentStart.decimalMonths()) / 12;
        const double market = marketRent * std::pow(1.1, years);
        expected += Con(year, reviews[k], reviews[k + 1], 0.9 * market, thirty360, periods);
    }
    TraceWindow::clear();
    EXPECT_NEAR(RentGrow(year, rentStart, finish, lastOfMarch, marketRent, initialRent, growthDates, rates, 3, 0.1,
                         thirty360, periods),
                expected, 1e-9);
    EXPECT_TRUE(traced("RentGrow:  : Reviews in timeperiod = 4")) << traceText();
}

// An open review (a discount of 0) is projected by the forecast-review walk, a review a trifle
// off the market by the rent's own walk along the grid of reviews: on schedules whose first
// review falls on the 1st, in the middle of a month or on its last day, the two agree. The open
// review runs over a review inside a forecast step in one period, which 30/360 measures a day
// apart from the two intervals at a month's end; under 30/360 the forecast steps at every review.
TEST_F(RentReviewTest, AnOpenReviewAgreesWithAReviewATrifleOffTheMarket)
{
    TraceWindow::switchOff();
    std::mt19937 draw(2612);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(draw); };
    const auto someMonth = [&](int fromYear) { return Date(fromYear + pick(0, 2), pick(1, 12), 1); };
    const int firstDay = 1, midMonth = 15, lastDay = 31;
    RentAmounts values;
    values.dimension(60);
    for (const int day : {firstDay, midMonth, lastDay}) {
        for (int trial = 0; trial < 100; ++trial) {
            const Date month = someMonth(2003);
            const int dayOfReview = day == midMonth ? pick(10, 20) : std::min(day, month.daysInMonth());
            const Date first(month.year(), month.month(), dayOfReview);
            const int reviewMonths = std::array{1, 2, 3, 6, 12}[pick(0, 4)];
            const int dayCount = pick(0, 1) == 0 ? thirty360 : actualDaysInMonth;
            int fcstBase = std::array{1, 3, 6, 12, 24}[pick(0, 4)];
            if (dayCount == thirty360)
                fcstBase = std::min(fcstBase, reviewMonths);
            const Date forecastFrom = someMonth(2001);
            for (int i = 1; i <= 60; ++i)
                values.set(i, pick(100, 2000));
            const Date from = rentStart.plusDays(pick(0, 1800));
            const TimePeriod time = periodOf(from, from.plusDays(pick(1, 1000)));
            const auto rent = [&](const double& discount) {
                return RentFcst(time, rentStart, finish, first, initialRent, values, forecastFrom, fcstBase,
                                reviewMonths, discount, dayCount, periods);
            };
            const std::string label = "first review " + first.toText() + " every " + std::to_string(reviewMonths) +
                                      " months, forecast from " + forecastFrom.toText() + " every " +
                                      std::to_string(fcstBase) + ", period " + time.toText() + ", day count " +
                                      std::to_string(dayCount);
            double open = 0.0;
            ASSERT_EQ(failureText([&] { open = rent(0.0); }), "no error") << label;
            const double trifleOff = rent(1e-12);
            EXPECT_NEAR(open, trifleOff, 1e-9 * std::abs(trifleOff)) << label;
        }
    }
}

// Monthly reviews from 15 February: 15 March lies less than a whole month after it by the
// decimal months (February is short), yet it is the next review, and so on each month.
TEST_F(RentReviewTest, MonthlyReviewsFromMidFebruaryMoveOnEachMonth)
{
    const Date midFebruary(2002, 2, 15);
    const RentAmounts rates = amountsOf({0.1});
    double expected = 0;
    for (int k = 0; k < 12; ++k) {
        const Date review(2002 + (k + 1) / 12, (k + 1) % 12 + 1, 15);
        const double years = (review.decimalMonths() - rentStart.decimalMonths()) / 12;
        // A whole month of 30/360 is a twelfth of the annual rent.
        expected += 0.9 * marketRent * std::pow(1.1, years) / 12;
    }
    EXPECT_NEAR(RentGrow(periodOf(midFebruary, Date(2003, 2, 15)), rentStart, finish, midFebruary, marketRent,
                         initialRent, growthDates, rates, 1, 0.1, thirty360, periods),
                expected, 1e-9);
    EXPECT_TRUE(traced("RentGrow:  : Reviews in timeperiod = 12")) << traceText();
}

// Reviews every 1000 months from 2003 reach September 2919; the next would lie beyond the
// calendar, and the rent of the last review runs on to the end of the period.
TEST_F(RentReviewTest, TheLastReviewOfTheCalendarHoldsToTheEnd)
{
    const RentAmounts flat = amountsOf({0.0});
    const Date end(2999, 12, 31);
    EXPECT_NEAR(RentGrow(periodOf(Date(2990, 1, 1), Date(2995, 1, 1)), rentStart, end, firstReview, marketRent,
                         initialRent, growthDates, flat, 1000, 0.1, thirty360, periods),
                5 * 900, 1e-9);
    EXPECT_TRUE(traced("RentGrow:  : Reviews in timeperiod = 12")) << traceText();
}

// Reviews every six months from March 2999: the one after September would fall in 3000, which
// a date holds in 2999, back on the March review. Read as beyond the calendar, it leaves the
// September rent running to Finish; the March to September interval is paid once.
TEST_F(RentReviewTest, AReviewInTheHeldYearIsBeyondTheCalendar)
{
    const RentAmounts flat = amountsOf({0.0});
    const Date march(2999, 3, 1), end(2999, 12, 1);
    // 30/360: January and February at 500, then six months and three months at 0.9 x 1000.
    const double expected = 500 * 2 / 12.0 + 900 * 6 / 12.0 + 900 * 3 / 12.0;
    EXPECT_NEAR(RentGrow(periodOf(Date(2999, 1, 1), end), Date(2999, 1, 1), end, march, marketRent, initialRent,
                         growthDates, flat, 6, 0.1, thirty360, periods),
                expected, 1e-9);
    EXPECT_TRUE(traced("RentGrow:  : Reviews in timeperiod = 2")) << traceText();
}

// A first review after Finish: the initial rent stops at Finish and the reviews add nothing.
TEST_F(RentReviewTest, AReviewAfterTheFinishAddsNothing)
{
    const Date lateReview(2011, 1, 1);
    const RentAmounts rates = amountsOf({0.1});
    EXPECT_NEAR(RentGrow(periodOf(Date(2009, 1, 1), Date(2012, 1, 1)), rentStart, finish, lateReview, marketRent,
                         initialRent, growthDates, rates, 12, 0.1, thirty360, periods),
                initialRent, 1e-9);
}

TEST_F(RentReviewTest, TheVariablesAreChecked)
{
    struct Case {
        const char* label;
        void (*set)();
        const char* growText;
        const char* fcstText;
    };
    const Case cases[] = {
        {"Base below 0", [] { args::Base() = -1; },
         "Error LIB17: Value less than minimum allowed value RentGrow: Variable Base. ",
         "Error LIB17: Value less than minimum allowed value RentFcst: Variable Base. "},
        {"DayCount above 99", [] { args::DayCount() = 100; },
         "Error LIB16: Value greater than maximum allowed value RentGrow: Variable DayCount. ",
         "Error LIB16: Value greater than maximum allowed value RentFcst: Variable DayCount. "},
        {"FcstBase 0, read by the forecast alone", [] { args::FcstBase() = 0; }, "no error",
         "Error LIB17: Value less than minimum allowed value RentFcst: Variable FcstBase. "},
        {"ReviewDiscount above 1", [] { args::ReviewDiscount() = 1.5; },
         "Error LIB16: Value greater than maximum allowed value RentGrow: Variable ReviewDiscount. ",
         "Error LIB16: Value greater than maximum allowed value RentFcst: Variable ReviewDiscount. "},
        {"ReviewDiscount below -1", [] { args::ReviewDiscount() = -1.5; },
         "Error LIB17: Value less than minimum allowed value RentGrow: Variable ReviewDiscount. ",
         "Error LIB17: Value less than minimum allowed value RentFcst: Variable ReviewDiscount. "},
        {"ReviewMonths below 0", [] { args::ReviewMonths() = -1; },
         "Error LIB17: Value less than minimum allowed value RentGrow: Variable ReviewMonths. ",
         "Error LIB17: Value less than minimum allowed value RentFcst: Variable ReviewMonths. "},
        {"RevDiscountOpt is not read", [] { args::RevDiscountOpt() = 5; }, "no error", "no error"},
    };
    const TimePeriod year = periodOf(Date(2004, 1, 1), Date(2005, 1, 1));
    for (const Case& c : cases) {
        resetArgumentVariablesToLoadState();
        args::FcstBase() = 12;
        c.set();
        EXPECT_EQ(failureText([&] { grow(year, 0.1); }), c.growText) << c.label;
        EXPECT_EQ(failureText([&] { fcst(year, 0.1); }), c.fcstText) << c.label;
        // The cash form makes the same checks under its own name.
        AnnSeq cashBasis;
        usePreset(cashBasis, 1);
        std::string growCText = c.growText;
        if (const auto at = growCText.find("RentGrow: "); at != std::string::npos)
            growCText.replace(at, 8, "RentGrowC");
        const RentAmounts rates = amountsOf({0.1});
        EXPECT_EQ(failureText([&] {
                      RentGrowC(year, rentStart, finish, firstReview, marketRent, initialRent, growthDates, rates, 12,
                                0.1, thirty360, cashBasis);
                  }),
                  growCText)
            << c.label;
    }
}

// Paid yearly in advance on 1 January, a month holding 1 January pays that year's rent, a month
// without it pays nothing, and the rent before RentStart or after Finish is never paid.
TEST_F(RentReviewTest, TheCashFormsPayEachYearsRentOnItsFirstDay)
{
    AnnSeq cashBasis;
    usePreset(cashBasis, 1);
    const RentAmounts rates = amountsOf({0.1});
    const auto growC = [&](const TimePeriod& time) {
        return RentGrowC(time, rentStart, finish, firstReview, marketRent, initialRent, growthDates, rates, 12, 0.1,
                         thirty360, cashBasis);
    };
    const auto fcstC = [&](const TimePeriod& time) {
        return RentFcstC(time, rentStart, finish, firstReview, initialRent, fcstVals, startFcst, 12, 12, 0.1,
                         thirty360, cashBasis);
    };
    EXPECT_NEAR(growC(periodOf(Date(2003, 12, 15), Date(2004, 1, 15))), 0.9 * 1210, 1e-8);
    EXPECT_NEAR(fcstC(periodOf(Date(2003, 12, 15), Date(2004, 1, 15))), 0.9 * 900, 1e-9);
    EXPECT_NEAR(growC(periodOf(Date(2001, 12, 15), Date(2002, 1, 15))), initialRent, 1e-9);
    EXPECT_EQ(growC(periodOf(Date(2004, 3, 1), Date(2004, 4, 1))), 0.0);
    EXPECT_TRUE(tracedLast("RentGrowC:  : RentDueC=0")) << traceText();

    TraceWindow::clear();
    EXPECT_EQ(growC(periodOf(Date(2001, 1, 1), Date(2001, 12, 1))), 0.0);
    EXPECT_EQ(traceText(), "RentGrowC:  : Timeperiod 1-January-2001 to 1-December-2001\r\n"
                           "RentGrowC:   Timeperiod falls before Start date, but may produce payment due to timing "
                           "of cash payment.\r\n");
}

}  // namespace
