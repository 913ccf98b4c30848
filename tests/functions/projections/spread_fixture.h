// What the tests of the spreads and production profiles share: a time base of periods, a sum
// over them, and error texts named after the routine that raises them.
#pragma once

#include <string>
#include <vector>

#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "tests/functions/periods_and_ranges.h"
#include "tests/functions/routine_fixture.h"

class SpreadTest : public RoutineTest {
protected:
    // Consecutive periods of the given months from first until one reaches past last.
    static std::vector<TimePeriod> periodsFrom(const Date& first, const Date& last, int monthsPerPeriod)
    {
        std::vector<TimePeriod> periods;
        for (Date start = first; start < last; start = start.plusMonths(monthsPerPeriod))
            periods.push_back(monthsFrom(start, monthsPerPeriod));
        return periods;
    }
    template <class Amount>
    static double sumOver(const std::vector<TimePeriod>& periods, Amount&& amount)
    {
        double sum = 0.0;
        for (const TimePeriod& period : periods)
            sum += amount(period);
        return sum;
    }
    // The error text with the routine's name in the place of %s.
    static std::string named(std::string text, const std::string& routine)
    {
        return text.replace(text.find("%s"), 2, routine);
    }
};
