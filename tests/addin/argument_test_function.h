// A worksheet function that exists only in the tests and the fuzzer, to show the protocol's
// shape: TheDate and an optional BusDaySwitch in, the date that many days on out.
#pragma once

#include "platform/xlcall.h"

// Beyond the shipped table's rows, so it never displaces a real function.
inline constexpr int argumentTestFunctionRow = 900;

CORVALLE_EXPORT LPXLOPER XLArgumentTestDatePlus(LPXLOPER theDate, LPXLOPER busDaySwitch);
