/*
 * Tests the discount factors: PVOne over a day count, PVOneQ over calendar months, and TPVOne and
 * FPVOne over term structures of rates that hold up to or from given dates. Valuing at a later
 * date than the payment compounds rather than discounts. Bound checks read the shared argument
 * variables, not the arguments passed. A factor beyond the range of a double is refused with an
 * error.
 */
#include "functions/discounting/rates/discount_factors.h"

#include <cmath>

#include "addin/argument_variables.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/errors.h"
#include "tests/functions/discounting/cash_flow_fixture.h"
#include "tests/support/expected_failure.h"
#include "tests/functions/day_count_codes.h"

namespace {

class DiscountFactorsTest : public RoutineTest {
protected:
    AnnSeq periods;
};

TEST_F(DiscountFactorsTest, OneRate)
{
    struct Case {
        const char* label;
        Date theDate;
        Date npvDate;
        double rate;
        int dayCount;
        double factor;
    };
    // Under 30/360, 31 January to 31 July is 180 days, half a year, and 1.21^-0.5 = 1/1.1. A rate
    // of -1 gives 0^1 = 0.
    const Case cases[] = {
        {"due a year after", Date(2002, 1, 1), Date(2001, 1, 1), 0.1, decimalMonths, 1 / 1.1},
        {"due a year before: compounded", Date(2000, 1, 1), Date(2001, 1, 1), 0.1, decimalMonths, 1.1},
        {"due on the valuation date", Date(2001, 1, 1), Date(2001, 1, 1), 0.1, decimalMonths, 1.0},
        {"a zero rate", Date(2031, 1, 1), Date(2001, 1, 1), 0.0, decimalMonths, 1.0},
        {"half a year of 30/360", Date(2001, 7, 31), Date(2001, 1, 31), 0.21, thirty360, 1 / 1.1},
        {"a rate of -100% gives 0", Date(2002, 1, 1), Date(2001, 1, 1), -1.0, decimalMonths, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PVOne(c.theDate, c.npvDate, c.rate, c.dayCount, periods), c.factor, 1e-15) << c.label;
    // Traced by the last case, the -100% rate.
    EXPECT_TRUE(tracedLast("PVOne:  : NPV=0"));
}

TEST_F(DiscountFactorsTest, QuickFormCountsCalendarMonths)
{
    // 150 is above DayCount's bound of 99, so PVOneQ succeeding shows it never checks that
    // variable.
    args::DayCount() = 150;  // not read
    // Six calendar months at 21% gives 1/1.1.
    EXPECT_NEAR(PVOneQ(Date(2001, 7, 1), Date(2001, 1, 1), 0.21), 1 / 1.1, 1e-15);
    EXPECT_NEAR(PVOneQ(Date(2000, 1, 1), Date(2001, 1, 1), 0.1), 1.1, 1e-15);
    EXPECT_TRUE(tracedLast("PVOneQ:  : NPV=1.1"));
}

TEST_F(DiscountFactorsTest, ChecksReadTheVariableNotTheArgument)
{
    // The argument rate 0.1 is valid, but the variable it is checked through is -1, below the
    // -0.999999 bound.
    args::DiscountRateAPR() = -1.0;
    EXPECT_EQ(failureText<errlibmin>([&] { PVOne(Date(2002, 1, 1), Date(2001, 1, 1), 0.1, decimalMonths, periods); }),
              "Error LIB17: Value less than minimum allowed value PVOne: Variable DiscountRateAPR. ");
    EXPECT_THROW(PVOneQ(Date(2002, 1, 1), Date(2001, 1, 1), 0.1), errlibmin);
    args::DiscountRateAPR() = 0.0;
    // With the variable at 0, even -5 passes, and equal dates give 1.
    EXPECT_EQ(PVOneQ(Date(2001, 1, 1), Date(2001, 1, 1), -5.0), 1.0) << "the argument alone is not checked";
    args::DayCount() = 100;
    EXPECT_THROW(PVOne(Date(2002, 1, 1), Date(2001, 1, 1), 0.1, decimalMonths, periods), errlibmax);
    // TPVOne fails on DayCount before it looks at its empty rates.
    EXPECT_THROW(TPVOne(Date(2001, 1, 1), Date(2002, 1, 1), Flows(), FlowDates(), decimalMonths, periods), errlibmax);
}

// At -99.99% a century multiplies by 1e400: the power underflows and the factor is beyond any
// double, which is refused rather than given as 0 or infinity.
TEST_F(DiscountFactorsTest, AFactorBeyondTheRangeOfNumbersIsRefused)
{
    // 0.0001^100 = 1e-400 underflows, and its reciprocal 1e400 exceeds the largest double, about
    // 1.8e308.
    EXPECT_THROW(PVOne(Date(2101, 1, 1), Date(2001, 1, 1), -0.9999, decimalMonths, periods), errlibinfiniteresult);
    EXPECT_THROW(PVOneQ(Date(2101, 1, 1), Date(2001, 1, 1), -0.9999), errlibinfiniteresult);
    EXPECT_NEAR(PVOne(Date(1901, 1, 1), Date(2001, 1, 1), -0.9999, decimalMonths, periods), 0.0, 1e-300)
        << "compounded over a century the other way it is only tiny";
}

TEST_F(DiscountFactorsTest, TermStructures)
{
    // Two years apart under 30/360.
    const Date npvDate(2001, 1, 1), theDate(2003, 1, 1);
    struct Case {
        const char* label;
        bool ratesHoldFrom;
        std::vector<Date> dates;
        std::vector<double> rates;
        double factor;
    };
    // For example, up to dates {1 July 2001} at 5% covers only the first half year: 1/sqrt(1.05),
    // and the 6% rate goes unused. From dates {1 July 2002} at 21% covers only the last half year:
    // 1/1.1.
    const Case cases[] = {
        {"up to dates: beyond the last date nothing is compounded", false, {Date(2001, 7, 1)}, {0.05, 0.06},
         1 / std::sqrt(1.05)},
        {"up to dates: two segments", false, {Date(2002, 1, 1), Date(2003, 1, 1)}, {0.05, 0.1}, 1 / (1.05 * 1.1)},
        {"from dates: before the first date nothing is compounded", true, {Date(2002, 7, 1)}, {0.21},
         1 / 1.1},
        {"from dates: two segments", true, {Date(2001, 1, 1), Date(2002, 1, 1)}, {0.05, 0.1}, 1 / (1.05 * 1.1)},
        {"up to dates: no dates", false, {}, {}, 1.0},
        {"from dates: no dates", true, {}, {}, 1.0},
        // Dates outside the span or out of order give empty segments, never negative ones.
        {"up to dates: a date before the span", false, {Date(2000, 1, 1), Date(2003, 1, 1)}, {0.5, 0.1}, 1 / 1.21},
        {"up to dates: out of order", false, {Date(2002, 1, 1), Date(2001, 7, 1), Date(2003, 1, 1)},
         {0.1, 0.5, 0.1}, 1 / 1.21},
        {"from dates: a date after the span", true, {Date(2001, 1, 1), Date(2004, 1, 1)}, {0.1, 0.5}, 1 / 1.21},
    };
    for (const Case& c : cases) {
        const Flows rates = flowsOf(c.rates);
        const FlowDates dates = datesOf(c.dates);
        // The dates run valuation first, payment second, so each rate discounts.
        const double forward = c.ratesHoldFrom ? FPVOne(npvDate, theDate, rates, dates, thirty360, periods)
                                               : TPVOne(npvDate, theDate, rates, dates, thirty360, periods);
        EXPECT_NEAR(forward, c.factor, 1e-15) << c.label;
        const double backward = c.ratesHoldFrom ? FPVOne(theDate, npvDate, rates, dates, thirty360, periods)
                                                : TPVOne(theDate, npvDate, rates, dates, thirty360, periods);
        // Swapping the dates gives the reciprocal. The tolerance is wider because values such as
        // 1.21 are above 1.
        EXPECT_NEAR(backward, 1 / c.factor, 1e-14) << c.label << ": valued at the later date, compounded";
    }
    // One date and no rates: the rate for that segment cannot be found.
    EXPECT_THROW(TPVOne(npvDate, theDate, Flows(), datesOf({Date(2002, 1, 1)}), thirty360, periods), outofrange)
        << "a rate is missing";
}

}  // namespace
