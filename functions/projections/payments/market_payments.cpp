/*
 * Chooses between a stated and a market amount for each payment, then delegates. A stated amount
 * goes to the plain MkPmt or MkPmtPer. A market amount goes to the forecast or grown routine of
 * the same shape. The list forms walk the amounts with listSum and call the single form at each
 * position, so every position writes the single form's lines and the list adds one result line of
 * its own. The Fcst forms check FcstBase before delegating.
 */
#include "functions/projections/payments/market_payments.h"

#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/payments/dated_payments.h"
#include "functions/projections/payments/forecast_payments.h"
#include "functions/projections/payments/grown_payments.h"
#include "functions/projections/payments/payment_lines.h"
#include "functions/projections/payments/periodic_payments.h"

namespace {

// Only a stated amount of exactly 0 stands for the market value.
bool atMarket(const double& pmt) { return pmt == 0.0; }

// The sum over the amounts' positions of payment(date, amount), each position's amount read
// before its date.
template <class Payment>
double listSum(const ErrorContext& context, const DateRange& pmtDates, const NumberRange& pmts, Payment payment)
{
    // The loop runs to the amounts' length, so PmtDates must be at least as long as Pmts, and any
    // later dates are ignored. listSum does not test the period itself; each call of payment does.
    double sum = 0.0;
    for (int position = 1; position <= pmts.length(); ++position) {
        const double amount = pmts.get(position);
        const Date date = pmtDates.get(position);
        sum += payment(date, amount);
    }
    return tracedPayment(context, sum);
}

}  // namespace

double MkPmtFcstMkt(const TimePeriod& time, const Date& pmtDate, const double& pmt, const NumberRange& fcstVals,
                    const Date& startFcst, const int& fcstBase)
{
    ErrorContext context("MkPmtFcstMkt", "");
    checkFcstBaseVariable(context);
    // Example: a Pmt of 0 reads the forecast at PmtDate, while a Pmt of 150 pays 150 when the
    // period holds PmtDate. Both branches handle a period with no length through their own checks.
    const double paid =
        atMarket(pmt) ? MkPmtFcst(time, pmtDate, fcstVals, startFcst, fcstBase) : MkPmt(time, pmtDate, pmt);
    return tracedPayment(context, paid);
}

double MkPmtGrowMkt(const TimePeriod& time, const double& startingValue, const Date& pmtDate, const double& pmt,
                    const DateRange& growthDates, const NumberRange& growthRates)
{
    const ErrorContext context("MkPmtGrowMkt", "");
    // Pmt is 0 on the market branch, so StartingValue is the amount handed to MkPmtGrow to be
    // grown.
    const double paid = atMarket(pmt) ? MkPmtGrow(time, pmtDate, startingValue, growthDates, growthRates)
                                      : MkPmt(time, pmtDate, pmt);
    return tracedPayment(context, paid);
}

double MkPmtPerFcstMkt(const TimePeriod& time, const Date& finish, const Date& firstPmtDate, const double& pmt,
                       const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                       const int& pmtInterval)
{
    ErrorContext context("MkPmtPerFcstMkt", "");
    checkFcstBaseVariable(context);
    // Finish and PmtInterval pass unchanged to whichever schedule is chosen.
    const double paid =
        atMarket(pmt) ? MkPmtPerFcst(time, finish, firstPmtDate, fcstVals, startFcst, fcstBase, pmtInterval)
                      : MkPmtPer(time, finish, firstPmtDate, pmt, pmtInterval);
    return tracedPayment(context, paid);
}

double MkPmtPerGrowMkt(const TimePeriod& time, const Date& finish, const Date& firstPmtDate,
                       const double& startingValue, const double& pmt, const DateRange& growthDates,
                       const NumberRange& growthRates, const int& pmtInterval)
{
    const ErrorContext context("MkPmtPerGrowMkt", "");
    const double paid =
        atMarket(pmt)
            ? MkPmtPerGrow(time, finish, firstPmtDate, startingValue, growthDates, growthRates, pmtInterval)
            : MkPmtPer(time, finish, firstPmtDate, pmt, pmtInterval);
    return tracedPayment(context, paid);
}

double MkPmtsFcstMkt(const TimePeriod& time, const DateRange& pmtDates, const NumberRange& pmts,
                     const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase)
{
    ErrorContext context("MkPmtsFcstMkt", "");
    checkFcstBaseVariable(context);
    // Each position makes its own market choice, so one list can mix the two: amounts {0, 200} pay
    // the forecast at the first date and 200 at the second.
    return listSum(context, pmtDates, pmts, [&](const Date& date, const double& amount) {
        return MkPmtFcstMkt(time, date, amount, fcstVals, startFcst, fcstBase);
    });
}

double MkPmtsGrowMkt(const TimePeriod& time, const double& startingValue, const DateRange& pmtDates,
                     const NumberRange& pmts, const DateRange& growthDates, const NumberRange& growthRates)
{
    const ErrorContext context("MkPmtsGrowMkt", "");
    return listSum(context, pmtDates, pmts, [&](const Date& date, const double& amount) {
        return MkPmtGrowMkt(time, startingValue, date, amount, growthDates, growthRates);
    });
}

double MkPmtsPerFcstMkt(const TimePeriod& time, const Date& finish, const DateRange& pmtDates,
                        const NumberRange& pmts, const NumberRange& fcstVals, const Date& startFcst,
                        const int& fcstBase, const int& pmtInterval)
{
    ErrorContext context("MkPmtsPerFcstMkt", "");
    checkFcstBaseVariable(context);
    return listSum(context, pmtDates, pmts, [&](const Date& date, const double& amount) {
        // All schedules share Finish and PmtInterval, and when several schedules have payments in
        // the same period, those payments add together.
        return MkPmtPerFcstMkt(time, finish, date, amount, fcstVals, startFcst, fcstBase, pmtInterval);
    });
}

double MkPmtsPerGrowMkt(const TimePeriod& time, const Date& finish, const double& startingValue,
                        const DateRange& pmtDates, const NumberRange& pmts, const DateRange& growthDates,
                        const NumberRange& growthRates, const int& pmtInterval)
{
    const ErrorContext context("MkPmtsPerGrowMkt", "");
    // The one StartingValue serves every market position of the list.
    return listSum(context, pmtDates, pmts, [&](const Date& date, const double& amount) {
        return MkPmtPerGrowMkt(time, finish, date, startingValue, amount, growthDates, growthRates, pmtInterval);
    });
}
