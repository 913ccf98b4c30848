// An annual date sequence: up to 100 days of the year, the same every year, on which amounts
// fall due. Entries are month.day numbers (3.25 is 25 March); each sequence date can be rolled
// forward to a business day by the sequence's own switch.
#pragma once

#include <string>

#include "foundation/calendar/date.h"
#include "foundation/error_context.h"
#include "foundation/range/range_types.h"

// The user's single holiday dates, as a worksheet gives them beside a sequence of holidays.
using HolidayDates = DateRange;

class AnnSeq {
public:
    static constexpr int capacity = 100;
    static constexpr int customCode = 1000;  // the user's own list
    static constexpr int newCode = 999;      // a new or reset sequence

    AnnSeq();
    ~AnnSeq();

    void reset();
    void dimension(const int& n);
    // Stores |x|; the sign of the first entry survives only as the in-arrears flag.
    void setEntry(const int& i, const double& x);
    void setType(const int& n);
    void applyPreset();
    void setCustom();
    void setRegular(const Date& anchor, const int& busDaySwitch, const double& paymentsPerYear);
    void setBusDaySwitch(const int& busDaySwitch);
    void setNotSupplied();
    void validate();

    int code() const { return code_; }
    bool inArrears() const { return inArrears_; }
    bool notSupplied() const { return notSupplied_; }
    int busDaySwitch() const { return busDaySwitch_; }
    Range<double, capacity>& values() { return values_; }
    int entries() const;
    double value(const int& i) const;
    int month(const int& i) const;
    int day(const int& i) const;
    std::string entryText(const int& i) const;
    std::string describe(const bool& withTiming) const;

    // The flag of the next look-ups lets a sequence date equal to d count; the flag of the
    // previous look-ups excludes it.
    Date nextDate(const Date& d, const bool& inclusive) const;
    Date previousDate(const Date& d, const bool& strict) const;
    Date nextBoundary(const Date& d, const bool& inclusive) const;
    Date previousBoundary(const Date& d, const bool& strict) const;
    Date nextDateNumbered(const Date& d, const bool& inclusive, int& index, int& periodNumber) const;
    Date previousDateNumbered(const Date& d, const bool& strict, int& index, int& periodNumber) const;
    Date nextBoundaryNumbered(const Date& d, const bool& inclusive, int& index, int& periodNumber) const;
    Date previousBoundaryNumbered(const Date& d, const bool& strict, int& index, int& periodNumber) const;

    double countPeriods(const Date& d1, const Date& d2, ErrorContext& context) const;
    double monthsBetween(const Date& d1, const Date& d2, ErrorContext& context) const;
    double yearsBetween(const Date& d1, const Date& d2, ErrorContext& context) const;

    bool isBusinessDay(const Date& d, const int& busDaySwitch, const HolidayDates& holidays) const;
    void rollToBusinessDay(const Date& d, Date& result, const int& busDaySwitch,
                           const HolidayDates& holidays) const;

private:
    void fillEvery(const int& stepMonths, const double& start);
    void fillList(const double* list, const int& count);
    int nextEntry(const Date& d, const bool& inclusive) const;
    int previousEntry(const Date& d, const bool& strict) const;
    Date entryDateInYearOf(const Date& d, const int& i) const;
    Date rolled(const Date& d) const;
    Date asBoundary(const Date& d) const;
    void failValidation(const std::string& message);

    Range<double, capacity> values_;
    int code_ = newCode;
    bool typeSet_ = false;
    bool inArrears_ = false;
    bool notSupplied_ = false;
    int busDaySwitch_ = 0;
    ErrorContext context_;
};
