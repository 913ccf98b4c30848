/*
 * Measures the months between two dates under a day-count code. monthsByCode applies a single
 * convention to dates already clipped. TimePeriod::dayCountMonths clips the asked dates to the
 * period and negates for a reversed one. dayCountMonthsWithin either does that or, for sequence
 * codes, hands an oriented copy to periodDayCountMonths, which splits the span at the annual
 * sequence's boundaries into two stubs and a core. The free functions wrap two dates in a
 * temporary period, and addMonthsByDayCount moves a date by decimal months, then corrects it day
 * by day until the count matches.
 */
#include "foundation/calendar/day_count.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date_helpers.h"
#include "foundation/compounding.h"
#include "foundation/day_count_codes.h"
#include "foundation/errors.h"
#include "foundation/numeric_utils.h"
#include "foundation/trace.h"
#include "foundation/util.h"

namespace {


constexpr int thirty360 = 0;
constexpr int actualActual = 1;
constexpr int actual360 = 2;
constexpr int actual365 = 3;
constexpr int thirty360European = 4;
constexpr int withinSequence = 6;  // counts sequence periods, so needs a sequence

constexpr int monthsInYear = 12;
constexpr int thirtyDayMonth = 30;
constexpr int maxCorrectionPasses = 100;

// US example: 31 Jan to 28 Feb gives startDay 30, endDay 28 and one whole month, so (30 - 30 + 28)
// / 30 = 0.933 months; the European rule caps both days at 30 whatever the other day is.
double thirty360Months(const Date& a, const Date& b, const bool& european)
{
    int startDay = a.day();
    int endDay = b.day();
    if (european) {
        startDay = std::min(startDay, thirtyDayMonth);
        endDay = std::min(endDay, thirtyDayMonth);
    } else {
        // An end on the 31st counts as the 30th only after a start on the 31st.
        if (endDay == 31 && startDay > thirtyDayMonth) endDay = thirtyDayMonth;
        if (startDay >= thirtyDayMonth) startDay = thirtyDayMonth;
    }
    const int wholeMonths = monthsInYear * (b.year() - a.year()) + (b.month() - a.month());
    return (wholeMonths * thirtyDayMonth - startDay + endDay) * oneThirtieth;
}

// Whole years at 12 months each, plus the share of b's year gone by b, minus the share of a's year
// gone by a, each share measured in that year's own length.
double actualActualMonths(const Date& a, const Date& b)
{
    Date endYearStart;
    Date startYearStart;
    endYearStart.setYMD(b.year(), 1, 1);
    startYearStart.setYMD(a.year(), 1, 1);
    const double endPart = 12.0 * DiffD(endYearStart, b) / b.daysInYear();
    // DiffD(a, startYearStart) is zero or negative, so this term subtracts: 1 Jul 2001 to 1 Jul
    // 2002 gives 12 + 12 x 181/365 - 12 x 181/365 = 12 months.
    const double startPart = 12.0 * DiffD(a, startYearStart) / a.daysInYear();
    return monthsInYear * (b.year() - a.year()) + endPart + startPart;
}

double monthsByCode(const Date& a, const Date& b, const int& code, ErrorContext& context)
{
    switch (code) {
    case thirty360: return thirty360Months(a, b, false);
    case actualActual: return actualActualMonths(a, b);
    case actual360: return DiffD(a, b) * oneThirtieth;
    case actual365: return DiffD(a, b) * twelveOver365;
    case thirty360European: return thirty360Months(a, b, true);
    case withinSequence:
        context.setMessage("Error, ACT/ACT (in period) daycount found in the basic daycount calculation");
        throw errlibillegaldaycount(context);
    // Any other code, among them 5 and every code of 10 or more, falls back to the difference of
    // decimal months.
    default: return b.decimalMonths() - a.decimalMonths();
    }
}

// One segment of a composite count: a sequence-period count for code 6, else the plain count.
double segmentMonths(const TimePeriod& period, const Date& d1, const Date& d2, const int& code, AnnSeq& seq,
                   ErrorContext& context)
{
    if (code == withinSequence) return period.sequenceMonthsWithin(d1, d2, seq, context);
    return period.dayCountMonths(d1, d2, code, false, context);
}

// Moves date day by day until the months from origin under the day count are the months asked
// for, as near as whole days allow. The difference is scaled to days by 30 a month.
void correctToDayCountMonths(Date& date, const Date& origin, const double& months, const int& dayCount,
                             AnnSeq& seq, ErrorContext& context)
{
    // Months still missing from origin to d, in days: a shortfall of 0.1 month is 3 days.
    const auto shortfallInDays = [&](const Date& d) {
        return (months - signedMonthsBetween(origin, d, dayCount, seq, true, context)) * thirtyDayMonth;
    };
    double diff = shortfallInDays(date);
    if (diff == 0) return;
    Date trial;
    trial = date;
    for (int pass = 1;; ++pass) {
        // pass starts at 1, so at most 99 trial steps run before errliboveriterated is thrown.
        if (pass == maxCorrectionPasses) throw errliboveriterated(context);
        // A shortfall beyond one day steps by its truncated size (3.7 gives 3, -2.4 gives -2);
        // within one day the step is a single day toward it.
        const int step = (diff > 1 || diff < -1) ? truncateToInt(diff) : (diff > 0 ? 1 : -1);
        trial.addDays(step);
        const double trialDiff = shortfallInDays(trial);
        if (trialDiff == 0) {
            date = trial;
            return;
        }
        // A trial no nearer than the last ends the search, leaving date at the best day found, so
        // an overshoot cannot swing back and forth.
        if (std::fabs(trialDiff) >= std::fabs(diff)) return;
        date = trial;
        diff = trialDiff;
    }
}

}  // namespace

