// The worksheet functions of the category "CV - Instantaneous Level Projections" that give the
// level in force at a date: of levels stepping from given dates until a finish (XLFLevels), and
// of one level holding from a start up to a finish (XLLevel).
#pragma once

#include "platform/xlcall.h"

CORVALLE_EXPORT LPXLOPER XLFLevels(LPXLOPER theDate, LPXLOPER finish, LPXLOPER fromDates, LPXLOPER levels);
CORVALLE_EXPORT LPXLOPER XLLevel(LPXLOPER theDate, LPXLOPER start, LPXLOPER finish, LPXLOPER level);
