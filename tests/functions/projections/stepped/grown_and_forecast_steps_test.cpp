// The step families whose rates are grown to, or forecast at, each step's date.
#include "foundation/calendar/annual_sequence.h"
#include "functions/projections/stepped/from_steps.h"
#include "functions/projections/stepped/to_steps.h"
#include "tests/functions/projections/stepped/market_fixture.h"

namespace {

using namespace stepped_testing;

// The grown rates of 1000, 2000 and 3000 at the step dates are 1000, 2200 and 3630.
class GrownAndForecastStepsTest : public MarketFixture {
protected:
    // Plain rates for the Grown forms, which grow each step's own rate to its date; the Grow forms
    // grow one initial rate instead.
    const NumberRange rates = ratesOf({1000, 2000, 3000});
};

TEST_F(GrownAndForecastStepsTest, EachStepTakesItsRateAtItsDate)
{
    // All calls share the fixture's periods and dates. midYear crosses a step date, and the later
    // growth and forecast starts delay when growth and forecasts begin.
    const TimePeriod midYear = monthsFrom(Date(2002, 7, 1), 12);
    const DateRange laterGrowth = datesOf({Date(2003, 1, 1)});
    const Date laterForecast(2003, 1, 1);
    struct Case {
        const char* label;
        double amount;
        double expected;
    };
    // The calls run as the array is built. FStepGrow gives 1000, 1100 and 1210 a year for its
    // three steps; midYear takes half a year of two of them, 500 + 550. With growth from 2003 the
    // first two steps keep the initial 1000 and the third gets 1100. The forecast forms take 100,
    // 200 and 300, and a step dated before the forecast start takes 0, leaving 100 and 200 for the
    // later steps.
    const Case cases[] = {
        {"FStepGrow", FStepGrow(threeYears, finish, initial, fromDates, growthDates, growthRates, thirty360, periods),
         1000 + 1100 + 1210},
        {"FStepGrow across a step date",
         FStepGrow(midYear, finish, initial, fromDates, growthDates, growthRates, thirty360, periods), 500 + 550},
        {"FStepGrow, steps before the growth starts take the initial rate",
         FStepGrow(threeYears, finish, initial, fromDates, laterGrowth, growthRates, thirty360, periods),
         1000 + 1000 + 1100},
        {"FStepGrown", FStepGrown(threeYears, finish, fromDates, rates, growthDates, growthRates, thirty360, periods),
         1000 + 2200 + 3630},
        {"FStepFcst", FStepFcst(threeYears, finish, fromDates, fcstVals, startFcst, 12, thirty360, periods),
         100 + 200 + 300},
        {"FStepFcst, a step before the forecast starts takes 0",
         FStepFcst(threeYears, finish, fromDates, fcstVals, laterForecast, 12, thirty360, periods), 0 + 100 + 200},
        {"TStepGrow", TStepGrow(threeYears, start, initial, toDates, growthDates, growthRates, thirty360, periods),
         1000 + 1100 + 1210},
        {"TStepGrown", TStepGrown(threeYears, start, toDates, rates, growthDates, growthRates, thirty360, periods),
         1000 + 2200 + 3630},
        {"TStepFcst", TStepFcst(threeYears, start, toDates, fcstVals, startFcst, 12, thirty360, periods),
         100 + 200 + 300},
        {"TStepFcst, a step before the forecast starts takes 0",
         TStepFcst(threeYears, start, toDates, fcstVals, laterForecast, 12, thirty360, periods), 0 + 100 + 200},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.amount, c.expected, 1e-9) << c.label;
}

// A to-step whose previous date lies before Start starts at Start, but its rate is still
// taken at that earlier date.
TEST_F(GrownAndForecastStepsTest, AToStepBeforeTheStartTakesItsRateAtItsOwnDate)
{
    const Date lateStart(2003, 7, 1);
    // The 2003 period holds the to-step that starts at the late Start in July, so it runs half a
    // year at the 1100 taken at its earlier date: 550.
    EXPECT_NEAR(TStepGrow(monthsFrom(Date(2003, 1, 1), 12), lateStart, initial, toDates, growthDates, growthRates,
                          thirty360, periods),
                1100 * 0.5, 1e-9);
}

TEST_F(GrownAndForecastStepsTest, TheForecastFormsCheckFcstBase)
{
    struct Case {
        const char* label;
        int fcstBase;
        const char* fullText;
    };
    const Case cases[] = {
        {"below 1", 0, "Error LIB17: Value less than minimum allowed value FStepFcst: Variable FcstBase. "},
        {"above 1000", 1001, "Error LIB16: Value greater than maximum allowed value FStepFcst: Variable FcstBase. "},
        {"1000", 1000, "no error"},
    };
    // FcstBase must lie from 1 to 1000; 1000 itself passes.
    for (const Case& c : cases) {
        args::FcstBase() = c.fcstBase;
        EXPECT_EQ(failureText([&] {
                      FStepFcst(monthsFrom(Date(2002, 1, 1), 12), finish, fromDates, fcstVals, startFcst, 12, thirty360,
                                periods);
                  }),
                  c.fullText)
            << c.label;
    }
    // With DayCount and FcstBase both invalid, the DayCount error comes out, so DayCount is
    // checked first.
    args::DayCount() = -1;
    args::FcstBase() = 0;
    EXPECT_EQ(failureText([&] {
                  TStepFcstC(monthsFrom(Date(2002, 1, 1), 12), start, toDates, fcstVals, startFcst, 12, thirty360,
                             periods);
              }),
              "Error LIB17: Value less than minimum allowed value TStepFcstC: Variable DayCount. ")
        << "DayCount comes first";
}

TEST_F(GrownAndForecastStepsTest, TheForecastCashFormFromDatesWritesAPlainResultLineFirst)
{
    // On the annual in-advance basis the January 2003 month pays that year's forecast 200, and the
    // plain Result line comes just before AmtCalcdC.
    usePreset(periods, 1);
    FStepFcstC(monthsFrom(Date(2003, 1, 1), 1), finish, fromDates, fcstVals, startFcst, 12, thirty360, periods);
    const std::string& text = traceText();
    const std::string tail = "FStepFcstC:  : Result = 200\r\nFStepFcstC:  : AmtCalcdC=200\r\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
}

// With no to-dates TStepGrownC stops before placing the period; the others place it up to the
// null date and hand it to their base routine, which answers 0.
TEST_F(GrownAndForecastStepsTest, WithNoToDatesOnlyTheGrownRatesCashFormStopsBeforeThePlacement)
{
    usePreset(periods, 4);
    const TimePeriod year = monthsFrom(Date(2002, 1, 1), 12);
    // TStepGrownC with no to-dates writes only its period line, while TStepGrowC goes on and its
    // base TStepGrow writes AmtCalcd=0 before the cash result line.
    EXPECT_EQ(TStepGrownC(year, start, datesOf({}), rates, growthDates, growthRates, thirty360, periods), 0.0);
    EXPECT_EQ(traceText(), "TStepGrownC:  : Timeperiod 1-January-2002 to 1-January-2003\r\n");
    TraceWindow::clear();
    EXPECT_EQ(TStepGrowC(year, start, initial, datesOf({}), growthDates, growthRates, thirty360, periods), 0.0);
    EXPECT_TRUE(traced("TStepGrow:  : AmtCalcd=0")) << traceText();
    EXPECT_TRUE(tracedLast("TStepGrowC:  : AmtCalcdC=0")) << traceText();
}

// Each cash form, over years of a cash basis, pays what its base routine accrues: generated
// schedules, the growth and the forecast held fixed.
TEST_F(GrownAndForecastStepsTest, CashFormsOverYearsOfTheCashBasisAddUpToTheAccrual)
{
    using Dates = DateRange;
    using Rates = NumberRange;
    // Each adapter fixes the growth or forecast inputs so the routine takes the six arguments that
    // expectCashAmountsAddUpToTheAccrual passes. fromGrow and forecast ignore the rates the helper
    // generates and use the initial rate or the forecast values instead.
    const auto fromGrow = [&](auto routine) {
        return [&, routine](const TimePeriod& t, const Date& d, const Dates& ds, const Rates&, const int& dc,
                            AnnSeq& s) { return routine(t, d, initial, ds, growthDates, growthRates, dc, s); };
    };
    const auto eachGrown = [&](auto routine) {
        return [&, routine](const TimePeriod& t, const Date& d, const Dates& ds, const Rates& r, const int& dc,
                            AnnSeq& s) { return routine(t, d, ds, r, growthDates, growthRates, dc, s); };
    };
    const auto forecast = [&](auto routine) {
        return [&, routine](const TimePeriod& t, const Date& d, const Dates& ds, const Rates&, const int& dc,
                            AnnSeq& s) { return routine(t, d, ds, fcstVals, startFcst, 12, dc, s); };
    };
    // Each pair is an accrual routine and its cash form, wrapped in the same adapter.
    expectCashAmountsAddUpToTheAccrual(41, fromGrow(FStepGrow), fromGrow(FStepGrowC));
    expectCashAmountsAddUpToTheAccrual(42, eachGrown(FStepGrown), eachGrown(FStepGrownC));
    expectCashAmountsAddUpToTheAccrual(43, forecast(FStepFcst), forecast(FStepFcstC));
    expectCashAmountsAddUpToTheAccrual(44, fromGrow(TStepGrow), fromGrow(TStepGrowC));
    expectCashAmountsAddUpToTheAccrual(45, eachGrown(TStepGrown), eachGrown(TStepGrownC));
    expectCashAmountsAddUpToTheAccrual(46, forecast(TStepFcst), forecast(TStepFcstC));
}

}  // namespace
