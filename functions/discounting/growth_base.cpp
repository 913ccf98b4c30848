/*
 * Refuses a negative base by setting the context's message and throwing errlibnonsenseinputs; any
 * base of 0 or above, 0 included, is returned unchanged.
 */
#include "functions/discounting/growth_base.h"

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
