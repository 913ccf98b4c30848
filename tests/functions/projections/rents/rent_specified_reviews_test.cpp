#include "functions/projections/rents/stepped_rents.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "addin/argument_variables.h"
#include "functions/projections/forecasts/forecast_review_projections.h"
#include "functions/projections/rents/rent_calculation.h"
#include "functions/projections/stepped/from_steps.h"
#include "functions/projections/stepped/to_steps.h"
#include "tests/functions/projections/rent_fixture.h"
#include "tests/functions/day_count_codes.h"

namespace {

// A rent from 2002 to 2010 with reviews specified on the first days of 2003, 2004 and 2005,
// then reviewed every year. The forecast market is yearly from 2002; the grown market 1000 on
// 1 January 2002, growing 10% a year. Months count 30/360, so a whole year of a rent is the
// rent itself.
class SpecifiedReviewTest : public RoutineTest {
protected:
    void SetUp() override
    {
        RoutineTest::SetUp();
        args::FcstBase() = 12;
    }

    double fcst(const TimePeriod& time, const RentAmounts& rents, const double& discount, const int& months = 12)
    {
        return TStepRentFcst(time, rentStart, finish, fcstVals, startFcst, 12, reviewDates, rents, months, discount,
                             thirty360, periods);
    }
    double grow(const TimePeriod& time, const RentAmounts& rents, const double& discount)
    {
        return TStepRentGrow(time, rentStart, finish, marketRent, reviewDates, rents, growthDates, growthRates, 12,
                             discount, thirty360, periods);
    }
    double collar(const TimePeriod& time, const RentAmounts& rents, const RentAmounts& caps,
                  const RentAmounts& floors, const double& discount)
    {
        return TStepRentFcstCollar(time, rentStart, finish, fcstVals, startFcst, 12, reviewDates, rents, caps, floors,
                                   12, discount, thirty360, periods);
    }

    static double review(const double& before, const double& market, const double& discount)
    {
        return discount >= 0 ? market * (1 - discount) : std::max(market * (1 + discount), before);
    }
    // The forecast of the year of a date, and the market grown to the first day of a year.
    double forecastIn(const int& year) const { return fcstVals.get(year - 2001); }
    static double grownTo(const int& year) { return 1000 * std::pow(1.1, year - 2002); }

