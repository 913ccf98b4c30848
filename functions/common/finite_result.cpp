/*
 * Passes a finite value straight back; otherwise it throws errlibinfiniteresult, with a message
 * naming what overflowed.
 */
#include "functions/common/finite_result.h"

#include <cmath>
#include <string>

#include "foundation/error_context.h"
#include "foundation/errors.h"

double finiteResult(ErrorContext& context, const double& value, const char* what)
{
    if (std::isfinite(value))
        return value;
    context.setMessage(std::string(what) + " too large to represent");
    throw errlibinfiniteresult(context);
}

double finiteResult(const char* routine, const double& value, const char* what)
{
    if (std::isfinite(value))
        return value;
    // Made only on failure, so the finite path builds no context.
    ErrorContext context(routine, "");
    return finiteResult(context, value, what);
}
