/*
 * Maps month numbers 1 to 12 and weekday numbers 1 to 7 to English names through fixed tables
 * indexed from 0.
 */
#include "foundation/calendar_names.h"

#include <array>

namespace {

struct MonthNames {
    const char* longName;
    const char* shortName;
};

constexpr std::array<MonthNames, 12> months{{
    {"January", "Jan"},
    {"February", "Feb"},
    {"March", "Mar"},
    {"April", "Apr"},
    {"May", "May"},
    {"June", "Jun"},
    {"July", "Jul"},
    {"August", "Aug"},
    {"September", "Sep"},
    {"October", "Oct"},
    {"November", "Nov"},
    {"December", "Dec"},
}};

constexpr std::array<const char*, 7> days{
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
};

}  // namespace

std::string monthName(const int& month, const bool& longForm)
{
    // The check comes first because the table is read at month - 1: 0 or 13 would fall outside it,
    // so each gives the empty text.
    if (month < 1 || month > static_cast<int>(months.size())) return "";
    const MonthNames& names = months[month - 1];
    return longForm ? names.longName : names.shortName;
}

std::string dayName(const int& weekday)
{
    if (weekday < 1 || weekday > static_cast<int>(days.size())) return "";
    return days[weekday - 1];
}
