#include "functions/discounting/rates/zero_coupon.h"

#include <cmath>
#include <string>
#include <vector>

#include "foundation/calendar/date.h"
#include "foundation/errors.h"
#include "tests/functions/routine_fixture.h"
#include "tests/functions/day_count_codes.h"

namespace {

// Months by decimal months, as day count 5 measures them.
constexpr int noBusinessDays = 0;

struct Bond {
    Date maturity;
    double coupon;  // a year
    int perYear;
    double price;
};

class ZeroCouponTest : public RoutineTest {
protected:
    void setBonds(const std::vector<Bond>& bonds)
    {
        const int n = static_cast<int>(bonds.size());
        parDates.dimension(n);
        yields.dimension(n);
        frequencies.dimension(n);
        prices.dimension(n);
        for (int i = 1; i <= n; ++i) {
            const Bond& bond = bonds[i - 1];
            parDates.set(i, bond.maturity);
            yields.set(i, bond.coupon);
            frequencies.set(i, bond.perYear);
            prices.set(i, bond.price);
        }
    }
    double factorAt(const Date& theDate)
    {
        return ZeroCouponDF(theDate, npvDate, parDates, yields, frequencies, prices, decimalMonths, noBusinessDays);
    }
    // A bond's price on the curve: its coupons on their dates, the last with the face value. The
    // curve runs straight from 1 at NPVDate to the first maturity, but the coupons of a later bond
    // before the first maturity are valued on the line through the first two maturities, in days.
    double priceOnTheCurve(const Bond& bond)
    {
        const int stepMonths = 12 / bond.perYear;
        const double coupon = bond.coupon / bond.perYear;
        const Date first = parDates.get(1);
        const auto couponFactor = [&](const Date& date) {
            if (bond.maturity == first || date >= first)
                return factorAt(date);
            const Date second = parDates.get(2);
            const double firstFactor = factorAt(first), secondFactor = factorAt(second);
            const double daysBack = first.serial() - date.serial();
            return firstFactor - daysBack * (secondFactor - firstFactor) / (second.serial() - first.serial());
        };
        double price = (1 + coupon) * factorAt(bond.maturity);
        for (Date date = bond.maturity.plusMonths(-stepMonths); date > npvDate; date = date.plusMonths(-stepMonths))
            price += coupon * couponFactor(date);
        return price;
    }

