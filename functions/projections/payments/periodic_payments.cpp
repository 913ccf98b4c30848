#include "functions/projections/payments/periodic_payments.h"

#include <algorithm>

#include "foundation/calendar/date.h"
#include "foundation/calendar/review_grid.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "foundation/errors.h"
#include "foundation/trace.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/payments/dated_payments.h"
#include "functions/projections/payments/forecast_payments.h"
#include "functions/projections/payments/grown_payments.h"
#include "functions/projections/payments/payment_lines.h"

namespace {

// The walk of a schedule takes at most this many passes, one occurrence each; the pass that
// finds the end of the schedule counts among them.
constexpr int maximumPasses = 100;

// The sum of valueAt(occurrence) over the occurrences of one schedule that fall before the end
// of the period and before Finish. The walk starts at the first payment date, or at the last
// occurrence on or before the period's start, which may lie before the period and then adds
// nothing but takes a pass.
template <class ValueAt>
double scheduleSum(const ErrorContext& context, const TimePeriod& time, const Date& finish, const Date& firstPmtDate,
                   const int& pmtInterval, ValueAt valueAt)
{
    const Date periodFinish = time.finish();
    if (firstPmtDate >= periodFinish || firstPmtDate >= finish) {
        traceNote(context, stepTraceLevel, [&] {
            return "FirstPmtDate outside timeperiod or exceeds Finish, returning zero";
        });
        return 0.0;
    }
    if (pmtInterval == 0)
        return valueAt(firstPmtDate);
    // Each occurrence is reached from the first payment date itself: walked on from the one
    // before, a date cut to a short month's end would stay on month ends, and the scan of a
    // later period, which starts on the grid, would not meet the same occurrences.
    const ReviewGrid occurrences(firstPmtDate, pmtInterval);
    int k = std::max(occurrences.lastIndex(time.start(), false), 0);
    double sum = 0.0;
    for (int pass = 1; pass <= maximumPasses; ++pass, ++k) {
        const Date occurrence = occurrences.review(k);
        if (occurrence >= finish || occurrence >= periodFinish) {
            if (pass == maximumPasses)
                break;
            return sum;
        }
        sum += valueAt(occurrence);
    }
    throw errlibmaxrevs(context);
}

}  // namespace

double MkPmtPer(const TimePeriod& time, const Date& finish, const Date& firstPmtDate, const double& pmt,
                const int& pmtInterval)
{
    const ErrorContext context("MkPmtPer", "");
    const double sum = scheduleSum(context, time, finish, firstPmtDate, pmtInterval,
                                   [&](const Date& occurrence) { return MkPmt(time, occurrence, pmt); });
    return tracedPayment(context, sum);
}

double MkPmtPerFcst(const TimePeriod& time, const Date& finish, const Date& firstPmtDate, const NumberRange& fcstVals,
                    const Date& startFcst, const int& fcstBase, const int& pmtInterval)
{
    ErrorContext context("MkPmtPerFcst", "");
    checkFcstBaseVariable(context);
    const double sum = scheduleSum(context, time, finish, firstPmtDate, pmtInterval, [&](const Date& occurrence) {
        return MkPmtFcst(time, occurrence, fcstVals, startFcst, fcstBase);
    });
    return tracedPayment(context, sum);
}

double MkPmtPerGrow(const TimePeriod& time, const Date& finish, const Date& firstPmtDate, const double& pmt,
                    const DateRange& growthDates, const NumberRange& growthRates, const int& pmtInterval)
{
    const ErrorContext context("MkPmtPerGrow", "");
    const double sum = scheduleSum(context, time, finish, firstPmtDate, pmtInterval, [&](const Date& occurrence) {
        return MkPmtGrow(time, occurrence, pmt, growthDates, growthRates);
    });
    return tracedPayment(context, sum);
}

double MkPmtsPer(const TimePeriod& time, const Date& finish, const DateRange& pmtDates, const NumberRange& pmts,
                 const int& pmtInterval)
{
    const ErrorContext context("MkPmtsPer", "");
    double sum = 0.0;
    for (int position = 1; position <= pmts.length(); ++position)
        sum += MkPmtPer(time, finish, pmtDates.get(position), pmts.get(position), pmtInterval);
    return tracedPayment(context, sum);
}

double MkPmtsPerFcst(const TimePeriod& time, const Date& finish, const DateRange& pmtDates,
                     const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase, const int& pmtInterval)
{
    ErrorContext context("MkPmtsPerFcst", "");
    checkFcstBaseVariable(context);
    double sum = 0.0;
    for (int position = 1; position <= pmtDates.length(); ++position)
        sum += MkPmtPerFcst(time, finish, pmtDates.get(position), fcstVals, startFcst, fcstBase, pmtInterval);
    return tracedPayment(context, sum);
}

double MkPmtsPerGrow(const TimePeriod& time, const Date& finish, const DateRange& pmtDates, const NumberRange& pmts,
                     const DateRange& growthDates, const NumberRange& growthRates, const int& pmtInterval)
{
    const ErrorContext context("MkPmtsPerGrow", "");
    double sum = 0.0;
    for (int position = 1; position <= pmtDates.length(); ++position)
        sum += MkPmtPerGrow(time, finish, pmtDates.get(position), pmts.get(position), growthDates, growthRates,
                            pmtInterval);
    return tracedPayment(context, sum);
}
