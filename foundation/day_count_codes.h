// Day-count codes: a code of 10 or more names a main convention (its tens) for the whole
// sequence periods and a stub convention (its units) for the parts before and after them.
#pragma once

#include <string>

// A code below 10 gives main = stub = code.
void splitTensUnits(const int& code, int& main, int& stub);
// "Actual Days/365" for 3; "Main Period:...  Stub Periods:..." for codes of 10 or more.
std::string describeDayCount(const int& code);
