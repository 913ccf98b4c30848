// Worksheet functions that exist only in the tests and the fuzzer: they show the protocol's shape
// and reach every converter a real function uses.
#pragma once

#include "platform/xlcall.h"

// Beyond the shipped table's rows, so they never displace a real function.
inline constexpr int argumentTestFunctionRow = 900;
inline constexpr int argumentTestSummaryRow = 904;

// TheDate and an optional BusDaySwitch in, the date that many days on out.
CORVALLE_EXPORT LPXLOPER XLArgumentTestDatePlus(LPXLOPER theDate, LPXLOPER busDaySwitch);

// Every kind of argument in, a text that describes what was converted out.
CORVALLE_EXPORT LPXLOPER XLArgumentTestSummary(LPXLOPER time, LPXLOPER base, LPXLOPER values, LPXLOPER dates,
                                              LPXLOPER categories, LPXLOPER annDateSequence, LPXLOPER chosenCategory,
                                              LPXLOPER dayCount, LPXLOPER pmtsPerYearOpt, LPXLOPER periods,
                                              LPXLOPER holDates);
