// The least or greatest level of a schedule within a period, found by reading the level on every
// day of it: what the routines that reduce a schedule to its extremes must agree with.
#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"

// Over [start, finish); an empty period gives the level at its start.
template <class LevelOn>
double everyDayExtreme(const TimePeriod& time, bool maximum, LevelOn&& levelOn)
{
    double result = levelOn(time.start());
    for (Date d = time.start().plusDays(1); d < time.finish(); d = d.plusDays(1))
        result = maximum ? std::max(result, levelOn(d)) : std::min(result, levelOn(d));
    return result;
}

// The least and greatest levels of a routine, extreme(maximum), and of its reducing form by
// switches 4 and 5, reduced(levelSwitch), against those of levelOn over every day of the period.
template <class LevelOn, class Extreme, class Reduced>
void expectExtremesOfEveryDay(const TimePeriod& time, LevelOn&& levelOn, Extreme&& extreme, Reduced&& reduced)
{
    for (bool maximum : {false, true}) {
        const double expected = everyDayExtreme(time, maximum, levelOn);
        EXPECT_NEAR(extreme(maximum), expected, 1e-9) << (maximum ? "greatest" : "least");
        EXPECT_NEAR(reduced(maximum ? 5 : 4), expected, 1e-9) << (maximum ? "switch 5" : "switch 4");
    }
}
