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
