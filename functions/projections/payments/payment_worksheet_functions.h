// The worksheet functions of the category "CV - Discrete Amount Projections": the payments of
// a list due on one date (XLMatchPmts), one dated payment in a period (XLMkPmt) and the
// payments of a list in a period (XLMkPmts).
#pragma once

#include "platform/xlcall.h"

CORVALLE_EXPORT LPXLOPER XLMatchPmts(LPXLOPER theDate, LPXLOPER pmtDates, LPXLOPER pmts);
CORVALLE_EXPORT LPXLOPER XLMkPmt(LPXLOPER time, LPXLOPER base, LPXLOPER pmtDate, LPXLOPER pmt);
CORVALLE_EXPORT LPXLOPER XLMkPmts(LPXLOPER time, LPXLOPER base, LPXLOPER pmtDates, LPXLOPER pmts);
