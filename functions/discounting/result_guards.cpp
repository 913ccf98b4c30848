/*
 * Both guards hand their argument back unchanged when it passes, so they can wrap an expression
 * inline. A failure writes its message into the caller's context before throwing, so the context
 * changes only then.
 */
#include "functions/discounting/result_guards.h"

#include <cmath>
#include <string>

#include "foundation/error_context.h"
#include "foundation/errors.h"
#include "foundation/util.h"

double nonNegativeBase(ErrorContext& context, const char* name, const double& base)
{
    if (base < 0) {
        context.setMessage(std::string(name) + " = " + doubleToText(base) + " is below 0");
        throw errlibnonsenseinputs(context);
    }
    return base;
}

double finiteResult(ErrorContext& context, const double& result)
{
    if (!std::isfinite(result)) {
        context.setMessage("The result is beyond the range of numbers");
        throw errlibinfiniteresult(context);
    }
    return result;
}
