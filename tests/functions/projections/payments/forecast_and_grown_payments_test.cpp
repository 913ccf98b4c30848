/*
 * Checks the forecast routines, which pay the stepped forecast value at a date, and the growth
 * routines, which compound a payment from a growth start. The fixture holds a two-step forecast
 * and one growth rate. Its fields are references into the shared args variables, so filling them
 * sets what each routine is given. Tests compare returned amounts, trace lines and error text, and
 * one compares generated lists with compounding written in the test.
 */
#include "functions/projections/payments/forecast_payments.h"
#include "functions/projections/payments/grown_payments.h"

#include <cmath>
#include <random>

#include "foundation/errors.h"
#include "tests/functions/projections/schedule_fixture.h"
#include "tests/functions/routine_fixture.h"

namespace {

// A forecast of 100 in 2002 and 200 from 2003 on; growth of 10 % a year from 1 January 2002.
class ForecastAndGrownPaymentsTest : public RoutineTest {
protected:
    void SetUp() override
    {
        RoutineTest::SetUp();
        // A value the forecast forms accept; the test that refuses 0 and 1001 overwrites it.
        args::FcstBase() = 12;
        fill(fcstVals, {100.0, 200.0});
        fill(growthDates, {Date(2002, 1, 1)});
        fill(growthRates, {0.1});
    }

