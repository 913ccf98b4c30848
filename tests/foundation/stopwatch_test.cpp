#include "foundation/stopwatch.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// The watch reads the clock once at start and once in elapsed(); each read falls between the two
// reads of the test around it, so the ticks it gives lie between what those reads allow, however
// far apart a busy machine puts them.
TEST(Stopwatch, ElapsedIsTheClocksTicksSinceStart)
{
    constexpr std::clock_t spinTicks = CLOCKS_PER_SEC / 100;
    Stopwatch watch;
    const std::clock_t beforeStart = std::clock();
    watch.start();
    const std::clock_t afterStart = std::clock();
    const std::clock_t beforeFirst = std::clock();
    const long first = watch.elapsed();
    const std::clock_t afterFirst = std::clock();
    EXPECT_GE(first, beforeFirst - afterStart);
    EXPECT_LE(first, afterFirst - beforeStart) << "nothing before start counts";
    while (std::clock() - afterStart < spinTicks) {
    }
    const std::clock_t beforeElapsed = std::clock();
    const long elapsed = watch.elapsed();
    const std::clock_t afterElapsed = std::clock();
    EXPECT_GE(elapsed, spinTicks);
    EXPECT_GE(elapsed, beforeElapsed - afterStart);
    EXPECT_LE(elapsed, afterElapsed - beforeStart);
}

}  // namespace
