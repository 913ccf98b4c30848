/*
 * Checks the stepped routines that take a market: from- and to-steps whose rate comes from a grown
 * rate or a forecast wherever a given rate is exactly 0. Each routine has an accrual form and a
 * cash form ending in C. The fixture supplies the markets and three yearly steps. The tests pin
 * worked sums, match FStep and TStep when no rate is zero, check that cash forms over whole
 * cash-basis years add up to the accrual, and pin the trace lines written with no dates.
 */
#include "functions/projections/stepped/market_steps.h"

#include "foundation/calendar/annual_sequence.h"
#include "functions/projections/stepped/from_steps.h"
#include "functions/projections/stepped/to_steps.h"
#include "tests/functions/projections/stepped/market_fixture.h"

namespace {

using namespace stepped_testing;

using MarketStepsTest = MarketFixture;

// Each step lasts one year by thirty360, so an amount is the sum of the three step rates. A 0
// takes the market at that step's date: 1000, 1100 or 1210 grown, or 100, 200 or 300 forecast.
TEST_F(MarketStepsTest, ARateOfExactlyZeroIsReviewedToTheMarketAtItsStepsDate)
{
    struct Case {
        const char* label;
        NumberRange rates;
        double growFrom;
        double fcstFrom;
        double growTo;
        double fcstTo;
    };
    // In the second case the to-step sums keep 0 for the first step, while the from-steps review
    // it to 1000 and 100. In the third case -1e-12 is not exactly zero, so it is not reviewed, and
    // its share is far below the 1e-9 tolerance.
    const Case cases[] = {
        {"the middle step reviewed", ratesOf({5000, 0, 7000}), 5000 + 1100 + 7000, 5000 + 200 + 7000,
         5000 + 1100 + 7000, 5000 + 200 + 7000},
        {"every step reviewed; a first to-step stays at 0", ratesOf({0, 0, 0}), 1000 + 1100 + 1210, 100 + 200 + 300,
         0 + 1100 + 1210, 0 + 200 + 300},
        {"a negative rate is the step's rate", ratesOf({-5000, 0, -1e-12}), -5000 + 1100 - 3e-12, -5000 + 200 - 3e-12,
         -5000 + 1100 - 3e-12, -5000 + 200 - 3e-12},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(
            FStepGrowMkt(threeYears, finish, initial, fromDates, c.rates, growthDates, growthRates, thirty360, periods),
            c.growFrom, 1e-9)
            << "FStepGrowMkt, " << c.label;
        EXPECT_NEAR(FStepFcstMkt(threeYears, finish, fromDates, c.rates, fcstVals, startFcst, 12, thirty360, periods),
                    c.fcstFrom, 1e-9)
            << "FStepFcstMkt, " << c.label;
        EXPECT_NEAR(
            TStepGrowMkt(threeYears, start, initial, toDates, c.rates, growthDates, growthRates, thirty360, periods),
            c.growTo, 1e-9)
            << "TStepGrowMkt, " << c.label;
        EXPECT_NEAR(TStepFcstMkt(threeYears, start, toDates, c.rates, fcstVals, startFcst, 12, thirty360, periods),
                    c.fcstTo, 1e-9)
            << "TStepFcstMkt, " << c.label;
    }
}

// The growth market starts in 2003, so the first step, reviewed at 2002, takes the initial 1000.
// The forecast starting in 2003 has nothing for 2002, so that step adds 0. The given 2000 and 3000
// count for a year each.
TEST_F(MarketStepsTest, AReviewBeforeTheMarketStartsTakesTheInitialRateOrNoForecast)
{
    const NumberRange reviewed = ratesOf({0, 2000, 3000});
    const DateRange laterGrowth = datesOf({Date(2003, 1, 1)});
    EXPECT_NEAR(
        FStepGrowMkt(threeYears, finish, initial, fromDates, reviewed, laterGrowth, growthRates, thirty360, periods),
        1000 + 2000 + 3000, 1e-9);
    EXPECT_NEAR(
        FStepFcstMkt(threeYears, finish, fromDates, reviewed, fcstVals, Date(2003, 1, 1), 12, thirty360, periods),
        0 + 2000 + 3000, 1e-9);
}

// With every rate given and none zero, the market plays no part: the amounts are those of
// FStep and TStep, on generated schedules.
TEST_F(MarketStepsTest, WithNoZeroRateTheAmountsAreThoseOfTheGivenSteps)
{
    ScheduleGenerator generator(53);
    for (int n = 0; n < 200; ++n) {
        Schedule s = generator.next();
        // Only exact zeros are reviewed, so turning them into 1.0 keeps the market out and lets
        // the results be compared with EXPECT_EQ.
        for (int i = 1; i <= s.rates.length(); ++i)
            if (s.rates.get(i) == 0.0)
                s.rates.set(i, 1.0);
        const double from = FStep(s.period, s.streamDate, s.dates, s.rates, thirty360, periods);
        const double to = TStep(s.period, s.streamDate, s.dates, s.rates, thirty360, periods);
        EXPECT_EQ(FStepGrowMkt(s.period, s.streamDate, initial, s.dates, s.rates, growthDates, growthRates, thirty360,
                               periods),
                  from)
            << s.label;
        EXPECT_EQ(FStepFcstMkt(s.period, s.streamDate, s.dates, s.rates, fcstVals, startFcst, 12, thirty360, periods),
                  from)
            << s.label;
        EXPECT_EQ(TStepGrowMkt(s.period, s.streamDate, initial, s.dates, s.rates, growthDates, growthRates, thirty360,
                               periods),
                  to)
            << s.label;
        EXPECT_EQ(TStepFcstMkt(s.period, s.streamDate, s.dates, s.rates, fcstVals, startFcst, 12, thirty360, periods),
                  to)
            << s.label;
    }
}

// Each cash form, over years of a cash basis, pays what its base routine accrues: generated
// schedules with every third given rate set to 0, the markets held fixed.
TEST_F(MarketStepsTest, CashFormsOverYearsOfTheCashBasisAddUpToTheAccrual)
{
    using Dates = DateRange;
    using Rates = NumberRange;
    // Sets positions 1, 4, 7 and so on to 0, so every third step is reviewed whatever the
    // generated rates are.
    const auto withReviews = [](const Rates& given) {
        Rates rates = given;
        for (int i = 1; i <= rates.length(); i += 3) rates.set(i, 0.0);
        return rates;
    };
    // Binds a grown routine's extra arguments, the initial rate and the growth market, so it takes
    // the given-rates arguments that expectCashAmountsAddUpToTheAccrual passes. The routine is
    // captured by value and the fixture's members by reference.
    const auto grown = [&](auto routine) {
        return [&, routine](const TimePeriod& t, const Date& d, const Dates& ds, const Rates& r, const int& dc,
                            AnnSeq& s) {
            return routine(t, d, initial, ds, withReviews(r), growthDates, growthRates, dc, s);
        };
    };
    // Does the same for the forecast routines, binding the forecast values, their start and the
    // base of 12.
    const auto forecast = [&](auto routine) {
        return [&, routine](const TimePeriod& t, const Date& d, const Dates& ds, const Rates& r, const int& dc,
                            AnnSeq& s) { return routine(t, d, ds, withReviews(r), fcstVals, startFcst, 12, dc, s); };
    };
    // Each pair gets its own seed, so the four checks run over different schedules.
    expectCashAmountsAddUpToTheAccrual(61, grown(FStepGrowMkt), grown(FStepGrowMktC));
    expectCashAmountsAddUpToTheAccrual(62, forecast(FStepFcstMkt), forecast(FStepFcstMktC));
    expectCashAmountsAddUpToTheAccrual(63, grown(TStepGrowMkt), grown(TStepGrowMktC));
    expectCashAmountsAddUpToTheAccrual(64, forecast(TStepFcstMkt), forecast(TStepFcstMktC));
}

// An empty schedule still ends its trace with a result line of 0, for a from-step and a to-step
// routine alike.
TEST_F(MarketStepsTest, NoDatesGiveZeroAfterTheResultLine)
{
    FStepGrowMkt(threeYears, finish, initial, datesOf({}), ratesOf({}), growthDates, growthRates, thirty360, periods);
    EXPECT_TRUE(tracedLast("FStepGrowMkt:  : AmtCalcd=0")) << traceText();
    TraceWindow::clear();
    TStepFcstMkt(threeYears, start, datesOf({}), ratesOf({}), fcstVals, startFcst, 12, thirty360, periods);
    EXPECT_TRUE(tracedLast("TStepFcstMkt:  : AmtCalcd=0")) << traceText();
}

// With rates 0, 0 and 3000 the first two steps are reviewed: from-steps to 1000 and 1100, while
// the to-step sums take 0 and 1100. A cash form pays a year's accrual in the month its cash basis
// places it.
TEST_F(MarketStepsTest, CashFormsPayTheReviewedAccrualOfThePlacedPeriod)
{
    const NumberRange rates = ratesOf({0, 0, 3000});
    struct Case {
        const char* label;
        int code;
        TimePeriod time;
        double growFrom;
        double growTo;
    };
    // Arrears on December 2002 pays the 2002 step: 1000 as a from-step and 0 as a to-step. A 2001
    // period in advance lies before the first date and pays 0.
    const Case cases[] = {
        {"annually in advance, January 2003 pays 2003", 1, monthsFrom(Date(2003, 1, 1), 1), 1100, 1100},
        {"annually in arrears, December 2002 pays 2002", -1, monthsFrom(Date(2002, 12, 1), 1), 1000, 0},
        {"in advance, before the first date nothing is paid", 1, monthsFrom(Date(2001, 1, 1), 12), 0, 0},
    };
    for (const Case& c : cases) {
        AnnSeq cashBasis;
        usePreset(cashBasis, c.code);
        EXPECT_NEAR(
            FStepGrowMktC(c.time, finish, initial, fromDates, rates, growthDates, growthRates, thirty360, cashBasis),
            c.growFrom, 1e-9)
            << c.label;
        EXPECT_NEAR(
            TStepGrowMktC(c.time, start, initial, toDates, rates, growthDates, growthRates, thirty360, cashBasis),
            c.growTo, 1e-9)
            << c.label;
    }
    // With no from-dates the cash form returns 0 and traces only its Timeperiod line.
    AnnSeq cashBasis;
    usePreset(cashBasis, 1);
    EXPECT_EQ(
        FStepFcstMktC(threeYears, finish, datesOf({}), ratesOf({}), fcstVals, startFcst, 12, thirty360, cashBasis),
        0.0);
    EXPECT_EQ(traceText(), "FStepFcstMktC:  : Timeperiod 1-January-2002 to 1-January-2005\r\n")
        << "no from-dates: no stream, no result line";
    TraceWindow::clear();
    // A 2000 period ends before Start; the routine traces that cash timing may still pay, and here
    // returns 0.
    EXPECT_EQ(TStepFcstMktC(monthsFrom(Date(2000, 1, 1), 12), start, toDates, rates, fcstVals, startFcst, 12, thirty360,
                            cashBasis),
              0.0);
    EXPECT_TRUE(
        traced("TStepFcstMktC:   Timeperiod falls outside Start date, but may produce payment due to timing "
               "of cash payment."))
        << traceText();
}

}  // namespace
