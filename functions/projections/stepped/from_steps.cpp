/*
 * Computes stepped projections whose rate changes on each FromDate and stops at Finish. The rates
 * are given as AnnualRates (FStep), come from one initial rate grown by a growth schedule
 * (FStepGrow), are each given rate grown (FStepGrown), or are drawn from forecast values
 * (FStepFcst). Each base form builds a FromSteps schedule from Finish and FromDates, derives the
 * rates for it, and hands both to steppedAmount with its checks. Each C form passes the same kind
 * of schedule to steppedCashAmount, together with a callable that reruns the base form over the
 * placed period with the cash basis as its sequence.
 */
#include "functions/projections/stepped/from_steps.h"

#include "functions/common/variable_checks.h"
#include "functions/projections/stepped/step_rates.h"
#include "functions/projections/stepped/step_schedules.h"

double FStep(const TimePeriod& time, const Date& finish, const DateRange& fromDates,
             const NumberRange& annualRates, const int& dayCount, AnnSeq& periods)
{
    // The rates are AnnualRates as given, with no growth applied, paired with the steps built from
    // Finish and FromDates.
    return steppedAmount("FStep", checkBaseAndDayCountVariables, time, FromSteps(finish, fromDates),
                         givenRates(annualRates), dayCount, periods);
}

double FStepC(const TimePeriod& time, const Date& finish, const DateRange& fromDates,
              const NumberRange& annualRates, const int& dayCount, AnnSeq& cashBasis)
{
    // The schedule here serves the cash-timing routine; the base form inside the lambda builds its
    // own schedule again for the placed period.
    return steppedCashAmount(
        "FStepC", checkBaseAndDayCountVariables, time, FromSteps(finish, fromDates), cashBasis,
        [&](const TimePeriod& placed) { return FStep(placed, finish, fromDates, annualRates, dayCount, cashBasis); });
}

double FStepGrow(const TimePeriod& time, const Date& finish, const double& initialAnnRate,
                 const DateRange& fromDates, const DateRange& growthDates,
                 const NumberRange& growthRates, const int& dayCount, AnnSeq& periods)
{
    // The schedule is held in a local because grownRates and steppedAmount both need it, so both
    // read the same steps.
    const FromSteps steps(finish, fromDates);
    return steppedAmount("FStepGrow", checkBaseAndDayCountVariables, time, steps,
                         grownRates(steps, initialAnnRate, growthDates, growthRates), dayCount, periods);
}

double FStepGrowC(const TimePeriod& time, const Date& finish, const double& initialAnnRate,
                  const DateRange& fromDates, const DateRange& growthDates,
                  const NumberRange& growthRates, const int& dayCount, AnnSeq& cashBasis)
{
    // The lambda captures the arguments by reference, so the base form sees exactly the caller's
    // growth schedule and initial rate.
    return steppedCashAmount("FStepGrowC", checkBaseAndDayCountVariables, time, FromSteps(finish, fromDates), cashBasis,
                             [&](const TimePeriod& placed) {
                                 return FStepGrow(placed, finish, initialAnnRate, fromDates, growthDates, growthRates,
                                                  dayCount, cashBasis);
                             });
}

double FStepGrown(const TimePeriod& time, const Date& finish, const DateRange& fromDates,
                  const NumberRange& annualRates, const DateRange& growthDates,
                  const NumberRange& growthRates, const int& dayCount, AnnSeq& periods)
{
    const FromSteps steps(finish, fromDates);
    // Unlike FStepGrow, each AnnualRates entry is grown by the growth schedule, rather than a
    // single initial rate.
    return steppedAmount("FStepGrown", checkBaseAndDayCountVariables, time, steps,
                         eachRateGrown(steps, annualRates, growthDates, growthRates), dayCount, periods);
}

double FStepGrownC(const TimePeriod& time, const Date& finish, const DateRange& fromDates,
                   const NumberRange& annualRates, const DateRange& growthDates,
                   const NumberRange& growthRates, const int& dayCount, AnnSeq& cashBasis)
{
    return steppedCashAmount("FStepGrownC", checkBaseAndDayCountVariables, time, FromSteps(finish, fromDates),
                             cashBasis, [&](const TimePeriod& placed) {
                                 return FStepGrown(placed, finish, fromDates, annualRates, growthDates, growthRates,
                                                   dayCount, cashBasis);
                             });
}

double FStepFcst(const TimePeriod& time, const Date& finish, const DateRange& fromDates,
                 const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase, const int& dayCount,
                 AnnSeq& periods)
{
    const FromSteps steps(finish, fromDates);
    // The forecast forms run checkSteppedForecastVariables in place of the Base and DayCount
    // checks that the other forms use.
    return steppedAmount("FStepFcst", checkSteppedForecastVariables, time, steps,
                         forecastRates(steps, fcstVals, startFcst, fcstBase), dayCount, periods);
}

double FStepFcstC(const TimePeriod& time, const Date& finish, const DateRange& fromDates,
                  const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase, const int& dayCount,
                  AnnSeq& cashBasis)
{
    // Unlike the other C forms here, this one asks for a plain " : Result = " line before its " :
    // AmtCalcdC=" line.
    return steppedCashAmount(
        "FStepFcstC", checkSteppedForecastVariables, time, FromSteps(finish, fromDates), cashBasis,
        [&](const TimePeriod& placed) {
            return FStepFcst(placed, finish, fromDates, fcstVals, startFcst, fcstBase, dayCount, cashBasis);
        },
        CashTimingResult{" : AmtCalcdC=", true});
}
