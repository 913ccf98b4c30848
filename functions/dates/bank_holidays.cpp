/*
 * Wraps each of the calendar's holiday computations, so each routine writes a result line under
 * its own name and returns the date.
 */
#include "functions/dates/bank_holidays.h"

#include "foundation/calendar/holidays.h"
#include "functions/common/result_trace.h"

namespace {

const char* const dateLabel = " : DateResult=";

Date traced(const char* routine, const Date& holiday)
{
    // The holiday is computed before this call. The line is formatted only while tracing is on,
    // and the date is returned either way.
    traceDateResult(routine, dateLabel, holiday);
    return holiday;
}

}  // namespace

Date EasterSunday(const int& year) { return traced("EasterSunday", easterDate(year)); }

Date MayBankHoliday(const int& year) { return traced("MayBankHoliday", earlyMayHolidayDate(year)); }

Date SpringBankHoliday(const int& year) { return traced("SpringBankHoliday", springHolidayDate(year)); }

Date AugustBankHoliday(const int& year) { return traced("AugustBankHoliday", augustHolidayDate(year)); }

Date BoxingBankHoliday(const int& year) { return traced("BoxingBankHoliday", boxingHolidayDate(year)); }

Date NewYearBankHoliday(const int& year) { return traced("NewYearBankHoliday", newYearHolidayDate(year)); }

Date XmasBankHoliday(const int& year) { return traced("XmasBankHoliday", christmasHolidayDate(year)); }
