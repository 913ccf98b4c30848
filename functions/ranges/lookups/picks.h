// Elements by position: the element at a position of a list or of a matrix held row by row, the
// element paired with the first exact match, and the k-th smallest value.
#pragma once

#include "foundation/range/range_types.h"

// The element at position whichOne, from 1 to the length; any other position fails with
// outofrange.
double PickNum(const int& whichOne, const NumberRange& range);
// The element in the column and row (position (row - 1) x width + column: a column beyond the
// width continues into the next row).
double PickMatrix(const NumberRange& matrix, const int& column, const int& row);
// The element of outputRange beside the first element of inputRange equal to inputValue, over the
// positions of outputRange; no match fails with errliblookupfailed.
double SeekNum(const NumberRange& inputRange, const NumberRange& outputRange, const double& inputValue);
// The whichOne-th smallest value, by selection in place: the range is left partly reordered, every
// element before position whichOne at most the result and every one after it at least the result.
// A position outside 1 to the length fails with outofrange before anything is moved.
double SortPick(const int& whichOne, NumberRange& range);
