// Converters of worksheet ranges into range variables: a reference, an array or one value
// becomes the array Excel makes of it, read row after row into positions 1, 2, 3 ... with the
// number of columns kept as the row width. Elements are read more leniently than single values.
#pragma once

#include "addin/argument_variables.h"
#include "foundation/error_context.h"
#include "platform/xlcall.h"

void AssignRange(const XLOPER& value, Range<double, argumentVariableCapacity>& target, const ErrorContext& context);
void AssignRange(const XLOPER& value, Range<Date, argumentVariableCapacity>& target, const ErrorContext& context);
void AssignRange(const XLOPER& value, Range<int, argumentVariableCapacity>& target, const ErrorContext& context);
// A missing argument leaves the range empty.
void AssignRangeOpt(const XLOPER& value, Range<Date, argumentVariableCapacity>& target, const ErrorContext& context);

// One element into one position.
void RangeToDoubles(const XLOPER& cell, Range<double, argumentVariableCapacity>& target, const int& position,
                    const ErrorContext& context);
void RangeToDates(const XLOPER& cell, Range<Date, argumentVariableCapacity>& target, const int& position,
                  const ErrorContext& context);
void RangeToInts(const XLOPER& cell, Range<int, argumentVariableCapacity>& target, const int& position,
                 const ErrorContext& context);
