// The span of time over which a projection spreads, grows, discounts or counts amounts: the days
// from start up to but not including finish. The day-count measures are in day_count.cpp.
#pragma once

#include <string>

#include "foundation/calendar/date.h"
#include "foundation/error_context.h"
#include "foundation/range/range_types.h"

class AnnSeq;

class TimePeriod {
public:
    TimePeriod();
    TimePeriod(const TimePeriod& other) = default;
    TimePeriod& operator=(const TimePeriod& other) = default;
    ~TimePeriod() = default;

    void setDates(const Date& s, const Date& f);
    void setStart(const Date& d);
    void setFinish(const Date& d);
    void reset();
    void setStartFromNumber(const double& x);
    void setFromNumbers(const double& time, const double& base);
    void setStartAndBase(const Date& d, const int& base);
    // A whole number of months below 1900, else a date number; see the implementation.
    void setFinishFromBase(const double& base);

    Date start() const { return start_; }
    Date finish() const { return finish_; }
    ErrorContext context() const { return context_; }
    std::string toText() const;
    double years() const;
    double months() const;
    double days() const;
    bool contains(const Date& d) const;

    // The ordering operators are partial: of two unevenly overlapping periods neither may be
    // < nor >= the other.
    bool operator==(const TimePeriod& other) const;
    bool operator!=(const TimePeriod& other) const;
    bool operator>(const TimePeriod& other) const;
    bool operator<(const TimePeriod& other) const;
    bool operator<=(const TimePeriod& other) const;
    bool operator>=(const TimePeriod& other) const;

    TimePeriod shiftedByMonths(int n) const;
    void clipTo(const Date& d1, const Date& d2);
    void clipToPeriod(const TimePeriod& p);
    // The cash-basis form: start and finish moved onto dates of the sequence. Marks the
    // sequence as a custom list, which the caller keeps.
    TimePeriod placeInSequence(AnnSeq& seq, const Date& from, const Date& to) const;
    void setfromtimebase(DateRange& timebase, const int& i);

    // Day-count measures (day_count.cpp). Months of the part of this period inside [d1, d2].
    double dayCountMonths(const Date& d1, const Date& d2, const int& code, const bool& allowNegative,
                          ErrorContext& context) const;
    double dayCountMonthsWithin(const Date& d1, const Date& d2, const int& code, AnnSeq& seq,
                                const bool& allowNegative, ErrorContext& context) const;
    double periodDayCountMonths(const Date& d1, const Date& d2, const int& code, AnnSeq& seq,
                                ErrorContext& context) const;
    double sequenceMonthsWithin(const Date& d1, const Date& d2, AnnSeq& seq, ErrorContext& context) const;
    double dayCountYears(const int& code, AnnSeq& seq, const bool& allowNegative, ErrorContext& context) const;
    double dayCountYearsBetween(const Date& d1, const Date& d2, const int& code, AnnSeq& seq,
                                const bool& allowNegative, ErrorContext& context) const;
    double dayCountYearsWithin(const Date& d1, const Date& d2, const int& code, AnnSeq& seq,
                               const bool& allowNegative, ErrorContext& context) const;

private:
    Date start_;
    Date finish_;
    ErrorContext context_;
};
