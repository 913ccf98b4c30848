#include "foundation/util.h"

#include <cmath>
#include <cstdio>


namespace {

// Digits shown after the whole part of a number.
constexpr int fractionDigits = 3;
// The precision used when a number is too small to have a whole part worth counting from.
constexpr int smallNumberDigits = 6;
// Beyond this a double holds no further decimal information; the cap also bounds the text.
constexpr int maximumDigits = 36;
// Exponents are written with at least this many digits ("1e-005"), so that a trace reads the same
// on every build, whatever digits its runtime would give.
constexpr std::size_t exponentDigits = 3;

std::string widenExponent(std::string text)
{
    const std::size_t e = text.find('e');
    if (e == std::string::npos) return text;
    const std::size_t digitsStart = e + 2;  // past the sign
    const std::size_t digits = text.size() - digitsStart;
    if (digits < exponentDigits) text.insert(digitsStart, exponentDigits - digits, '0');
    return text;
}

std::string nonFiniteText(const double& x)
{
    if (std::isnan(x)) return "nan";
    return x < 0 ? "-inf" : "inf";
}

std::string generalNotation(const double& x, int significantDigits)
{
    char buffer[64];  // sign, maximumDigits digits, point, exponent: well within
    std::snprintf(buffer, sizeof buffer, "%.*g", significantDigits, x);
    return widenExponent(buffer);
}

// Digits of the whole part for |x| >= 1; 0 or negative for smaller magnitudes.
int wholeDigits(const double& x)
{
    if (x == 0) return 0;
    return static_cast<int>(std::log10(std::fabs(x)) + 1);
}

}  // namespace

std::string doubleToText(const double& x)
{
    if (!std::isfinite(x)) return nonFiniteText(x);
    int digits = wholeDigits(x) + fractionDigits;
    if (digits <= 0) digits = smallNumberDigits;
    if (digits > maximumDigits) digits = maximumDigits;
    return generalNotation(x, digits);
}

std::string doubleToText6(const double& x)
{
    if (!std::isfinite(x)) return nonFiniteText(x);
    return generalNotation(x, smallNumberDigits);
}

std::string intToText(const int& n) { return std::to_string(n); }
