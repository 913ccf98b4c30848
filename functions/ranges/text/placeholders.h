// Test routines and placeholders of the library: routines it names but does not compute. Each
// placeholder writes its "Function Not yet implemented - " line while tracing and gives 0 or the
// empty text.
#pragma once

#include <string>

#include "foundation/range/range_types.h"

// Element 1 of the range; an empty range fails with outofrange.
std::string TestSRange(const TextRange& texts);
double TestObsolete();
double TestDeprecated();
double BankAccount();
std::string GetFormula();
double MacDuration();
