// The worksheet function of the category "CV - Instantaneous Level Projections" that reads a
// forecast at a date: XLFcst.
#pragma once

#include "platform/xlcall.h"

CORVALLE_EXPORT LPXLOPER XLFcst(LPXLOPER theDate, LPXLOPER fcstVals, LPXLOPER startFcst, LPXLOPER fcstBase,
                                LPXLOPER fcstSwitchOpt);
