// Building blocks of the stepped-projection tests: periods, dates and ranges written briefly,
// and schedules generated from a seed, so that a routine can be checked against a plain
// computation over many schedules.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/range/range_types.h"
#include "functions/projections/constant_rate/constant_rate.h"
#include "tests/functions/periods_and_ranges.h"

namespace stepped_testing {

using ::between;
using ::datesOf;
using ::monthsFrom;

inline Date onSerial(int serial)
{
    Date date;
    date.setFromNumber(serial);
    return date;
}

inline NumberRange ratesOf(std::initializer_list<double> rates)
{
    NumberRange range;
    range.dimension(static_cast<int>(rates.size()));
    int i = 0;
    for (double rate : rates) range.set(++i, rate);
    return range;
}

// A schedule of 1 to 6 ascending dates between 2003 and 2009 (equal neighbours included), a
// rate per date, the stream's other date (Finish or Start) and a period that may fall before,
// across or after the stream.
struct Schedule {
    DateRange dates;
    NumberRange rates;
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

// The routines of given rates share one signature: FStep and TStep, FStepC and TStepC.
using GivenStepsRoutine = double (*)(const TimePeriod&, const Date&, const DateRange&,
                                     const NumberRange&, const int&, AnnSeq&);

// The amount of a period is the sum of Con over the pieces of the period between consecutive
// step dates, each piece measured as a window of its own; windowOf(schedule, i) gives the
// dates between which step i holds.
template <class WindowOf>
void expectConSummedOverPieces(unsigned seed, GivenStepsRoutine routine, WindowOf windowOf)
{
    ScheduleGenerator generator(seed);
    for (int n = 0; n < 400; ++n) {
        const Schedule s = generator.next();
        const int dayCount = n % 2 == 0 ? 5 : 0;
        AnnSeq periods;
        double expected = 0.0;
        for (int i = 1; i <= s.dates.length(); ++i) {
            const auto [from, to] = windowOf(s, i);
            const Date pieceStart = std::max(from, s.period.start());
            const Date pieceEnd = std::min(to, s.period.finish());
            if (pieceEnd > pieceStart)
                expected += Con(between(pieceStart, pieceEnd), pieceStart, pieceEnd, s.rates.get(i), dayCount, periods);
        }
        EXPECT_NEAR(routine(s.period, s.streamDate, s.dates, s.rates, dayCount, periods), expected, 1e-6) << s.label;
    }
}

// The dates between which step i holds: a from-step from its date to the next, none beyond the
// stream's Finish; a to-step from the date before (the first from the stream's Start) to its own.
inline std::pair<Date, Date> fromStepWindow(const Schedule& s, int i)
{
    const bool last = i == s.dates.length();
    const Date next = last ? s.streamDate : s.dates.get(i + 1);
    return std::pair{s.dates.get(i), next < s.streamDate ? next : s.streamDate};
}

inline std::pair<Date, Date> toStepWindow(const Schedule& s, int i)
{
    const Date previous = i == 1 ? s.streamDate : s.dates.get(i - 1);
    return std::pair{previous > s.streamDate ? previous : s.streamDate, s.dates.get(i)};
}

// By actual/365 (day count 3) a step accrues its rate for each day the period shares with its
// window, over 365: the amount counted day by day, with no Con involved.
template <class WindowOf>
void expectRatesTimesDaysOver365(unsigned seed, GivenStepsRoutine routine, WindowOf windowOf)
{
    const int actual365 = 3;
    ScheduleGenerator generator(seed);
    for (int n = 0; n < 400; ++n) {
        const Schedule s = generator.next();
        AnnSeq periods;
        double expected = 0.0;
        for (Date d = s.period.start(); d < s.period.finish(); d = d.plusDays(1)) {
            for (int i = 1; i <= s.dates.length(); ++i) {
                const auto [from, to] = windowOf(s, i);
                if (from <= d && d < to)
                    expected += s.rates.get(i) / 365;
            }
        }
        EXPECT_NEAR(routine(s.period, s.streamDate, s.dates, s.rates, actual365, periods), expected, 1e-6) << s.label;
    }
}

// Paid on a cash basis, every accrual of the stream is paid once: over whole years of the cash
// basis (ten from 2002, around every generated stream), the amounts paid in each month add up
// to the accrual of those years.
// accrual and paid take the arguments of the routines of given rates (other arguments bound).
template <class Accrual, class Paid>
void expectCashAmountsAddUpToTheAccrual(unsigned seed, Accrual accrual, Paid paid)
{
    const int decimalYear = 5;
    const int sequences[] = {1, 4, -4, 12, -1};
    ScheduleGenerator generator(seed);
    for (int n = 0; n < 100; ++n) {
        const Schedule s = generator.next();
        const int code = sequences[n % 5];
        AnnSeq cashBasis;
        cashBasis.setType(code);
        cashBasis.applyPreset();
        double sum = 0.0;
        for (int month = 0; month < 12 * 10; ++month)
            sum += paid(monthsFrom(Date(2002, 1, 1).plusMonths(month), 1), s.streamDate, s.dates, s.rates, decimalYear,
                        cashBasis);
        const double accrued =
            accrual(monthsFrom(Date(2002, 1, 1), 12 * 10), s.streamDate, s.dates, s.rates, decimalYear, cashBasis);
        EXPECT_NEAR(sum, accrued, 1e-6) << s.label << ", cash basis " << code;
    }
}

}  // namespace stepped_testing
