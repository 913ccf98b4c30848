// The worksheet functions of the category "CV - Instantaneous Level Projections" that grow a
// value by a growth schedule: with reviews (XLGrow) and without (XLGrowQ).
#pragma once

#include "platform/xlcall.h"

CORVALLE_EXPORT LPXLOPER XLGrow(LPXLOPER theDate, LPXLOPER startingValue, LPXLOPER growthDates, LPXLOPER growthRates,
                                LPXLOPER reviewMonthsOpt);
CORVALLE_EXPORT LPXLOPER XLGrowQ(LPXLOPER theDate, LPXLOPER startingValue, LPXLOPER growthDates, LPXLOPER growthRates);
