#include "addin/argument_variables.h"

namespace {
// Static storage: zero when the library is loaded.
struct NumberVariables {
#define CORVALLE_NUMBER_FIELD(type, name) type name;
    CORVALLE_NUMBER_VARIABLES(CORVALLE_NUMBER_FIELD)
#undef CORVALLE_NUMBER_FIELD
};
NumberVariables numbers;
}  // namespace

#define CORVALLE_DEFINE_NUMBER_VARIABLE(type, name) \
    type& name() { return numbers.name; }
CORVALLE_NUMBER_VARIABLES(CORVALLE_DEFINE_NUMBER_VARIABLE)
#undef CORVALLE_DEFINE_NUMBER_VARIABLE

// Function-local statics: built on the first call, destroyed in the reverse order at unload.
#define CORVALLE_DEFINE_RANGE_VARIABLE(element, name)                          \
    Range<element, argumentVariableCapacity>& name()                           \
    {                                                                          \
        static Range<element, argumentVariableCapacity> variable(#name);       \
        return variable;                                                       \
    }
CORVALLE_RANGE_VARIABLES(CORVALLE_DEFINE_RANGE_VARIABLE)
#undef CORVALLE_DEFINE_RANGE_VARIABLE

#define CORVALLE_DEFINE_OBJECT_VARIABLE(type, name) \
    type& name()                                    \
    {                                               \
        static type variable;                       \
        return variable;                            \
    }
CORVALLE_OBJECT_VARIABLES(CORVALLE_DEFINE_OBJECT_VARIABLE)
#undef CORVALLE_DEFINE_OBJECT_VARIABLE
