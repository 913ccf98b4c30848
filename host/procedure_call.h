// Calls a registered procedure through its address, with as many value arguments as its type
// text declares.
#pragma once

#include <vector>

#include "platform/xlcall.h"

// The most arguments a worksheet function may take.
inline constexpr int maximumArguments = 30;

// `arguments.size()` must not exceed maximumArguments.
LPXLOPER callWorksheetFunction(void* address, const std::vector<LPXLOPER>& arguments);
short callCommand(void* address);
