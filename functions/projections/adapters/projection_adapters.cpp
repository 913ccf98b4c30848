/*
 * Turns each older-interface call into one call of a current projection routine and returns that
 * routine's value through adaptedResult under a trace label. Every adapter first opens an
 * ErrorContext under its own name, so checks and traces report that name, and all but MarketG then
 * run checkBaseYrsVariable before any work. The adapters whose routine takes a sequence fetch it
 * from resetAdapterSequence after that check and just before the call, and pass adapterDayCount
 * with it.
 */
#include "functions/projections/adapters/projection_adapters.h"

#include "foundation/error_context.h"
#include "functions/common/result_trace.h"
#include "functions/dates/period_measures.h"
#include "functions/projections/adapters/adapter_settings.h"
#include "functions/projections/constant_rate/annual_growth.h"
#include "functions/projections/constant_rate/constant_rate.h"
#include "functions/projections/constant_rate/multiple_streams.h"
#include "functions/projections/growth/grow.h"
#include "functions/projections/payments/dated_payments.h"
#include "functions/projections/payments/grown_payments.h"

namespace {

// Shared by the dated-payment adapters and the rate adapters (PerAnn, MultiPerAnn, AnnGrowB), so
// their result lines read alike.
constexpr const char* paymentLabel = " : PmtCalcd=";

// One body for MakePmts and MakePayments: the routine name only names the context, so the two give
// the same value and differ only in their traces.
double paymentsOnDates(const char* routine, const TimePeriod& time, const DateRange& pmtDates,
                       const NumberRange& pmts)
{
    ErrorContext context(routine, "");
    checkBaseYrsVariable(context);
    return adaptedResult(context, paymentLabel, MkPmts(time, pmtDates, pmts));
}

}  // namespace

double MakePmts(const TimePeriod& time, const DateRange& pmtDates, const NumberRange& pmts)
{
    // MkPmts takes no sequence, so no reset of the adapter sequence happens on this path.
    return paymentsOnDates("MakePmts", time, pmtDates, pmts);
}

double MakePayments(const TimePeriod& time, const DateRange& pmtDates, const NumberRange& pmts)
{
    return paymentsOnDates("MakePayments", time, pmtDates, pmts);
}

double MakePayment(const TimePeriod& time, const Date& pmtDate, const double& pmt)
{
    ErrorContext context("MakePayment", "");
    checkBaseYrsVariable(context);
    return adaptedResult(context, paymentLabel, MkPmt(time, pmtDate, pmt));
}

double PerAnn(const TimePeriod& time, const Date& start, const Date& finish, const double& annualRate)
{
    ErrorContext context("PerAnn", "");
    checkBaseYrsVariable(context);
    AnnSeq& sequence = resetAdapterSequence();
    // The annual rate goes to Con unchanged; the adapter adds only the day count and the freshly
    // reset sequence.
    return adaptedResult(context, paymentLabel, Con(time, start, finish, annualRate, adapterDayCount, sequence));
}

double MultiPerAnn(const TimePeriod& time, const DateRange& starts, const DateRange& finishes,
                   const NumberRange& annualRates)
{
    ErrorContext context("MultiPerAnn", "");
    checkBaseYrsVariable(context);
    AnnSeq& sequence = resetAdapterSequence();
    return adaptedResult(context, paymentLabel,
                         MultiCon(time, starts, finishes, annualRates, adapterDayCount, sequence));
}

double AnnGrowB(const TimePeriod& time, const Date& start, const Date& finish, const double& annualRate,
                const double& growthRate, const Date& growthStart)
{
    ErrorContext context("AnnGrowB", "");
    checkBaseYrsVariable(context);
    AnnSeq& sequence = resetAdapterSequence();
    // The arguments are reordered here: AnnGrowB takes the growth rate before its start date,
    // while ConGrowQ wants growthStart before growthRate; the review interval is
    // adapterReviewMonths rather than an argument.
    return adaptedResult(context, paymentLabel,
                         ConGrowQ(time, start, finish, annualRate, growthStart, growthRate, adapterReviewMonths,
                                  adapterDayCount, sequence));
}

double OneGrow(const TimePeriod& time, const Date& pmtDate, const double& pmt, const Date& growthStart,
               const double& growthRate)
{
    ErrorContext context("OneGrow", "");
    checkBaseYrsVariable(context);
    // Labelled " : Result=" rather than as a payment, and MkPmtGrowQ takes no sequence, so nothing
    // is reset.
    return adaptedResult(context, " : Result=", MkPmtGrowQ(time, pmtDate, pmt, growthStart, growthRate));
}

bool Happens(const TimePeriod& time, const Date& theDate)
{
    ErrorContext context("Happens", "");
    checkBaseYrsVariable(context);
    // Traced through tracedResult under the routine name and returned as a bool; the context is
    // still built so the BaseYrs check reports under "Happens".
    return tracedResult("Happens", " : TrueFalse=", Occurs(time, theDate));
}

double MarketG(const Date& theDate, const double& startingValue, const NumberRange& growthRates,
               const DateRange& growthDates)
{
    const ErrorContext context("MarketG", "");
    // No BaseYrs check and no sequence: the rates and dates are swapped into Grow's dates-first
    // order and grown with noReviews.
    return adaptedResult(context, " : Value=", Grow(theDate, startingValue, growthDates, growthRates, noReviews));
}
