// The library's ranges, one name per element type, all of one capacity: the argument variables
// are of these kinds, so a worksheet argument reaches a routine without a copy.
#pragma once

#include <string>

#include "foundation/calendar/date.h"
#include "foundation/range/range.h"

// Their headers name these ranges themselves.
class MiniString;
class TimePeriod;

// Every range holds up to this many elements inside itself.
inline constexpr int rangeCapacity = 1000;

using NumberRange = Range<double, rangeCapacity>;
using DateRange = Range<Date, rangeCapacity>;
// Category codes and the cases of the selectors.
using CodeRange = Range<int, rangeCapacity>;
using FlagRange = Range<bool, rangeCapacity>;
using ShortTextRange = Range<MiniString, rangeCapacity>;
using TextRange = Range<std::string, rangeCapacity>;
using PeriodRange = Range<TimePeriod, rangeCapacity>;
