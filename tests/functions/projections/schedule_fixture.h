// Growth schedules, forecast series and periods for the tests of the growth and forecast
// routines. The ranges are members of the fixture (a fixture lives on the heap), since a range of
// dates is too large for the stack of a test; and a generator makes the schedules of the checks
// against independent formulas, the same ones on every run.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/time_period.h"
#include "foundation/errors.h"
#include "foundation/range/range_types.h"
#include "tests/functions/periods_and_ranges.h"
#include "tests/functions/routine_fixture.h"

class ScheduleTest : public RoutineTest {
protected:
    void schedule(std::initializer_list<Date> dates, std::initializer_list<double> rates)
    {
        fill(growthDates, dates);
        fill(growthRates, rates);
    }

    // A date on day 1 of a month between the two years, the first included and the last not.
    Date firstOfSomeMonth(int fromYear, int toYear)
    {
        std::uniform_int_distribution<int> month(0, (toYear - fromYear) * 12 - 1);
        const int m = month(random);
        return Date(fromYear + m / 12, m % 12 + 1, 1);
    }
    // The day of some month between the two years, or the month's last day when it is shorter.
    Date onDayOfSomeMonth(int day, int fromYear, int toYear)
    {
        const Date first = firstOfSomeMonth(fromYear, toYear);
        return Date(first.year(), first.month(), std::min(day, first.daysInMonth()));
    }
    // Any day between the two years.
    Date someDay(int fromYear, int toYear)
    {
        const Date first(fromYear, 1, 1);
        std::uniform_int_distribution<int> days(0, Date(toYear, 1, 1).daysSince(first) - 1);
        return first.plusDays(days(random));
    }
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }
    int anyOf(std::initializer_list<int> choices)
    {
        std::uniform_int_distribution<std::size_t> pick(0, choices.size() - 1);
        return choices.begin()[pick(random)];
    }
    // An ascending schedule of 1 to `most` growth dates on the first of months, with rates from
    // -20 % to +30 % a year.
    void someSchedule(int fromYear, int toYear, int most)
    {
        const int count = std::uniform_int_distribution<int>(1, most)(random);
        growthDates.dimension(count);
        growthRates.dimension(count);
        Date date = firstOfSomeMonth(fromYear, toYear);
        for (int i = 1; i <= count; ++i) {
            growthDates.set(i, date);
            growthRates.set(i, uniform(-0.2, 0.3));
            date = date.plusMonths(std::uniform_int_distribution<int>(1, 30)(random));
        }
    }

    DateRange growthDates;
    NumberRange growthRates;
    AnnSeq periods;
    std::mt19937 random{20240615};
};
