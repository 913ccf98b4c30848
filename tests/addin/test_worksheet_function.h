// A worksheet function that exists only in the shell's tests, registered as the first
// worksheet-function row of the table.
#pragma once

#include "platform/xlcall.h"

inline constexpr int testFunctionRow = 12;
inline constexpr const char testFunctionProcedure[] = "XLShellTestEcho";