double DiffD(const Date& a, const Date& b)
{
    const double days = b.serial() - a.serial();
    // Every day count asks for days, so its context is made only while tracing is on.
    traceLine(resultTraceLevel, [&] { return ErrorContext("DiffD", "").describe() + " : Days=" + doubleToText(days); });
    return days;
}

double TimePeriod::dayCountMonths(const Date& d1, const Date& d2, const int& code, const bool& allowNegative,
                                  ErrorContext& context) const
{
    // An empty or backward asked span gives 0. A reversed period also gives 0 unless negatives are
    // allowed; then it is measured forward and the result negated.
    if (d1 >= d2) return 0.0;
    const bool reversed = start_ > finish_;
    if (reversed && !allowNegative) return 0.0;
    const Date& workStart = reversed ? finish_ : start_;
    const Date& workFinish = reversed ? start_ : finish_;
    // The clipped dates are only read, so they refer to the originals rather than copy them.
    const Date& a = d1 > workStart ? d1 : workStart;
    const Date& b = d2 < workFinish ? d2 : workFinish;
    // Example: period 1 Jan to 1 Jul asked for 1 Mar to 1 Dec measures 1 Mar to 1 Jul; asked dates
    // wholly outside the period leave a >= b and give 0.
    if (a >= b) return 0.0;
    double months = monthsByCode(a, b, code, context);
    if (reversed) months = -months;
    traceResult(context, " : Months=", months, stepTraceLevel);
    return months;
}

double TimePeriod::dayCountMonthsWithin(const Date& d1, const Date& d2, const int& code, AnnSeq& seq,
                                        const bool& allowNegative, ErrorContext& context) const
{
    if (d1 >= d2) return 0.0;
    TimePeriod oriented;
    const bool reversed = start_ > finish_;
    if (reversed && !allowNegative) return 0.0;
    if (reversed) {
        oriented.setDates(finish_, start_);
    } else {
        oriented.setDates(start_, finish_);
    }
    double months = 0.0;
    if (seq.code() == AnnSeq::customCode) {
        months = oriented.periodDayCountMonths(d1, d2, code, seq, context);
    } else if (code >= withinSequence) {
        // Codes of 6 and above need sequence boundaries, so the caller's sequence is switched to
        // the custom type; it is held by reference, so the change outlives this call.
        seq.setType(AnnSeq::customCode);
        months = oriented.periodDayCountMonths(d1, d2, code, seq, context);
    } else {
        // oriented is never reversed, so this inner call never negates; the sign is applied once
        // below.
        months = oriented.dayCountMonths(d1, d2, code, allowNegative, context);
    }
    return reversed ? -months : months;
}

