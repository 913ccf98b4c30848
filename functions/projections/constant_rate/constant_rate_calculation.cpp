/*
 * Runs the constant-rate projection over every period of a time base, writing into process-wide
 * variables that the object binds by reference. reset puts those variables to their defaults only
 * once until the next ConstantRate call clears its flag. ConstantRate sizes both output ranges to
 * the time base. It then fills row i of AmtsCalcd with Con and row i of AmtsCalcdC with ConC for
 * the period read from row i of the time base.
 */
#include "functions/projections/constant_rate/constant_rate_calculation.h"

#include "foundation/calendar/time_period.h"
#include "functions/projections/constant_rate/constant_rate.h"

namespace {

// Months counted as decimal months, the worksheet's default day count.
const int defaultDayCount = 5;

}  // namespace

ConstantRateCalculation::ConstantRateCalculation()
    : Timebase(args::Timebase()),
      Start(args::Start()),
      Finish(args::Finish()),
      AnnualRate(args::AnnualRate()),
      DayCount(args::DayCount()),
      Periods(args::Periods()),
      CashBasis(args::CashBasis()),
      AmtsCalcdC(args::AmtsCalcdC()),
      AmtsCalcd(args::AmtsCalcd())
{
}

void ConstantRateCalculation::reset()
{
    // Repeated resets between two runs leave the variables alone, so values set after the first
    // reset survive.
    if (resetDone_)
        return;
    Timebase.clear();
    resetValue(Start);
    resetValue(Finish);
    resetValue(AnnualRate, 0.0);
    // Without an explicit day count, the projection measures in decimal months.
    resetValue(DayCount, defaultDayCount);
    resetValue(Periods);
    resetValue(CashBasis);
    AmtsCalcdC.clear();
    AmtsCalcd.clear();
    resetDone_ = true;
}

void ConstantRateCalculation::ConstantRate()
{
    // Clearing the flag makes the next reset take effect again.
    resetDone_ = false;
    const int periods = Timebase.length();
    AmtsCalcd.dimension(periods, Timebase.columns());
    AmtsCalcdC.dimension(periods, Timebase.columns());
    TimePeriod period;
    // Rows are 1-based, up to and including the time base's length.
    for (int i = 1; i <= periods; ++i) {
        period.setfromtimebase(Timebase, i);
        AmtsCalcd.set(i, Con(period, Start, Finish, AnnualRate, DayCount, Periods));
        // The accrual amount takes Periods as its sequence, and the cash amount takes CashBasis.
        AmtsCalcdC.set(i, ConC(period, Start, Finish, AnnualRate, DayCount, CashBasis));
    }
}
