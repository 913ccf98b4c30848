// Routines that must fail: what a case sets before its call (the argument variables start as a
// fresh load leaves them), the call, and the full text of the error it raises.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

#include "addin/argument_variables.h"
#include "foundation/errors.h"
#include "tests/support/expected_failure.h"

struct Refusal {
    const char* label;
    std::function<void()> setUp;
    std::function<double()> call;
    std::string errorText;
};

inline void nothingToSet() {}

// The text of the error of a result that is not finite.
inline const std::string infiniteResult = "Error LIB08: Infinite result.  Probably caused by a divide by zero.  There is no "
                                          "sensible result the function can return. ";

template <std::size_t N>
void expectRefusals(const Refusal (&cases)[N])
{
    for (const Refusal& c : cases) {
        resetArgumentVariablesToLoadState();
        c.setUp();
        double value = 0;
        EXPECT_EQ(failureText([&] { value = c.call(); }), c.errorText) << c.label << ": gave " << value;
    }
}
