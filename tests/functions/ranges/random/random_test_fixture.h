// Tests of random deviates start from the generator as the add-in seeds it when it opens and from
// no kept normal deviate.
#pragma once

#include <cmath>

#include "foundation/semi_random.h"
#include "functions/ranges/random/random_deviates.h"
#include "tests/functions/ranges/range_test_support.h"

// The standard normal distribution's cumulative probability, by the complementary error function.
inline double erfcNormal(double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); }

class RandomTest : public RoutineTest {
protected:
    static constexpr int openingSeed = 3167;

    void SetUp() override
    {
        RoutineTest::SetUp();
        seedRandom(openingSeed);
        resetNormalDeviatePairToLoadState();
    }
    void TearDown() override
    {
        seedRandom(openingSeed);
        resetNormalDeviatePairToLoadState();
        RoutineTest::TearDown();
    }

    // How many fresh uniform draws the trace shows.
    static int tracedDraws()
    {
        int count = 0;
        for (std::size_t at = traceText().find("Random:  : Result="); at != std::string::npos;
             at = traceText().find("Random:  : Result=", at + 1))
            ++count;
        return count;
    }
};
