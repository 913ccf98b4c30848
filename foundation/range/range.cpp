// Every element type and capacity the container is offered in, built once here so that each
// member is compiled for each of them.
#include "foundation/range/range.h"

#include <string>

#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/range/mini_string.h"

#define CORVALLE_RANGE_CAPACITIES(T) \
    template class Range<T, 100>;    \
    template class Range<T, 1000>;   \
    template class Range<T, 10000>;  \
    template class Range<T, 100000>; \
    template class Range<T, 1000000>;

CORVALLE_RANGE_CAPACITIES(double)
CORVALLE_RANGE_CAPACITIES(int)
CORVALLE_RANGE_CAPACITIES(bool)
CORVALLE_RANGE_CAPACITIES(Date)
CORVALLE_RANGE_CAPACITIES(TimePeriod)
CORVALLE_RANGE_CAPACITIES(std::string)
CORVALLE_RANGE_CAPACITIES(MiniString)
