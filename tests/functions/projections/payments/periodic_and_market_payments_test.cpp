/*
 * Checks the periodic, forecast and market payment forms against a fixture with a two-step
 * forecast, one 10 % growth rate and quarterly dates from 15 February 2002. Forecast forms value
 * each occurrence from the stepped forecast, and growth forms compound each one. Market forms pay
 * a stated amount as stated, and an amount of exactly 0 at the market value for its date. grown()
 * is the reference compounding. The tests compare returns, trace lines and LIB17 failure text.
 */
#include "functions/projections/payments/market_payments.h"
#include "functions/projections/payments/periodic_payments.h"

#include <cmath>
#include <vector>

#include "foundation/errors.h"
#include "tests/functions/projections/schedule_fixture.h"
#include "tests/functions/routine_fixture.h"

namespace {

// A forecast of 100 for the first half of 2002 and 200 after; growth of 10 % a year from
// 1 January 2002; payments every three months from 15 February 2002.
class PeriodicAndMarketPaymentsTest : public RoutineTest {
protected:
    void SetUp() override
    {
        RoutineTest::SetUp();
        // A value the forecast forms accept; one test sets 0 to see every forecast form refuse it.
        args::FcstBase() = 6;
        fill(fcstVals, {100.0, 200.0});
        fill(growthDates, {Date(2002, 1, 1)});
        fill(growthRates, {0.1});
    }
    static double grown(double amount, const Date& date)
    {
        // Ten per cent a year, compounded over the decimal months since 1 January 2002.
        return amount * std::pow(1.1, (date.decimalMonths() - Date(2002, 1, 1).decimalMonths()) / 12);
    }

