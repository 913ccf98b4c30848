/*
 * Computes to-step amounts by pairing a ToSteps schedule, built from Start and ToDates, with a
 * source of per-step rates: given rates, an initial rate grown, each rate grown, or forecasts.
 * Each base routine passes its name, its variable check, the period, the schedule, the rates, the
 * day count and the sequence to steppedAmount. Each C variant passes steppedCashAmount a callback
 * that calls its own base routine on the period it has placed. The callback hands cashBasis over
 * as the base routine's sequence, so the placed amount is measured on the same dates that placed
 * it. The forecast pair check their variables with checkSteppedForecastVariables, and every other
 * routine uses checkBaseAndDayCountVariables.
 */
#include "functions/projections/stepped/to_steps.h"

#include "functions/common/variable_checks.h"
#include "functions/projections/stepped/step_rates.h"
#include "functions/projections/stepped/step_schedules.h"

double TStep(const TimePeriod& time, const Date& start, const DateRange& toDates,
             const NumberRange& annualRates, const int& dayCount, AnnSeq& periods)
{
    // The schedule is rebuilt on every call, so nothing is kept between periods. givenRates wraps
    // the rates unchanged.
    return steppedAmount("TStep", checkBaseAndDayCountVariables, time, ToSteps(start, toDates), givenRates(annualRates),
                         dayCount, periods);
}

double TStepC(const TimePeriod& time, const Date& start, const DateRange& toDates,
              const NumberRange& annualRates, const int& dayCount, AnnSeq& cashBasis)
{
    // Inside the callback, TStep receives cashBasis in the slot of its periods argument, so the
    // base amount and the cash placement share one sequence.
    return steppedCashAmount(
        "TStepC", checkBaseAndDayCountVariables, time, ToSteps(start, toDates), cashBasis,
        [&](const TimePeriod& placed) { return TStep(placed, start, toDates, annualRates, dayCount, cashBasis); });
}

double TStepGrow(const TimePeriod& time, const Date& start, const double& initialAnnRate,
                 const DateRange& toDates, const DateRange& growthDates,
                 const NumberRange& growthRates, const int& dayCount, AnnSeq& periods)
{
    // The schedule is named because it is used twice: grownRates reads its steps' dates, and
    // steppedAmount walks the same steps.
    const ToSteps steps(start, toDates);
    return steppedAmount("TStepGrow", checkBaseAndDayCountVariables, time, steps,
                         grownRates(steps, initialAnnRate, growthDates, growthRates), dayCount, periods);
}

double TStepGrowC(const TimePeriod& time, const Date& start, const double& initialAnnRate,
                  const DateRange& toDates, const DateRange& growthDates,
                  const NumberRange& growthRates, const int& dayCount, AnnSeq& cashBasis)
{
    // The callback calls TStepGrow, which builds its own schedule again from Start and ToDates for
    // the placed period.
    return steppedCashAmount("TStepGrowC", checkBaseAndDayCountVariables, time, ToSteps(start, toDates), cashBasis,
                             [&](const TimePeriod& placed) {
                                 return TStepGrow(placed, start, initialAnnRate, toDates, growthDates, growthRates,
                                                  dayCount, cashBasis);
                             });
}

double TStepGrown(const TimePeriod& time, const Date& start, const DateRange& toDates,
                  const NumberRange& annualRates, const DateRange& growthDates,
                  const NumberRange& growthRates, const int& dayCount, AnnSeq& periods)
{
    // As in TStepGrow, the one schedule feeds both the rate source and the walk, so each rate is
    // grown to its own step's date.
    const ToSteps steps(start, toDates);
    return steppedAmount("TStepGrown", checkBaseAndDayCountVariables, time, steps,
                         eachRateGrown(steps, annualRates, growthDates, growthRates), dayCount, periods);
}

double TStepGrownC(const TimePeriod& time, const Date& start, const DateRange& toDates,
                   const NumberRange& annualRates, const DateRange& growthDates,
                   const NumberRange& growthRates, const int& dayCount, AnnSeq& cashBasis)
{
    // Unlike its siblings, which place the period up to the null date when ToDates is empty and
    // so return their base's 0, this one returns 0 before any placement, with no further line.
    const ToSteps steps(start, toDates);
    // The named schedule serves as the walk and also supplies the dated stream that is passed in
    // explicitly.
    return steppedCashAmount("TStepGrownC", checkBaseAndDayCountVariables, time, steps, steps.datedCashStream(),
                             cashBasis, [&](const TimePeriod& placed) {
                                 return TStepGrown(placed, start, toDates, annualRates, growthDates, growthRates,
                                                   dayCount, cashBasis);
                             });
}

double TStepFcst(const TimePeriod& time, const Date& start, const DateRange& toDates,
                 const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase, const int& dayCount,
                 AnnSeq& periods)
{
    const ToSteps steps(start, toDates);
    // forecastRates takes the schedule, so each step draws its rate from FcstVals, StartFcst and
    // FcstBase at that step's date.
    return steppedAmount("TStepFcst", checkSteppedForecastVariables, time, steps,
                         forecastRates(steps, fcstVals, startFcst, fcstBase), dayCount, periods);
}

double TStepFcstC(const TimePeriod& time, const Date& start, const DateRange& toDates,
                  const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase, const int& dayCount,
                  AnnSeq& cashBasis)
{
    // The cash form runs checkSteppedForecastVariables, as its base routine does, rather than the
    // base-and-day-count check.
    return steppedCashAmount("TStepFcstC", checkSteppedForecastVariables, time, ToSteps(start, toDates), cashBasis,
                             [&](const TimePeriod& placed) {
                                 return TStepFcst(placed, start, toDates, fcstVals, startFcst, fcstBase, dayCount,
                                                  cashBasis);
                             });
}
