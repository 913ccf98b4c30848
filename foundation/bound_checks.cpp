/*
 * Each failure records the variable in the shared context and then throws the matching error built
 * from that context.
 */
#include "foundation/bound_checks.h"

#include <string>

#include "foundation/errors.h"

void BoundChecks::failBelow(std::string_view variable)
{
    context_.setVariable(std::string(variable));
    throw errlibmin(context_);
}

void BoundChecks::failAbove(std::string_view variable)
{
    context_.setVariable(std::string(variable));
    throw errlibmax(context_);
}
