/*
 * Binds the process-wide argument variables of the periodic payments so that reset can put them
 * back to their defaults before a model fills them. PeriodicPayments computes nothing; it only
 * re-arms reset for the next run.
 */
#include "functions/projections/payments/periodic_payments_calculation.h"

#include "foundation/error_context.h"

namespace {

// A forecast value holds for a year unless the model says otherwise.
const int defaultFcstBase = 12;

}  // namespace

PeriodicPaymentsCalculation::PeriodicPaymentsCalculation()
    : Timebase(args::Timebase()),
      Start(args::Start()),
      Finish(args::Finish()),
      PmtDate(args::PmtDate()),
      Pmt(args::Pmt()),
      PmtDates(args::PmtDates()),
      Pmts(args::Pmts()),
      FcstVals(args::FcstVals()),
      StartFcst(args::StartFcst()),
      FcstBase(args::FcstBase()),
      PeriodicPaymentsOpt(args::PeriodicPaymentsOpt()),
      GrowthDates(args::GrowthDates()),
      GrowthRates(args::GrowthRates()),
      PmtInterval(args::PmtInterval())
{
}

void PeriodicPaymentsCalculation::reset()
{
    if (resetDone_)
        return;
    Timebase.clear();
    resetValue(Start);
    resetValue(Finish);
    resetValue(PmtDate);
    resetValue(Pmt, 0.0);
    PmtDates.clear();
    Pmts.clear();
    FcstVals.clear();
    resetValue(StartFcst);
    // FcstBase returns to a year rather than 0, unlike the other numbers.
    resetValue(FcstBase, defaultFcstBase);
    resetValue(PeriodicPaymentsOpt, 0.0);
    GrowthDates.clear();
    GrowthRates.clear();
    resetValue(PmtInterval, 0);
    resetDone_ = true;
}

void PeriodicPaymentsCalculation::PeriodicPayments()
{
    [[maybe_unused]] const ErrorContext context("PeriodicPayments", "");
    // Clearing the flag is the run's only effect, so the next reset restores the defaults again.
    resetDone_ = false;
}
