// The standard normal distribution: its tail areas and distribution function (Hill's algorithm
// AS 66) and its inverse in three accuracies (Wichura's AS 241 in its 16- and 7-digit versions,
// Beasley and Springer's AS 111). They compute for their caller: the inverses set their failure
// message on the caller's context, and none writes a trace line.
#pragma once

#include "foundation/error_context.h"

// The area under the standard normal density above x (upper) or below it. Beyond 7 standard
// deviations the near side is exactly 1; the far tail is computed up to 18.66 and is 0 beyond.
double NormalTailArea(const double& x, const bool& upper);
// The standard normal distribution function: NormalTailArea(x, false).
double CumNormal(const double& x);
// The standard normal deviate whose distribution function is p, for 0 < p < 1; any other p
// fails with errlibbaddistribution. Hi is good to about 16 digits, Med to 7 and Lo to about 7.
double InverseNormalHi(const double& p, ErrorContext& context);
double InverseNormalMed(const double& p, ErrorContext& context);
double InverseNormalLo(const double& p, ErrorContext& context);
