// Statistics of a range of numbers: the mean of its non-zero elements, a weighted average, the
// smallest and largest element between two bounds, a central moment, the average rate of an
// amount charged in bands, and the placeholder of a median.
#pragma once

#include "foundation/range/range_types.h"

// The sum of the non-zero elements over their count; 0 when there are none.
double MeanNZ(const NumberRange& values);
// The sum of value x weight over the sum of the weights; 0 when either sum is 0.
double WeightAv(const NumberRange& values, const NumberRange& weights);
// The smallest (largest) element x with lowerBound <= x < upperBound. An empty range fails with
// errlibnotone, a range with no such element with errlibnovalidanswer.
double MinBetween(const double& lowerBound, const double& upperBound, const NumberRange& values);
double MaxBetween(const double& lowerBound, const double& upperBound, const NumberRange& values);
// The sum of (x - mean) ^ order over n - 1 when n > 1 (order 2 is the sample variance), the plain
// sum for one element or none. Checks the argument variable WhichMoment.
double Moment(const NumberRange& values, const int& order);
// The amount charged band by band - rate i on the part between threshold i - 1 (0 for the first)
// and threshold i - divided by the amount; the part above the last threshold is not charged.
double ThresholdRate(const double& amount, const NumberRange& rates, const NumberRange& thresholds);
// Not computed: writes its placeholder line and gives 0.
double cvMedian();