    // These are references, not copies: fill() through them changes the args variables themselves.
    NumberRange& fcstVals = args::FcstVals();
    DateRange& growthDates = args::GrowthDates();
    NumberRange& growthRates = args::GrowthRates();
    DateRange& dates = args::PmtDates();
    NumberRange& amounts = args::Pmts();
    const Date startFcst{2002, 1, 1};
    // This runs from 1 January 2003 to 1 January 2004, as the trace line in the list test shows.
    const TimePeriod year2003 = monthsFrom(Date(2003, 1, 1), 12);
};

TEST_F(ForecastAndGrownPaymentsTest, AForecastPaymentIsTheSteppedValueAtItsDate)
{
    struct Case {
        const char* label;
        TimePeriod time;
        Date pmtDate;
        double paid;
    };
    // March 2003 lies in the second step, so it pays 200 and not a value between 100 and 200. A
    // date outside the period, or a zero-length period, pays 0 even where the forecast has a
    // value.
    const Case cases[] = {
        {"March 2003: the second value, not one between", year2003, Date(2003, 3, 1), 200},
        {"December 2002", monthsFrom(Date(2002, 1, 1), 12), Date(2002, 12, 1), 100},
        {"outside the period", year2003, Date(2002, 12, 1), 0},
        {"a zero period", monthsFrom(Date(2003, 1, 1), 0), Date(2003, 1, 1), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MkPmtFcst(c.time, c.pmtDate, fcstVals, startFcst, 12), c.paid) << c.label;
}

TEST_F(ForecastAndGrownPaymentsTest, AListOfForecastPaymentsAddsTheValuesAtItsDates)
{
    // The first date falls before the period and the last falls on its finish, which is excluded,
    // so only the two 2003 dates pay: 200 + 200 = 400.
    fill(dates, {Date(2002, 3, 1), Date(2003, 3, 1), Date(2003, 6, 1), Date(2004, 1, 1)});
    EXPECT_EQ(MkPmtsFcst(year2003, dates, fcstVals, startFcst, 12), 400.0);
    EXPECT_TRUE(traced("MkPmtsFcst:  : Timeperiod 1-January-2003 to 1-January-2004")) << traceText();
    EXPECT_TRUE(traced("MkPmtsFcst:  : Amount of 200 due on 1-June-2003 paid")) << traceText();
    EXPECT_TRUE(tracedLast("MkPmtsFcst:  : PmtCalcd=400")) << traceText();
}

// The variable FcstBase is 0 until a worksheet call fills it: every forecast form refuses then.
TEST_F(ForecastAndGrownPaymentsTest, TheForecastFormsCheckTheFcstBaseVariable)
{
    fill(dates, {Date(2003, 3, 1)});
    // Both values are refused, and the empty trace shows that the check comes before any trace
    // line.
    for (int variable : {0, 1001}) {
        args::FcstBase() = variable;
        TraceWindow::clear();
        EXPECT_THROW(MkPmtFcst(year2003, Date(2003, 3, 1), fcstVals, startFcst, 12), cls_exception) << variable;
        EXPECT_THROW(MkPmtsFcst(year2003, dates, fcstVals, startFcst, 12), cls_exception) << variable;
        EXPECT_EQ(traceText(), "") << variable;
    }
    args::FcstBase() = 0;
    EXPECT_EQ(failureText<errlibmin>([&] { MkPmtsFcst(year2003, dates, fcstVals, startFcst, 12); }),
              "Error LIB17: Value less than minimum allowed value MkPmtsFcst: Variable FcstBase. ");
}

TEST_F(ForecastAndGrownPaymentsTest, APaymentGrowsAtOneRateFromItsGrowthStart)
{
    // This runs from 1 January 2003 to 1 January 2005.
    const TimePeriod twoYears = monthsFrom(Date(2003, 1, 1), 24);
    struct Case {
        const char* label;
        Date pmtDate;
        double paid;
    };
    // With growth from 1 January 2002, 24 months give 100 x 1.1^2 = 121 and 12 months give 110.
    // The date before the period and the date on its finish both pay 0.
    const Case cases[] = {
        {"two years of growth", Date(2004, 1, 1), 121},
        {"a year, on the period's start", Date(2003, 1, 1), 110},
        {"before the period", Date(2002, 7, 1), 0},
        {"outside the period", Date(2005, 1, 1), 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MkPmtGrowQ(twoYears, c.pmtDate, 100, Date(2002, 1, 1), 0.1), c.paid, 1e-9) << c.label;
    EXPECT_NEAR(MkPmtGrowQ(twoYears, Date(2003, 6, 1), 100, Date(2004, 1, 1), 0.1), 100, 1e-9)
        << "a payment before the growth start is not grown";
}

TEST_F(ForecastAndGrownPaymentsTest, GrowthAtOneRateChecksTheBaseVariable)
{
    // A Base of -1 is refused with LIB17 before anything is traced.
    args::Base() = -1;
    EXPECT_EQ(failureText([&] { MkPmtGrowQ(year2003, Date(2003, 6, 1), 100, Date(2002, 1, 1), 0.1); }),
              "Error LIB17: Value less than minimum allowed value MkPmtGrowQ: Variable Base. ");
    EXPECT_EQ(traceText(), "");
}

TEST_F(ForecastAndGrownPaymentsTest, AGrownPaymentOutsideThePeriodIsStillGrown)
{
    // The 2005 date lies outside year2003, so 0 is paid, yet the trace shows the growth was still
    // worked out: 36 months give 100 x 1.1^3 = 133.1.
    EXPECT_EQ(MkPmtGrow(year2003, Date(2005, 1, 1), 100, growthDates, growthRates), 0.0);
    EXPECT_TRUE(traced("Grow:  : Result=133.1")) << traceText();
    EXPECT_TRUE(tracedLast("MkPmtGrow:  : PmtCalcd=0")) << traceText();
    EXPECT_NEAR(MkPmtGrow(year2003, Date(2003, 1, 1), 100, growthDates, growthRates), 110, 1e-9);
}

// Against 10 % a year compounded over the decimal months since 1 January 2002, written here.
TEST_F(ForecastAndGrownPaymentsTest, AListOfGrownPaymentsAgreesWithDirectCompounding)
{
    // Tracing is switched off so the hundred lists write no trace.
    TraceWindow::switchOff();
    // A fixed seed makes every run draw the same lists.
    std::mt19937 generator(2003);
    const int firstSerial = Date(2001, 7, 1).serial();
    // Dates over four years from 1 July 2001 fall before the growth start, and before, inside and
    // after 2003.
    std::uniform_int_distribution<int> serials(firstSerial, firstSerial + 4 * 365);
    std::uniform_real_distribution<double> values(0.0, 1000.0);
    const double growthStartMonths = Date(2002, 1, 1).decimalMonths();
    for (int list = 0; list < 100; ++list) {
        // Lists hold 1 to 40 payments.
        const int n = 1 + list % 40;
        dates.dimension(n);
        amounts.dimension(n);
        double expected = 0.0;
        for (int i = 1; i <= n; ++i) {
            Date date;
            // A default Date is moved by the difference in serials so it lands on the drawn
            // serial.
            date.addDays(serials(generator) - date.serial());
            dates.set(i, date);
            amounts.set(i, values(generator));
            const double months = date.decimalMonths() - growthStartMonths;
            // Months before the growth start leave the amount ungrown, as in the single-rate test
            // where the payment comes before its growth start.
            if (year2003.contains(date)) expected += amounts.get(i) * (months > 0 ? std::pow(1.1, months / 12) : 1.0);
        }
        // ASSERT stops at the first list that fails and names it.
        ASSERT_NEAR(MkPmtsGrow(year2003, dates, amounts, growthDates, growthRates), expected, 1e-7) << "list " << list;
    }
}

}  // namespace
