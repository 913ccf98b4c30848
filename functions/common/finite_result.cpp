#include "functions/common/finite_result.h"

#include <cmath>
#include <string>

#include "foundation/error_context.h"
#include "foundation/errors.h"
#include "foundation/stored_double.h"

// The check and the result are the stored double: the value Excel is handed, not a register
// that may hold more.
double finiteResult(ErrorContext& context, const double& value, const char* what)
{
    const double stored = storedDouble(value);
    if (std::isfinite(stored))
        return stored;
    context.setMessage(std::string(what) + " too large to represent");
    throw errlibinfiniteresult(context);
}

double finiteResult(const char* routine, const double& value, const char* what)
{
    const double stored = storedDouble(value);
    if (std::isfinite(stored))
        return stored;
    ErrorContext context(routine, "");
    return finiteResult(context, value, what);
}