    const Date rentStart{2002, 1, 1};
    const Date finish{2010, 1, 1};
    const RentDates reviewDates = datesOf({Date(2003, 1, 1), Date(2004, 1, 1), Date(2005, 1, 1)});
    const RentAmounts fcstVals = amountsOf({100, 700, 900, 300, 1000, 200, 800, 600});
    const Date startFcst{2002, 1, 1};
    const double marketRent = 1000;
    const RentDates growthDates = datesOf({Date(2002, 1, 1)});
    const RentAmounts growthRates = amountsOf({0.1});
    const TimePeriod specifiedYears = periodOf(Date(2002, 1, 1), Date(2005, 1, 1));
    AnnSeq periods;
};

// A zero entry is reviewed from the entry before it, not from the rent a review set for that
// interval: the third interval is reviewed from 0.
TEST_F(SpecifiedReviewTest, AZeroRentIsReviewedFromTheEntryBeforeIt)
{
    struct Case {
        const char* label;
        RentAmounts rents;
        double discount;
    };
    const Case cases[] = {
        {"upward only", amountsOf({500, 0, 0}), -0.1},
        {"a tenth off", amountsOf({500, 0, 400}), 0.1},
        {"a zero first rent is a rent of 0", amountsOf({0, 0, 650}), -0.2},
    };
    for (const Case& c : cases) {
        double byForecast = c.rents.get(1), byGrowth = c.rents.get(1);
        for (int i = 2; i <= 3; ++i) {
            const double entry = c.rents.get(i), before = c.rents.get(i - 1);
            byForecast += entry != 0 ? entry : review(before, forecastIn(2001 + i), c.discount);
            byGrowth += entry != 0 ? entry : review(before, grownTo(2001 + i), c.discount);
        }
        EXPECT_NEAR(fcst(specifiedYears, c.rents, c.discount), byForecast, 1e-9) << c.label;
        EXPECT_NEAR(grow(specifiedYears, c.rents, c.discount), byGrowth, 1e-8) << c.label;
    }
}

// After the last specified date the highest rent of the schedule is reviewed there, then every
// year after.
TEST_F(SpecifiedReviewTest, AfterTheScheduleTheHighestRentIsReviewedEveryYear)
{
    const RentAmounts rents = amountsOf({500, 0, 0});
    for (const double discount : {-0.1, 0.1}) {
        // 500, then 2003 and 2004 reviewed from 500 and from 0.
        double highest = std::max({500.0, review(500, 700, discount), review(0, 900, discount)});
        double rent = highest, expected = 0;
        for (int year = 2005; year <= 2007; ++year) {
            rent = review(rent, forecastIn(year), discount);
            expected += rent;
        }
        EXPECT_NEAR(fcst(periodOf(Date(2005, 1, 1), Date(2008, 1, 1)), rents, discount), expected, 1e-9) << discount;
        highest = std::max({500.0, review(500, grownTo(2003), discount), review(0, grownTo(2004), discount)});
        rent = review(highest, grownTo(2005), discount);
        EXPECT_NEAR(grow(periodOf(Date(2004, 7, 1), Date(2005, 7, 1)), rents, discount),
                    0.5 * review(0, grownTo(2004), discount) + 0.5 * rent, 1e-8)
            << discount;
    }
    // An open review after the schedule follows the forecast through ConFcstMkt.
    const TimePeriod later = periodOf(Date(2005, 1, 1), Date(2008, 1, 1));
    const RentAmounts given = amountsOf({500, 600, 700});
    EXPECT_NEAR(fcst(later, given, 0.0, 0),
                ConFcstMkt(later, Date(2005, 1, 1), finish, Date(2005, 1, 1), 300, fcstVals, startFcst, 12, 0,
                           thirty360, periods),
                1e-9);
    EXPECT_EQ(failureText([&] { fcst(later, given, 0.1, 0); }),
              "Error LIB33: Exceeded Maximum Reviews or SubPeriods per period RentFcst: ");
}

// Monthly regular reviews after a last specified date at a month's end (31 January 2004, then
// 29 February, 31 March ...), under a forecast stepping each month: the open review moves on
// each month and agrees with a review a trifle off the market, with and without a collar.
TEST_F(SpecifiedReviewTest, OpenMonthlyReviewsFromAMonthEndAgreeWithATrifleOff)
{
    TraceWindow::switchOff();
    RentAmounts monthly;
    monthly.dimension(48);
    for (int i = 1; i <= 48; ++i)
        monthly.set(i, 100.0 + 37 * (i % 7) + 11 * i);
    const RentDates monthEnds = datesOf({Date(2003, 1, 31), Date(2004, 1, 31)});
    const RentAmounts rents = amountsOf({500, 600}), none = amountsOf({0, 0});
    const TimePeriod time = periodOf(Date(2004, 1, 1), Date(2005, 3, 1));
    const auto stepped = [&](const double& discount) {
        return TStepRentFcst(time, rentStart, finish, monthly, startFcst, 1, monthEnds, rents, 1, discount, thirty360,
                             periods);
    };
    const auto collared = [&](const double& discount) {
        return TStepRentFcstCollar(time, rentStart, finish, monthly, startFcst, 1, monthEnds, rents, none, none, 1,
                                   discount, thirty360, periods);
    };
    double open = 0.0;
    ASSERT_EQ(failureText([&] { open = stepped(0.0); }), "no error");
    EXPECT_NEAR(open, stepped(1e-12), 1e-9 * open);
    ASSERT_EQ(failureText([&] { open = collared(0.0); }), "no error");
    EXPECT_NEAR(open, collared(1e-12), 1e-9 * open);
}

TEST_F(SpecifiedReviewTest, TheCollarDecidesWhetherAnIntervalIsReviewed)
{
    // A zero rent with a floor is the floor; a zero rent with a cap alone is reviewed (from the
    // entry 0 before it) to the market of 900 and capped at 80.
    const RentAmounts rents = amountsOf({500, 0, 0});
    EXPECT_NEAR(collar(specifiedYears, rents, amountsOf({0, 0, 80}), amountsOf({0, 50, 0}), 0.0), 500 + 50 + 80,
                1e-9);
    // Given rents held between floors and caps (450, 600, 700); after the schedule the highest
    // of them is reviewed upward only against the market of 2005 (300), so 700 holds.
    const RentAmounts given = amountsOf({400, 900, 700});
    const RentAmounts caps = amountsOf({0, 600, 0}), floors = amountsOf({450, 0, 0});
    EXPECT_NEAR(collar(specifiedYears, given, caps, floors, -0.1), 450 + 600 + 700, 1e-9);
    EXPECT_NEAR(collar(periodOf(Date(2005, 1, 1), Date(2006, 1, 1)), given, caps, floors, -0.1), 700, 1e-9);
}

// A zero rent under a collar is reviewed from the entry before it as given, not as its own
// collar held it: upward only at half the market of 2003 (350), the 400 given holds, not the
// floor of 450 that interval paid.
TEST_F(SpecifiedReviewTest, ACollaredReviewStartsFromTheEntryAsGiven)
{
    const RentAmounts rents = amountsOf({400, 0, 700});
    const RentAmounts noCaps = amountsOf({0, 0, 0}), floors = amountsOf({450, 0, 0});
    EXPECT_NEAR(collar(specifiedYears, rents, noCaps, floors, -0.5), 450 + 400 + 700, 1e-9);
    EXPECT_TRUE(
        traced("TStepRentFcstCollar:  : Zero rent encountered at 1-January-2003, reviewing to market of 400."))
        << traceText();
}

TEST_F(SpecifiedReviewTest, TheNotesOfTheForecastAndGrowthForms)
{
    const RentAmounts rents = amountsOf({500, 0, 400});
    fcst(periodOf(Date(2002, 7, 1), Date(2003, 7, 1)), rents, 0.1);
    EXPECT_TRUE(traced("TStepRentFcst:  : Zero rent encountered at 1-January-2003, reviewing to market of 630."))
        << traceText();
    EXPECT_TRUE(traced("TStepRentFcst:  : For portion of period within specified rent reviews, rent due:565"))
        << traceText();
    EXPECT_TRUE(tracedLast("TStepRentFcst:  : RentDue=565")) << traceText();

    TraceWindow::clear();
    grow(periodOf(Date(2002, 7, 1), Date(2006, 1, 1)), rents, 0.1);
    EXPECT_TRUE(traced("TStepRentGrow:  : Zero rent encountered at 1-January-2003, reviewing to market of 990."))
        << traceText();
    EXPECT_EQ(traceText().find("For portion"), std::string::npos) << traceText();

    const RentDates none;
    TraceWindow::clear();
    EXPECT_EQ(TStepRentGrow(specifiedYears, rentStart, finish, marketRent, none, rents, growthDates, growthRates, 12,
                            0.1, thirty360, periods),
              0.0);
    EXPECT_EQ(traceText(), "TStepRentGrow:  : Timeperiod 1-January-2002 to 1-January-2005\r\n"
                           "TStepRentGrow:  : No rents or reviews specified\r\n"
                           "TStepRentGrow:  : RentDue=0\r\n");
    TraceWindow::clear();
    EXPECT_EQ(TStepRentFcst(specifiedYears, rentStart, finish, fcstVals, startFcst, 12, none, rents, 12, 0.1,
                            thirty360, periods),
              0.0);
    EXPECT_EQ(traceText(), "TStepRentFcst:  : Timeperiod 1-January-2002 to 1-January-2005\r\n"
                           "TStepRentFcst:  : No rents or reviews specified\r\n");
}

// The specified intervals run to the last date whatever Finish is; the reviews after it stop at
// Finish.
TEST_F(SpecifiedReviewTest, ScheduledDatesBeyondFinishStillCount)
{
    const RentAmounts rents = amountsOf({500, 600, 700});
    EXPECT_NEAR(TStepRentFcst(periodOf(rentStart, Date(2008, 1, 1)), rentStart, Date(2003, 7, 1), fcstVals,
                              startFcst, 12, reviewDates, rents, 12, 0.1, thirty360, periods),
                500 + 600 + 700, 1e-9);
    // A regular review that would lie beyond the calendar leaves the rent of the last date to
    // the end.
    const RentDates late = datesOf({Date(2950, 1, 1)});
    const RentAmounts one = amountsOf({500});
    EXPECT_NEAR(TStepRentFcst(periodOf(Date(2990, 1, 1), Date(2995, 1, 1)), rentStart, Date(2999, 12, 31), fcstVals,
                              startFcst, 12, late, one, 1000, 0.1, thirty360, periods),
                5 * 0.9 * 600, 1e-9);
    // A shorter AnnRents fails at the interval without a rent.
    EXPECT_EQ(failureText([&] { fcst(specifiedYears, amountsOf({500, 600}), 0.1); }).rfind("Error INP02", 0), 0u);
}

TEST_F(SpecifiedReviewTest, TheThinWrappersAreTheSteppedProjections)
{
    const RentAmounts rents = amountsOf({500, 600, 700});
    const RentDates fromDates = datesOf({Date(2002, 1, 1), Date(2003, 1, 1), Date(2004, 1, 1)});
    AnnSeq cashBasis;
    usePreset(cashBasis, 4);
    for (const TimePeriod& time : {specifiedYears, periodOf(Date(2002, 11, 15), Date(2004, 2, 15))}) {
        EXPECT_EQ(TStepRent(time, rentStart, reviewDates, rents, thirty360, periods),
                  TStep(time, rentStart, reviewDates, rents, thirty360, periods));
        EXPECT_EQ(FStepRent(time, Date(2005, 1, 1), fromDates, rents, thirty360, periods),
                  FStep(time, Date(2005, 1, 1), fromDates, rents, thirty360, periods));
        EXPECT_EQ(FStepRentC(time, Date(2005, 1, 1), fromDates, rents, thirty360, cashBasis),
                  FStepC(time, Date(2005, 1, 1), fromDates, rents, thirty360, cashBasis));
        EXPECT_EQ(TStepRentC(time, rentStart, reviewDates, rents, thirty360, cashBasis),
                  TStepC(time, rentStart, reviewDates, rents, thirty360, cashBasis));
    }
    TraceWindow::clear();
    EXPECT_EQ(TStepRent(periodOf(Date(2001, 1, 1), Date(2001, 6, 1)), rentStart, reviewDates, rents, thirty360,
                        periods),
              0.0);
    EXPECT_TRUE(tracedLast("TStepRent:  : Timeperiod (1-January-2001 to 1-June-2001) falls before Rent Start "
                           "Date(1-January-2002) date, leading to zero result."))
        << traceText();
    TraceWindow::clear();
    EXPECT_EQ(FStepRent(periodOf(Date(2006, 1, 1), Date(2006, 6, 1)), Date(2005, 1, 1), fromDates, rents, thirty360,
                        periods),
              0.0);
    EXPECT_TRUE(tracedLast("FStepRent:  : Timeperiod (1-January-2006 to 1-June-2006) falls beyond Finish "
                           "(1-January-2005) dates, leading to zero result."))
        << traceText();
    const RentDates none;
    EXPECT_EQ(TStepRentC(specifiedYears, rentStart, none, rents, thirty360, cashBasis), 0.0);
}

// Paid yearly in advance on 1 January: a month holding 1 January 2004 pays the rent of 2004.
TEST_F(SpecifiedReviewTest, TheCashFormsPayEachIntervalsRentOnItsFirstDay)
{
    AnnSeq cashBasis;
    usePreset(cashBasis, 1);
    const RentAmounts rents = amountsOf({500, 0, 0});
    const RentAmounts none = amountsOf({0, 0, 0}), caps = amountsOf({0, 0, 700});
    const TimePeriod newYear = periodOf(Date(2003, 12, 15), Date(2004, 1, 15));
    EXPECT_NEAR(TStepRentFcstC(newYear, rentStart, finish, fcstVals, startFcst, 12, reviewDates, rents, 12, -0.1,
                               thirty360, cashBasis),
                810, 1e-9);
    EXPECT_NEAR(TStepRentGrowC(newYear, rentStart, finish, marketRent, reviewDates, rents, growthDates, growthRates,
                               12, -0.1, thirty360, cashBasis),
                0.9 * 1210, 1e-8);
    EXPECT_NEAR(TStepRentFcstCollarC(newYear, rentStart, finish, fcstVals, startFcst, 12, reviewDates, rents, caps,
                                     none, 12, -0.1, thirty360, cashBasis),
                700, 1e-9);

    // After Finish the collared form places the period and finds nothing due; the others stop at
    // their note.
    const TimePeriod afterFinish = periodOf(Date(2011, 1, 1), Date(2011, 6, 1));
    TraceWindow::clear();
    EXPECT_EQ(TStepRentFcstCollarC(afterFinish, rentStart, finish, fcstVals, startFcst, 12, reviewDates, rents, caps,
                                   none, 12, -0.1, thirty360, cashBasis),
              0.0);
    EXPECT_TRUE(tracedLast("TStepRentFcstCollarC:  : RentDueC=0")) << traceText();
    TraceWindow::clear();
    EXPECT_EQ(TStepRentFcstC(afterFinish, rentStart, finish, fcstVals, startFcst, 12, reviewDates, rents, 12, -0.1,
                             thirty360, cashBasis),
              0.0);
    EXPECT_TRUE(tracedLast("TStepRentFcstC:   Timeperiod falls before Start date, but may produce payment due to "
                           "timing of cash payment."))
        << traceText();
}

TEST_F(SpecifiedReviewTest, TheVariablesAreChecked)
{
    struct Case {
        const char* label;
        void (*set)();
        std::string fcstText;
        std::string growText;
    };
    const std::string below = "Error LIB17: Value less than minimum allowed value ";
    const std::string above = "Error LIB16: Value greater than maximum allowed value ";
    const Case cases[] = {
        {"Base below 0", [] { args::Base() = -1; }, below + "TStepRentFcst: Variable Base. ",
         below + "TStepRentGrow: Variable Base. "},
        {"DayCount below 0", [] { args::DayCount() = -1; }, below + "TStepRentFcst: Variable DayCount. ",
         below + "TStepRentGrow: Variable DayCount. "},
        {"FcstBase above 1000", [] { args::FcstBase() = 1001; }, above + "TStepRentFcst: Variable FcstBase. ",
         "no error"},
        {"RevDiscountOpt below -1", [] { args::RevDiscountOpt() = -2; },
         below + "TStepRentFcst: Variable RevDiscountOpt. ", below + "TStepRentGrow: Variable RevDiscountOpt. "},
        {"ReviewMonths above 1000", [] { args::ReviewMonths() = 1001; },
         above + "TStepRentFcst: Variable ReviewMonths. ", above + "TStepRentGrow: Variable ReviewMonths. "},
        // The regular reviews after the schedule read ReviewDiscount.
        {"ReviewDiscount above 1", [] { args::ReviewDiscount() = 2; }, above + "RentFcst: Variable ReviewDiscount. ",
         above + "RentGrow: Variable ReviewDiscount. "},
    };
    const RentAmounts rents = amountsOf({500, 600, 700});
    const TimePeriod spanning = periodOf(Date(2004, 1, 1), Date(2006, 1, 1));
    for (const Case& c : cases) {
        resetArgumentVariablesToLoadState();
        args::FcstBase() = 12;
        c.set();
        EXPECT_EQ(failureText([&] { fcst(spanning, rents, 0.1); }), c.fcstText) << c.label;
        EXPECT_EQ(failureText([&] { grow(spanning, rents, 0.1); }), c.growText) << c.label;
    }
}

// A time base of the starts of 2002 to 2005: its periods are the years 2002 to 2005, paid
// yearly in advance.
TEST_F(SpecifiedReviewTest, TheCalculationObjectWritesBothAmountsOfEachPeriod)
{
    args::Timebase() = datesOf({Date(2002, 1, 1), Date(2003, 1, 1), Date(2004, 1, 1), Date(2005, 1, 1)});
    args::RentStart() = rentStart;
    args::Finish() = finish;
    args::FcstVals() = fcstVals;
    args::StartFcst() = startFcst;
    args::ReviewDates() = reviewDates;
    args::AnnRents() = amountsOf({500, 0, 0});
    args::ReviewMonths() = 12;
    args::RevDiscountOpt() = -0.1;
    args::DayCount() = thirty360;
    usePreset(args::Periods(), 1);
    usePreset(args::CashBasis(), 1);
    RentCalculation calculation;
    calculation.Rent();
    const double rents[] = {500, 630, 810, 810};
    ASSERT_EQ(args::AmtsCalcd().length(), 4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(args::AmtsCalcd().get(i), rents[i - 1], 1e-9) << i;
        EXPECT_NEAR(args::AmtsCalcdC().get(i), rents[i - 1], 1e-9) << i;
    }
    calculation.reset();
    EXPECT_EQ(args::AnnRents().length(), 0);
    EXPECT_TRUE(args::RentStart().isNull());
    EXPECT_EQ(args::FcstBase(), 12);
    EXPECT_EQ(args::ReviewMonths(), 0);
    EXPECT_EQ(args::RevDiscountOpt(), 0.0);
    EXPECT_EQ(args::DayCount(), 5);
    EXPECT_EQ(args::AmtsCalcd().length(), 0);
    // Done: a second reset leaves what was stored since.
    args::ReviewMonths() = 6;
    calculation.reset();
    EXPECT_EQ(args::ReviewMonths(), 6);
}

}  // namespace
