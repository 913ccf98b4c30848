// Range adapters of the older interface: a sum over a run of positions, and a lookup whose
// switch follows the older numbering.
#pragma once

#include "foundation/range/range_types.h"

// SumSubRange over positions iStart to iEnd. Checks the argument variable iStart.
double SIndex(const NumberRange& values, const int& iStart, const int& iEnd);
// The older switches: 0 or 10 the last value at most the input in a falling list; 21 the first
// at least the input in a rising list; 30 / 31 the first equal value, falling / rising; 40 / 41
// the first value not equal, falling / rising. Any other fails with errlibillegalswitch.
double LookUpB(const NumberRange& inputRange, const NumberRange& outputRange, const double& inputValue,
               const int& lookUpSwitch);