    NumberRange& fcstVals = args::FcstVals();
    DateRange& growthDates = args::GrowthDates();
    NumberRange& growthRates = args::GrowthRates();
    DateRange& dates = args::PmtDates();
    NumberRange& amounts = args::Pmts();
    const Date startFcst{2002, 1, 1};
    const Date farFinish{2010, 1, 1};
    const Date midFebruary{2002, 2, 15};
    const TimePeriod year2002 = monthsFrom(Date(2002, 1, 1), 12);
    const std::vector<Date> quarterly2002 = {Date(2002, 2, 15), Date(2002, 5, 15), Date(2002, 8, 15),
                                             Date(2002, 11, 15)};
};

// Against the occurrences listed by hand, each valued on its own.
TEST_F(PeriodicAndMarketPaymentsTest, ForecastAndGrownSchedulesValueEachOccurrence)
{
    double grownSum = 0.0;
    for (const Date& occurrence : quarterly2002) grownSum += grown(100, occurrence);
    // The 15 February and 15 May occurrences fall in the first half (100 each), and 15 August and
    // 15 November after it (200 each).
    EXPECT_EQ(MkPmtPerFcst(year2002, farFinish, midFebruary, fcstVals, startFcst, 6, 3), 100 + 100 + 200 + 200);
    EXPECT_NEAR(MkPmtPerGrow(year2002, farFinish, midFebruary, 100, growthDates, growthRates, 3), grownSum, 1e-9);
    // With Finish on 1 June 2002, only the February and May occurrences come before it.
    EXPECT_EQ(MkPmtPerFcst(year2002, Date(2002, 6, 1), midFebruary, fcstVals, startFcst, 6, 3), 200)
        << "Finish 1 June 2002";

    fill(dates, {midFebruary, Date(2002, 7, 1)});
    fill(amounts, {100.0, 10.0});
    // The forecast list form takes no amounts. It pays 600 from the 15 February schedule, then 1
    // July and 1 October at 200 each from the second date.
    EXPECT_EQ(MkPmtsPerFcst(year2002, farFinish, dates, fcstVals, startFcst, 6, 3), 600 + 200 + 200);
    // The growth list form grows each listed amount at every occurrence of its own schedule.
    EXPECT_NEAR(MkPmtsPerGrow(year2002, farFinish, dates, amounts, growthDates, growthRates, 3),
                grownSum + grown(10, Date(2002, 7, 1)) + grown(10, Date(2002, 10, 1)), 1e-9);
}

TEST_F(PeriodicAndMarketPaymentsTest, TheForecastSchedulesCheckTheFcstBaseVariable)
{
    // FcstBase 0 is refused by all six forecast forms, and each names itself in the error text.
    args::FcstBase() = 0;
    fill(dates, {midFebruary});
    fill(amounts, {100.0});
    const struct {
        const char* routine;
        std::function<double()> call;
    } cases[] = {
        {"MkPmtPerFcst", [&] { return MkPmtPerFcst(year2002, farFinish, midFebruary, fcstVals, startFcst, 6, 3); }},
        {"MkPmtsPerFcst", [&] { return MkPmtsPerFcst(year2002, farFinish, dates, fcstVals, startFcst, 6, 3); }},
        {"MkPmtFcstMkt", [&] { return MkPmtFcstMkt(year2002, midFebruary, 250, fcstVals, startFcst, 6); }},
        {"MkPmtsFcstMkt", [&] { return MkPmtsFcstMkt(year2002, dates, amounts, fcstVals, startFcst, 6); }},
        {"MkPmtPerFcstMkt",
         [&] { return MkPmtPerFcstMkt(year2002, farFinish, midFebruary, 250, fcstVals, startFcst, 6, 3); }},
        {"MkPmtsPerFcstMkt",
         [&] { return MkPmtsPerFcstMkt(year2002, farFinish, dates, amounts, fcstVals, startFcst, 6, 3); }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            failureText<errlibmin>([&] { c.call(); }),
            std::string("Error LIB17: Value less than minimum allowed value ") + c.routine + ": Variable FcstBase. ");
    }
    EXPECT_EQ(traceText(), "") << "even stated amounts are refused, before anything is traced";
}

// A stated amount is paid as stated; exactly 0 is the market value at the payment's date.
TEST_F(PeriodicAndMarketPaymentsTest, AStatedAmountOfZeroIsPaidAtMarket)
{
    struct Case {
        const char* label;
        Date pmtDate;
        double pmt;
        double fromForecast;
        double fromGrowth;
    };
    // A stated amount, negative included, is paid unchanged. An amount of 0 pays the forecast
    // value at 1 August 2002 (200), or 1000 grown to that date. Dates in 2003 pay nothing either
    // way.
    const Case cases[] = {
        {"stated", Date(2002, 8, 1), 250, 250, 250},
        {"stated negative", Date(2002, 8, 1), -100, -100, -100},
        {"at market", Date(2002, 8, 1), 0, 200, grown(1000, Date(2002, 8, 1))},
        {"outside the period, stated", Date(2003, 8, 1), 250, 0, 0},
        {"outside the period, at market", Date(2003, 8, 1), 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MkPmtFcstMkt(year2002, c.pmtDate, c.pmt, fcstVals, startFcst, 6), c.fromForecast) << c.label;
        EXPECT_NEAR(MkPmtGrowMkt(year2002, 1000, c.pmtDate, c.pmt, growthDates, growthRates), c.fromGrowth, 1e-9)
            << c.label;
    }
}

TEST_F(PeriodicAndMarketPaymentsTest, ListsAddTheirStatedAndMarketPayments)
{
    fill(dates, {Date(2002, 3, 1), Date(2002, 9, 1)});
    fill(amounts, {0.0, 500.0});
    // The 0 in March is paid at market and the 500 in September as stated.
    EXPECT_NEAR(MkPmtsGrowMkt(year2002, 1000, dates, amounts, growthDates, growthRates),
                grown(1000, Date(2002, 3, 1)) + 500, 1e-9);
    EXPECT_EQ(MkPmtsFcstMkt(year2002, dates, amounts, fcstVals, startFcst, 6), 100 + 500);
    EXPECT_TRUE(tracedLast("MkPmtsFcstMkt:  : PmtCalcd=600")) << traceText();

    // Schedules every six months from each date: the first at market, the second stated.
    EXPECT_EQ(MkPmtsPerFcstMkt(year2002, farFinish, dates, amounts, fcstVals, startFcst, 6, 6), 100 + 200 + 500);
    // The schedule from 1 March meets 1 March and 1 September, both paid at market. The one from 1
    // September meets only September, stated at 500; the next date, March 2003, is outside.
    EXPECT_NEAR(MkPmtsPerGrowMkt(year2002, farFinish, 1000, dates, amounts, growthDates, growthRates, 6),
                grown(1000, Date(2002, 3, 1)) + grown(1000, Date(2002, 9, 1)) + 500, 1e-9);
    // A stated 40 every six months from 1 March is paid twice in 2002: 80.
    EXPECT_EQ(MkPmtPerGrowMkt(year2002, farFinish, Date(2002, 3, 1), 1000, 40, growthDates, growthRates, 6), 80);
}

TEST_F(PeriodicAndMarketPaymentsTest, TheListFormsScanTheAmounts)
{
    fill(dates, {Date(2002, 3, 1), Date(2002, 9, 1), Date(2002, 10, 1)});
    fill(amounts, {10.0, 20.0});
    // The amounts bound the scan, so the third date is not read.
    EXPECT_EQ(MkPmtsFcstMkt(year2002, dates, amounts, fcstVals, startFcst, 6), 30) << "the third date is not read";
    fill(amounts, {10.0, 20.0, 30.0, 40.0});
    // More amounts than dates throws.
    EXPECT_THROW(MkPmtsGrowMkt(year2002, 1000, dates, amounts, growthDates, growthRates), outofrange);
    amounts.clear();
    // An empty amounts list gives 0.
    EXPECT_EQ(MkPmtsPerGrowMkt(year2002, farFinish, 1000, dates, amounts, growthDates, growthRates, 6), 0.0);
}

}  // namespace
