// The calendar date of the whole library, held three ways at once: year, month and day; a day
// serial in which 1 is 1 January 1900; and a decimal count of months since year 0.
// The null date, 1 January 1900, stands for "no date" throughout.
#pragma once

#include <string>

#include "foundation/calendar/date_helpers.h"
#include "foundation/calendar/day_serial.h"
#include "foundation/error_context.h"

// The stored one-twelfth (the double nearest 1/12): month counts become years by multiplying by
// it, never by dividing by 12, and the results users compare against depend on that exactly.
inline constexpr double oneTwelfth = 0.08333333333333333;

class Date {
public:
    // The last day the date can stand on: 31 December 3000, the end of the latest year the date
    // check accepts. Serials beyond it are refused rather than carried into overflow.
    static constexpr int lastSerial = 402141;

    Date();
    Date(const int& year, const int& month, const int& day);
    // A copy stores the month count recomputed from the source's day (decimalMonths), not the
    // source's stored count. After a step by decimal years or a fractional month the stored
    // count lies between days, so a date and its copy compare equal yet may give different
    // decimalYears. The members that read the stored count: storedMonths, decimalYears,
    // monthsTimesFour, plusYearGap (its argument's), and addDecimalMonths with what steps
    // through it (addYears by a fraction of a year, addMonthsByDayCount). Where that count must
    // survive, pass a const Date&.
    Date(const Date& other);
    Date& operator=(const Date& other);
    ~Date() = default;

    void reset();
    // Also turns a date whose serial is below 1 into the null date.
    bool isNull();
    // For a date the caller holds constant: the same answer, the date left as it is.
    bool isNull() const { return serial_ <= 1; }
    void setYMD(const int& year, const int& month, const int& day);
    // 0 or below: null date; below 1900: refused; 1900 to 3000 (and its fractions): a decimal year;
    // from 3001: a day serial.
    void setFromNumber(const double& x);

    int year() const { return year_; }
    int month() const { return month_; }
    int day() const { return day_; }
    int serial() const { return serial_; }
    bool isLeap() const { return leap_; }
    int daysInMonth() const { return daySerial::daysInMonth(month_, leap_); }
    int daysInYear() const { return 365 + leap_; }
    int daysBeforeMonth() const;
    // Recomputed from the fields. Every copy of a date stores it, so it is kept inline.
    double decimalMonths() const { return year_ * 12.0 + (month_ - 1) + safeDivide(day_ - 1, daysInMonth()); }
    // The count the last operation stored, which for decimal years and fractional month steps
    // is not rounded to the day the date stands on.
    double storedMonths() const { return storedMonths_; }
    double decimalYears() const;
    // 1 Sunday ... 7 Saturday.
    int weekday() const;
    std::string monthName() const;
    std::string dayName() const;
    // "25-March-2002".
    std::string toText() const;
    bool isFirstOfMonth() const { return day_ == 1; }
    bool isMonthEnd() const { return day_ == daysInMonth(); }
    const ErrorContext& context() const { return context_; }

    void addDays(const int& days);
    Date plusDays(const int& days) const;
    // Keeps a date on the 1st on the 1st and a date on its month's last day on the last day.
    // Answers the changed date itself: the callers that want a copy take one.
    Date& addMonths(const int& months);
    Date plusMonths(const int& months) const;
    void addYears(const double& years, const ErrorContext& context);
    void addDecimalMonths(const double& months);
    void addMonthsByDayCount(const double& months, const int& dayCount, class AnnSeq& sequence, ErrorContext& context);
    Date yearStartPlusYears(const double& years, const ErrorContext& context) const;
    Date plusYearGap(const Date& other, const ErrorContext& context) const;
    // The review grid from start every `months` months. With reviewOnDateIsNext set, a review
    // falling on this date counts as the next review rather than the last.
    Date reviewBefore(const Date& start, const int& months, const bool& reviewOnDateIsNext) const;
    Date reviewAfter(const Date& start, const int& months, const bool& reviewOnDateIsNext) const;
    // Mode 0: the nearer of the two, forward up to 4 days; 1: back; 2: forward.
    Date moveToWeekday(const int& target, const int& mode) const;
    Date moveToDayOfMonth(const int& target, const int& mode) const;
    Date firstOfMonth() const;
    Date lastOfMonth() const;
    // Switch 10: weekends excluded; 20: weekends and English bank holidays; else every day.
    bool isBusinessDay(const int& businessDaySwitch) const;
    void rollToBusinessDay(Date& out, const int& businessDaySwitch) const;
    void addMonthsThirtyDay(const double& months, ErrorContext context);
    void addMonthsThirtyDayRounded(const double& months, ErrorContext context);
    bool isWholeMonthsOfYears(const double& years) const;
    double monthsTimesFour() const { return storedMonths_ * 4; }

    // Dates compare by serial alone.
    bool operator==(const Date& other) const { return serial_ == other.serial_; }
    bool operator!=(const Date& other) const { return serial_ != other.serial_; }
    bool operator<(const Date& other) const { return serial_ < other.serial_; }
    bool operator>(const Date& other) const { return serial_ > other.serial_; }
    bool operator<=(const Date& other) const { return serial_ <= other.serial_; }
    bool operator>=(const Date& other) const { return serial_ >= other.serial_; }
    int daysSince(const Date& other) const { return serial_ - other.serial_; }
    int daysUntil(const Date& other) const { return other.serial_ - serial_; }
    int monthsUntil(const Date& other) const;

private:
    struct GridPosition {
        long long wholeSteps;
        bool onReview;
    };
    struct ThirtyDaySteps {
        int years;
        int months;
        long long newDay;
    };

    GridPosition gridPositionFrom(const Date& start, const int& months) const;
    int daysBackToDayOfMonth(const int& target) const;
    Date moveBy(const int& forward, const int& back, const int& mode) const;
    ThirtyDaySteps thirtyDayStepsOf(const double& months, long long thirtyDayDays) const;
    void finishThirtyDayStep(long long newDay);

    void copyValueFrom(const Date& other);
    void clampYear();
    void toSerial();
    void fromSerial();
    void computeMonths();
    void fromMonths(const long long& offsetSeconds);
    // Named "assert" in the messages it writes.
    void assertValid() const;
    void recomputeFromFields();
    void recomputeFromSerial();
    void recomputeFromMonths(const long long& offsetSeconds);
    void checkFields(int year, int month, int day, double storedMonths) const;
    // Called only for fields that fail the check.
    [[noreturn]] void refuseFields(int year, int month, int day) const;
    [[noreturn]] void reportYearOutOfRange(int year) const;
    [[noreturn]] void failOutOfRange(const std::string& message) const;
    // Refuses a count no year of the calendar can hold, before anything is stored.
    void storeMonthsAndRecompute(double months, long long offsetSeconds);

    int year_ = 1900;
    int month_ = 1;
    int day_ = 1;
    bool leap_ = false;
    double storedMonths_ = 0.0;
    int serial_ = 1;
    // A failed check writes its message here even on a date the caller holds constant.
    mutable ErrorContext context_;
};
