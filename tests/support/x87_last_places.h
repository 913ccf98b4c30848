// What the x87 unit of the 32-bit Windows build (a 64-bit mantissa) may move. A value it computes
// keeps more bits than a double until the compiler stores it, so a routine's result and the same
// formula written in a test can differ in their last places, by which intermediates each kept in
// a register. Where doubles are computed as doubles (SSE: 64-bit Windows, Linux) every tolerance
// here is 0, and the assertions that use it stay exact.
#pragma once

#include <cfloat>
#include <cmath>
#include <limits>

// True where this build computes on the x87 unit: the tests and the add-in of a build share its
// compiler and its arithmetic.
inline constexpr bool extendedPrecision = FLT_EVAL_METHOD == 2;

// `places` units in the last place of `expected` on the x87 unit; 0 elsewhere.
inline double x87LastPlaces(double expected, int places = 4)
{
    if (!extendedPrecision) return 0.0;
    const double magnitude = std::fabs(expected);
    return places * (std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude);
}
