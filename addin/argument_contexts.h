// The contexts a worksheet function's arguments are converted under: one per argument, named
// after its converter and its argument, otherwise a copy of the function's own context. They
// are kept from call to call, so that a call does not copy the same two names again for every
// argument; the function's context takes a step's names only when that step fails.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "addin/argument_name.h"
#include "foundation/error_context.h"

class ArgumentContexts {
public:
    // The context of the argument at `position`, made from `base` the first time and again
    // whenever the position names another converter or argument.
    ErrorContext& at(std::size_t position, ArgumentName converter, ArgumentName variable, const ErrorContext& base)
    {
        if (position < steps_.size() && steps_[position].converter == converter &&
            steps_[position].variable == variable)
            return steps_[position].context;
        return remake(position, converter, variable, base);
    }
    // After the function's own context has changed, every argument's context is made again.
    void forget() { steps_.clear(); }

private:
    ErrorContext& remake(std::size_t position, ArgumentName converter, ArgumentName variable,
                         const ErrorContext& base);

    struct Step {
        ArgumentName converter;
        ArgumentName variable;
        ErrorContext context;
    };
    std::vector<Step> steps_;
};
