/*
 * Computes stepped amounts whose zero rates are reviewed to market. Each base routine builds a
 * FromSteps or ToSteps schedule over the caller's dates. It wraps a market rate source in
 * reviewedToMarket: an initial rate grown to each step's date, or a forecast at it. It then hands
 * the schedule and that rate source to steppedAmount. Each C variant gives steppedCashAmount the
 * schedule's cash stream and a lambda that reruns its base routine on the placed period, with
 * cashBasis standing in as that routine's periods sequence.
 */
#include "functions/projections/stepped/market_steps.h"

#include "functions/common/variable_checks.h"
#include "functions/projections/stepped/step_rates.h"
#include "functions/projections/stepped/step_schedules.h"

namespace {

// Every from-step may be reviewed; a to-step's first rate holds from Start and is never reviewed.
constexpr int firstReviewedFromStep = 1;
// ToSteps dates step 1 at Start, so reviewing starts at step 2. Example: ToDates {d1, d2} with
// AnnualRates {0, 0} gives step 1 the rate 0, so it accrues nothing, while step 2 takes the market
// rate at d1.
constexpr int firstReviewedToStep = 2;

}  // namespace

double FStepGrowMkt(const TimePeriod& time, const Date& finish, const double& initialAnnRate,
                    const DateRange& fromDates, const NumberRange& annualRates,
                    const DateRange& growthDates, const NumberRange& growthRates, const int& dayCount,
                    AnnSeq& periods)
{
    // The rate lambda captures steps by reference, so the schedule is a named local that lives
    // until steppedAmount returns.
    const FromSteps steps(finish, fromDates);
    // AnnualRates is read for every step before any market rate. Example: AnnualRates {0.05, 0,
    // 0.04} keeps 0.05 and 0.04, and grows InitialAnnRate to FromDates[2] for step 2 alone.
    return steppedAmount("FStepGrowMkt", checkBaseAndDayCountVariables, time, steps,
                         reviewedToMarket(annualRates, firstReviewedFromStep,
                                          grownRates(steps, initialAnnRate, growthDates, growthRates)),
                         dayCount, periods);
}

double FStepGrowMktC(const TimePeriod& time, const Date& finish, const double& initialAnnRate,
                     const DateRange& fromDates, const NumberRange& annualRates,
                     const DateRange& growthDates, const NumberRange& growthRates, const int& dayCount,
                     AnnSeq& cashBasis)
{
    // The temporary schedule serves only the outside test and the stream from FromDates[1] to
    // Finish; with no dates there is no stream. The placed period is then priced by the base
    // routine, which makes its own checks and trace lines again.
    return steppedCashAmount("FStepGrowMktC", checkBaseAndDayCountVariables, time, FromSteps(finish, fromDates),
                             cashBasis, [&](const TimePeriod& placed) {
                                 return FStepGrowMkt(placed, finish, initialAnnRate, fromDates, annualRates,
                                                     growthDates, growthRates, dayCount, cashBasis);
                             });
}

double FStepFcstMkt(const TimePeriod& time, const Date& finish, const DateRange& fromDates,
                    const NumberRange& annualRates, const NumberRange& fcstVals, const Date& startFcst,
                    const int& fcstBase, const int& dayCount, AnnSeq& periods)
{
    // Named for the same reason as in FStepGrowMkt: forecastRates captures it by reference.
    const FromSteps steps(finish, fromDates);
    // Forecast forms check FcstBase as well as Base and DayCount.
    return steppedAmount(
        "FStepFcstMkt", checkSteppedForecastVariables, time, steps,
        reviewedToMarket(annualRates, firstReviewedFromStep, forecastRates(steps, fcstVals, startFcst, fcstBase)),
        dayCount, periods);
}

double FStepFcstMktC(const TimePeriod& time, const Date& finish, const DateRange& fromDates,
                     const NumberRange& annualRates, const NumberRange& fcstVals, const Date& startFcst,
                     const int& fcstBase, const int& dayCount, AnnSeq& cashBasis)
{
    return steppedCashAmount("FStepFcstMktC", checkSteppedForecastVariables, time, FromSteps(finish, fromDates),
                             cashBasis, [&](const TimePeriod& placed) {
                                 return FStepFcstMkt(placed, finish, fromDates, annualRates, fcstVals, startFcst,
                                                     fcstBase, dayCount, cashBasis);
                             });
}

double TStepGrowMkt(const TimePeriod& time, const Date& start, const double& initialAnnRate,
                    const DateRange& toDates, const NumberRange& annualRates,
                    const DateRange& growthDates, const NumberRange& growthRates, const int& dayCount,
                    AnnSeq& periods)
{
    // For ToSteps, step i's market rate is taken at ToDates[i-1], and step 1's rate at Start.
    const ToSteps steps(start, toDates);
    // Since step 1 is never reviewed, its given rate stands even when it is 0.
    return steppedAmount(
        "TStepGrowMkt", checkBaseAndDayCountVariables, time, steps,
        reviewedToMarket(annualRates, firstReviewedToStep, grownRates(steps, initialAnnRate, growthDates, growthRates)),
        dayCount, periods);
}

double TStepGrowMktC(const TimePeriod& time, const Date& start, const double& initialAnnRate,
                     const DateRange& toDates, const NumberRange& annualRates,
                     const DateRange& growthDates, const NumberRange& growthRates, const int& dayCount,
                     AnnSeq& cashBasis)
{
    // This uses cashStream rather than datedCashStream, so a call with no ToDates still gets a
    // stream, one that ends on the null date.
    return steppedCashAmount("TStepGrowMktC", checkBaseAndDayCountVariables, time, ToSteps(start, toDates), cashBasis,
                             [&](const TimePeriod& placed) {
                                 return TStepGrowMkt(placed, start, initialAnnRate, toDates, annualRates, growthDates,
                                                     growthRates, dayCount, cashBasis);
                             });
}

double TStepFcstMkt(const TimePeriod& time, const Date& start, const DateRange& toDates,
                    const NumberRange& annualRates, const NumberRange& fcstVals, const Date& startFcst,
                    const int& fcstBase, const int& dayCount, AnnSeq& periods)
{
    const ToSteps steps(start, toDates);
    return steppedAmount(
        "TStepFcstMkt", checkSteppedForecastVariables, time, steps,
        reviewedToMarket(annualRates, firstReviewedToStep, forecastRates(steps, fcstVals, startFcst, fcstBase)),
        dayCount, periods);
}

double TStepFcstMktC(const TimePeriod& time, const Date& start, const DateRange& toDates,
                     const NumberRange& annualRates, const NumberRange& fcstVals, const Date& startFcst,
                     const int& fcstBase, const int& dayCount, AnnSeq& cashBasis)
{
    return steppedCashAmount("TStepFcstMktC", checkSteppedForecastVariables, time, ToSteps(start, toDates), cashBasis,
                             [&](const TimePeriod& placed) {
                                 return TStepFcstMkt(placed, start, toDates, annualRates, fcstVals, startFcst, fcstBase,
                                                     dayCount, cashBasis);
                             });
}
