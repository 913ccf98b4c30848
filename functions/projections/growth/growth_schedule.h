// The ranges a growth schedule and a forecast are given in: the worksheet's argument ranges of
// dates and of numbers. Rate i of a growth schedule holds from growth date i until growth date
// i + 1, the last one for ever after.
#pragma once

#include "addin/argument_variables.h"
#include "foundation/calendar/date.h"
#include "foundation/range/range.h"

using DateRange = Range<Date, argumentVariableCapacity>;
using NumberRange = Range<double, argumentVariableCapacity>;
