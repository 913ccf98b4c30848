#include "functions/projections/spreads/spread_shares.h"

#include "addin/argument_variables.h"
#include "tests/functions/routine_fixture.h"

namespace {

class SpreadSharesTest : public RoutineTest {};

// Over a term of 10 with the triangle's peak at 4 the height is 2 / 10: the share rises as
// x^2 / 40 up to the peak, where it is q / T, and falls away as 1 - (10 - x)^2 / 60 after it.
TEST_F(SpreadSharesTest, UniformAndTriangularShares)
{
    struct Case {
        const char* label;
        double x;
        double q;
        double T;
        int shape;
        double share;
    };
    const Case cases[] = {
        {"uniform", 2.5, 4, 10, 1, 0.25},
        {"uniform, the whole term", 10, 4, 10, 1, 1},
        {"uniform, no term", 2.5, 4, 0, 1, 0},
        {"triangular, before the peak", 2, 4, 10, 2, 4.0 / 40},
        {"triangular, at the peak", 4, 4, 10, 2, 0.4},
        {"triangular, after the peak", 7, 4, 10, 2, 1 - 9.0 / 60},
        {"triangular, the whole term", 10, 4, 10, 2, 1},
        {"triangular, the peak at the start", 3, 0, 10, 2, 1 - 49.0 / 100},
        {"triangular, the peak at the end", 5, 10, 10, 2, 25.0 / 100},
        {"triangular, no term: past its end", 2, 0, 0, 2, 1},
        {"triangular, no term: at its start", 0, 0, 0, 2, 0},
        {"any other shape", 4, 4, 10, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(cumulativeShare(c.x, c.q, c.T, c.shape), c.share, 1e-12) << c.label;
}

TEST_F(SpreadSharesTest, TheSpreadByWeightsIsNotComputed)
{
    EXPECT_EQ(WeightSpread(), 0.0);
    EXPECT_EQ(traceText(), "WeightSpread:  : AmtCalcd=0\r\n");
    args::DayCount() = 100;
    EXPECT_EQ(failureText([] { WeightSpread(); }),
              "Error LIB16: Value greater than maximum allowed value WeightSpread: Variable DayCount. ");
}

}  // namespace
