/*
 * Projects single and listed dated payments onto a time period, each routine opening its error
 * context and ending with the traced result line. MkPmts and MatchPmts hand the list scan to the
 * shared helpers, giving a test of which dates count and an amount read by position. RePhasePmt is
 * built from two MkPmt calls, and MkPmtsSettings only writes a result line of 0.
 */
#include "functions/projections/payments/dated_payments.h"

#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/payments/payment_lines.h"

double MkPmt(const TimePeriod& time, const Date& pmtDate, const double& pmt)
{
    ErrorContext context("MkPmt", "");
    checkBaseVariable(context);
    // A period with no length gives 0 after its note, before the payment date is looked at.
    if (isZeroPeriodNoted(context, time))
        return 0.0;
    return tracedPayment(context, time.contains(pmtDate) ? pmt : 0.0);
}

double MkPmts(const TimePeriod& time, const DateRange& pmtDates, const NumberRange& pmts)
{
    ErrorContext context("MkPmts", "");
    checkBaseVariable(context);
    // The scan leaves its last position here; nothing reads it afterwards.
    int position = 0;
    return tracedPaymentsInPeriod(
        context, time, pmtDates, position, [&](const int& at, const Date&) { return pmts.get(at); },
        AmountShown::wholePart);
}

double MatchPmts(const Date& theDate, const DateRange& pmtDates, const NumberRange& pmts)
{
    ErrorContext context("MatchPmts", "");
    int position = 0;
    // No period is involved: a date counts only when equal to TheDate, so repeats of it each add.
    // Example: dates {1 Jan, 5 Mar, 1 Jan} with amounts {10, 20, 30} and TheDate 1 Jan give 40.
    const double sum = sumOfCountedPayments(
        context, pmtDates, position, [&](const Date& date) { return date == theDate; },
        [&](const int& at, const Date&) { return pmts.get(at); }, AmountShown::wholePart);
    return tracedPayment(context, sum);
}

double RePhasePmt(const TimePeriod& time, const Date& oldDate, const Date& newDate, const double& pmt)
{
    const ErrorContext context("RePhasePmt", "");
    // Each MkPmt call checks Base and writes its own lines. Example: a period holding only the new
    // date gives Pmt - 0 = Pmt; one holding both dates gives 0.
    const double paidOnNewDate = MkPmt(time, newDate, pmt);
    const double paidOnOldDate = MkPmt(time, oldDate, pmt);
    return tracedPayment(context, paidOnNewDate - paidOnOldDate);
}

double MkPmtsSettings()
{
    const ErrorContext context("MkPmtsSettings", "");
    return tracedPayment(context, 0.0);
}
