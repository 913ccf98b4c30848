// Conditional sums over a range of numbers: its negative or positive elements, those between two
// bounds, those of one category or of several chosen categories, those of a run of positions,
// and the sum of element-by-element quotients. Each scans the positions of its first range and
// reads every companion range at the same position, so a shorter companion fails with the
// range's own outofrange. Sums start at 0 and add in position order.
#pragma once

#include "foundation/range/range_types.h"

double SumNeg(const NumberRange& values);
double SumPos(const NumberRange& values);
// The elements x with lowerBound <= x < upperBound.
double SumBounds(const double& lowerBound, const double& upperBound, const NumberRange& values);
// The elements whose category code is the chosen one; a text or blank category cell reads as
// code 0, so category 0 sums the values beside them.
double SumCat(const NumberRange& values, const CodeRange& categories, const int& chosenCategory);
// SumCat of each chosen code, added: a code chosen twice counts twice.
double SumCats(const NumberRange& values, const CodeRange& categories, const CodeRange& chosenCategories);
// Each numerator over its denominator, a position where either is 0 adding 0.
double SumDiv(const NumberRange& numerators, const NumberRange& denominators);
// The elements at positions first to last, both included; positions outside the range are
// never read. Checks the argument variable iStart.
double SumSubRange(const NumberRange& values, const int& firstPosition, const int& lastPosition);
// numerator / denominator, or 0 when either is 0.
double SDiv(const double& numerator, const double& denominator);
