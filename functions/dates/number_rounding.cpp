/*
 * Rounds a number onto an offset grid downward, upward or to the nearest point, tracing each
 * result under its routine's name.
 */
#include "functions/dates/number_rounding.h"

#include <cmath>

#include "foundation/error_context.h"
#include "foundation/numeric_utils.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"

namespace {

const char* const roundedLabel = " : RoundedValue=";

double traced(const char* routine, const double& rounded)
{
    traceResult(ErrorContext(routine, ""), roundedLabel, rounded, resultTraceLevel);
    return rounded;
}

// The grid point `steps` steps of size |step| from the offset.
double gridPoint(const double& steps, const double& step, const double& offset)
{
    return steps * std::fabs(step) + offset;
}

}  // namespace

double SFloor(const double& value, const double& step, const double& offset)
{
    const double s = std::fabs(step);
    double rounded = value;
    // For value 7, offset 1 and step 2, floor(3) = 3 gives 7 itself; with step -2, ceil((7 - 1 -
    // 2) / 2) = 2 gives 5, the point below.
    if (step > 0) rounded = gridPoint(std::floor(divideOrZero(value - offset, step)), step, offset);
    if (step < 0) rounded = gridPoint(std::ceil(divideOrZero(value - offset - s, s)), step, offset);
    return traced("SFloor", rounded);
}

double SCeiling(const double& value, const double& step, const double& offset)
{
    const double s = std::fabs(step);
    double rounded = value;
    if (step > 0) rounded = gridPoint(std::ceil(divideOrZero(value - offset, step)), step, offset);
    // Shifting by s before flooring moves a grid value up: value 7, offset 1 and step -2 give
    // floor(8 / 2) = 4 and so 9.
    if (step < 0) rounded = gridPoint(std::floor(divideOrZero(value - offset + s, s)), step, offset);
    return traced("SCeiling", rounded);
}

double SRound(const double& value, const double& step, const double& offset)
{
    const double s = std::fabs(step);
    double rounded = value;
    // Half a step added before flooring sends 6 (offset 1, step 2) to floor(3) = 3, that is 7; a
    // negative step subtracts it instead and sends 6 to 5.
    if (step > 0) rounded = gridPoint(std::floor(divideOrZero(value - offset + step * 0.5, step)), step, offset);
    if (step < 0) rounded = gridPoint(std::ceil(divideOrZero(value - offset - s * 0.5, s)), step, offset);
    return traced("SRound", rounded);
}
