#include "foundation/stopwatch.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

TEST(Stopwatch, ElapsedIsTheClocksTicksSinceStart)
{
    constexpr std::clock_t spinTicks = CLOCKS_PER_SEC / 100;
    Stopwatch watch;
    const std::clock_t beforeStart = std::clock();
    watch.start();
    const std::clock_t afterStart = std::clock();
    EXPECT_LE(watch.elapsed(), afterStart - beforeStart + 1) << "nothing before start counts";
    while (std::clock() - afterStart < spinTicks) {
    }
    const long elapsed = watch.elapsed();
    const std::clock_t afterElapsed = std::clock();
    EXPECT_GE(elapsed, spinTicks);
    EXPECT_LE(elapsed, afterElapsed - beforeStart);
}

}  // namespace
