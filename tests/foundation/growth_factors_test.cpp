#include "foundation/growth_factors.h"

#include <gtest/gtest.h>

#include "foundation/errors.h"
#include "tests/support/expected_failure.h"
#include "tests/support/long_double_references.h"

namespace {

TEST(ReviewedRent, DiscountChoosesBetweenDownwardAndUpwardOnlyReviews)
{
    struct Case {
        const char* label;
        double previous, market, discount, expected;
    };
    const Case cases[] = {
        {"market less a tenth", 100, 120, 0.1, 108},
        {"review that goes down", 100, 90, 0, 90},
        {"upward only keeps the previous value", 100, 90, -0.05, 100},
        {"upward only to discounted market", 100, 200, -0.05, 190},
        {"upward only, equal values", 95, 100, -0.05, 95},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reviewedRent(c.previous, c.market, c.discount), c.expected)
            << c.label << ": previous " << c.previous << ", market " << c.market << ", discount " << c.discount;
}

TEST(GrowthFactors, MatchTheirClosedForms)
{
    // Two whole years at 10% then half a year at the grown level: 1 + 1.1 + 0.5 * 1.21.
    EXPECT_DOUBLE_EQ(annualStepIntegral(0.1, 2.5), 1 + 1.1 + 0.5 * 1.21);
    EXPECT_EQ(annualStepIntegral(0, 2.5), 2.5);
    EXPECT_EQ(annualStepIntegral(0.1, 0), 0);
    EXPECT_DOUBLE_EQ(annualStepIntegral(0.1, 0.5), 0.5);

    EXPECT_NEAR(annuityAccumulationFactor(0.1, 3), 1 + 1.1 + 1.21, 1e-12);
    EXPECT_EQ(annuityAccumulationFactor(0, 3), 3);
    EXPECT_EQ(annuityAccumulationFactor(0.1, 0), 0);

    EXPECT_DOUBLE_EQ(gordonPerpetuityFactor(0.08, 0.03), 20);
    // Two payments growing at 3%, discounted at 8%, summed directly.
    const double direct = 1 / 1.08 + 1.03 / (1.08 * 1.08);
    EXPECT_NEAR(gordonAnnuityFactor(0.08, 0.03, 2), direct, 1e-12);
}

// Near a rate of 0, against the payments added one by one: 1 + r rounded to a double has lost the
// rate's last digits, which a closed form dividing by r would magnify.
TEST(GrowthFactors, KeepTheDigitsOfARateNearZero)
{
    struct Case {
        const char* label;
        double r;
        int k;
        double fraction;  // of a last year at the grown level, for the step integral
    };
    const Case cases[] = {
        {"one payment", 3e-16, 1, 0}, {"seven payments", 1e-15, 7, 0.5}, {"a tiny fall", -1e-12, 30, 0.25},
        {"a millionth", 1e-6, 100, 0.75}, {"an ordinary rate", 0.05, 25, 0.5},
    };
    for (const Case& c : cases) {
        long double sum = 0, payment = 1;
        for (int i = 0; i < c.k; ++i, payment *= 1.0L + c.r) sum += payment;
        EXPECT_NEAR(annuityAccumulationFactor(c.r, c.k), static_cast<double>(sum), 1e-13 * static_cast<double>(sum)) << c.label;
        const double integral = static_cast<double>(sum + c.fraction * payment);
        EXPECT_NEAR(annualStepIntegral(c.r, c.k + c.fraction), integral, 1e-13 * integral) << c.label;
    }
}

// Against the payments discounted one by one. (1 + g) / (1 + r) rounded to a double has lost the
// digits of g - r when the rates are near each other (or both near 0), which the closed form
// divides by.
TEST(GrowthFactors, GordonAnnuityKeepsItsDigitsAsGrowthNearsTheDiscountRate)
{
    for (const auto& c : reference::discountAndGrowthRates)
        for (const int k : {1, 2, 10, 40})
            EXPECT_TRUE(reference::agrees(gordonAnnuityFactor(c.r, c.g, k), reference::escalating(c.r, c.g, k)))
                << c.label << ", " << k << " years";
}

TEST(GrowthFactors, GordonFactorsRefuseGrowthEqualToTheDiscountRate)
{
    struct Case {
        const char* label;
        double (*factor)();
        const char* fullText;
    };
    const Case cases[] = {
        {"perpetuity", [] { return gordonPerpetuityFactor(0.05, 0.05); },
         "Error LIB08: Infinite result.  Probably caused by a divide by zero.  There is no sensible result the "
         "function can return. Message: Gordon Model for an exponentially growing perpetuity.  Infinite result "
         "caused by Growth=Discount. "},
        {"annuity", [] { return gordonAnnuityFactor(0.05, 0.05, 3); },
         "Error LIB08: Infinite result.  Probably caused by a divide by zero.  There is no sensible result the "
         "function can return. Message: Gordon Model for an exponentially growing annuity.  Infinite result "
         "caused by Growth=Discount. "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(failureText<errlibinfiniteresult>([&] { c.factor(); }), c.fullText) << c.label;
    }
}

}  // namespace
