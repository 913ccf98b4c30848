// Bound checks on values already converted: each failure names its variable in the context
// before it throws errlibmin or errlibmax. Worksheet functions run them in their "MaxMin" step,
// routines on the argument variables they test.
#pragma once

#include <string_view>

#include "foundation/error_context.h"

// The name is only read on failure.
class BoundChecks {
public:
    explicit BoundChecks(ErrorContext& context) : context_(context) {}

    template <class T>
    BoundChecks& atLeast(std::string_view variable, const T& value, const T& minimum)
    {
        if (value < minimum) failBelow(variable);
        return *this;
    }
    template <class T>
    BoundChecks& atMost(std::string_view variable, const T& value, const T& maximum)
    {
        if (value > maximum) failAbove(variable);
        return *this;
    }
    template <class T>
    BoundChecks& within(std::string_view variable, const T& value, const T& minimum, const T& maximum)
    {
        return atLeast(variable, value, minimum).atMost(variable, value, maximum);
    }

private:
    [[noreturn]] void failBelow(std::string_view variable);
    [[noreturn]] void failAbove(std::string_view variable);

    ErrorContext& context_;
};
