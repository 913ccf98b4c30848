/*
 * Writes the level routines' trace lines: the result line at the result trace level, and the
 * zero-length note at the step trace level.
 */
#include "functions/projections/levels/level_switch.h"

#include "foundation/trace.h"
#include "functions/common/result_trace.h"

namespace {


}  // namespace

double tracedLevel(const ErrorContext& context, const double& level)
{
    traceResult(context, " : CalcdLevel=", level, resultTraceLevel);
    return level;
}

void traceZeroLengthAverage(const ErrorContext& context)
{
    traceLine(stepTraceLevel, [&] {
        return context.describe() + " : Timeperiod of zero length, returning the level at its start.";
    });
}
