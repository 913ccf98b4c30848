#include "foundation/calendar/date.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "foundation/calendar/date_helpers.h"
#include "foundation/calendar/day_serial.h"
#include "foundation/calendar_names.h"
#include "foundation/errors.h"
#include "foundation/util.h"

namespace {

constexpr int nullYear = 1900;
constexpr int heldYear = 2999;      // years beyond are held at this one
constexpr int latestCheckedYear = 3000;  // the date check passes years up to this one
constexpr int earliestCountedYear = 0;   // earlier years have a negative month count, which the check refuses
constexpr double nullDateMonths = 22800.0;  // 1900 x 12

// The decimal-month arithmetic works in whole units of 10^-12 month.
constexpr long long monthUnits = 1'000'000'000'000LL;
// Carries a count less than 1.9e-7 month below a whole year into that year.
constexpr double yearGuardUnits = 190258.0;
// Lift a count that lies a hair below a whole month, by the year's kind, into that month.
constexpr long long leapYearMonthGuard = 1317;
constexpr long long commonYearMonthGuard = 1321;
constexpr long long secondsPerDay = 86400;
// Up to and including 12:00:00 into a day stays on that day; anything later moves on.
constexpr long long roundToNearestDay = 43199;
constexpr long long dayOfTheInstant = 0;
// The largest count whose whole years, in units, still fit the 64-bit unit arithmetic; larger
// counts (years far beyond 2999, which the date holds at 2999 anyway) would overflow it.
constexpr double largestMonthCount = 12.0 * static_cast<double>(LLONG_MAX / (12 * monthUnits));

// One day in months at the finest resolution of a decimal year: one part in 5184000.
constexpr double wholeMonthsTolerance = 1.9290123456790122e-07;

int heldYearOf(int year) { return std::min(year, heldYear); }

int saturatedInt(long long value)
{
    return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

long long floorDivide(long long a, long long b)
{
    const long long quotient = a / b;
    return quotient - ((a % b != 0) && ((a < 0) != (b < 0)));
}

std::string yearOutOfRangeMessage(int year) { return "routine 'assert' reported a year of " + intToText(year); }

// The month and year steps look the target month's length up on a date of the target year. A
// year that date refuses fails the step from the lookup date's context, before the stepped date
// changes, so the stepped date keeps its fields and its own message.
void checkLookupYear(int year)
{
    if (year >= earliestCountedYear) return;
    ErrorContext lookup;
    lookup.setClass("Date");
    lookup.setMessage(yearOutOfRangeMessage(year));
    throw errlibdateoutofrange(lookup);
}

}  // namespace

Date::Date()
{
    try {
        reset();
        context_.setClass("Date");
    } catch (...) {
        throw errlibconstructorerror(context_);
    }
}

Date::Date(const int& year, const int& month, const int& day) : year_(year), month_(month), day_(day)
{
    recomputeFromFields();
    context_.setClass("Date");
}

Date::Date(const Date& other) : context_(other.context_) { copyValueFrom(other); }

Date& Date::operator=(const Date& other)
{
    copyValueFrom(other);
    context_ = other.context_;
    return *this;
}

// A copy stores the count of the day the source stands on, not the source's stored count.
void Date::copyValueFrom(const Date& other)
{
    year_ = other.year_;
    month_ = other.month_;
    day_ = other.day_;
    leap_ = other.leap_;
    storedMonths_ = other.decimalMonths();
    serial_ = other.serial_;
}

void Date::reset()
{
    year_ = nullYear;
    month_ = 1;
    day_ = 1;
    leap_ = false;
    storedMonths_ = nullDateMonths;
    serial_ = 1;
}

bool Date::isNull()
{
    if (serial_ < 1) reset();
    return serial_ == 1;
}

void Date::setYMD(const int& year, const int& month, const int& day)
{
    // Checked before anything is stored, so that a refused date keeps its old, valid fields.
    dtn(year, month, day);
    if (year < earliestCountedYear) reportYearOutOfRange(year);
    year_ = year;
    month_ = month;
    day_ = day;
    recomputeFromFields();
    assertValid();
}

void Date::setFromNumber(const double& x)
{
    if (!(x > 0)) {
        reset();
        return;
    }
    if (x < nullYear) {
        context_.setMessage(" (Value was " + intToText(static_cast<int>(x)) + ")");
        throw errlibmindate(context_);
    }
    // The test is on the whole part, so 3000.5 is still a decimal year.
    if (x < latestCheckedYear + 1) {
        storeMonthsAndRecompute(12 * x, roundToNearestDay);
        return;
    }
    if (!(x < lastSerial + 1.0))
        failOutOfRange("routine 'setFromNumber' reported a day serial beyond " + intToText(lastSerial));
    serial_ = static_cast<int>(x);
    recomputeFromSerial();
}

int Date::daysBeforeMonth() const { return daySerial::daysBeforeMonth(month_, leap_); }

double Date::decimalYears() const { return storedMonths_ * oneTwelfth; }

int Date::weekday() const
{
    const int remainder = serial_ % 7;
    return remainder == 0 ? 7 : remainder;
}

std::string Date::monthName() const { return ::monthName(month_, true); }

std::string Date::dayName() const { return ::dayName(weekday()); }

std::string Date::toText() const
{
    return intToText(day_) + "-" + monthName() + "-" + intToText(year_);
}

void Date::addDays(const int& days)
{
    const long long target = static_cast<long long>(serial_) + days;
    if (target > lastSerial)
        failOutOfRange("routine 'addDays' reported a day serial beyond " + intToText(lastSerial));
    if (target < INT_MIN)
        failOutOfRange("routine 'addDays' reported a day serial below " + intToText(INT_MIN));
    serial_ = static_cast<int>(target);
    recomputeFromSerial();
}

Date Date::plusDays(const int& days) const
{
    Date moved(*this);
    moved.addDays(days);
    return moved;
}

Date& Date::addMonths(const int& months)
{
    const long long monthIndex = static_cast<long long>(month_) - 1 + months;
    const long long yearShift = floorDivide(monthIndex, 12);
    const int newMonth = static_cast<int>(monthIndex - 12 * yearShift) + 1;
    const int newYear = saturatedInt(year_ + yearShift);
    checkLookupYear(newYear);
    const int targetLength = daySerial::daysInMonth(newMonth, daySerial::isLeap(heldYearOf(newYear)));
    int newDay = day_;
    if (!isFirstOfMonth() && (isMonthEnd() || day_ > targetLength)) newDay = targetLength;
    checkFields(newYear, newMonth, newDay, storedMonths_);
    year_ = newYear;
    month_ = newMonth;
    day_ = newDay;
    recomputeFromFields();
    return *this;
}

Date Date::plusMonths(const int& months) const
{
    Date moved(*this);
    moved.addMonths(months);
    return moved;
}

void Date::addYears(const double& years, const ErrorContext&)
{
    if (!isWholeNumber(years)) {
        addDecimalMonths(years * 12);
        return;
    }
    const int newYear = truncateToInt(year_ + years);
    checkLookupYear(newYear);
    year_ = newYear;
    day_ = std::min(day_, daySerial::daysInMonth(month_, daySerial::isLeap(heldYearOf(year_))));
    recomputeFromFields();
}

void Date::addDecimalMonths(const double& months)
{
    if (isWholeNumber(months)) {
        addMonths(truncateToInt(months));
        return;
    }
    storeMonthsAndRecompute(storedMonths_ + months, isQuarterFraction(months) ? roundToNearestDay : dayOfTheInstant);
}

Date Date::yearStartPlusYears(const double& years, const ErrorContext& context) const
{
    Date result;
    result.year_ = year_;
    result.recomputeFromFields();
    result.addYears(years, context);
    assertValid();
    return result;
}

Date Date::plusYearGap(const Date& other, const ErrorContext& context) const
{
    Date result(*this);
    result.addYears(year_ - other.decimalYears(), context);
    assertValid();
    return result;
}

Date Date::reviewBefore(const Date& start, const int& months, const bool& reviewOnDateIsNext) const
{
    if (*this == start) return reviewOnDateIsNext ? Date() : start;
    if (start > *this) return Date();
    if (months == 0) return *this;
    const GridPosition position = gridPositionFrom(start, months);
    const long long steps = reviewOnDateIsNext && position.onReview ? position.wholeSteps - 1 : position.wholeSteps;
    return start.plusMonths(saturatedInt(steps * months));
}

Date Date::reviewAfter(const Date& start, const int& months, const bool& reviewOnDateIsNext) const
{
    if (*this == start) return reviewOnDateIsNext ? start : start.plusMonths(months);
    if (start > *this) return start;
    if (months == 0) return *this;
    const GridPosition position = gridPositionFrom(start, months);
    const long long steps = reviewOnDateIsNext && position.onReview ? position.wholeSteps : position.wholeSteps + 1;
    return start.plusMonths(saturatedInt(steps * months));
}

Date::GridPosition Date::gridPositionFrom(const Date& start, const int& months) const
{
    const double steps = (decimalMonths() - start.decimalMonths()) / months;
    return {truncateToInt(steps), steps - std::trunc(steps) == 0.0};
}

Date Date::moveToWeekday(const int& target, const int& mode) const
{
    constexpr int daysInWeek = 7;
    const int current = weekday();
    if (current == target) return *this;
    return moveBy(wrapToRange(static_cast<long long>(target) - current, 1, daysInWeek),
                  wrapToRange(static_cast<long long>(current) - target, 1, daysInWeek), mode);
}

Date Date::moveToDayOfMonth(const int& target, const int& mode) const
{
    if (day_ == target) return *this;
    return moveBy(wrapToRange(static_cast<long long>(target) - day_, 1, daysInMonth()), daysBackToDayOfMonth(target),
                  mode);
}

// Day `target` of this month when it is earlier, else of the month before, whose own length
// counts: 20 March lies 21 days before 10 April, not 20. A target beyond the end of the month
// before stops on its last day, so the move still goes back.
int Date::daysBackToDayOfMonth(const int& target) const
{
    if (target > day_) {
        const int previousLength = month_ == 1 ? daySerial::daysInMonth(12, false)
                                               : daySerial::daysInMonth(month_ - 1, leap_);
        return day_ + previousLength - std::min(target, previousLength);
    }
    if (target >= 1) return day_ - target;
    // No day of a month: back within one month's length, as a weekday is found within a week.
    return wrapToRange(static_cast<long long>(day_) - target, 1, daysInMonth());
}

Date Date::moveBy(const int& forward, const int& back, const int& mode) const
{
    // Mode 0 goes forward up to this many days, else back to the previous occurrence.
    constexpr int nearestForwardLimit = 4;
    switch (mode) {
    case 0: return plusDays(forward <= nearestForwardLimit ? forward : -back);
    case 1: return plusDays(-back);
    case 2: return plusDays(forward);
    default: return *this;
    }
}

Date Date::firstOfMonth() const
{
    Date first;
    first.setYMD(year_, month_, 1);
    return first;
}

Date Date::lastOfMonth() const
{
    Date last;
    last.setYMD(year_, month_, daysInMonth());
    return last;
}

void Date::addMonthsThirtyDay(const double& months, ErrorContext context)
{
    const ThirtyDaySteps steps = thirtyDayStepsOf(months, static_cast<long long>(30 * months));
    long long newDay = steps.newDay;
    int extraMonth = 0;
    if (newDay > 30) {
        newDay -= 30;
        extraMonth = 1;
    }
    addYears(steps.years, context);
    addMonths(steps.months + extraMonth);
    const long long excess = newDay - daysInMonth();
    if (excess == 2) {
        addMonths(1);
        newDay = 1;
    } else if (excess > 0) {
        newDay = daysInMonth();
    }
    finishThirtyDayStep(newDay);
}

void Date::addMonthsThirtyDayRounded(const double& months, ErrorContext context)
{
    const ThirtyDaySteps steps = thirtyDayStepsOf(months, static_cast<long long>(30 * months + 0.5));
    const bool startedOn31st = day_ == 31;
    const bool startedAtMonthEnd = isMonthEnd();
    long long newDay = steps.newDay;
    addYears(steps.years, context);
    addMonths(steps.months);
    if (newDay > 30 && newDay > daysInMonth() && !startedOn31st) {
        addMonths(1);
        newDay -= 30;
    }
    const long long excess = newDay - daysInMonth();
    if (excess >= 2) {
        addMonths(1);
        newDay = 1;
    } else if (excess == 1) {
        newDay = daysInMonth();
    }
    if (newDay == 30 && !startedAtMonthEnd && daysInMonth() == 31) newDay = 31;
    finishThirtyDayStep(newDay);
}

Date::ThirtyDaySteps Date::thirtyDayStepsOf(const double& months, long long thirtyDayDays) const
{
    const int years = truncateToInt(months * oneTwelfth);
    const int remainingMonths = truncateToInt(std::fmod(months, 12));
    const long long newDay = day_ + thirtyDayDays - 30 * (12LL * years + remainingMonths);
    return {years, remainingMonths, newDay};
}

void Date::finishThirtyDayStep(long long newDay) { setYMD(truncateToInt(decimalYears()), month_, saturatedInt(newDay)); }

bool Date::isWholeMonthsOfYears(const double& years) const { return isNearWholeAbove(years * 12, wholeMonthsTolerance); }

int Date::monthsUntil(const Date& other) const
{
    return saturatedInt((static_cast<long long>(other.year_) - year_) * 12 + (other.month_ - month_));
}

void Date::clampYear() { year_ = heldYearOf(year_); }

void Date::toSerial()
{
    clampYear();
    leap_ = daySerial::isLeap(year_);
    serial_ = dtn(year_, month_, day_);
}

void Date::fromSerial()
{
    if (serial_ < 1) {
        // No calendar day: the fields read day 0 or below of January 1900, which the date
        // check refuses, whatever the distance below 1.
        year_ = nullYear;
        month_ = 1;
        day_ = serial_;
        leap_ = true;
        return;
    }
    const daySerial::CivilDay civil = daySerial::civilDayOf(serial_);
    year_ = civil.year;
    month_ = civil.month;
    day_ = civil.day;
    leap_ = civil.leap;
    clampYear();
}

void Date::computeMonths()
{
    clampYear();
    leap_ = daySerial::isLeap(year_);
    storedMonths_ = decimalMonths();
}

// The guards are set for double arithmetic (every build computes in doubles): each step that is
// truncated is a double's, so that the day found is the same on every build.
void Date::fromMonths(const long long& offsetSeconds)
{
    const double units = storedMonths_ * monthUnits;
    year_ = static_cast<int>((units + yearGuardUnits) / (12.0 * monthUnits));
    leap_ = daySerial::isLeap(year_);
    const long long monthGuard = leap_ ? leapYearMonthGuard : commonYearMonthGuard;
    const long long unitsIntoYear =
        static_cast<long long>(units - static_cast<double>(year_ * 12LL * monthUnits) + monthGuard);
    month_ = static_cast<int>(unitsIntoYear / monthUnits) + 1;
    const int monthLength = daysInMonth();
    const long long unitsIntoMonth = unitsIntoYear - (month_ - 1) * monthUnits;
    const long long secondsIntoMonth = unitsIntoMonth * monthLength * secondsPerDay / monthUnits;
    day_ = static_cast<int>((secondsIntoMonth + offsetSeconds) / secondsPerDay) + 1;
    if (day_ > monthLength + 1) throw errlibnonsensicaldate(context_);
    if (day_ == monthLength + 1) {
        day_ = 1;
        if (month_ == 12) {
            month_ = 1;
            ++year_;
        } else {
            ++month_;
        }
    }
    clampYear();
}

void Date::assertValid() const { checkFields(year_, month_, day_, storedMonths_); }

// Runs after every change of a date: the test is kept apart from the texts of its failures.
void Date::checkFields(int year, int month, int day, double storedMonths) const
{
    const bool fieldsInRange = month >= 1 && month <= 12 && day >= 1 && day <= 31;
    if (!fieldsInRange || year > latestCheckedYear || storedMonths < 0) refuseFields(year, month, day);
}

void Date::refuseFields(int year, int month, int day) const
{
    if (month < 1 || month > 12 || day < 1 || day > 31) {
        context_.setMessage("routine 'assert' reported a date of " + intToText(day) + "/" + intToText(month) + "/" +
                            intToText(year));
        throw errlibnonsensicaldate(context_);
    }
    reportYearOutOfRange(year);
}

void Date::reportYearOutOfRange(int year) const
{
    failOutOfRange(yearOutOfRangeMessage(year));
}

void Date::failOutOfRange(const std::string& message) const
{
    context_.setMessage(message);
    throw errlibdateoutofrange(context_);
}

void Date::recomputeFromFields()
{
    toSerial();
    computeMonths();
    assertValid();
}

void Date::recomputeFromSerial()
{
    fromSerial();
    computeMonths();
    assertValid();
}

void Date::recomputeFromMonths(const long long& offsetSeconds)
{
    fromMonths(offsetSeconds);
    toSerial();
    assertValid();
}

void Date::storeMonthsAndRecompute(double months, long long offsetSeconds)
{
    // A negative, endless or absurd count would run the unit arithmetic off its tables: refuse
    // it as the date check would, before anything is stored.
    if (!(months >= 0 && months <= largestMonthCount)) reportYearOutOfRange(truncateToInt(months * oneTwelfth));
    storedMonths_ = months;
    recomputeFromMonths(offsetSeconds);
}
