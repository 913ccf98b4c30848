#include "functions/projections/levels/level_switch.h"

#include "foundation/trace.h"
#include "functions/common/result_trace.h"

namespace {

const int noteLevel = 3;

}  // namespace

double tracedLevel(const ErrorContext& context, const double& level)
{
    traceResult(context, " : CalcdLevel=", level, resultLevel);
    return level;
}

void traceZeroLengthAverage(const ErrorContext& context)
{
    traceLine(noteLevel, [&] {
        return context.describe() + " : Timeperiod of zero length, returning the level at its start.";
    });
}
