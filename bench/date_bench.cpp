// Nanoseconds per call of the date arithmetic that every worksheet call runs: serial to date
// and back, and the month step. The chrono conversion is the standard library's peer.
#include <benchmark/benchmark.h>

#include <chrono>

#include "foundation/calendar/date.h"
#include "foundation/calendar/day_serial.h"

namespace {

constexpr int firstSerial = 3001;  // numbers above 3000 are read as serials
constexpr int serialSpan = 398000;

void SerialToFieldsToSerial(benchmark::State& state)
{
    int serial = firstSerial;
    for (auto _ : state) {
        const daySerial::CivilDay day = daySerial::civilDayOf(serial);
        benchmark::DoNotOptimize(daySerial::serialOf(day.year, day.month, day.day));
        serial = serial == firstSerial + serialSpan ? firstSerial : serial + 1;
    }
}
BENCHMARK(SerialToFieldsToSerial);

void ChronoPeerDaysToDateToDays(benchmark::State& state)
{
    using namespace std::chrono;
    int serial = firstSerial;
    for (auto _ : state) {
        const year_month_day ymd{sys_days{days{serial}}};
        benchmark::DoNotOptimize(sys_days{ymd}.time_since_epoch().count());
        serial = serial == firstSerial + serialSpan ? firstSerial : serial + 1;
    }
}
BENCHMARK(ChronoPeerDaysToDateToDays);

void DateFromSerialToSerial(benchmark::State& state)
{
    Date date;
    int serial = firstSerial;
    for (auto _ : state) {
        date.setFromNumber(serial);
        const Date rebuilt(date.year(), date.month(), date.day());
        benchmark::DoNotOptimize(rebuilt.serial());
        serial = serial == firstSerial + serialSpan ? firstSerial : serial + 1;
    }
}
BENCHMARK(DateFromSerialToSerial);

void DateAddMonths(benchmark::State& state)
{
    Date date(1950, 1, 31);
    int step = 1;
    for (auto _ : state) {
        date.addMonths(step);
        // Walk back and forth over the years so that the date stays within the calendar.
        if (date.year() >= 2900) step = -1;
        if (date.year() <= 1950) step = 1;
        benchmark::DoNotOptimize(date.serial());
    }
}
BENCHMARK(DateAddMonths);

void DateIsBusinessDayWithHolidays(benchmark::State& state)
{
    Date date(2002, 1, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(date.isBusinessDay(20));
        date.addDays(date.serial() > 40000 ? -3000 : 1);
    }
}
BENCHMARK(DateIsBusinessDayWithHolidays);

}  // namespace
