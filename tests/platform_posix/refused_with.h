// Whether a call is refused with the words a test expects, for the tests of what the platform
// layer refuses.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

// Whether `call` throws exactly `message`, saying what it did otherwise.
inline testing::AssertionResult refusedWith(const std::function<void()>& call, const std::string& message)
{
    try {
        call();
        return testing::AssertionFailure() << "taken";
    }
    catch (const std::runtime_error& error) {
        if (error.what() == message) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "refused with " << error.what();
    }
}
