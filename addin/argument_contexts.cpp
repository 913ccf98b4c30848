#include "addin/argument_contexts.h"

ErrorContext& ArgumentContexts::at(std::size_t position, const std::string& converter, const std::string& variable,
                                   const ErrorContext& base)
{
    if (position < steps_.size()) {
        Step& step = steps_[position];
        if (step.converter == &converter && step.variable == &variable) return step.context;
        // Another argument at this position: the later positions will not match either.
        steps_.resize(position);
    }
    ErrorContext named(base);
    named.setNameAndVariable(converter, variable);
    steps_.push_back({&converter, &variable, named});
    return steps_.back().context;
}
