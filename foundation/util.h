// Numbers written as text for trace lines and messages. Every traced result passes through
// doubleToText, so its form is part of every trace text.
// The other shared helpers live beside this file: numeric_utils (guarded arithmetic),
// growth_factors, calendar_names, day_count_codes and text_utils.
#pragma once

#include <string>

// x in general notation with three significant digits beyond its whole part: 3.14159 gives
// "3.142", 0.00001 gives "1e-005" (three exponent digits). Infinities and not-a-number give
// "inf", "-inf" and "nan".
std::string doubleToText(const double& x);
// x in general notation with 6 significant digits.
std::string doubleToText6(const double& x);
std::string intToText(const int& n);
