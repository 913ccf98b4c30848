// The lowest annual growth rate the compounding accepts.
#pragma once

#include <string_view>

class ErrorContext;

// Below -1 the growth factor 1 + rate is negative, and a negative factor to a fractional power
// of years is no number at all: such a rate is refused rather than compounded into NaN.
constexpr double lowestGrowthRate = -1.0;

// errlibmin naming the rate's variable in the context, for a rate below the lowest.
void checkGrowthRate(ErrorContext& context, std::string_view variable, const double& rate);
// The same for a routine that keeps no context: one named after it is made for the error.
void checkGrowthRate(const char* routine, std::string_view variable, const double& rate);
