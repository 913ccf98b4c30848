// Building blocks of the stepped-projection tests: periods, dates and ranges written briefly,
// and schedules generated from a seed, so that a routine can be checked against a plain
// computation over many schedules.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/range/range.h"

namespace stepped_testing {

inline TimePeriod monthsFrom(const Date& start, int months)
{
    TimePeriod period;
    period.setStartAndBase(start, months);
    return period;
}

inline TimePeriod between(const Date& start, const Date& finish)
{
    TimePeriod period;
    period.setDates(start, finish);
    return period;
}

inline Date onSerial(int serial)
{
    Date date;
    date.setFromNumber(serial);
    return date;
}

inline Range<Date, 1000> datesOf(std::initializer_list<Date> dates)
{
    Range<Date, 1000> range;
    range.dimension(static_cast<int>(dates.size()));
    int i = 0;
    for (const Date& date : dates) range.set(++i, date);
    return range;
}

inline Range<double, 1000> ratesOf(std::initializer_list<double> rates)
{
    Range<double, 1000> range;
    range.dimension(static_cast<int>(rates.size()));
    int i = 0;
    for (double rate : rates) range.set(++i, rate);
    return range;
}

// A schedule of 1 to 6 ascending dates between 2003 and 2009 (equal neighbours included), a
// rate per date, the stream's other date (Finish or Start) and a period that may fall before,
// across or after the stream.
struct Schedule {
    Range<Date, 1000> dates;
    Range<double, 1000> rates;
    Date streamDate;
    TimePeriod period;
    std::string label;
};

class ScheduleGenerator {
public:
    explicit ScheduleGenerator(unsigned seed) : random_(seed) {}

    Schedule next()
    {
        Schedule s;
        const int count = between(1, 6);
        s.dates.dimension(count);
        s.rates.dimension(count);
        int serial = firstSerial + between(0, 700);
        for (int i = 1; i <= count; ++i) {
            s.dates.set(i, onSerial(serial));
            s.rates.set(i, between(-1000, 5000) + between(0, 99) / 100.0);
            serial += between(0, 3) == 0 ? 0 : between(1, 500);
        }
        s.streamDate = onSerial(firstSerial + between(-100, 2400));
        const Date periodStart = onSerial(firstSerial + between(-400, 2600));
        s.period = stepped_testing::between(periodStart, periodStart.plusDays(between(0, 800)));
        s.label = "dates " + std::to_string(count) + " from " + s.dates.get(1).toText() + ", stream date " +
                  s.streamDate.toText() + ", period " + s.period.toText();
        return s;
    }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

private:
    static constexpr int firstSerial = 37622;  // 1 January 2003
    std::mt19937 random_;
};

}  // namespace stepped_testing
