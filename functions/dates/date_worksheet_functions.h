// The worksheet functions of the category "CV - Date and Time Calculations" that compute the
// calendar dates, differences and shifts. Each takes one Excel value per argument and returns
// the shared result, or null while an input is still to be calculated.
#pragma once

#include "platform/xlcall.h"

CORVALLE_EXPORT LPXLOPER XLDayName(LPXLOPER theDate);
CORVALLE_EXPORT LPXLOPER XLDaysInMonth(LPXLOPER theDate);
CORVALLE_EXPORT LPXLOPER XLMonthName(LPXLOPER theDate);
CORVALLE_EXPORT LPXLOPER XLDiffM(LPXLOPER date1, LPXLOPER date2);
CORVALLE_EXPORT LPXLOPER XLDiffMX(LPXLOPER date1, LPXLOPER date2, LPXLOPER dayCount, LPXLOPER periods);
CORVALLE_EXPORT LPXLOPER XLDiffY(LPXLOPER date1, LPXLOPER date2);
CORVALLE_EXPORT LPXLOPER XLDiffYX(LPXLOPER date1, LPXLOPER date2, LPXLOPER dayCount, LPXLOPER periods);
CORVALLE_EXPORT LPXLOPER XLDpM(LPXLOPER theDate, LPXLOPER months);
CORVALLE_EXPORT LPXLOPER XLDpMX(LPXLOPER theDate, LPXLOPER months, LPXLOPER dayCount, LPXLOPER periods);
CORVALLE_EXPORT LPXLOPER XLDpY(LPXLOPER theDate, LPXLOPER yrs);
CORVALLE_EXPORT LPXLOPER XLDpYX(LPXLOPER theDate, LPXLOPER yrs, LPXLOPER dayCount, LPXLOPER periods);
CORVALLE_EXPORT LPXLOPER XLNextDateSeq(LPXLOPER theDate, LPXLOPER annDateSequence);
