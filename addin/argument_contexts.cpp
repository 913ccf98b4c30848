#include "addin/argument_contexts.h"

ErrorContext& ArgumentContexts::remake(std::size_t position, const std::string& converter, const std::string& variable,
                                       const ErrorContext& base)
{
    // The positions from here on belong to another sequence of arguments.
    if (position < steps_.size()) steps_.resize(position);
    ErrorContext named(base);
    named.setNameAndVariable(converter, variable);
    steps_.push_back({&converter, &variable, named});
    return steps_.back().context;
}
