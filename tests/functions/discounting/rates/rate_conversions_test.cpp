#include "functions/discounting/rates/rate_conversions.h"

#include <cmath>
#include <functional>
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
    AnnSeq periods;
};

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
