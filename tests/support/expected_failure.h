// A call that must fail with one of the add-in's errors. A test reads the error's full text,
// which holds the code text and the context's description, so one comparison checks both; a call
// that returns gives "no error", which tables of cases name where a call must pass.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "foundation/errors.h"

inline constexpr const char* noErrorText = "no error";

// The full text of the error of class Error that a call throws, or "no error" when it returns.
// An error of the family but of another class fails the test, as it would pass a handler for
// Error by; its text comes back marked "wrong class: ".
template <class Error = cls_exception, class Call>
std::string failureText(Call&& call)
{
    static_assert(std::is_base_of_v<cls_exception, Error>, "failureText reads the add-in's errors");
    if constexpr (std::is_same_v<Error, cls_exception>) {
        try {
            std::forward<Call>(call)();
        } catch (const cls_exception& error) {
            return error.fullText();
        }
    } else {
        try {
            std::forward<Call>(call)();
        } catch (const Error& error) {
            return error.fullText();
        } catch (const cls_exception& other) {
            ADD_FAILURE() << "an error of another class: " << other.fullText();
            return "wrong class: " + other.fullText();
        }
    }
    return noErrorText;
}
