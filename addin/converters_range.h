// Converters of worksheet ranges into range variables: a reference, an array or one value
// becomes the array Excel makes of it, read row after row into positions 1, 2, 3 ... with the
// number of columns kept as the row width. Elements are read more leniently than single values.
#pragma once

#include "addin/argument_variables.h"
#include "foundation/error_context.h"
#include "platform/xlcall.h"

void AssignRange(const XLOPER& value, NumberRange& target, const ErrorContext& context);
void AssignRange(const XLOPER& value, DateRange& target, const ErrorContext& context);
void AssignRange(const XLOPER& value, CodeRange& target, const ErrorContext& context);
// A missing argument leaves the range empty.
void AssignRangeOpt(const XLOPER& value, DateRange& target, const ErrorContext& context);

// One element into one position.
void RangeToDoubles(const XLOPER& cell, NumberRange& target, const int& position,
                    const ErrorContext& context);
void RangeToDates(const XLOPER& cell, DateRange& target, const int& position,
                  const ErrorContext& context);
void RangeToInts(const XLOPER& cell, CodeRange& target, const int& position,
                 const ErrorContext& context);
