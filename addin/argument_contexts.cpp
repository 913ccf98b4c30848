#include "addin/argument_contexts.h"

ErrorContext& ArgumentContexts::remake(std::size_t position, ArgumentName converter, ArgumentName variable,
                                       const ErrorContext& base)
{
    // The positions from here on belong to another sequence of arguments.
    if (position < steps_.size()) steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position), steps_.end());
    ErrorContext named(base);
    named.setNameAndVariable(converter.text(), variable.text());
    steps_.push_back({converter, variable, named});
    return steps_.back().context;
}
