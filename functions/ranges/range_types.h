// The ranges the range routines read: the argument variables' own kinds, of up to 1000 elements,
// so that a worksheet argument reaches a routine without a copy.
#pragma once

#include <string>

#include "addin/argument_variables.h"
#include "foundation/calendar/date.h"
#include "foundation/range/mini_string.h"
#include "foundation/range/range.h"

using NumberRange = Range<double, argumentVariableCapacity>;
using DateRange = Range<Date, argumentVariableCapacity>;
// Category codes and the cases of the selectors.
using CodeRange = Range<int, argumentVariableCapacity>;
using FlagRange = Range<bool, argumentVariableCapacity>;
using ShortTextRange = Range<MiniString, argumentVariableCapacity>;
using TextRange = Range<std::string, argumentVariableCapacity>;
