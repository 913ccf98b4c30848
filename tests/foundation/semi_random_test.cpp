/*
 * Tests the counter-based uniform generator. psdes mixes a pair of 32-bit words, and seedRandom
 * sets the key and the shared counter read through RandomSeed(). ran4Uniform turns a counter into
 * a draw in [0, 1) and advances the counter. Expected draws are written as integers times 2^-23 so
 * they compare exactly. Because the seeding state is shared across tests, the fixture's TearDown
 * reseeds with 3167 after each one.
 */
#include "foundation/semi_random.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Draws are exact multiples of 2^-23, so they compare exactly.
const double unit = std::ldexp(1.0, -23);

class SemiRandomTest : public ::testing::Test {
protected:
    void TearDown() override { seedRandom(3167); }  // as the add-in leaves it when it opens
};

TEST_F(SemiRandomTest, PsdesMixesThePublishedVector)
{
    std::uint32_t left = 99, right = 99;
    psdes(left, right);
    EXPECT_EQ(left, 0xb556d23eu);
    EXPECT_EQ(right, 0xd05df8a0u);
}

TEST_F(SemiRandomTest, SeedsGiveTheirKnownSequences)
{
    struct Case {
        const char* label;
        int seed;
        std::vector<double> draws;
    };
    // The -3167 case expects exactly the sequence of 3167, so a negative seed gives the same key
    // as its positive value.
    const Case cases[] = {
        {"the add-in's seed", 3167, {2314852 * unit, 8009765 * unit, 6901265 * unit}},
        {"the same key from the negative seed", -3167, {2314852 * unit, 8009765 * unit, 6901265 * unit}},
        {"seed 1", 1, {0.4808948040008545, 0.5343708992004395}},
    };
    for (const auto& c : cases) {
        seedRandom(c.seed);
        for (std::size_t i = 0; i < c.draws.size(); ++i)
            EXPECT_EQ(ran4Uniform(RandomSeed()), c.draws[i]) << c.label << ", draw " << i;
    }
    EXPECT_EQ(2314852 * unit, 0.2759518623352051);
    EXPECT_EQ(RandomSeed(), 4) << "seeding draws counter 1, then counters 2 and 3";
    seedRandom(3167);
    // Seeding with 3167 again leaves the counter at 2, and each of the three draws below moves it
    // on by one, to 5.
    EXPECT_EQ(RandomSeed(), 2) << "the discarded draw used counter 1";
    for (int i = 0; i < 3; ++i) ran4Uniform(RandomSeed());
    EXPECT_EQ(RandomSeed(), 5);
}

TEST_F(SemiRandomTest, AStateOfZeroDrawsCounterZeroUnderTheCurrentKey)
{
    seedRandom(3167);
    std::int32_t state = 0;
    // A zero state is not a reseed: it draws counter 0 under the key already set, and the state
    // becomes 1.
    const double fromZero = ran4Uniform(state);
    EXPECT_EQ(state, 1);

    // Counter 0 under key 3167, hashed directly.
    std::uint32_t left = 3167, right = 0;
    psdes(left, right);
    // A draw keeps the low 23 bits of the mixed right word, scaled by 2^-23, so the largest
    // possible draw is 1 - 2^-23.
    EXPECT_EQ(fromZero, (right & 0x007fffff) * unit);

    // Seed 0 keeps the key and discards counter 0, so the next draw is counter 1.
    seedRandom(0);
    std::int32_t fromOne = 1;
    EXPECT_EQ(ran4Uniform(RandomSeed()), ran4Uniform(fromOne));
}

TEST_F(SemiRandomTest, ExtremeWordsWrapInsteadOfOverflowing)
{
    const std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    // INT_MIN has no positive counterpart in a 32-bit int, yet seeding with it still takes one
    // draw and leaves the counter at 2.
    seedRandom(lowest);
    EXPECT_EQ(RandomSeed(), 2) << "re-keyed with 2^31 and drawn once";

    std::int32_t state = std::numeric_limits<std::int32_t>::max();
    // Advancing INT32_MAX wraps the state to INT32_MIN. On the next draw that value re-keys the
    // generator, after which the counter stands at 2, as it does after seeding.
    const double last = ran4Uniform(state);
    EXPECT_GE(last, 0.0);
    EXPECT_EQ(state, lowest) << "the counter runs past its largest value into a re-key";
    ran4Uniform(state);
    EXPECT_EQ(state, 2);
}

TEST_F(SemiRandomTest, DrawsStayInTheUnitInterval)
{
    seedRandom(42);
    // ASSERT stops at the first draw outside [0, 1), so a broken generator reports one line rather
    // than thousands.
    for (int i = 0; i < 10000; ++i) {
        const double draw = ran4Uniform(RandomSeed());
        ASSERT_GE(draw, 0.0) << "draw " << i;
        ASSERT_LT(draw, 1.0) << "draw " << i;
    }
}

}  // namespace