// Whole sequence periods (between the inner boundaries c1 and c2) by the main convention, the
// broken periods before and after them by the stub convention.
double TimePeriod::periodDayCountMonths(const Date& d1, const Date& d2, const int& code, AnnSeq& seq,
                                        ErrorContext& context) const
{
    if (d1 >= d2) return 0.0;
    int mainCode = 0;
    int stubCode = 0;
    splitTensUnits(code, mainCode, stubCode);
    traceNote(context, stepTraceLevel, [&] { return describeDayCount(code); });
    Date c1;
    Date c2;
    Date boundary;
    boundary = seq.nextBoundary(d1, true);
    // c1 is the next boundary after d1, capped at d2, and c2 the previous boundary before d2,
    // never before c1. When the next boundary lies beyond d2, c1 is d2 and the first stub takes
    // the whole span.
    c1 = boundary < d2 ? boundary : d2;
    boundary = seq.previousBoundary(d2, true);
    c2 = boundary > c1 ? boundary : c1;
    // Stubs use the units-digit convention and the core the tens-digit one; segmentMonths still
    // clips each piece to this period.
    const double stub1 = segmentMonths(*this, d1, c1, stubCode, seq, context);
    const double stub2 = segmentMonths(*this, c2, d2, stubCode, seq, context);
    const double core = segmentMonths(*this, c1, c2, mainCode, seq, context);
    const double total = core + stub2 + stub1;
    traceNote(context, stepTraceLevel, [&] {
        return "Months=" + doubleToText(total) + " (" + doubleToText(stub1) + "+" +
               doubleToText(core) + "+" + doubleToText(stub2) + ")";
    });
    return total;
}

double TimePeriod::sequenceMonthsWithin(const Date& d1, const Date& d2, AnnSeq& seq, ErrorContext& context) const
{
    if (d1 >= d2) return 0.0;
    // Clipped by the later start and the earlier finish; the period's direction is not checked
    // here.
    return seq.monthsBetween(d1 > start_ ? d1 : start_, d2 < finish_ ? d2 : finish_, context);
}

// Years are months times the stored one-twelfth rather than months divided by 12.
double TimePeriod::dayCountYears(const int& code, AnnSeq& seq, const bool& allowNegative, ErrorContext& context) const
{
    return dayCountMonthsWithin(start_, finish_, code, seq, allowNegative, context) * oneTwelfth;
}

double TimePeriod::dayCountYearsBetween(const Date& d1, const Date& d2, const int& code, AnnSeq& seq,
                                        const bool& allowNegative, ErrorContext& context) const
{
    if (d1 >= d2) return 0.0;
    return dayCountMonthsWithin(d1, d2, code, seq, allowNegative, context) * oneTwelfth;
}

double TimePeriod::dayCountYearsWithin(const Date& d1, const Date& d2, const int& code, AnnSeq& seq,
                                       const bool& allowNegative, ErrorContext& context) const
{
    return dayCountYearsBetween(d1, d2, code, seq, allowNegative, context);
}

double signedMonthsBetween(const Date& d1, const Date& d2, const int& code, AnnSeq& seq,
                           const bool& allowNegative, ErrorContext& context)
{
    TimePeriod span;
    // The span is exactly the two dates, so clipping changes nothing. Reversed dates are swapped
    // and the count negated when allowed; otherwise d1 after d2 gives 0.
    if (allowNegative && d1 > d2) {
        span.setDates(d2, d1);
        return -span.dayCountMonthsWithin(d2, d1, code, seq, false, context);
    }
    span.setDates(d1, d2);
    return span.dayCountMonthsWithin(d1, d2, code, seq, false, context);
}

double signedSimpleMonthsBetween(const Date& d1, const Date& d2, const int& code, const bool& allowNegative,
                                 ErrorContext& context)
{
    TimePeriod span;
    if (allowNegative && d1 > d2) {
        span.setDates(d2, d1);
        return -span.dayCountMonths(d2, d1, code, false, context);
    }
    span.setDates(d1, d2);
    return span.dayCountMonths(d1, d2, code, false, context);
}

double discountFactorBetween(const double& rate, const Date& d1, const Date& d2, const int& code, AnnSeq& seq,
                             ErrorContext& context)
{
    const double years = signedMonthsBetween(d1, d2, code, seq, true, context) * oneTwelfth;
    return reciprocalOrZero(Compounding::atRate(rate, BaseWithoutLogarithm::raisedBySafePow).factor(years));
}

double sequenceMonthsBetween(const Date& d1, const Date& d2, AnnSeq& seq, ErrorContext& context)
{
    return seq.monthsBetween(d1, d2, context);
}

double sequenceYearsBetween(const Date& d1, const Date& d2, AnnSeq& seq, ErrorContext& context)
{
    return seq.monthsBetween(d1, d2, context) * oneTwelfth;
}

void Date::addMonthsByDayCount(const double& months, const int& dayCount, AnnSeq& seq, ErrorContext& context)
{
    Date origin;
    // origin is copied before the move because the correction measures months from the starting
    // date.
    origin = *this;
    addDecimalMonths(months);
    // addDecimalMonths lands near the target; the correction then moves whole days until the day
    // count agrees, or stops at the nearest day.
    correctToDayCountMonths(*this, origin, months, dayCount, seq, context);
}
