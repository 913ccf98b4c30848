/*
 * Checks date fields and turns them into day serials, alongside standalone numeric helpers for
 * truncation, wrapping and fraction tests; none of them keep state.
 */
#include "foundation/calendar/date_helpers.h"

#include <climits>
#include <cmath>

#include "foundation/calendar/day_serial.h"
#include "foundation/errors.h"

int dtn(int year, const int& month, const int& day)
{
    // Only the ranges are tested, so 31 February passes and its serial counts on into March.
    if (month < 1 || month > 12 || day < 1 || day > 31) {
        ErrorContext context;
        context.setMessage("From the dateutils dtn routine");
        throw errlibnonsensicaldate(context);
    }
    return daySerial::saturatedSerial(daySerial::serialOf(year, month, day));
}

int monthOfDayOfYear(const int& dayOfYear, bool leap)
{
    if (dayOfYear < 1) return 1;
    // Past the last days-before value (334, or 335 in a leap year) the month is December; this
    // also keeps a day above 366 from reaching monthOfDay, which would give 13.
    if (dayOfYear > daySerial::daysBeforeMonth(12, leap)) return 12;
    return daySerial::monthOfDay(dayOfYear, leap);
}

bool isWholeNumber(const double& x) { return x - std::floor(x) == 0.0; }

bool isNearWholeAbove(const double& x, const double& tolerance) { return x - std::floor(x) <= tolerance; }

const Date* dateRef(const Date& date) { return &date; }

const int* intRef(const int& value) { return &value; }

int wrapToRange(long long value, int low, int count)
{
    if (count <= 0) return low;
    return low + static_cast<int>((value - low + count) % count);
}

bool isQuarterFraction(const double& x)
{
    const double fraction = x - std::trunc(x);
    return fraction == 0.0 || fraction == 0.25 || fraction == 0.5 || fraction == 0.75;
}

int truncateToInt(double x)
{
    if (std::isnan(x)) return 0;
    if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(x);
}
