// Lookups in a monotone list of numbers under one of eight scan rules, on one axis (LookupNum)
// or on two into a matrix (LookUpNum2D).
//
// LookUpSwitch: the order of the scan and the test the first matching element x must pass.
//   0 from the largest value down, x <= InputValue     4 from the smallest up, x = InputValue
//   1 from the largest value down, x < InputValue      5 from the smallest up, x not = InputValue
//   2 from the smallest value up,  x >= InputValue     6 from the largest down, x = InputValue
//   3 from the smallest value up,  x > InputValue      7 from the largest down, x not = InputValue
// Any other code finds nothing.
#pragma once

#include "foundation/range/range_types.h"

// The element of outputRange at the position the rule finds in inputRange. A list that both
// rises and falls fails with errlibbadlistprogression; a list of one value (or of equal values)
// tests its first element only, and its outputRange must then be level too. Finding nothing fails
// with errliblookupfailed.
double LookupNum(const NumberRange& inputRange, const NumberRange& outputRange, const double& inputValue,
                 const int& lookUpSwitch);
// The element of outputMatrix (held row by row) in the column of the X axis value and the row
// of the Y axis value that the rule selects, each at the first position holding that value.
double LookUpNum2D(const NumberRange& outputMatrix, const NumberRange& axisRangeX, const NumberRange& axisRangeY,
                   const double& xValue, const double& yValue, const int& lookUpSwitch);
