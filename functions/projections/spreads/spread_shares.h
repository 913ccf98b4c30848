// Shares of a total by simple shapes: the uniform or triangular share of a term reached at a
// point, and the spread by weights, which the library names but does not compute.
#pragma once

// The share of a term T reached at x: shape 1 uniform, x / T; shape 2 triangular with its peak
// at q; any other shape 0. Where the shape would divide by 0 (no term, a peak at either end)
// that part of it is 0.
double cumulativeShare(const double& x, const double& q, const double& T, const int& shape);

// Not computed: 0, after the checks of the spreads (Base, DayCount) and a note.
double WeightSpread();
