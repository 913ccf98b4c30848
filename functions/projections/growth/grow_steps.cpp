/*
 * Reads a grown value at the start of the step that holds a date, through the same step search in
 * level_steps that the forecast steps use. GrownTo is the callback handed to the search; it grows
 * the starting value to a step's date with no reviews, and it holds references into the caller's
 * arguments. Each entry point runs the search while building the arguments to traced, which opens
 * a context only to write the trace. No variable checks run here.
 */
#include "functions/projections/growth/grow_steps.h"

#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"
#include "functions/projections/growth/grow.h"
#include "functions/projections/growth/level_steps.h"

namespace {

// The market at a step: the starting value grown to the step's date, without reviews.
struct GrownTo {
    // References, not copies; each GrownTo lives only inside one call.
    const double& startingValue;
    const DateRange& growthDates;
    const NumberRange& growthRates;
    double operator()(const Date& stepDate) const
    {
        // noReviews: the value at a step is the growth to that exact date, not to a review before
        // it.
        return Grow(stepDate, startingValue, growthDates, growthRates, noReviews);
    }
};

double traced(const char* routine, const double& result)
{
    // This temporary context exists only to carry the routine's name into the trace.
    traceResult(ErrorContext(routine, ""), " : Result=", result, resultTraceLevel);
    return result;
}

}  // namespace

double FGrowStep(const Date& theDate, const Date& finishLevel, const double& startingValue, const DateRange& fromDates,
                 const DateRange& growthDates, const NumberRange& growthRates)
{
    // levelAtFromStep is evaluated as an argument, before traced opens its context.
    return traced("FGrowStep", levelAtFromStep(theDate, finishLevel, fromDates, nullptr,
                                               GrownTo{startingValue, growthDates, growthRates}));
}

double TGrowStep(const Date& theDate, const Date& startLevels, const double& startingValue, const DateRange& toDates,
                 const DateRange& growthDates, const NumberRange& growthRates)
{
    // The To form searches the steps that end at each of toDates, the first one starting at
    // startLevels.
    return traced("TGrowStep", levelAtToStep(theDate, startLevels, toDates, nullptr,
                                             GrownTo{startingValue, growthDates, growthRates}));
}

double FGrowStepMkt(const Date& theDate, const Date& finishLevel, const double& startingValue,
                    const DateRange& fromDates, const NumberRange& levels, const DateRange& growthDates,
                    const NumberRange& growthRates)
{
    // With &levels, a step whose level is not 0 takes that level instead of the grown value.
    return traced("FGrowStepMkt", levelAtFromStep(theDate, finishLevel, fromDates, &levels,
                                                  GrownTo{startingValue, growthDates, growthRates}));
}

double TGrowStepMkt(const Date& theDate, const Date& startLevels, const double& startingValue,
                    const DateRange& toDates, const NumberRange& levels, const DateRange& growthDates,
                    const NumberRange& growthRates)
{
    return traced("TGrowStepMkt", levelAtToStep(theDate, startLevels, toDates, &levels,
                                                GrownTo{startingValue, growthDates, growthRates}));
}
