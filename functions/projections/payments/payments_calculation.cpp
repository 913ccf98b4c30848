/*
 * Projects a model's dated payments onto each period of its time base, working on the process-wide
 * argument variables it binds at construction. reset clears them at most once per run. Payments
 * re-arms reset and sizes PmtsCalcd to the time base. For each period it sums the payments whose
 * date the period holds and that fall on or after Start and before Finish. It traces the payment
 * count and each period's total.
 */
#include "functions/projections/payments/payments_calculation.h"

#include <algorithm>
#include <string>

#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/result_trace.h"

namespace {

// What the count line names in place of dates when there is no payment to name.
const char* const noPaymentDate = "(no payments)";

void traceCount(const ErrorContext& context, const DateRange& pmtDates, const int& count)
{
    traceNote(context, resultTraceLevel, [&] {
        // With no payments, position 1 is never read, so an empty list is safe to trace.
        const std::string first = count == 0 ? noPaymentDate : pmtDates.get(1).toText();
        const std::string last = count == 0 ? noPaymentDate : pmtDates.get(count).toText();
        return "Number of Dates and Payments between " + first + " and " + last + " = " + intToText(count);
    });
}

}  // namespace

PaymentsCalculation::PaymentsCalculation()
    : Timebase(args::Timebase()),
      Start(args::Start()),
      Finish(args::Finish()),
      PmtDates(args::PmtDates()),
      Pmts(args::Pmts()),
      PmtsCalcd(args::PmtsCalcd())
{
}

void PaymentsCalculation::reset()
{
    // Repeated resets between runs clear only once.
    if (resetDone_)
        return;
    Timebase.clear();
    PmtDates.clear();
    Pmts.clear();
    PmtsCalcd.clear();
    resetValue(Start);
    resetValue(Finish);
    resetDone_ = true;
}

void PaymentsCalculation::Payments()
{
    const ErrorContext context("Payments", "");
    // Re-arming here lets the next reset clear the variables filled for this run.
    resetDone_ = false;
    const int periods = Timebase.length();
    // Dates and amounts beyond the shorter list are ignored.
    const int payments = std::min(PmtDates.length(), Pmts.length());
    PmtsCalcd.dimension(periods, Timebase.columns());
    traceCount(context, PmtDates, payments);
    // The running totals of the current period, for its trace line.
    std::string breakdown;
    TimePeriod period;
    for (int i = 1; i <= periods; ++i) {
        // The breakdown is cleared for each period so that its trace shows only that period's
        // payments.
        breakdown.clear();
        double amount = 0.0;
        period.setfromtimebase(Timebase, i);
        for (int j = 1; j <= payments; ++j) {
            const Date date = PmtDates.get(j);
            if (!period.contains(date) || date < Start || date >= Finish)
                continue;
            amount += Pmts.get(j);
            // The text is built only while tracing is on. It records running totals: payments of
            // 100 and 50 in one period give the totals 100 then 150.
            if (TraceWindow::isOn())
                breakdown += "+" + doubleToText(amount);
        }
        PmtsCalcd.set(i, amount);
        traceNote(context, resultTraceLevel, [&] {
            return "Payment made in period from " + period.start().toText() + " to " +
                   period.finish().toText() + " = " + doubleToText(amount) + " (" + breakdown + ")";
        });
    }
}
