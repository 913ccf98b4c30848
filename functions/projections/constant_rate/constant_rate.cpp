#include "functions/projections/constant_rate/constant_rate.h"

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"

namespace {

const int noteLevel = 3;
const bool negativeAllowed = false;

// The period's ends as day serials, read once: each read of a period's date is a copy.
struct PeriodEnds {
    explicit PeriodEnds(const TimePeriod& time) : start(time.start().serial()), finish(time.finish().serial()) {}
    int start;
    int finish;
};

// The opening shared by both bases: the check, the period's line, and the zero period, for
// which it writes its note and answers true.
bool isZeroPeriod(ErrorContext& context, const TimePeriod& time, const PeriodEnds& ends)
{
    checkBaseAndDayCountVariables(context);
    traceLine(resultLevel, [&] { return context.describe() + " : " + "Timeperiod " + time.toText(); });
    if (ends.finish > ends.start)
        return false;
    traceLine(noteLevel, [&] { return context.describe() + " : Zero timeperiod leading to zero result."; });
    return true;
}

// A period that ends exactly on the window's start, or starts on its finish, is not outside:
// it measures to zero instead.
bool liesOutside(const PeriodEnds& ends, const Date& start, const Date& finish)
{
    return ends.finish < start.serial() || ends.start > finish.serial();
}

}  // namespace

double Con(const TimePeriod& time, const Date& start, const Date& finish, const double& annualRate,
           const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("Con", "");
    const PeriodEnds ends(time);
    if (isZeroPeriod(context, time, ends))
        return 0.0;
    if (liesOutside(ends, start, finish)) {
        traceLine(noteLevel, [&] {
            return context.describe() + " : Timeperiod (" + time.toText() + ") falls outside Start (" + start.toText() +
                   ") and Finish (" + finish.toText() + ") dates, leading to zero result.";
        });
        return 0.0;
    }
    const double years = time.dayCountYearsBetween(start, finish, dayCount, periods, negativeAllowed, context);
    const double amount = years * annualRate;
    traceResult(context, " : AmtCalcd=", amount, resultLevel);
    return amount;
}

double ConC(const TimePeriod& time, const Date& start, const Date& finish, const double& annualRate,
            const int& dayCount, AnnSeq& cashBasis)
{
    ErrorContext context("ConC", "");
    const PeriodEnds ends(time);
    if (isZeroPeriod(context, time, ends))
        return 0.0;
    // Accrual inside the window may still fall due in a period outside it.
    if (liesOutside(ends, start, finish))
        traceLine(noteLevel, [&] {
            return context.describe() +
                   "  Timeperiod falls outside Start and Finish dates, but may produce payment due to timing of cash "
                   "payment.";
        });
    const TimePeriod cashPeriod = time.placeInSequence(cashBasis, start, finish);
    const double amount = Con(cashPeriod, start, finish, annualRate, dayCount, cashBasis);
    traceResult(context, " : AmtCalcdC=", amount, resultLevel);
    return amount;
}
