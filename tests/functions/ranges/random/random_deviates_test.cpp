/*
 * Checks the uniform and normal deviates against the generator's own sequence. Each test starts
 * from the fixture's opening seed, reads the shared position with RandomSeed, and steps a copy of
 * it with ran4Uniform to know what the routines must return. Random and UniformDeviate advance the
 * shared position, while PickRandom advances only the caller's variable. NormalDeviate at -1 draws
 * a polar pair, and a later call at another negative value returns the half it kept.
 */
#include "functions/ranges/random/random_deviates.h"

#include <cmath>
#include <cstdint>

#include "functions/ranges/random/normal_distribution.h"
#include "tests/functions/ranges/random/random_test_fixture.h"

namespace {

class RandomDeviatesTest : public RandomTest {};

TEST_F(RandomDeviatesTest, UniformDrawsWalkTheSharedSequence)
{
    // Stepping a local copy of the seed gives the expected draws without moving the shared
    // generator; the last check shows the two routine calls moved it by exactly the same two
    // steps.
    std::int32_t position = RandomSeed();
    const double expectedFirst = ran4Uniform(position);
    const double expectedSecond = ran4Uniform(position);
    EXPECT_EQ(Random(), expectedFirst);
    EXPECT_EQ(traceText(), "Random:  : Result=" + doubleToText(expectedFirst) + "\r\n");
    EXPECT_EQ(UniformDeviate(), expectedSecond);
    EXPECT_EQ(tracedDraws(), 1) << "UniformDeviate writes nothing";
    EXPECT_EQ(RandomSeed(), position);
}

TEST_F(RandomDeviatesTest, PickRandomReadsAPositionWithoutMovingTheSharedOne)
{
    // NRandom reports the shared position as WhichOne and traces it; the test then uses that
    // number as its own cursor.
    int whichOne = NRandom();
    EXPECT_TRUE(traced("NRandom:  : WhichOne=" + std::to_string(whichOne)));
    const int before = whichOne;
    const double picked = PickRandom(whichOne);
    // PickRandom draws at the given position and steps the variable by one, so the next Random,
    // made from the unmoved shared position, gives the same number.
    EXPECT_EQ(whichOne, before + 1);
    EXPECT_EQ(NRandom(), before) << "the shared position is not touched";
    EXPECT_EQ(Random(), picked);
    EXPECT_EQ(PickRandom(whichOne), Random()) << "the variable walks along with the sequence";
}

TEST_F(RandomDeviatesTest, ANegativePositionIsRefusedAndLeavesTheKey)
{
    std::int32_t position = RandomSeed();
    const double expected = ran4Uniform(position);
    // A negative position fails before any draw: the variable keeps -5 and the shared sequence
    // still yields its next value.
    int whichOne = -5;
    EXPECT_EQ(failureText([&] { PickRandom(whichOne); }),
              "Error LIB17: Value less than minimum allowed value PickRandom: Variable WhichOne. ");
    EXPECT_EQ(whichOne, -5);
    EXPECT_EQ(Random(), expected);
    // With the shared WhichOne variable set to -1, NRandom fails with the same minimum-value
    // error.
    args::WhichOne() = -1;
    EXPECT_EQ(failureText([] { NRandom(); }),
              "Error LIB17: Value less than minimum allowed value NRandom: Variable WhichOne. ");
}

// The polar method written out on the same uniform draws: the first call returns b x f and keeps
// a x f for the second, which draws nothing.
TEST_F(RandomDeviatesTest, FreshNormalDeviatesComeInPairs)
{
    std::int32_t position = RandomSeed();
    double a = 0, b = 0, s = 0;
    int draws = 0;
    // Pairs outside the unit disc, or at the origin, are rejected; each attempt counts two uniform
    // draws, so draws matches the traced count.
    do {
        a = 2 * ran4Uniform(position) - 1;
        b = 2 * ran4Uniform(position) - 1;
        s = a * a + b * b;
        draws += 2;
    } while (s >= 1 || s == 0);
    // For s = 0.25 the factor is sqrt(-2 ln 0.25 / 0.25) = sqrt(11.09), about 3.33.
    const double factor = std::sqrt(-2 * std::log(s) / s);
    ErrorContext context("Test", "");
    EXPECT_EQ(NormalDeviate(-1, context), b * factor);
    EXPECT_EQ(tracedDraws(), draws);
    EXPECT_EQ(NormalDeviate(0.975, context), InverseNormalHi(0.975, context)) << "a probability keeps the pair";
    seedRandom(99);
    EXPECT_EQ(NormalDeviate(-0.5, context), a * factor) << "a reseed keeps the pair";
    EXPECT_EQ(tracedDraws(), draws);
}

TEST_F(RandomDeviatesTest, NormalDeviatesAtProbabilitiesFailAtTheEnds)
{
    ErrorContext context("Caller", "");
    // At 0.5 the probability path gives exactly 0, and at 1 the failure names the Hi inverse with
    // the caller's context.
    EXPECT_EQ(NormalDeviate(0.5, context), 0);
    EXPECT_EQ(failureText([&] { NormalDeviate(1, context); }),
              "Error LIB41: Bad Distribution Specifiers Caller: Message: Inverse Normal Routine/Hi failed. ");
}

}  // namespace
