#include "functions/discounting/rates/rate_conversions.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/errors.h"
#include "tests/functions/discounting/refusals.h"
#include "tests/functions/routine_fixture.h"
#include "tests/functions/day_count_codes.h"
#include "tests/support/long_double_references.h"

namespace {

// Years by decimal months, as day count 5 measures them.

class RateConversionsTest : public RoutineTest {
protected:
    // Two years apart exactly under day count 5.
    const Date date1{2001, 1, 1};
    const Date date2{2003, 1, 1};
    // Centuries apart, for factors far from 1.
    const Date y1901{1901, 1, 1}, y2000{2000, 1, 1}, y2001{2001, 1, 1}, y2401{2401, 1, 1}, y2900{2900, 1, 1};
    AnnSeq periods;
};

// A conversion over a span of centuries: a factor or a rate, the payments a year of a simple rate
// or, marking the annual rate, anAPR, and what the conversion gives.
struct OverCenturies {
    const char* label;
    double value, pmtsPerYear;
    Date from, to;
    long double expected;
};
constexpr double anAPR = 1e300;

TEST_F(RateConversionsTest, StatedConversionsBetweenAnnualAndSimpleRates)
{
    struct Case {
        const char* label;
        double apr;
        double pmtsPerYear;
        double simple;
    };
    const Case cases[] = {
        {"no payments a year: once in arrear, the APR itself", 0.1, 0, 0.1},
        {"once a year in arrear", 0.1, -1, 0.1},
        {"monthly in advance", 0.1, 12, 12 * (1 - std::pow(1.1, -1.0 / 12))},
        {"monthly in arrear", 0.1, -12, 12 * (std::pow(1.1, 1.0 / 12) - 1)},
        {"once a year in advance: a rate of discount", 0.1, 1, 1 - 1 / 1.1},
    };
    for (const Case& c : cases) {
        const double simple = APRToSimple(c.apr, c.pmtsPerYear);
        EXPECT_NEAR(simple, c.simple, 1e-15) << c.label;
        EXPECT_NEAR(SimpleToAPR(simple, c.pmtsPerYear), c.apr, 1e-15) << c.label << ": back again";
    }
    EXPECT_NEAR(APRToSimple(0.1, 12), 0.0949327, 5e-8);
    EXPECT_NEAR(APRToSimple(0.1, -12), 0.0956897, 5e-8);
    EXPECT_TRUE(tracedLast("APRToSimple:  : InterestSimple=0.0957")) << traceText();
}

// Payments in arrear: the simple rate is the nominal rate compounded |m| times a year, so the
// textbook nominal-from-effective and effective-from-nominal formulas give the same numbers.
TEST_F(RateConversionsTest, RatesInArrearAreNominalRates)
{
    const double aprs[] = {-0.5, -0.05, 0.001, 0.03, 0.1, 0.25, 1.5};
    const double counts[] = {0.5, 1, 2, 4, 12, 52, 365};
    for (double apr : aprs)
        for (double k : counts) {
            const double nominal = k * (std::pow(1 + apr, 1 / k) - 1);
            EXPECT_NEAR(APRToSimple(apr, -k), nominal, 1e-13) << apr << " paid " << k << " times a year";
            EXPECT_NEAR(SimpleToAPR(nominal, -k), std::pow(1 + nominal / k, k) - 1, 1e-13)
                << nominal << " nominal, " << k << " times a year";
            // In advance the simple rate is a rate of discount: (1 - s/m)^-m = 1 + APR.
            const double discount = APRToSimple(apr, k);
            EXPECT_NEAR(std::pow(1 - discount / k, -k), 1 + apr, 1e-13) << apr << " in advance, " << k;
        }
}

TEST_F(RateConversionsTest, ContinuousRatesAndDiscountFactorsOverASpan)
{
    struct Case {
        const char* label;
        double value;
        double expected;
    };
    const double c = std::log(1.1);
    // 10% a year as a discount on monthly payments in advance.
    const double monthlyDiscount = 12 * (1 - std::pow(1.1, -1.0 / 12));
    const Case cases[] = {
        {"APRToCont", APRToCont(0.1), c},
        {"ContToAPR", ContToAPR(c), 0.1},
        {"ContToSimple, monthly in advance", ContToSimple(c, 12), monthlyDiscount},
        {"SimpleToCont, monthly in advance", SimpleToCont(monthlyDiscount, 12), c},
        {"APRToDF over two years", APRToDF(0.1, date1, date2, decimalMonths, periods), 1 / 1.21},
        {"ContToDF over two years", ContToDF(c, date1, date2, decimalMonths, periods), 1 / 1.21},
        {"SimpleToDF over two years", SimpleToDF(monthlyDiscount, 12, date1, date2, decimalMonths, periods), 1 / 1.21},
        {"DFToAPR", DFToAPR(1 / 1.21, date1, date2, decimalMonths, periods), 0.1},
        {"DFToCont", DFToCont(1 / 1.21, date1, date2, decimalMonths, periods), c},
        {"DFToSimple", DFToSimple(1 / 1.21, 12, date1, date2, decimalMonths, periods), monthlyDiscount},
        {"backwards: APRToDF compounds", APRToDF(0.1, date2, date1, decimalMonths, periods), 1.21},
        {"backwards: DFToAPR recovers the rate", DFToAPR(1.21, date2, date1, decimalMonths, periods), 0.1},
        {"backwards: DFToCont recovers the rate", DFToCont(1.21, date2, date1, decimalMonths, periods), c},
        {"backwards: DFToSimple recovers the rate", DFToSimple(1.21, -4, date2, date1, decimalMonths, periods),
         4 * (std::pow(1.1, 0.25) - 1)},
        {"a factor of 0 is a rate of -100%", DFToAPR(0, date1, date2, decimalMonths, periods), -1},
        {"no span: APRToDF", APRToDF(0.1, date1, date1, decimalMonths, periods), 1},
        {"no span: ContToDF", ContToDF(c, date1, date1, decimalMonths, periods), 1},
        {"no span: SimpleToDF", SimpleToDF(0.1, 12, date1, date1, decimalMonths, periods), 1},
        {"no span: DFToAPR", DFToAPR(0.9, date1, date1, decimalMonths, periods), 0},
        {"no span: DFToCont", DFToCont(0.9, date1, date1, decimalMonths, periods), 0},
        {"no span: DFToSimple", DFToSimple(0.9, 12, date1, date1, decimalMonths, periods), 0},
        {"zero rates", ContToSimple(0, 12) + SimpleToCont(0, 12) + APRToSimple(0, 12) + SimpleToAPR(0, 12) +
                           APRToCont(0) + ContToAPR(0),
         0},
    };
    for (const Case& cs : cases)
        EXPECT_NEAR(cs.value, cs.expected, 1e-14) << cs.label;
}

// Every conversion between rates against its defining relation summed as a series in long double:
// (1 - s/m)^-m = 1 + a = e^c. The closed forms round 1 + a, or 1 - s/m, to a double and then take
// 1 from a power of it, or its logarithm, which leaves a rate near 0 without digits.
TEST_F(RateConversionsTest, ConversionsBetweenRatesKeepTheDigitsOfEveryRate)
{
    const double rates[] = {0,     1e-300, 1e-15,  1e-9,  1e-6,  1e-3,  0.05, 0.5,
                            -1e-15, -1e-9, -1e-6, -0.05, -0.5,  -0.99};
    for (const double rate : rates) {
        EXPECT_TRUE(reference::agrees(APRToCont(rate), reference::logOfOnePlus(rate))) << "APRToCont " << rate;
        EXPECT_TRUE(reference::agrees(ContToAPR(rate), reference::expLessOne(rate))) << "ContToAPR " << rate;
        for (const double pmtsPerYear : {0.0, 1.0, -1.0, 4.0, 12.0, -12.0}) {
            const long double m = pmtsPerYear == 0 ? -1 : pmtsPerYear;
            EXPECT_TRUE(reference::agrees(APRToSimple(rate, pmtsPerYear), -m * reference::powerLessOne(rate, -1 / m)))
                << "APRToSimple " << rate << ", " << pmtsPerYear;
            EXPECT_TRUE(reference::agrees(ContToSimple(rate, pmtsPerYear), -m * reference::expLessOne(-rate / m)))
                << "ContToSimple " << rate << ", " << pmtsPerYear;
            // A simple rate is the share of a payment discounted, so no more than the payment.
            if (rate / m >= 1) continue;
            EXPECT_TRUE(reference::agrees(SimpleToAPR(rate, pmtsPerYear), reference::powerLessOne(-rate / m, -m)))
                << "SimpleToAPR " << rate << ", " << pmtsPerYear;
            EXPECT_TRUE(reference::agrees(SimpleToCont(rate, pmtsPerYear), -m * reference::logOfOnePlus(-rate / m)))
                << "SimpleToCont " << rate << ", " << pmtsPerYear;
        }
    }
}

// A discount factor D near 1 over t years is a rate near 0: D^(-1/t) - 1 as an APR, and as a
// simple rate m (1 - D^(1/(m t))). 1 / D rounded to a double has lost that rate's digits.
TEST_F(RateConversionsTest, RatesFromDiscountFactorsNearOne)
{
    const double factors[] = {1,          1 - 1e-15, 1 - 1e-9, 1 - 1e-6, 1 - 1e-3, 0.95, 0.5, 1e-6,
                              1 + 1e-15, 1 + 1e-9,  1 + 1e-6, 1.05,     2,        1e6};
    struct Span {
        Date from, to;
        double years;
    };
    const Span spans[] = {{date1, date2, 2}, {date2, date1, -2}, {date1, Date(2001, 7, 1), 0.5}};
    for (const double factor : factors)
        for (const Span& span : spans) {
            // The factor less 1 is exact in a long double.
            const long double below = factor - 1.0L;
            EXPECT_TRUE(reference::agrees(DFToAPR(factor, span.from, span.to, decimalMonths, periods),
                                          reference::powerLessOne(below, -1 / static_cast<long double>(span.years))))
                << "DFToAPR " << factor << " over " << span.years;
            for (const double pmtsPerYear : {0.0, 1.0, 12.0, -4.0}) {
                const long double m = pmtsPerYear == 0 ? -1 : pmtsPerYear;
                const double simple = DFToSimple(factor, pmtsPerYear, span.from, span.to, decimalMonths, periods);
                EXPECT_TRUE(reference::agrees(simple, -m * reference::powerLessOne(below, 1 / (m * span.years))))
                    << "DFToSimple " << factor << " over " << span.years << ", " << pmtsPerYear;
            }
        }
}

// A discount factor beyond 1e12, or below 1e-12, over a long span: the rate comes from the
// factor's logarithm, never from 1 / D, which a guarded power would take for 0 below 1e-12 (an
// APR of -1, a simple rate of PmtsPerYear). The references were computed in 60-digit decimal
// arithmetic on the exact arguments (Python's decimal module: D^(-1/t) - 1 and m (1 - D^(1/(m t)))
// from exact logarithms and exponentials), t being the span's months / 12.
TEST_F(RateConversionsTest, RatesFromFactorsFarFromOne)
{
    const OverCenturies cases[] = {
        {"just above 1e12 over a century", 2.1e12, anAPR, y1901, y2001, -2.470297680801038946894e-1L},
        {"just below 1e12 over a century", 9.9e11, anAPR, y1901, y2001, -2.413461815455204746030e-1L},
        {"above 1e13 over 999 years", 1.6458e13, anAPR, y1901, y2900, -3.000299497464720044643e-2L},
        {"1e300 over a century", 1e300, anAPR, y1901, y2001, -9.990000000000000000005e-1L},
        {"1e300 over 999 years back", 1e300, anAPR, y2900, y1901, 9.966424501097938697072e-1L},
        {"1e15 over a century back", 1e15, anAPR, y2001, y1901, 4.125375446227543021556e-1L},
        {"1e-280 over a century", 1e-280, anAPR, y1901, y2001, 6.299573444801932497034e+2L},
        {"1e-280 over a century back", 1e-280, anAPR, y2001, y1901, -9.984151068075388865155e-1L},
        {"simple, monthly, above 1e12", 2.1e12, 12, y1901, y2001, -2.871104477633205375972e-1L},
        {"simple, every two years, above 1e13", 1.6458e13, 0.5, y1901, y2900, -3.140938209908499034362e-2L},
        {"simple, quarterly in arrear, 1e300", 1e300, -4, y1901, y2001, -3.288688235984430879603e+0L},
        {"simple, once a year in arrears, 1e13", 1e13, 0, y1901, y2001, -2.586897586990824850866e-1L},
        {"simple, a million a year, 1e200", 1e200, 1e6, y1901, y2001, -4.605180789800589772008e+0L},
        {"simple, every two years in arrear, 1e-280 back", 1e-280, -0.5, y2001, y1901, -4.999987440567842452099e-1L},
    };
    for (const OverCenturies& c : cases) {
        const double rate = c.pmtsPerYear == anAPR
                                ? DFToAPR(c.value, c.from, c.to, decimalMonths, periods)
                                : DFToSimple(c.value, c.pmtsPerYear, c.from, c.to, decimalMonths, periods);
        EXPECT_TRUE(reference::agrees(rate, c.expected)) << c.label;
    }
}

// A factor beyond the range of a double is refused, never given as 0; one below the least double
// is 0. The references were computed in 60-digit decimal arithmetic on the exact arguments
// ((1 + a)^-t and (1 - s/m)^(m t) from exact logarithms and exponentials), t being months / 12.
TEST_F(RateConversionsTest, FactorsBeyondADoubleAreRefused)
{
    const long double refused = std::numeric_limits<long double>::infinity();
    const OverCenturies cases[] = {
        {"-90% over 999 years: 1e999", -0.9, anAPR, y1901, y2900, refused},
        {"-99.9% over 999 years", -0.999, anAPR, y1901, y2900, refused},
        {"-60% over 999 years: 3.5e397", -0.6, anAPR, y1901, y2900, refused},
        {"1000% over 999 years back", 10, anAPR, y2900, y1901, refused},
        {"-99% over a century", -0.99, anAPR, y1901, y2001, 9.999999999999111821580e+199L},
        {"-99.9% over a century", -0.999, anAPR, y1901, y2001, 9.999999999999111821580e+299L},
        {"-50% over 999 years", -0.5, anAPR, y1901, y2900, 5.357543035931336604742e+300L},
        {"-75% over 500 years", -0.75, anAPR, y1901, y2401, 1.071508607186267320948e+301L},
        {"-90% over 999 years back: below the least double", -0.9, anAPR, y2900, y1901, 0},
        {"1000% over 999 years: below the least double", 10, anAPR, y1901, y2900, 0},
        {"in arrear, a loss of the whole payment", -0.5, -0.5, y1901, y2001, refused},
        {"in advance, a discount of the whole payment, back", 12, 12, y2001, y1901, refused},
        {"in arrear, a loss of 90% a year over 999 years", -0.9, -1, y1901, y2900, refused},
        {"a discount of all but 2.5e-14 of a payment, back", 3.9999999999999, 4, y2001, y2000,
         2.568200985668213667378e+54L},
        {"once a year in arrears, -99% over a century", -0.99, 0, y1901, y2001, 9.999999999999111821580e+199L},
        {"half-yearly 50% over 999 years", 0.5, 2, y1901, y2900, 2.357242467394858134899e-250L},
    };
    for (const OverCenturies& c : cases) {
        const bool fromAPR = c.pmtsPerYear == anAPR;
        const auto factor = [&] {
            return fromAPR ? APRToDF(c.value, c.from, c.to, decimalMonths, periods)
                           : SimpleToDF(c.value, c.pmtsPerYear, c.from, c.to, decimalMonths, periods);
        };
        if (c.expected == refused)
            EXPECT_EQ(failureText(factor), infiniteResult + (fromAPR ? "APRToDF" : "SimpleToDF") +
                                               ": Message: Discount factor too large to represent. ")
                << c.label;
        else
            EXPECT_TRUE(reference::agrees(factor(), c.expected)) << c.label;
    }
}

// Each routine checks the argument variables of its row in order, whatever its own arguments:
// with every variable out of bounds, each call names the next variable until its own are mended;
// the variables of other conventions never matter.
TEST_F(RateConversionsTest, ChecksReadTheArgumentVariablesInOrder)
{
    struct Case {
        const char* routine;
        std::function<double()> call;
        std::vector<std::string> variables;
    };
    const Case cases[] = {
        {"ContToSimple", [] { return ContToSimple(0.1, 12); }, {"InterestCont", "InterestSimple", "PmtsPerYear"}},
        {"SimpleToCont", [] { return SimpleToCont(0.1, 12); }, {"InterestCont", "InterestSimple", "PmtsPerYear"}},
        {"SimpleToDF", [&] { return SimpleToDF(0.1, 12, date1, date2, decimalMonths, periods); },
         {"DayCount", "InterestSimple", "PmtsPerYear"}},
        {"DFToSimple", [&] { return DFToSimple(0.9, 12, date1, date2, decimalMonths, periods); },
         {"DayCount", "InterestSimple", "PmtsPerYear"}},
        {"APRToCont", [] { return APRToCont(0.1); }, {"InterestAPR", "InterestCont"}},
        {"APRToSimple", [] { return APRToSimple(0.1, 12); }, {"InterestAPR", "InterestSimple", "PmtsPerYear"}},
        {"ContToAPR", [] { return ContToAPR(0.1); }, {"InterestAPR", "InterestCont"}},
        {"SimpleToAPR", [] { return SimpleToAPR(0.1, 12); }, {"InterestAPR", "InterestSimple", "PmtsPerYear"}},
        {"APRToDF", [&] { return APRToDF(0.1, date1, date2, decimalMonths, periods); }, {"DayCount", "InterestAPR"}},
        {"ContToDF", [&] { return ContToDF(0.1, date1, date2, decimalMonths, periods); }, {"DayCount", "InterestCont"}},
        {"DFToAPR", [&] { return DFToAPR(0.9, date1, date2, decimalMonths, periods); }, {"DayCount", "InterestAPR"}},
        {"DFToCont", [&] { return DFToCont(0.9, date1, date2, decimalMonths, periods); }, {"DayCount", "InterestCont"}},
    };
    const std::string below = "Error LIB17: Value less than minimum allowed value ";
    const std::string above = "Error LIB16: Value greater than maximum allowed value ";
    for (const Case& c : cases) {
        args::DayCount() = 100;
        args::InterestAPR() = -1;
        args::InterestSimple() = -1;
        args::InterestCont() = -1;
        args::PmtsPerYear() = 1000001;
        for (const std::string& variable : c.variables) {
            const bool high = variable == "DayCount" || variable == "PmtsPerYear";
            EXPECT_EQ(failureText([&] { c.call(); }),
                      (high ? above : below) + c.routine + ": Variable " + variable + ". ");
            if (variable == "DayCount") args::DayCount() = 99;
            if (variable == "InterestAPR") args::InterestAPR() = -0.999999;
            if (variable == "InterestSimple") args::InterestSimple() = -0.999999;
            if (variable == "InterestCont") args::InterestCont() = -0.999999;
            if (variable == "PmtsPerYear") args::PmtsPerYear() = -1000000;
        }
        EXPECT_NO_THROW(c.call()) << c.routine << " with its own variables at their bounds";
    }
}

TEST_F(RateConversionsTest, RatesWithoutARealEquivalentAreRefused)
{
    const std::string nonsense = "Error LIB42: Nonsensical inputs ";
    const std::string infinite = "Error LIB08: Infinite result.  Probably caused by a divide by zero.  There is no "
                                 "sensible result the function can return. ";
    const Refusal cases[] = {
        {"a discount of more than the whole payment", nothingToSet, [] { return SimpleToAPR(13, 12); },
         nonsense + "SimpleToAPR: Message: 1 - InterestSimple / PmtsPerYear = -0.0833 is below 0. "},
        {"a discount of the whole payment", nothingToSet, [] { return SimpleToAPR(12, 12); },
         infinite + "SimpleToAPR: Message: Annual rate too large to represent. "},
        {"in arrear, a loss of more than everything", nothingToSet, [] { return SimpleToCont(-0.6, -0.5); },
         nonsense + "SimpleToCont: Message: 1 - InterestSimple / PmtsPerYear = -0.2 is below 0. "},
        {"a negative discount factor", nothingToSet,
         [&] { return DFToCont(-0.5, date1, date2, decimalMonths, periods); },
         nonsense + "DFToCont: Message: DiscountFactor = -0.5 is below 0. "},
        {"a negative discount factor to an APR", nothingToSet,
         [&] { return DFToAPR(-0.5, date1, date2, decimalMonths, periods); },
         nonsense + "DFToAPR: Message: DiscountFactor = -0.5 is below 0. "},
        {"a discount factor of 0 has no continuous rate", nothingToSet,
         [&] { return DFToCont(0, date1, date2, decimalMonths, periods); },
         infinite + "DFToCont: Message: Continuous rate too large to represent. "},
        {"an APR below -100%", nothingToSet, [] { return APRToCont(-2); },
         nonsense + "APRToCont: Message: 1 + InterestAPR = -1 is below 0. "},
        {"an APR of -100% in advance", nothingToSet, [] { return APRToSimple(-1, 12); },
         infinite + "APRToSimple: Message: Simple rate too large to represent. "},
        {"a continuous rate beyond the range", nothingToSet, [] { return ContToAPR(1000); },
         infinite + "ContToAPR: Message: Annual rate too large to represent. "},
    };
    expectRefusals(cases);
    EXPECT_NEAR(APRToSimple(-1, -12), -12, 1e-12) << "-100% in arrear is a nominal rate of -100% a month";
}

}  // namespace
