// The worksheet functions of the category "CV - Miscellaneous": the words that say what an
// option code selects. Every argument is optional. Each takes one Excel value per argument and
// returns the shared result, or null while an input is still to be calculated.
#pragma once

#include "platform/xlcall.h"

CORVALLE_EXPORT LPXLOPER XLDescribeBD(LPXLOPER busDaySwitch, LPXLOPER annHols, LPXLOPER holDates);
CORVALLE_EXPORT LPXLOPER XLDescribeCashBasis(LPXLOPER cashBasis);
CORVALLE_EXPORT LPXLOPER XLDescribeDayCount(LPXLOPER dayCount);
CORVALLE_EXPORT LPXLOPER XLDescribePeriods(LPXLOPER periods);
CORVALLE_EXPORT LPXLOPER XLDescribePmtsPerYear(LPXLOPER pmtsPerYearOpt);
