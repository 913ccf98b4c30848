#include "functions/ranges/random/normal_distribution.h"

#include <cmath>

#include "tests/functions/ranges/random/random_test_fixture.h"

namespace {

class NormalDistributionTest : public RoutineTest {};


// The x at which erfcNormal is p, for p up to 0.5, by bisection.
double bisectedInverse(double p)
{
    double low = -40;
    double high = 0;
    for (int step = 0; step < 200; ++step) {
        const double middle = 0.5 * (low + high);
        (erfcNormal(middle) < p ? low : high) = middle;
    }
    return 0.5 * (low + high);
}

double independentInverse(double p) { return p <= 0.5 ? bisectedInverse(p) : -bisectedInverse(1 - p); }

// The rational form near the centre is good to about 1.3e-8 (its largest error is at the switch,
// 1.28); the continued fraction beyond it to about 1e-10 of the tail.
TEST_F(NormalDistributionTest, TheDistributionFunctionAgreesWithTheComplementaryErrorFunction)
{
    for (double x = -1.28; x <= 1.28; x += 0.01) EXPECT_NEAR(CumNormal(x), erfcNormal(x), 1.5e-8) << x;
    for (double x = 1.29; x <= 18.6; x += 0.03) {
        EXPECT_NEAR(NormalTailArea(x, true) / erfcNormal(-x), 1, 1e-10) << x;
        EXPECT_NEAR(CumNormal(-x) / erfcNormal(-x), 1, 1e-10) << x;
        if (x <= 7) {
            EXPECT_NEAR(CumNormal(x), erfcNormal(x), 1e-11) << x;
        }
    }
}

TEST_F(NormalDistributionTest, ExactValuesAtTheCentreAndTheCutOffs)
{
    EXPECT_EQ(CumNormal(0), 0.5);
    EXPECT_EQ(CumNormal(8), 1.0) << "the near side beyond 7";
    EXPECT_EQ(CumNormal(-20), 0.0) << "the far tail beyond 18.66";
    EXPECT_EQ(NormalTailArea(20, true), 0.0);
    EXPECT_EQ(NormalTailArea(-8, true), 1.0);
    EXPECT_NEAR(CumNormal(-8), 6.22096057e-16, 1e-23);
    EXPECT_EQ(NormalTailArea(1.3, true) + NormalTailArea(1.3, false), 1.0);
}

// The inverse against a bisection on the distribution function: in the central region, in both
// tail approximations, and in the tails down to 1e-300.
TEST_F(NormalDistributionTest, TheInverseAgreesWithABisection)
{
    ErrorContext context("Test", "");
    const double probabilities[] = {1e-300, 1e-100, 1e-20, 1e-12, 1e-6, 0.001, 0.01, 0.025, 0.074, 0.075, 0.1,
                                    0.2,    0.3,    0.4,   0.45,  0.49, 0.51, 0.6,  0.75,  0.9,   0.925, 0.926,
                                    0.975,  0.999,  1 - 1e-9, 1 - 1e-15};
    for (double p : probabilities) {
        const double expected = independentInverse(p);
        EXPECT_NEAR(InverseNormalHi(p, context), expected, 1e-9 * std::fabs(expected)) << p;
        EXPECT_NEAR(InverseNormalMed(p, context), expected, 3e-7 * std::fabs(expected)) << p;
        // The lower accuracy's tail approximation loses digits below a thousandth.
        if (p >= 0.001 && p <= 0.999) {
            EXPECT_NEAR(InverseNormalLo(p, context), expected, 1e-7 * std::fabs(expected)) << p;
        }
    }
    EXPECT_EQ(InverseNormalHi(0.5, context), 0.0);
    EXPECT_EQ(InverseNormalMed(0.5, context), 0.0);
    EXPECT_EQ(InverseNormalLo(0.5, context), 0.0);
    EXPECT_NEAR(InverseNormalHi(0.975, context), 1.95996, 5e-6);
    EXPECT_NEAR(InverseNormalHi(0.025, context), -InverseNormalHi(0.975, context), 1e-14);
    EXPECT_NEAR(InverseNormalHi(0.001, context), -3.0902, 5e-5);
    EXPECT_EQ(traceText(), "");
}

TEST_F(NormalDistributionTest, ProbabilitiesOutsideTheOpenIntervalFailWithTheCallersContext)
{
    struct Case {
        double p;
        double (*inverse)(const double&, ErrorContext&);
        const char* message;
    };
    const Case cases[] = {
        {0, InverseNormalHi, "Inverse Normal Routine/Hi failed"},
        {1, InverseNormalHi, "Inverse Normal Routine/Hi failed"},
        {1.5, InverseNormalHi, "Inverse Normal Routine/Hi failed"},
        {-0.5, InverseNormalHi, "Inverse Normal Routine/Hi failed"},
        {0, InverseNormalMed, "Inverse Normal Routine/Med failed"},
        {1, InverseNormalMed, "Inverse Normal Routine/Med failed"},
        {0, InverseNormalLo, "Inverse Normal Routine/Lo failed"},
        {1, InverseNormalLo, "Inverse Normal Routine/Lo failed"},
    };
    for (const Case& c : cases) {
        ErrorContext context("Caller", "");
        EXPECT_EQ(failureText([&] { c.inverse(c.p, context); }),
                  std::string("Error LIB41: Bad Distribution Specifiers Caller: Message: ") + c.message + ". ")
            << c.message << " at " << c.p;
    }
}

}  // namespace
