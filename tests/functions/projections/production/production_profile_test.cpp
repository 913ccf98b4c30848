// Production profiles: a plateau of 10 a year from 1 January 2000 that produces half of 200 and
// so ends on 1 January 2010, then a decline from 10 a year to 1 a year over the other 100. The
// exponential decline has the constant (10 - 1) / 100 = 0.09 and the life ln(10) / 0.09.
#include "functions/projections/production/production_profile.h"

#include <cmath>

#include "addin/argument_variables.h"
#include "foundation/errors.h"
#include "foundation/util.h"
#include "functions/dates/date_shift.h"
#include "functions/projections/production/production_calculation.h"
#include "foundation/range/range_types.h"
#include "tests/functions/projections/spread_fixture.h"

namespace {

// The values 0 and 1 select the exponential and harmonic curves, as in the decline-curve tests.
constexpr double exponential = 0.0, harmonic = 1.0;
constexpr double D = 0.09;

// What the exponential decline has produced t years after it began.
double exponentialProduced(const double& t) { return 10 / D * (1 - std::exp(-D * t)); }

// The constructor gives one plateau date, 1 January 2000, and a rate of 10. Every helper passes
// the code 5 in the same place, the DayCount that the calculation object resets to.
class ProductionProfileTest : public SpreadTest {
protected:
    ProductionProfileTest()
    {
        fromDates.dimension(1);
        fromDates.set(1, Date(2000, 1, 1));
        rates.dimension(1);
        rates.set(1, 10);
    }
    // This is the accrual form over one period; periods is an empty AnnSeq passed through.
    double profile(const TimePeriod& time, const double& declineParam = exponential)
    {
        return ProdProf(time, reserves, fromDates, rates, plateauShare, abandonRate, declineParam, 5, periods);
    }
    // The cash form takes the payment timing from cashBasis in place of the period sequence.
    double profileC(const TimePeriod& time, AnnSeq& cashBasis, const double& declineParam = exponential)
    {
        return ProdProfC(time, reserves, fromDates, rates, plateauShare, abandonRate, declineParam, 5, cashBasis);
    }
    Date abandonment(const double& declineParam)
    {
        return AbandonDate(reserves, fromDates, rates, plateauShare, abandonRate, declineParam, 5, periods);
    }
    // A plateau share of 0.5 of 200 reserves at 10 a year gives a ten-year plateau.
    double reserves = 200, plateauShare = 0.5, abandonRate = 1;
    DateRange fromDates;
    NumberRange rates;
    AnnSeq periods;
};

TEST_F(ProductionProfileTest, PeriodsGetThePlateauAndTheDeclineFromItsStart)
{
    const struct {
        const char* label;
        TimePeriod time;
        double expected;
    } cases[] = {
        {"within the plateau", monthsFrom(Date(2008, 1, 1), 12), 10},
        {"straddling the plateau's end", between(Date(2009, 7, 1), Date(2010, 7, 1)), 5 + exponentialProduced(0.5)},
        {"the second year of the decline", monthsFrom(Date(2011, 1, 1), 12),
         exponentialProduced(2) - exponentialProduced(1)},
        {"beyond the decline's life", monthsFrom(Date(2040, 1, 1), 12), 0},
        {"before the plateau", monthsFrom(Date(1999, 1, 1), 12), 0},
        {"a zero period", monthsFrom(Date(2010, 1, 1), 0), 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(profile(c.time), c.expected, 1e-9) << c.label;
}

// The whole profile produces the reserves, the decline's share within the root finder's
// accuracy, on the accrual basis and when paid annually in advance or in arrears.
TEST_F(ProductionProfileTest, OverATimeBaseTheProfileProducesTheReserves)
{
    // The time base starts before the plateau and runs to 2050; a 1e-4 tolerance allows for the
    // root finder's accuracy in the harmonic and b = 0.5 lives.
    const auto timebase = periodsFrom(Date(1999, 1, 1), Date(2050, 1, 1), 3);
    for (const double declineParam : {exponential, harmonic, 0.5}) {
        EXPECT_NEAR(sumOver(timebase, [&](const TimePeriod& p) { return profile(p, declineParam); }), reserves, 1e-4)
            << "decline " << declineParam;
        // A fresh cashBasis is built for each period inside the lambda.
        for (const int cashCode : {1, -1}) {
            const double paid = sumOver(timebase, [&](const TimePeriod& p) {
                AnnSeq cashBasis;
                usePreset(cashBasis, cashCode);
                return profileC(p, cashBasis, declineParam);
            });
            EXPECT_NEAR(paid, reserves, 1e-4) << "decline " << declineParam << ", cash basis " << cashCode;
        }
    }
}

TEST_F(ProductionProfileTest, TheAbandonmentDateEndsTheDeclineLife)
{
    // The abandonment date is the plateau's end, 1 January 2010, shifted by the exponential life.
    EXPECT_EQ(abandonment(exponential), DpY(Date(2010, 1, 1), std::log(10.0) / D));
    EXPECT_TRUE(tracedLast("AbandonDate:  : DateResult=" + abandonment(exponential).toText())) << traceText();
    // The harmonic curve produces its reserves more slowly than the exponential from the same
    // rates: its life is longer.
    EXPECT_GT(abandonment(harmonic), abandonment(exponential));
    // With nothing left for the decline, every curve ends where the plateau does: 200 at 10 a year.
    plateauShare = 1;
    for (const double declineParam : {exponential, harmonic, 0.5})
        EXPECT_EQ(abandonment(declineParam), Date(2020, 1, 1)) << "decline " << declineParam;
}

// The rates beyond the last date are not read for the rate the decline starts from.
TEST_F(ProductionProfileTest, RatesBeyondTheLastDateAreNotRead)
{
    // A second rate of 99 with only one from-date leaves the decline starting from 10.
    rates.dimension(2);
    rates.set(2, 99);
    EXPECT_NEAR(profile(monthsFrom(Date(2011, 1, 1), 12)), exponentialProduced(2) - exponentialProduced(1), 1e-9);
}

TEST_F(ProductionProfileTest, TheCashFormPaysOnItsBasisBetweenThePlateauAndAbandonment)
{
    AnnSeq cashBasis;
    usePreset(cashBasis, 1);
    // The quarter holding 1 January 2011 pays the whole 2011 decline year.
    EXPECT_NEAR(profileC(monthsFrom(Date(2011, 1, 1), 3), cashBasis), exponentialProduced(2) - exponentialProduced(1),
                1e-9)
        << "paid annually in advance, the first quarter pays the year";
    EXPECT_TRUE(tracedLast("ProdProfC:  : Result=" + doubleToText(exponentialProduced(2) - exponentialProduced(1))));
    // The next quarter holds no payment date.
    EXPECT_EQ(profileC(monthsFrom(Date(2011, 4, 1), 3), cashBasis), 0.0);

    TraceWindow::clear();
    // The period before the plateau writes its note and still returns 0.
    EXPECT_EQ(profileC(monthsFrom(Date(1999, 1, 1), 3), cashBasis), 0.0);
    EXPECT_TRUE(traced("ProdProfC:   Timeperiod falls outside Start and Finish dates, but may produce payment due to "
                       "timing of cash payment."))
        << traceText();
    EXPECT_TRUE(tracedLast("ProdProfC:  : Result=0")) << traceText();

    TraceWindow::clear();
    EXPECT_EQ(profileC(monthsFrom(Date(2011, 1, 1), 0), cashBasis), 0.0);
    EXPECT_TRUE(tracedLast("ProdProfC:  : Zero timeperiod leading to zero result.")) << traceText();
    // With no plateau dates the zero-period call fails, which shows the date is read first.
    fromDates.clear();
    EXPECT_NE(failureText([&] { profileC(monthsFrom(Date(2011, 1, 1), 0), cashBasis); }).find("Error INP02: Out Of Range "),
              std::string::npos)
        << "the first plateau date is read before the zero period is tested";
}

TEST_F(ProductionProfileTest, RefusalsNameTheirVariable)
{
    const TimePeriod year = monthsFrom(Date(2011, 1, 1), 12);
    EXPECT_EQ(failureText([&] {
                  // An abandonment rate of 20 lies above the initial rate of 10.
                  abandonRate = 20;
                  profile(year);
              }),
              "Error LIB19: Bad number - Number out of range ProdProf: Message: The abandonment rate (20) must lie "
              "above 0 and below the initial rate (10). ")
        << "a decline must fall";
    abandonRate = 1;
    // The variable is refused even though the helpers pass a parameter of 0.
    args::DeclineParam() = -1;
    EXPECT_EQ(failureText([&] { profile(year); }),
              "Error LIB17: Value less than minimum allowed value ProdProf: Variable DeclineParam. ");
    EXPECT_EQ(failureText([&] { abandonment(exponential); }),
              "Error LIB17: Value less than minimum allowed value AbandonDate: Variable DeclineParam. ");
    args::DeclineParam() = 0;
    // Base is checked by the cash form, with DeclineParam restored so that it does not refuse
    // first.
    args::Base() = -1;
    AnnSeq cashBasis;
    EXPECT_EQ(failureText([&] { profileC(year, cashBasis); }),
              "Error LIB17: Value less than minimum allowed value ProdProfC: Variable Base. ");
}

TEST_F(ProductionProfileTest, OilReservesIsNotComputed)
{
    // OilReserves returns 0 and traces that result.
    EXPECT_EQ(OilReserves(), 0.0);
    EXPECT_TRUE(tracedLast("OilReserves:  : Result=0")) << traceText();
}

TEST_F(ProductionProfileTest, TheCalculationObjectProfilesItsTimeBase)
{
    ProdProfileCalculation calculation;
    // reset clears PlateauShare from 7 to 0 and leaves DayCount at 5.
    args::PlateauShare() = 7;
    calculation.reset();
    EXPECT_EQ(args::PlateauShare(), 0.0);
    EXPECT_EQ(args::DayCount(), 5);
    args::Reserves() = reserves;
    args::PlateauShare() = plateauShare;
    args::AbandonRate() = abandonRate;
    args::FromDates() = fromDates;
    args::AnnualRates() = rates;
    usePreset(args::CashBasis(), 1);
    // AmtsCalcd gets one entry per time-base date; entry 1 covers 2011, the decline's second year.
    args::Timebase().dimension(2);
    args::Timebase().set(1, Date(2011, 1, 1));
    args::Timebase().set(2, Date(2012, 1, 1));
    calculation.ProdProfile();
    ASSERT_EQ(args::AmtsCalcd().length(), 2);
    EXPECT_NEAR(args::AmtsCalcd().get(1), exponentialProduced(2) - exponentialProduced(1), 1e-9);
    EXPECT_NEAR(args::AmtsCalcdC().get(1), exponentialProduced(2) - exponentialProduced(1), 1e-9);
}

}  // namespace
