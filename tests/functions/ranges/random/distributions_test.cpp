/*
 * Checks the distribution routines. These are Distribution and CumProb, which dispatch on a type
 * code over Min, Mid and Max points, plus the single-form deviates, the split normal and
 * lognormal, the tabulated and partial-dependency distributions, and the gamma and exponential
 * deviates. A probability from 0 to 1 gives an inverse-distribution deviate, while a negative one
 * draws fresh from the shared sequence whose position is RandomSeed. Tests that compare fresh
 * draws therefore restore that position or count the traced draws. Results are checked against
 * formulas worked by hand, and failures against their exact error text, ending with the checks on
 * the shared argument variables.
 */
#include "functions/ranges/random/distributions.h"

#include <algorithm>
#include <cmath>

#include "functions/ranges/random/gamma_and_exponential.h"
#include "functions/ranges/random/normal_distribution.h"
#include "functions/ranges/random/split_normal_shapes.h"
#include "functions/ranges/random/triangular_shapes.h"
#include "tests/functions/ranges/random/random_test_fixture.h"

namespace {

class DistributionsTest : public RandomTest {};


// These are the type codes taken by Distribution and CumProb. Code 0 and codes above 5 give a
// result of 0 from both.
enum { uniform = 1, triangular = 2, doubleTriangular = 3, splitNormal = 4, splitLogNormal = 5 };

// Deviates at probabilities against the inverse distribution functions worked by hand for
// Min 0, Mid 1, Max 4: uniform 4u; triangular 2 sqrt(u) up to u = 1/4 and 4 - sqrt(12 (1 - u))
// above; double triangular sqrt(2u) up to 1/2 and 4 - 3 sqrt(2 - 2u) above.
TEST_F(DistributionsTest, DeviatesAreTheInverseDistributionFunctions)
{
    // A step of 1/32 is exact in binary, so the loop reaches u = 1 exactly after 32 steps. The
    // peak holds (1-0)/(4-0) = 1/4 of the triangular mass, and both branches meet at 1 there.
    for (double u = 0; u <= 1; u += 0.03125) {
        const double triangularInverse = u <= 0.25 ? 2 * std::sqrt(u) : 4 - std::sqrt(12 * (1 - u));
        const double doubleTriangularInverse = u <= 0.5 ? std::sqrt(2 * u) : 4 - 3 * std::sqrt(2 - 2 * u);
        EXPECT_DOUBLE_EQ(Distribution(0, 1, 4, uniform, u), 4 * u) << u;
        EXPECT_NEAR(Distribution(0, 1, 4, triangular, u), triangularInverse, 1e-14) << u;
        EXPECT_NEAR(Distribution(0, 1, 4, doubleTriangular, u), doubleTriangularInverse, 1e-14) << u;
        EXPECT_NEAR(DistTriangular(0, 1, 4, u), triangularInverse, 1e-14) << u;
        EXPECT_NEAR(DistDoubleTri(0, 1, 4, u), doubleTriangularInverse, 1e-14) << u;
        // And the cumulative probabilities take them back.
        EXPECT_NEAR(CumProb(triangularInverse, 0, 1, 4, triangular, 0.01), u, 1e-12) << u;
        EXPECT_NEAR(CumProb(doubleTriangularInverse, 0, 1, 4, doubleTriangular, 0.01), u, 1e-12) << u;
        EXPECT_NEAR(CumProb(4 * u, 0, 1, 4, uniform, 0.01), u, 1e-15) << u;
    }
    // The uniform deviate is Min plus u times the width: 10 + 0.25*10 = 12.5.
    EXPECT_EQ(Distribution(10, 15, 20, uniform, 0.25), 12.5);
    EXPECT_EQ(DistUniform(10, 20, 0.25), 12.5);
    EXPECT_TRUE(tracedLast("DistUniform:  : Deviate=12.5"));
    ErrorContext context("Test", "");
    // At u = 0.25 the lower branch gives 2*sqrt(0.25) = 1, exactly the peak.
    EXPECT_EQ(TriangularDeviate(0, 1, 4, 0.25, context), 1) << "u equal to the share below the peak";
    // With all three points equal, the deviate is that point.
    EXPECT_EQ(Distribution(3, 3, 3, triangular, 0.7), 3);
}

TEST_F(DistributionsTest, CumulativeProbabilitiesByType)
{
    struct Case {
        const char* label;
        int type;
        double x;
        double expected;
    };
    // For Min 0, Mid 1, Max 4, the triangular CumProb above the peak is 1 - (4-x)^2/(4*3), so x =
    // 2 gives 1 - 4/12. The double triangular holds half the mass on each side of Mid, so x = 0.5
    // gives 0.5*(0.5/1)^2 = 0.125 and x = 3 gives 0.5*(1 + 1 - (1/3)^2).
    const Case cases[] = {
        {"triangular at the peak", triangular, 1, 0.25},
        {"triangular above the peak", triangular, 2, 1 - 4.0 / 12},
        {"triangular at Min", triangular, 0, 0},
        {"triangular at Max", triangular, 4, 1},
        {"double triangular at Mid", doubleTriangular, 1, 0.5},
        {"double triangular below Mid", doubleTriangular, 0.5, 0.125},
        {"double triangular above Mid", doubleTriangular, 3, 0.5 * (1 + 1 - 1.0 / 9)},
        {"uniform below Min", uniform, -1, 0},
        {"uniform above Max", uniform, 5, 1},
        {"no type", 0, 2, 0},
        {"an unknown type", 7, 2, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(CumProb(c.x, 0, 1, 4, c.type, 0.01), c.expected, 1e-15) << c.label;
    // The last case, type 7, returned 0.
    EXPECT_TRUE(tracedLast("CumProb:  : Result=0"));
}

// The split normal: standard deviations of half each side's width, so Min and Max lie two of them
// from Mid; the clip points lie beyond Min and Max here and are held there.
TEST_F(DistributionsTest, TheSplitNormal)
{
    // With Min 0, Mid 10, Max 20, each side's standard deviation is 5, so x = 13 lies (13-10)/5 =
    // 0.6 of one above Mid.
    EXPECT_EQ(CumProb(0, 0, 10, 20, splitNormal, 0.01), 0);
    EXPECT_EQ(CumProb(20, 0, 10, 20, splitNormal, 0.01), 1);
    EXPECT_EQ(CumProb(10, 0, 10, 20, splitNormal, 0.01), 0.5);
    EXPECT_NEAR(CumProb(13, 0, 10, 20, splitNormal, 0.01), erfcNormal(0.6), 1.5e-8);
    // The upper side now has standard deviation 10, but x = 8 lies below Mid and uses the lower
    // one: (8-10)/5 = -0.4.
    EXPECT_NEAR(CumProb(8, 0, 10, 30, splitNormal, 0.01), erfcNormal(-0.4), 1.5e-8) << "the lower side is 5 wide";
    ErrorContext context("Test", "");
    // For Max 30 the upper standard deviation is 10 and the lower is 5. So 0.9772, about two
    // deviations up, lands near 30, and 0.0228 scales by 5.
    EXPECT_EQ(SplitNormalDeviate(0, 10, 30, 0.5, context), 10);
    EXPECT_NEAR(SplitNormalDeviate(0, 10, 30, 0.9772, context), 10 + 10 * InverseNormalHi(0.9772, context), 1e-12);
    EXPECT_NEAR(SplitNormalDeviate(0, 10, 30, 0.9772, context), 30, 0.01);
    EXPECT_NEAR(SplitNormalDeviate(0, 10, 30, 0.0228, context), 10 + 5 * InverseNormalHi(0.0228, context), 1e-12);
    EXPECT_EQ(SplitNormalDeviate(0, 10, 30, 0.999, context), 30) << "held at Max";
    EXPECT_EQ(SplitNormalDeviate(0, 10, 30, 0.0001, context), 0) << "held at Min";
    // A side of no width holds its half of the probability at Mid.
    EXPECT_EQ(SplitNormalCumProb(10, 10, 20, 10), 0.5);
    // The arguments run Min, Mid, Max, x. Below a zero-width lower side the probability is 0, and
    // above a zero-width upper side it is 1.
    EXPECT_EQ(SplitNormalCumProb(10, 10, 20, 9), 0);
    EXPECT_EQ(SplitNormalCumProb(10, 20, 20, 25), 1);
}

TEST_F(DistributionsTest, AHugeAsymmetryIsMeasuredWithoutOverflow)
{
    ErrorContext context("Test", "");
    // Sides of 1e300 and 1e299 are far from symmetric, yet probability 0.5 still gives Mid, and
    // the asymmetry warning is traced.
    EXPECT_EQ(SplitNormalDeviate(-1e300, 0, 1e299, 0.5, context), 0);
    EXPECT_NE(traceText().find("Warning: Your Normal Distribution is not symmetrical"), std::string::npos);
}

TEST_F(DistributionsTest, AnAsymmetricSplitNormalWarnsOnEachDeviate)
{
    const std::string warning = "Test:  : Warning: Your Normal Distribution is not symmetrical, it is being split "
                                "into two half-Normal distributions either side of the mean";
    ErrorContext context("Test", "");
    // The sides of 10 and 20 differ, so one deviate traces one warning line ending in CRLF.
    SplitNormalDeviate(0, 10, 30, 0.5, context);
    EXPECT_EQ(traceText(), warning + "\r\n");
    TraceWindow::clear();
    SplitNormalDeviate(0, 0.3, 1, 0.5, context);
    EXPECT_EQ(traceText(), "") << "an asymmetry of 0.4 counts as 0";
    // One clipped cumulative call traces the warning twice.
    ClippedSplitNormalCumProb(0, 10, 30, 5, 0.01, context);
    EXPECT_EQ(traceText(), warning + "\r\n" + warning + "\r\n");
    // Mid 31 lies above Max 30 and is refused; the error carries the context's name, Test.
    EXPECT_EQ(failureText([&] { SplitNormalDeviate(0, 31, 30, 0.5, context); }),
              "Error LIB41: Bad Distribution Specifiers Test: Message: Your Normal Distribution needs to be ascending. ");
}

// With a fresh draw the side follows the sign of the normal deviate.
TEST_F(DistributionsTest, AFreshSplitNormalDeviateScalesByItsSide)
{
    ErrorContext context("Test", "");
    for (int draw = 0; draw < 20; ++draw) {
        // Each pass saves the seed and takes a normal deviate z, then restores the seed and resets
        // the pair state. SplitNormalDeviate thus starts where NormalDeviate did and draws the
        // same z.
        const std::int32_t before = RandomSeed();
        resetNormalDeviatePairToLoadState();
        const double z = NormalDeviate(-1, context);
        RandomSeed() = before;
        resetNormalDeviatePairToLoadState();
        // A negative z scales by the lower deviation 5 and a positive one by the upper 10, and the
        // result is held between Min 0 and Max 30.
        const double expected = std::clamp(10 + z * (z < 0 ? 5 : 10), 0.0, 30.0);
        EXPECT_DOUBLE_EQ(SplitNormalDeviate(0, 10, 30, -1, context), expected) << draw;
    }
}

TEST_F(DistributionsTest, TheSplitLognormalIsTheSplitNormalOfTheLogarithms)
{
    const double e = std::exp(1.0);
    // The logarithms of 1, e and e^2 are 0, 1 and 2, so each side's deviation is 0.5, and ln x =
    // 1.5 lies one deviation above Mid.
    EXPECT_NEAR(CumProb(std::exp(1.5), 1, e, e * e, splitLogNormal, 0.01), erfcNormal(1), 1.5e-8);
    EXPECT_EQ(CumProb(-3, 1, e, e * e, splitLogNormal, 0.01), 0) << "below every point";
    ErrorContext context("Test", "");
    // The deviate at 0.7 is exp of Mid's logarithm 1 plus 0.5 times the standard normal deviate at
    // 0.7.
    EXPECT_NEAR(Distribution(1, e, e * e, splitLogNormal, 0.7), std::exp(1 + 0.5 * InverseNormalHi(0.7, context)),
                1e-12);
    // LogNormalCumProb takes Min, Mid, Max, x: ln x = 0.5 is one deviation below 1.
    EXPECT_NEAR(LogNormalCumProb(1, e, e * e, std::exp(0.5), context), erfcNormal(-1), 1.5e-8);
    EXPECT_NEAR(LogNormalDeviateRaw(0.9, context), std::exp(InverseNormalHi(0.9, context)), 1e-15);
    const std::string zero = "Error LIB41: Bad Distribution Specifiers CumProb: Message: One of the min, mid or max "
                             "points in your lognormal distribution is zero and the distribution cannot, therefore, be "
                             "evaluated because log(0) is undefined (infinite). ";
    // A zero point fails on log(0), while negative points fail with a message listing all three.
    EXPECT_EQ(failureText([] { CumProb(1, 0, 1, 2, splitLogNormal, 0.01); }), zero);
    EXPECT_EQ(failureText([] { Distribution(-2, -1, 2, splitLogNormal, 0.5); }),
              "Error LIB41: Bad Distribution Specifiers Distribution: Message: The min, mid and max points of a "
              "lognormal distribution must be above zero (-2, -1, 2). ");
}

TEST_F(DistributionsTest, TheClipLevelLiesStrictlyBetweenZeroAndAHalf)
{
    // A level of 0 reaches the inverse normal and fails there. The levels -0.1, 0.5 and 0.7 fail
    // the range check, whose message cites the level.
    EXPECT_EQ(failureText([] { CumProb(5, 0, 10, 20, splitNormal, 0); }),
              "Error LIB41: Bad Distribution Specifiers CumProb: Message: Inverse Normal Routine/Hi failed. ");
    for (double level : {-0.1, 0.5, 0.7})
        EXPECT_EQ(failureText([&] { CumProb(5, 0, 10, 20, splitNormal, level); }),
                  "Error LIB41: Bad Distribution Specifiers CumProb: Message: The clip tail level must lie between 0 "
                  "and 0.5 (" + doubleToText(level) + "). ")
            << level;
    EXPECT_EQ(tracedDraws(), 0) << "a negative level draws nothing";
    // The uniform over 0 to 20 gives 5/20 = 0.25 with the level ignored.
    EXPECT_EQ(CumProb(5, 0, 10, 20, uniform, -0.1), 0.25) << "only the normal forms clip";
}

TEST_F(DistributionsTest, PointsOutOfOrderAndProbabilitiesAboveOne)
{
    const char* const outOfOrder = "Error LIB41: Bad Distribution Specifiers Distribution: ";
    // The order of the points is checked whatever the type: Mid above Max, Mid below Min with type
    // 0 and Max below Mid with type 7 all fail. With ordered points, types 0 and 7 give 0.
    EXPECT_EQ(failureText([] { Distribution(10, 25, 20, uniform, 0.5); }), outOfOrder);
    EXPECT_EQ(failureText([] { Distribution(10, 5, 20, 0, 0.5); }), outOfOrder);
    EXPECT_EQ(failureText([] { Distribution(10, 15, 5, 7, 0.5); }), outOfOrder);
    EXPECT_EQ(failureText([] { CumProb(1, 10, 25, 20, uniform, 0.01); }),
              "Error LIB41: Bad Distribution Specifiers CumProb: ");
    EXPECT_EQ(Distribution(10, 15, 20, 0, 0.5), 0);
    EXPECT_EQ(Distribution(10, 15, 20, 7, 0.5), 0);
    // Types 1 to 3 refuse a probability above 1 with a message, while the split normal fails
    // inside its inverse normal instead.
    for (int type : {uniform, triangular, doubleTriangular})
        EXPECT_EQ(failureText([&] { Distribution(0, 1, 4, type, 1.5); }),
                  "Error LIB41: Bad Distribution Specifiers Distribution: Message: A probability cannot exceed 1 (1.5). ")
            << type;
    EXPECT_EQ(failureText([] { DistTriangular(0, 1, 4, 1.01); }),
              "Error LIB41: Bad Distribution Specifiers DistTriangular: Message: A probability cannot exceed 1 (1.01). ");
    EXPECT_EQ(failureText([] { Distribution(0, 1, 4, splitNormal, 1.5); }),
              "Error LIB41: Bad Distribution Specifiers Distribution: Message: Inverse Normal Routine/Hi failed. ");
    // With the points reversed, the share below Mid is (1-4)/(0-4) = 0.75, so u = 0.5 takes the
    // lower branch: 4 + sqrt(0.5*(-4)*(-3)) = 4 + sqrt(6).
    EXPECT_EQ(DistTriangular(4, 1, 0, 0.5), 4 + std::sqrt(6.0)) << "single forms do not check the order";
}

TEST_F(DistributionsTest, FreshDeviatesDrawThroughRandom)
{
    // ran4Uniform on a copy of the seed previews the next draw without moving the shared position.
    std::int32_t position = RandomSeed();
    const double u = ran4Uniform(position);
    const double uniformDeviate = DistUniform(10, 20, -1);
    EXPECT_EQ(uniformDeviate, 10 + u * 10) << "the next deviate of the shared sequence";
    EXPECT_EQ(tracedDraws(), 1);
    EXPECT_GE(uniformDeviate, 10);
    EXPECT_LT(uniformDeviate, 20);
    seedRandom(openingSeed);
    // Reseeding with openingSeed replays the same draw. Any negative probability draws fresh, and
    // the uniform ignores Mid.
    EXPECT_EQ(Distribution(10, 15, 20, uniform, -0.5), uniformDeviate) << "the same draw after the same seed";
}

TEST_F(DistributionsTest, TabulatedCumulativeDistribution)
{
    const NumberRange probabilities = numbers({0, 0.5, 1});
    const NumberRange values = numbers({100, 200, 400});
    // Switch 0 interpolates: 0.75 lies halfway from 0.5 to 1, which maps halfway from 200 to 400,
    // giving 300. Switch 1 takes the point at or above (400), and switch 2 the point at or below
    // (200).
    EXPECT_EQ(DistCumulative(probabilities, values, 0, 0.75), 300);
    EXPECT_EQ(DistCumulative(probabilities, values, 1, 0.75), 400);
    EXPECT_EQ(DistCumulative(probabilities, values, 2, 0.75), 200);
    EXPECT_TRUE(tracedLast("DistCumulative:  : Deviate=200"));
    // The line through (0.2, 100) and (0.6, 200) rises 250 per unit, so 0.1 gives 100 - 25 = 75.
    EXPECT_DOUBLE_EQ(DistCumulative(numbers({0.2, 0.6}), numbers({100, 200}), 0, 0.1), 75) << "extrapolated below";
    EXPECT_EQ(failureText([&] { DistCumulative(probabilities, values, 5, 0.75); }),
              "Error INP05: General Input Error DistCumulative: ");
    TraceWindow::clear();
    // With a negative probability the routine draws once and then fails on switch 5.
    EXPECT_NE(failureText([&] { DistCumulative(probabilities, values, 5, -1); }), "no error");
    EXPECT_EQ(tracedDraws(), 1) << "the draw comes before the switch is examined";
    TraceWindow::clear();
    EXPECT_EQ(failureText([&] { DistCumulative(probabilities, values, 0, 1.5); }),
              "Error LIB41: Bad Distribution Specifiers DistCumulative: Message: A probability cannot exceed 1 (1.5). ");
    // A probability of exactly 1 is accepted, and neither call since the clear drew a fresh value.
    EXPECT_EQ(DistCumulative(probabilities, values, 0, 1), 400) << "a probability of 1 is the last point";
    EXPECT_EQ(tracedDraws(), 0);
}

// A draw on a tabulated probability is that point's value by either lookup: the first point at
// or above it (switch 1) and the last point at or below it (switch 2) are the same point.
TEST_F(DistributionsTest, ADrawOnATabulatedProbabilityGivesThatPointsValue)
{
    const NumberRange probabilities = numbers({0, 0.25, 0.5, 1});
    const NumberRange values = numbers({100, 150, 200, 400});
    struct Case {
        double draw;
        double value;
    };
    // These draws fall exactly on tabulated probabilities, at both ends and inside.
    const Case cases[] = {{0, 100}, {0.25, 150}, {0.5, 200}, {1, 400}};
    for (const Case& c : cases) {
        for (int cumSwitch : {1, 2})
            EXPECT_EQ(DistCumulative(probabilities, values, cumSwitch, c.draw), c.value)
                << "draw " << c.draw << ", switch " << cumSwitch;
    }
}

TEST_F(DistributionsTest, PartialDependencyInterpolatesItsPoints)
{
    const NumberRange inputs = numbers({0, 10});
    const NumberRange mins = numbers({0, 10});
    const NumberRange mids = numbers({5, 15});
    const NumberRange maxes = numbers({10, 20});
    // Input 5 is halfway along 0 to 10, so Min, Mid and Max interpolate to 5, 10 and 15, and the
    // uniform at 0.5 gives 10. The trace holds the inner Distribution line before
    // PartialDependency's own.
    EXPECT_EQ(PartialDependency(inputs, 5, mins, mids, maxes, uniform, 0.5), 10);
    EXPECT_TRUE(traced("Distribution:  : Deviate=10"));
    EXPECT_TRUE(tracedLast("PartialDependency:  : Deviate=10"));
    // Input 20 extrapolates the points to 20, 25 and 30. The triangular peak then holds half the
    // mass, so 0.5 gives 20 + sqrt(0.5*10*5) = 25.
    EXPECT_EQ(PartialDependency(inputs, 20, mins, mids, maxes, triangular, 0.5), 25) << "extrapolated";
}

TEST_F(DistributionsTest, NamesOfTheTypes)
{
    // Types 1 to 5 have names, while 0, 6 and 11 give empty text.
    const char* const names[] = {"", "Uniform Distribution", "Triangular Distribution",
                                 "Double Triangular Distribution", "Normal Distribution", "Lognormal Distribution", ""};
    for (int type = 0; type <= 6; ++type) EXPECT_EQ(DescribeDistType(type), names[type]) << type;
    EXPECT_EQ(DescribeDistType(11), "");
    EXPECT_TRUE(tracedLast("DescribeDistType:  : Textstring="));
}

TEST_F(DistributionsTest, NormalAndLognormalByMeanAndStandardDeviation)
{
    // The standard normal deviate at 0.975 is 1.959963984540054.
    EXPECT_NEAR(DistNormal(2, 10, 0.975), 10 + 2 * 1.959963984540054, 1e-13);
    // The median of a lognormal is exp(mu) = mean^2 / sqrt(mean^2 + sd^2).
    EXPECT_DOUBLE_EQ(DistLogNormal(3, 4, 0.5), 16.0 / 5);
    // The arguments run standard deviation, mean, probability. DistLogNormal also traces a
    // DistNormal line whose deviate at 0.5 is the log-scale mean ln 3.2, about 1.163, before its
    // own 3.2.
    EXPECT_TRUE(traced("DistNormal:  : Deviate=1.163"));
    EXPECT_TRUE(tracedLast("DistLogNormal:  : Deviate=3.2"));
    // With a standard deviation of 0 the deviate is the mean 5 at any probability, including a
    // fresh draw.
    for (double p : {0.001, 0.3, 0.999, -1.0}) EXPECT_DOUBLE_EQ(DistLogNormal(0, 5, p), 5) << p;
    EXPECT_EQ(failureText([] { DistLogNormal(1, 0, 0.5); }),
              "Error LIB41: Bad Distribution Specifiers DistLogNormal: Message: Cannot have a lognormal distribution "
              "with a mean of zero (log(0)=undefined). ");
}

TEST_F(DistributionsTest, RoutinesNamedButNotComputedGiveZero)
{
    EXPECT_EQ(DistGamma(), 0);
    EXPECT_EQ(DistPoisson(), 0);
    EXPECT_EQ(DistBinomial(), 0);
    EXPECT_EQ(DistExponential(), 0);
    EXPECT_EQ(DistBeta(), 0);
    // Each routine returns 0 and traces one line, in call order.
    EXPECT_EQ(traceText(), "DistGamma:  : Deviate=0\r\nDistPoisson:  : Deviate=0\r\nDistBinomial:  : Deviate=0\r\n"
                           "DistExponential:  : Deviate=0\r\nDistBeta:  : Deviate=0\r\n");
}

// At a probability these have no inverse and give 99; fresh draws are untraced and positive, and
// their means over many draws are the order (gamma) and 1 (exponential).
TEST_F(DistributionsTest, ExponentialAndGammaDeviates)
{
    int order = 2;
    // At a probability each of these gives 99, and the Between forms are checked against values
    // built from it, such as 1 + (3-1)*99 for the exponential.
    EXPECT_EQ(ExponentialDeviate(0.5), 99);
    EXPECT_EQ(GammaDeviate(order, 0), 99);
    EXPECT_EQ(NoInverseDeviate(), 99);
    EXPECT_EQ(ExponentialDeviateBetween(1, 3, 100, 0.2), 1 + 2 * 99.0);
    EXPECT_DOUBLE_EQ(GammaDeviateBetween(1, 3, 100, 0.2), 3 + 2 * (2.0 / 7) * 99);
    const int draws = 4000;
    // A gamma of order k has mean k and variance k, so 5*sqrt(k/draws) is five standard errors of
    // the mean of 4000 draws.
    for (int k : {1, 2, 5, 6, 8, 20}) {
        double sum = 0;
        for (int i = 0; i < draws; ++i) {
            // order is reset before every call because GammaDeviate may write to it.
            order = k;
            const double deviate = GammaDeviate(order, -1);
            ASSERT_GT(deviate, 0) << k;
            ASSERT_TRUE(std::isfinite(deviate)) << k;
            sum += deviate;
        }
        EXPECT_NEAR(sum / draws, k, 5 * std::sqrt(k / static_cast<double>(draws))) << "order " << k;
    }
    double sum = 0;
    for (int i = 0; i < draws; ++i) sum += ExponentialDeviate(-1);
    EXPECT_NEAR(sum / draws, 1, 5 * std::sqrt(1.0 / draws));
    order = -3;
    GammaDeviate(order, -1);
    EXPECT_EQ(order, 1) << "an order below 1 is set to 1 in the caller's variable";
    // None of these calls left a trace line, whether at a probability or fresh.
    EXPECT_EQ(traceText(), "");
}

// Under the opening key the draw at this position is exactly 0, whose logarithm is infinite:
// the exponential and the direct gamma method draw again instead.
TEST_F(DistributionsTest, AUniformDrawOfZeroIsDrawnAgain)
{
    constexpr std::int32_t zeroDrawPosition = 2579639;
    std::int32_t position = zeroDrawPosition;
    // Advancing a copy of the position reads the two draws that follow the zero, for comparison.
    ASSERT_EQ(ran4Uniform(position), 0.0);
    const double next = ran4Uniform(position);
    const double afterNext = ran4Uniform(position);

    // The exponential meets the zero draw, discards it and uses the next, so the seed advances by
    // 2.
    RandomSeed() = zeroDrawPosition;
    EXPECT_DOUBLE_EQ(ExponentialDeviate(-1), -std::log(next));
    EXPECT_EQ(RandomSeed(), zeroDrawPosition + 2);
    RandomSeed() = zeroDrawPosition;
    // Order 2 skips the zero and takes the logarithm of the product of the next two uniforms,
    // advancing the seed by 3.
    int order = 2;
    EXPECT_DOUBLE_EQ(GammaDeviate(order, -1), -std::log(next * afterNext));
    EXPECT_EQ(RandomSeed(), zeroDrawPosition + 3);
}

TEST_F(DistributionsTest, ArgumentVariablesAreChecked)
{
    struct Case {
        const char* label;
        std::function<void()> set;
        std::function<void()> call;
        const char* fullText;
    };
    // Each call passes valid arguments of its own, so the failure comes from the shared variable
    // alone: DistType 11 fails even though the call's type is 1.
    const Case cases[] = {
        {"DistType", [] { args::DistType() = 11; }, [] { Distribution(0, 1, 2, 1, 0.5); },
         "Error LIB16: Value greater than maximum allowed value Distribution: Variable DistType. "},
        {"RandOpt", [] { args::RandOpt() = -2; }, [] { DistUniform(0, 1, 0.5); },
         "Error LIB17: Value less than minimum allowed value DistUniform: Variable RandOpt. "},
        {"ClipTailLevel", [] { args::ClipTailLevel() = 0.6; }, [] { CumProb(0, 0, 1, 2, 1, 0.01); },
         "Error LIB16: Value greater than maximum allowed value CumProb: Variable ClipTailLevel. "},
        {"CumSwitch", [] { args::CumSwitch() = -1; }, [] { DistCumulative(numbers({0, 1}), numbers({0, 1}), 0, 0.5); },
         "Error LIB17: Value less than minimum allowed value DistCumulative: Variable CumSwitch. "},
        {"DistType of the names", [] { args::DistType() = -1; }, [] { DescribeDistType(1); },
         "Error LIB17: Value less than minimum allowed value DescribeDistType: Variable DistType. "},
    };
    for (const Case& c : cases) {
        // The variables return to their load state first, so only one is out of range at a time.
        resetArgumentVariablesToLoadState();
        c.set();
        EXPECT_EQ(failureText(c.call), c.fullText) << c.label;
    }
}

}  // namespace
