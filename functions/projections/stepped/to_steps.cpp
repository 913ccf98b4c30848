#include "functions/projections/stepped/to_steps.h"

#include "functions/common/variable_checks.h"
#include "functions/projections/stepped/step_schedules.h"

double TStep(const TimePeriod& time, const Date& start, const Range<Date, 1000>& toDates,
             const Range<double, 1000>& annualRates, const int& dayCount, AnnSeq& periods)
{
    return steppedAmount("TStep", checkBaseAndDayCountVariables, time, ToSteps(start, toDates),
                         [&](const int& i) { return annualRates.get(i); }, dayCount, periods);
}

double TStepC(const TimePeriod& time, const Date& start, const Range<Date, 1000>& toDates,
              const Range<double, 1000>& annualRates, const int& dayCount, AnnSeq& cashBasis)
{
    const ToSteps steps(start, toDates);
    return steppedCashAmount("TStepC", checkBaseAndDayCountVariables, time, steps, steps.cashStream(), cashBasis,
                             [&](const TimePeriod& placed) {
                                 return TStep(placed, start, toDates, annualRates, dayCount, cashBasis);
                             });
}
