// The worksheet functions of the category "CV - Range Operations": a weighted average (XLWeightAv)
// and sums by category (XLSumCat, XLSumCats).
#pragma once

#include "platform/xlcall.h"

CORVALLE_EXPORT LPXLOPER XLWeightAv(LPXLOPER values, LPXLOPER weights);
CORVALLE_EXPORT LPXLOPER XLSumCat(LPXLOPER values, LPXLOPER categories, LPXLOPER chosenCategory);
CORVALLE_EXPORT LPXLOPER XLSumCats(LPXLOPER values, LPXLOPER categories, LPXLOPER chosenCategories);
