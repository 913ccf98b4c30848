// The user's own holidays as a worksheet leaves them: a sequence of days recurring every year
// (or a sequence left out, which excludes nothing) and a list of single dates.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "foundation/calendar/annual_sequence.h"
#include "tests/functions/routine_fixture.h"

class UserHolidaysTest : public RoutineTest {
protected:
    // Month.day values, ascending, as the worksheet's list makes them.
    void recurring(std::initializer_list<double> monthDays) { recurring(std::vector<double>(monthDays)); }
    void recurring(const std::vector<double>& monthDays)
    {
        holidays.reset();
        holidays.dimension(static_cast<int>(monthDays.size()));
        int position = 1;
        for (const double monthDay : monthDays) holidays.setEntry(position++, monthDay);
        holidays.setType(AnnSeq::customCode);
        holidays.applyPreset();
        TraceWindow::clear();
    }
    // As an omitted argument leaves it: the default days, marked as not supplied.
    void noRecurring()
    {
        holidays.reset();
        holidays.setNotSupplied();
        holidays.applyPreset();
        TraceWindow::clear();
    }
    HolidayDates& single(const std::vector<Date>& list)
    {
        dates->dimension(static_cast<int>(list.size()));
        int position = 1;
        for (const Date& date : list) dates->set(position++, date);
        return *dates;
    }
    // Holidays on every day of a run of consecutive days.
    void singleRun(const Date& first, int count)
    {
        std::vector<Date> run;
        for (int i = 0; i < count; ++i) run.push_back(first.plusDays(i));
        single(run);
    }

    AnnSeq holidays;
    // Held apart: a thousand dates are too many for the stack.
    std::unique_ptr<HolidayDates> dates = std::make_unique<HolidayDates>("HolDates");
};
