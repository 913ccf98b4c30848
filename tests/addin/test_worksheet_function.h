// A worksheet function that exists only in the shell's tests, registered as the first
// worksheet-function row of the table.
#pragma once

#include "platform/xlcall.h"

// A procedure the registration list does not hold, so that declaring it is refused.
inline CORVALLE_STDCALL LPXLOPER XLNotListed(LPXLOPER value) { return value; }

inline constexpr int testFunctionRow = 12;
inline constexpr const char testFunctionProcedure[] = "XLShellTestEcho";
