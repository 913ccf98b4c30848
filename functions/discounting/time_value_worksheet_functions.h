// The worksheet functions of the category "CV - Time Value Of Money Analysis": the level payment
// that repays a present value (XLPmtM), the present value of a level payment (XLPVM), and the
// conversions between an annual percentage rate and the simple rate of payments made a number
// of times a year (XLAPRToSimple, XLSimpleToAPR).
#pragma once

#include "platform/xlcall.h"

CORVALLE_EXPORT LPXLOPER XLPmtM(LPXLOPER presentValue, LPXLOPER interestAPR, LPXLOPER term, LPXLOPER pmtsPerYear,
                                LPXLOPER fvOpt);
CORVALLE_EXPORT LPXLOPER XLPVM(LPXLOPER annPmt, LPXLOPER interestAPR, LPXLOPER term, LPXLOPER pmtsPerYear,
                               LPXLOPER fvOpt);
CORVALLE_EXPORT LPXLOPER XLAPRToSimple(LPXLOPER interestAPR, LPXLOPER pmtsPerYear);
CORVALLE_EXPORT LPXLOPER XLSimpleToAPR(LPXLOPER interestSimple, LPXLOPER pmtsPerYear);
