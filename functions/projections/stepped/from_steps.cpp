#include "functions/projections/stepped/from_steps.h"

#include "functions/common/variable_checks.h"
#include "functions/projections/stepped/step_schedules.h"

double FStep(const TimePeriod& time, const Date& finish, const Range<Date, 1000>& fromDates,
             const Range<double, 1000>& annualRates, const int& dayCount, AnnSeq& periods)
{
    return steppedAmount("FStep", checkBaseAndDayCountVariables, time, FromSteps(finish, fromDates),
                         [&](const int& i) { return annualRates.get(i); }, dayCount, periods);
}

double FStepC(const TimePeriod& time, const Date& finish, const Range<Date, 1000>& fromDates,
              const Range<double, 1000>& annualRates, const int& dayCount, AnnSeq& cashBasis)
{
    const FromSteps steps(finish, fromDates);
    return steppedCashAmount("FStepC", checkBaseAndDayCountVariables, time, steps, steps.cashStream(), cashBasis,
                             [&](const TimePeriod& placed) {
                                 return FStep(placed, finish, fromDates, annualRates, dayCount, cashBasis);
                             });
}
