// Guarded arithmetic shared by the whole library: a power and divisions that answer the
// degenerate cases instead of failing, whole and fractional parts, rounding to a multiple.
#pragma once

class ErrorContext;

// Bases of SafePow below this in magnitude are taken as zero: their powers are noise or underflow.
inline constexpr double negligiblePowerBase = 1e-12;

// x to the power y; y = 0 gives 1 and x = 0 gives 0. A base too small to matter gives 0,
// with a level-3 warning while tracing.
double SafePow(const double& x, const double& y);
// p / q, or 0 when either is 0.
double divideOrZero(const double& p, const double& q);
// 1 / x, or 0 when x is 0.
double reciprocalOrZero(const double& x);
// x minus x truncated toward zero: it has the sign of x.
double fractionalPart(const double& x);
void splitIntFrac(const double& x, int& whole, double& fraction);
double sqrtOrZero(const double& x);
double expValue(const double& x);
// The library's leap rule: every fourth year from 1900, with no century exception.
bool isLeapYear(const int& year);
void roundToMultiple(double& q, const double& r);
double roundedToMultiple(const double& q, const double& r);

// The module's own context, named "Utilities Module".
ErrorContext& utilitiesContext();
