// The worksheet functions of the category "CV - Constant Rate Projections" that project an
// annual rate grown at yearly reviews: on the accrual basis (XLAnnGrow) and on a cash basis
// (XLAnnGrowC).
#pragma once

#include "platform/xlcall.h"

CORVALLE_EXPORT LPXLOPER XLAnnGrow(LPXLOPER time, LPXLOPER base, LPXLOPER start, LPXLOPER finish, LPXLOPER annualRate,
                                   LPXLOPER growthDates, LPXLOPER growthRates, LPXLOPER dayCount, LPXLOPER periods);
CORVALLE_EXPORT LPXLOPER XLAnnGrowC(LPXLOPER time, LPXLOPER base, LPXLOPER start, LPXLOPER finish,
                                    LPXLOPER annualRate, LPXLOPER growthDates, LPXLOPER growthRates,
                                    LPXLOPER dayCount, LPXLOPER cashBasis);
