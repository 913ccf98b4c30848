// The worksheet functions of the category "CV - Date and Time Calculations" that move a date by
// months to a business day. Each takes one Excel value per argument and returns the shared
// result, or null while an input is still to be calculated.
#pragma once

#include "platform/xlcall.h"

CORVALLE_EXPORT LPXLOPER XLDpMBD(LPXLOPER theDate, LPXLOPER months, LPXLOPER busDaySwitch);
CORVALLE_EXPORT LPXLOPER XLDpMBDX(LPXLOPER theDate, LPXLOPER months, LPXLOPER busDaySwitch, LPXLOPER annHols,
                                  LPXLOPER holDates);
