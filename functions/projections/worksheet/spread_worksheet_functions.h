// The worksheet functions of the category "CV - Distributed Amount Projections": the part of a
// total, spread evenly from Start to Finish, that accrues in a period (XLUniSpread), and the part
// paid in the period on a cash basis (XLUniSpreadC).
#pragma once

#include "platform/xlcall.h"

CORVALLE_EXPORT LPXLOPER XLUniSpread(LPXLOPER time, LPXLOPER base, LPXLOPER start, LPXLOPER finish, LPXLOPER total,
                                     LPXLOPER dayCount, LPXLOPER periods);
CORVALLE_EXPORT LPXLOPER XLUniSpreadC(LPXLOPER time, LPXLOPER base, LPXLOPER start, LPXLOPER finish, LPXLOPER total,
                                      LPXLOPER dayCount, LPXLOPER cashBasis);
