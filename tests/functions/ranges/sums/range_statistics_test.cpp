/*
 * Checks the statistics over number ranges: the weighted average against sums written out, zero
 * results for degenerate input, the mean of the nonzero elements, the smallest and largest between
 * bounds, central moments and the banded threshold rate. Failing calls are read through
 * failureText, and setting an args variable directly shows the routines check their named
 * variables.
 */
#include "functions/ranges/sums/range_statistics.h"

#include <cmath>

#include "tests/functions/ranges/range_test_support.h"

namespace {

class RangeStatisticsTest : public RoutineTest {};

TEST_F(RangeStatisticsTest, WeightedAverageIsTheSumOfProductsOverTheSumOfWeights)
{
    struct Case {
        const char* label;
        NumberRange values;
        NumberRange weights;
    };
    const Case cases[] = {
        {"halves", numbers({2, 4}), numbers({0.5, 0.5})},
        {"uneven", numbers({10, 20, 30.5, -7}), numbers({1, 2, 3.25, 0.75})},
        {"negative weight", numbers({1, 2, 3}), numbers({2, -1, 4})},
        {"longer weights are not read beyond the values", numbers({5, 6}), numbers({1, 3, 100})},
    };
    for (const Case& c : cases) {
        // The expected value is summed over the values' length only, so longer weights add nothing
        // beyond it.
        double products = 0, weights = 0;
        for (int i = 1; i <= c.values.length(); ++i) {
            products += c.values.get(i) * c.weights.get(i);
            weights += c.weights.get(i);
        }
        EXPECT_DOUBLE_EQ(WeightAv(c.values, c.weights), products / weights) << c.label;
    }
    EXPECT_EQ(WeightAv(numbers({2, 4}), numbers({0.5, 0.5})), 3);
    EXPECT_TRUE(tracedLast("WeightAv:  : Result=3"));
}

TEST_F(RangeStatisticsTest, DegenerateAveragesGiveZero)
{
    // Weights 1 and -1 sum to 0, and values 0 and 0 give a weighted total of 0; both give 0.
    EXPECT_EQ(WeightAv(numbers({2, 4}), numbers({1, -1})), 0) << "total weight 0";
    EXPECT_EQ(WeightAv(numbers({0, 0}), numbers({1, 2})), 0) << "weighted total 0";
    EXPECT_EQ(WeightAv(NumberRange(), NumberRange()), 0);
    EXPECT_EQ(MeanNZ(numbers({0, 0})), 0);
    EXPECT_EQ(MeanNZ(NumberRange()), 0);
    // Weights shorter than the values fail at the first missing position.
    EXPECT_NE(failureText([] { WeightAv(numbers({1, 2}), numbers({1})); }).find("Error INP02: Out Of Range "),
              std::string::npos);
}

TEST_F(RangeStatisticsTest, MeanOfTheNonZeroElementsCountsOnlyThem)
{
    // The nonzero elements 3, -1 and 7 sum to 9 over three, giving 3.
    EXPECT_EQ(MeanNZ(numbers({0, 3, 0, -1, 7})), 3);
}

TEST_F(RangeStatisticsTest, SmallestAndLargestBetweenBounds)
{
    const NumberRange values = numbers({5, 1, 7, 3});
    // MinBetween takes 1 at the lower bound, MaxBetween skips 7 at the upper and returns 5, and
    // from 2 to 100 the smallest is 3.
    EXPECT_EQ(MinBetween(1, 7, values), 1);
    EXPECT_EQ(MaxBetween(1, 7, values), 5) << "7 equals the upper bound";
    EXPECT_EQ(MinBetween(2, 100, values), 3);
    EXPECT_TRUE(tracedLast("MinBetween:  : Result=3"));
    // No value lies from 8 to 9, which fails with LIB35; an empty range fails with LIB34 instead.
    EXPECT_EQ(failureText([&] { MaxBetween(8, 9, values); }), "Error LIB35: No valid answer possible MaxBetween: ");
    EXPECT_EQ(failureText([] { MinBetween(0, 1, NumberRange()); }),
              "Error LIB34: Need at least 1 value ina range to compute this calculation MinBetween: ");
}

// Central moments against the sums written out: order 2 is the sample variance.
TEST_F(RangeStatisticsTest, MomentsAboutTheMean)
{
    struct Case {
        const char* label;
        NumberRange values;
        int order;
        double expected;
    };
    // Sums of (x - mean) to the order over n - 1: for 1, 2, 6 the mean is 3, the cubes of -2, -1,
    // 3 are -8, -1, 27, and 18 over 2 gives 9.
    const Case cases[] = {
        {"variance of 1 2 3", numbers({1, 2, 3}), 2, 1},
        {"first moment", numbers({1, 2, 3}), 1, 0},
        {"order 0 counts n terms over n - 1", numbers({1, 2, 3}), 0, 1.5},
        {"third moment", numbers({1, 2, 6}), 3, (-8.0 - 1.0 + 27.0) / 2},
        {"order -1", numbers({1, 5}), -1, (1.0 / -2 + 1.0 / 2) / 1},
        {"one value, order 0", numbers({4}), 0, 1},
        {"one value, order 2", numbers({4}), 2, 0},
        {"none", NumberRange(), 2, 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Moment(c.values, c.order), c.expected) << c.label;
}

TEST_F(RangeStatisticsTest, ANegativeMomentOfAZeroDeviationIsRefused)
{
    // For 1, 2, 3 the mean is 2 and the value 2 has zero deviation, so order -2 is refused and
    // nothing is traced.
    EXPECT_EQ(failureText([] { Moment(numbers({1, 2, 3}), -2); }),
              "Error LIB07: Illegal Exponentiation Moment: Message: A moment of negative order needs every value to "
              "differ from the mean (order -2, value 2). ");
    EXPECT_EQ(traceText(), "");
}

TEST_F(RangeStatisticsTest, MomentChecksTheVariableWhichMoment)
{
    // WhichMoment set to 11 is over its maximum, though the order passed is 2.
    args::WhichMoment() = 11;
    EXPECT_EQ(failureText([] { Moment(numbers({1, 2}), 2); }),
              "Error LIB16: Value greater than maximum allowed value Moment: Variable WhichMoment. ");
}

TEST_F(RangeStatisticsTest, ThresholdRateChargesBandByBand)
{
    const NumberRange thresholds = numbers({10, 20, 30});
    const NumberRange rates = numbers({0.1, 0.2, 0.3});
    struct Case {
        double amount;
        double expected;
    };
    // Amount 25 pays 0.1 on the first 10, 0.2 on the next 10 and 0.3 on the last 5: 4.5 over 25 is
    // 0.18; at 40 only the 30 up to the last threshold is charged, 6 over 40.
    const Case cases[] = {
        {25, (0.1 * 10 + 0.2 * 10 + 0.3 * 5) / 25},
        {40, (1.0 + 2.0 + 3.0) / 40},
        {5, 0.1},
        {0, 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ThresholdRate(c.amount, rates, thresholds), c.expected) << c.amount;
    EXPECT_TRUE(tracedLast("ThresholdRate:  : Rate=0"));
    // An empty threshold range gives rate 0.
    EXPECT_EQ(ThresholdRate(25, rates, NumberRange()), 0);
}

TEST_F(RangeStatisticsTest, TheMedianIsAPlaceholder)
{
    EXPECT_EQ(cvMedian(), 0);
    EXPECT_EQ(traceText(), "cvMedian:  : Function Not yet implemented - cvMedian\r\n");
}

}  // namespace
