// The worksheet functions of the category "CV - Constant Rate Projections" that project a
// constant annual rate: on the accrual basis (XLCon) and on a cash basis (XLConC).
#pragma once

#include "platform/xlcall.h"

CORVALLE_EXPORT LPXLOPER XLCon(LPXLOPER time, LPXLOPER base, LPXLOPER start, LPXLOPER finish, LPXLOPER annualRate,
                               LPXLOPER dayCount, LPXLOPER periods);
CORVALLE_EXPORT LPXLOPER XLConC(LPXLOPER time, LPXLOPER base, LPXLOPER start, LPXLOPER finish, LPXLOPER annualRate,
                                LPXLOPER dayCount, LPXLOPER cashBasis);
