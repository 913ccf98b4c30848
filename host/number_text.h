// How the host writes a number, in every value it shows (`run`'s cells, `eval`'s result, the
// values in its messages): the fewest significant digits that read back as the same double, laid
// out as a spreadsheet's General format lays a number out, with no exponent where General shows
// none.
#pragma once

#include <string>

// The decimal exponents of a number's first significant digit written without an exponent: from
// 0.000000001 (1e-9, eleven characters, the smallest General shows plainly) up to 99999999999
// (below 1e11, from which General shows an exponent). Others take the exponent form "1.2e+11".
inline constexpr int smallestPlainExponent = -9;
inline constexpr int largestPlainExponent = 10;

// "100000", "0.0001", "-3", "0.30000000000000004", "1.2e+11", "5e-324"; minus zero is "0"; a NaN
// or an infinity "nan", "inf" and "-inf".
std::string numberText(double number);
