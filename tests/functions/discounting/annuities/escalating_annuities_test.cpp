#include "functions/discounting/annuities/escalating_annuities.h"

#include <cmath>
#include <functional>
#include <string>

#include "foundation/errors.h"
#include "foundation/util.h"
#include "tests/functions/discounting/refusals.h"
#include "tests/functions/routine_fixture.h"
#include "tests/support/long_double_references.h"

namespace {


// 1 paid at the end of each year k = 1 to n, grown by (1 + g) a year after the first.
double escalatingSum(double rate, int years, double growth)
{
    double sum = 0;
    for (int k = 1; k <= years; ++k) sum += std::pow(1 + growth, k - 1) / std::pow(1 + rate, k);
    return sum;
}

// The factor for payments made m times a year (in advance when m > 0, in arrears when m < 0)
// instead of once at the end of the year: an annual rate's worth of one unit a year.
double adjustment(double rate, double m) { return rate / (m * (1 - std::pow(1 + rate, -1 / m))); }

std::string line(const char* routine, const char* label, double value)
{
    return std::string(routine) + ":  : " + label + "=" + doubleToText(value) + "\r\n";
}

class EscalatingAnnuitiesTest : public RoutineTest {};

// The per-period forms against the annual forms times the adjustments, computed here, and the
// whole trace: the routines they call, in the order the formulas take them.
TEST_F(EscalatingAnnuitiesTest, PerPeriodFormsAndTheOrderOfTheirParts)
{
    const double r = 0.1, g = 0.03;
    const double monthly = adjustment(r, 12), quarterlyGrowth = adjustment(g, 4);
    const double perpetuity = 1 / (r - g), annuity = escalatingSum(r, 10, g), sum = (std::pow(1 + g, 10) - 1) / g;
    struct Case {
        const char* label;
        std::function<double()> call;
        double value;
        std::string trace;
    };
    const Case cases[] = {
        {"PVEGPerpM", [] { return PVEGPerpM(0.1, 12, 0.03, 4); }, monthly * quarterlyGrowth * perpetuity,
         line("CorrectionM", "AdjustmentFactor", monthly) + line("CorrectionM", "AdjustmentFactor", quarterlyGrowth) +
             line("PVEGPerp", "DiscountFactor", perpetuity) +
             line("PVEGPerpM", "DiscountFactor", monthly * quarterlyGrowth * perpetuity)},
        {"PVEGAnnM", [] { return PVEGAnnM(0.1, 10, 12, 0.03, 4); }, annuity * quarterlyGrowth * monthly,
         line("PVEGAnn", "DiscountFactor", annuity) + line("CorrectionM", "AdjustmentFactor", quarterlyGrowth) +
             line("CorrectionM", "AdjustmentFactor", monthly) +
             line("PVEGAnnM", "DiscountFactor", annuity * quarterlyGrowth * monthly)},
        {"SumEGAnnM", [] { return SumEGAnnM(10, 0.03, 4); }, quarterlyGrowth * sum,
         line("CorrectionM", "AdjustmentFactor", quarterlyGrowth) + line("SumEGAnn", "AmtCalcd", sum) +
             line("SumEGAnnM", "Total", quarterlyGrowth * sum)},
    };
    for (const Case& c : cases) {
        TraceWindow::clear();
        EXPECT_NEAR(c.call(), c.value, 1e-12 * c.value) << c.label;
        EXPECT_EQ(traceText(), c.trace) << c.label;
    }
}

TEST_F(EscalatingAnnuitiesTest, StatedValuesAndTheirDefinitions)
{
    EXPECT_NEAR(PVEGPerp(0.1, 0.03), 1 / 0.07, 1e-12);
    EXPECT_NEAR(PVEGPerp(0.1, 0.03), 14.285714, 1e-6);
    EXPECT_NEAR(PVEGAnn(0.1, 10, 0.03), 6.883744, 1e-6);
    const double rates[] = {-0.2, 0.02, 0.1, 0.3};
    const double growths[] = {-0.5, -0.05, 0, 0.03, 0.1, 0.25};
    const int terms[] = {1, 5, 10, 40};
    for (double r : rates)
        for (double g : growths)
            for (int n : terms)
                EXPECT_NEAR(PVEGAnn(r, n, g), escalatingSum(r, n, g), 1e-10 * escalatingSum(r, n, g))
                    << r << ", " << n << " years, growth " << g;
    EXPECT_NEAR(SumEGAnnM(10, 0.1, -1), (std::pow(1.1, 10) - 1) / 0.1, 1e-10) << "growth once a year in arrears";
}

// Growth at the discount rate keeps each year's payment worth 1 / (1 + r) today.
TEST_F(EscalatingAnnuitiesTest, GrowthAtTheDiscountRate)
{
    EXPECT_NEAR(PVEGAnn(0.1, 10, 0.1), 10 / 1.1, 1e-12);
    EXPECT_NEAR(PVEGAnn(0.1, 0, 0.1), 0, 1e-12);
    EXPECT_NEAR(PVEGAnn(0.1, 10, 0.1), PVEGAnn(0.1, 10, 0.1 - 1e-7), 1e-5) << "the limit of the nearby values";
    EXPECT_NEAR(PVEGAnnM(0.1, 10, 12, 0.1, 12), 10 / 1.1 * adjustment(0.1, 12) * adjustment(0.1, 12), 1e-12);
}

// Against the payments discounted one by one in long double. (1 + g) / (1 + r) rounded to a double
// has lost the digits of g - r when the rates are near each other or both near 0, and the closed
// form divides by g - r.
TEST_F(EscalatingAnnuitiesTest, GrowthNearTheDiscountRateOrBothNearZero)
{
    for (const auto& c : reference::discountAndGrowthRates)
        for (const int term : {1, 2, 10, 40})
            EXPECT_TRUE(reference::agrees(PVEGAnn(c.r, term, c.g), reference::escalating(c.r, c.g, term)))
                << c.label << ", " << term << " years";
}

TEST_F(EscalatingAnnuitiesTest, ZeroTermsAndGrowthCallNoAdjustment)
{
    EXPECT_EQ(SumEGAnnM(10, 0, 12), 10);
    EXPECT_EQ(SumEGAnnM(0, 0.1, 12), 0);
    EXPECT_EQ(PVEGAnnM(0.1, 0, 12, 0.03, 4), 0);
    EXPECT_EQ(traceText().find("AdjustmentFactor"), std::string::npos) << traceText();
    EXPECT_EQ(traceText().find("SumEGAnn: "), std::string::npos) << traceText();
    EXPECT_TRUE(tracedLast("PVEGAnnM:  : DiscountFactor=0")) << traceText();
}

TEST_F(EscalatingAnnuitiesTest, Refusals)
{
    const Refusal cases[] = {
        {"perpetuity growing at the discount rate", nothingToSet, [] { return PVEGPerp(0.1, 0.1); },
         infiniteResult + "PVEGPerp: Message: Infinite PV when Growth rate is the same or greater than the Discount "
                          "Rate. "},
        {"perpetuity growing faster", nothingToSet, [] { return PVEGPerpM(0.1, 12, 0.2, 12); },
         infiniteResult + "PVEGPerp: Message: Infinite PV when Growth rate is the same or greater than the Discount "
                          "Rate. "},
        {"annuity at -100%", nothingToSet, [] { return PVEGAnn(-1, 10, 0.03); },
         infiniteResult + "PVEGAnn: Message: PV undefined when Discount rate = -100% p.a.. "},
        {"annuity at -100% growing at -100%", nothingToSet, [] { return PVEGAnnM(-1, 10, 12, -1, 12); },
         infiniteResult + "PVEGAnnM: Message: PV undefined when Discount rate = -100% p.a.. "},
        {"growth below -100%", nothingToSet, [] { return PVEGAnn(0.1, 2.5, -1.5); },
         "Error LIB42: Nonsensical inputs PVEGAnn: Message: (1 + GrowthRate) / (1 + DiscountRateAPR) = -0.455 is "
         "below 0. "},
        {"GrowthRevsPerYrOpt left beyond 10000", [] { args::GrowthRevsPerYrOpt() = 10001; },
         [] { return SumEGAnnM(10, 0.1, 12); },
         "Error LIB16: Value greater than maximum allowed value SumEGAnnM: Variable GrowthRevsPerYrOpt. "},
        {"DiscountRateAPR left at -1", [] { args::DiscountRateAPR() = -1; }, [] { return PVEGAnn(0.1, 10, 0.03); },
         "Error LIB17: Value less than minimum allowed value PVEGAnn: Variable DiscountRateAPR. "},
        {"a sum beyond the range of numbers", nothingToSet, [] { return SumEGAnnM(1023.5, 1, 12); },
         infiniteResult + "SumEGAnnM: Message: Total too large to represent. "},
        {"PmtsPerYear checked after GrowthRevsPerYrOpt", [] { args::PmtsPerYear() = -1000001; },
         [] { return PVEGPerpM(0.1, 12, 0.03, 12); },
         "Error LIB17: Value less than minimum allowed value PVEGPerpM: Variable PmtsPerYear. "},
    };
    expectRefusals(cases);
}

}  // namespace