    const Date npvDate{2001, 1, 1};
    DateRange parDates;
    NumberRange yields, frequencies, prices;
};

TEST_F(ZeroCouponTest, StatedCurves)
{
    const Date oneYear(2002, 1, 1), twoYears(2003, 1, 1);
    setBonds({{oneYear, 0.05, 1, 1}, {twoYears, 0.05, 1, 1}});
    const double first = 1 / 1.05;
    const double second = (1 - 0.05 * first) / 1.05;
    struct Case {
        const char* label;
        Date theDate;
        double factor;
    };
    const Case cases[] = {
        {"the first maturity", oneYear, first},
        {"the second maturity: its coupon on the first", twoYears, second},
        {"before NPVDate", Date(2000, 6, 1), 1},
        {"at NPVDate", npvDate, 1},
        {"half way to the first maturity, linear in months", Date(2001, 7, 1), 1 + 0.5 * (first - 1)},
        {"half way between the maturities", Date(2002, 7, 1), (first + second) / 2},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(factorAt(c.theDate), c.factor, 1e-15) << c.label;
    EXPECT_TRUE(traced("ZeroCouponDF:  : Discount Factor at time 1-January-2003 = 0.907")) << traceText();
    EXPECT_TRUE(tracedLast("InterpolateDate:  : OutputValue=0.93\r\nZeroCouponDF:  : DiscountFactor=0.93")) << traceText();
}

// A third bond's first coupon falls half a year before the first maturity: it is discounted on
// the line through the first two maturities, extended back by days, not on the line from 1 at
// NPVDate, which the curve itself gives there.
TEST_F(ZeroCouponTest, ALaterBondsCouponBeforeTheFirstMaturityIsExtrapolatedFromTheFirstTwo)
{
    const Date oneYear(2002, 1, 1), twoYears(2003, 1, 1), twoAndAHalf(2003, 7, 1);
    setBonds({{oneYear, 0.05, 1, 1}, {twoYears, 0.05, 1, 1}, {twoAndAHalf, 0.06, 2, 1}});
    const double first = 1 / 1.05;
    const double second = (1 - 0.05 * first) / 1.05;
    // 1 July 2001 is 184 days before the first maturity; the maturities are 365 days apart.
    const double extrapolated = first - 184 * (second - first) / 365;
    const double coupons = 0.03 * (extrapolated + first + (first + second) / 2 + second);
    EXPECT_NEAR(factorAt(twoAndAHalf), (1 - coupons) / 1.03, 1e-15);
    EXPECT_NEAR(factorAt(Date(2001, 7, 1)), 1 + 0.5 * (first - 1), 1e-15) << "the curve there runs from 1";
}

// Each bond is read in the order of its arguments: maturity, coupon, frequency, then price, so
// the first short range among them is the one that fails.
TEST_F(ZeroCouponTest, ABondsFiguresAreReadInOrder)
{
    setBonds({{Date(2002, 1, 1), 0.05, 1, 1}, {Date(2003, 1, 1), 0.05, 1, 1}});
    yields.setName("ParYields");
    frequencies.setName("ParCoupFreqs");
    prices.setName("CurrentPrices");
    yields.dimension(1);
    frequencies.dimension(1);
    prices.dimension(1);
    const auto failing = [&] { return failureText([&] { return factorAt(Date(2002, 1, 1)); }); };
    EXPECT_NE(failing().find("Variable ParYields."), std::string::npos) << failing();
    yields.dimension(2);
    EXPECT_NE(failing().find("Variable ParCoupFreqs."), std::string::npos) << failing();
    frequencies.dimension(2);
    EXPECT_NE(failing().find("Variable CurrentPrices."), std::string::npos) << failing();
}

TEST_F(ZeroCouponTest, NoBondsGiveNothing)
{
    setBonds({});
    EXPECT_EQ(factorAt(Date(2002, 1, 1)), 0.0);
    EXPECT_EQ(traceText(), "") << "no result line";
}

// One bond: a single factor, which sets the line from 1 at NPVDate up to the bond's maturity.
// Nothing reaches the maturity or beyond, nor values the coupons of a bond of two or more periods:
// the interpolation needs two factors and refuses one.
TEST_F(ZeroCouponTest, ASingleBondGivesItsFactorUpToItsMaturityOnly)
{
    const Date maturity(2001, 3, 1);
    setBonds({{maturity, 0.08, 4, 0.99}});
    const double factor = 0.99 / 1.02;
    EXPECT_NEAR(factorAt(Date(2001, 2, 1)), 1 + 0.5 * (factor - 1), 1e-15)
        << "half way along the line from 1 to P / (1 + c), a bond within one coupon period";
    EXPECT_EQ(factorAt(Date(2000, 6, 1)), 1.0) << "before NPVDate";

    const std::string refused = "Error LIB21: Lookup failed InterpolateDate: Message: Need at least two input values "
                                "to interpolate. ";
    struct Case {
        const char* label;
        Bond bond;
        Date theDate;
    };
    const Case cases[] = {
        {"a one-period bond at its maturity", {maturity, 0.08, 4, 0.99}, maturity},
        {"a day past a one-period bond's maturity", {maturity, 0.08, 4, 0.99}, Date(2001, 3, 2)},
        {"ten years past a 3-year annual par bond", {Date(2004, 1, 1), 0.05, 1, 1}, Date(2031, 1, 1)},
        {"a 3-year annual bond at its maturity", {Date(2004, 1, 1), 0.05, 1, 1}, Date(2004, 1, 1)},
        {"a 2-year half-yearly bond before its maturity", {Date(2003, 1, 1), 0.06, 2, 1}, Date(2002, 1, 1)},
        {"a 2-year annual bond before NPVDate", {Date(2003, 1, 1), 0.05, 1, 1}, Date(2000, 1, 1)},
    };
    for (const Case& c : cases) {
        setBonds({c.bond});
        EXPECT_EQ(failureText([&] { return factorAt(c.theDate); }), refused) << c.label;
    }
}

// Bonds of mixed coupons, frequencies and prices: each prices back on the curve they build,
// whatever curve an earlier call built, and the factors are those of the first call.
TEST_F(ZeroCouponTest, EachBondPricesOnTheCurve)
{
    const std::vector<Bond> bonds = {
        {Date(2001, 7, 1), 0.04, 2, 0.995},  {Date(2002, 4, 1), 0.05, 4, 0.99},  {Date(2003, 1, 1), 0.06, 2, 1.01},
        {Date(2004, 10, 1), 0.055, 4, 0.98}, {Date(2006, 1, 1), 0.07, 1, 1.03}, {Date(2011, 1, 1), 0.065, 2, 0.97},
    };
    setBonds(bonds);
    std::vector<double> factors;
    for (const Bond& bond : bonds)
        factors.push_back(factorAt(bond.maturity));
    for (const Bond& bond : bonds)
        EXPECT_NEAR(priceOnTheCurve(bond), bond.price, 1e-13) << bond.maturity.toText();

    setBonds({{Date(2001, 4, 1), 0.2, 1, 0.5}, {Date(2030, 1, 1), 0.2, 1, 0.1}});
    factorAt(Date(2020, 1, 1));
    setBonds(bonds);
    for (std::size_t i = 0; i < bonds.size(); ++i)
        EXPECT_EQ(factorAt(bonds[i].maturity), factors[i]) << bonds[i].maturity.toText();
}

TEST_F(ZeroCouponTest, RatesOfTheCurve)
{
    setBonds({{Date(2002, 1, 1), 0.05, 1, 1}, {Date(2003, 1, 1), 0.05, 1, 1}});
    const auto both = [&](const Date& theDate) {
        return std::vector<double>{
            ZeroCouponAPR(theDate, npvDate, parDates, yields, frequencies, prices, decimalMonths, noBusinessDays),
            ZeroCouponCont(theDate, npvDate, parDates, yields, frequencies, prices, decimalMonths, noBusinessDays)};
    };
    const std::vector<double> oneYear = both(Date(2002, 1, 1));
    EXPECT_NEAR(oneYear[0], 0.05, 1e-15);
    EXPECT_NEAR(oneYear[1], std::log(1.05), 1e-15);
    const double twoYearFactor = (1 - 0.05 / 1.05) / 1.05;
    const std::vector<double> twoYears = both(Date(2003, 1, 1));
    EXPECT_NEAR(twoYears[0], std::pow(twoYearFactor, -0.5) - 1, 1e-15);
    EXPECT_NEAR(twoYears[1], -std::log(twoYearFactor) / 2, 1e-15);
    EXPECT_TRUE(tracedLast("ZeroCouponCont:  : InterestCont=0.0488")) << traceText();
}

TEST_F(ZeroCouponTest, Refusals)
{
    struct Case {
        const char* label;
        std::vector<Bond> bonds;
        void (*setUp)();
        bool continuous;
        std::string errorText;
    };
    const Case cases[] = {
        {"a first maturity on NPVDate", {{Date(2001, 1, 1), 0.05, 1, 1}, {Date(2002, 1, 1), 0.05, 1, 1}}, [] {},
         false,
         "Error LIB42: Nonsensical inputs ZeroCouponDF: Message: The first bond matures 0 months after NPVDate "
         "(1-January-2001): no curve runs to it from 1 at NPVDate. "},
        {"more coupons a year than months", {{Date(2002, 1, 1), 0.05, 2, 1}, {Date(2003, 1, 1), 0.05, 52, 1}}, [] {},
         false,
         "Error LIB42: Nonsensical inputs ZeroCouponDF: Message: A bond maturing on 1-January-2003 pays 52 coupons a "
         "year; at most 12 have dates. "},
        {"BusDaySwitch left above 30", {{Date(2002, 1, 1), 0.05, 1, 1}}, [] { args::BusDaySwitch() = 31; }, false,
         "Error LIB16: Value greater than maximum allowed value ZeroCouponAPR: Variable BusDaySwitch. "},
        {"InterestCont left at -1", {{Date(2002, 1, 1), 0.05, 1, 1}}, [] { args::InterestCont() = -1; }, true,
         "Error LIB17: Value less than minimum allowed value ZeroCouponCont: Variable InterestCont. "},
    };
    for (const Case& c : cases) {
        resetArgumentVariablesToLoadState();
        c.setUp();
        setBonds(c.bonds);
        const Date theDate(2002, 1, 1);
        EXPECT_EQ(failureText([&] {
                      c.continuous ? ZeroCouponCont(theDate, npvDate, parDates, yields, frequencies, prices,
                                                    decimalMonths, noBusinessDays)
                                   : ZeroCouponAPR(theDate, npvDate, parDates, yields, frequencies, prices,
                                                   decimalMonths, noBusinessDays);
                  }),
                  c.errorText)
            << c.label;
    }
    setBonds({{Date(2002, 1, 1), 0.05, 1, 1}, {Date(2003, 1, 1), 0.05, 1, 1}});
    yields.dimension(1);
    EXPECT_THROW(factorAt(Date(2002, 1, 1)), outofrange) << "fewer yields than bonds";
}

}  // namespace
