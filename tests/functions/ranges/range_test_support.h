// What the range-routine tests share: ranges written as lists, and the routines' fixture with its
// reading of the error a call raises.
#pragma once

#include <initializer_list>
#include <string>

#include "foundation/errors.h"
#include "foundation/range/range_types.h"
#include "tests/functions/routine_fixture.h"
#include "tests/support/expected_failure.h"

template <class T>
Range<T, rangeCapacity> rangeOf(std::initializer_list<T> values, int columns = 1)
{
    Range<T, rangeCapacity> range;
    range.dimension(static_cast<int>(values.size()), columns);
    int position = 0;
    for (const T& value : values) range.set(++position, value);
    return range;
}

inline NumberRange numbers(std::initializer_list<double> values, int columns = 1)
{
    return rangeOf<double>(values, columns);
}
