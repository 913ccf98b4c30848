// Calling a worksheet function as Excel does, and what a call may answer: a number, a text,
// #NUM! or a null result (an input not calculated yet), every text well formed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/xlcall.h"
#include "tests/fuzz/argument_kinds.h"

namespace fuzz {

inline constexpr int mostArguments = 30;  // Excel passes at most 30 arguments

// A worksheet function the fuzzer calls: its entry point, names and argument kinds.
struct Target {
    std::string procedure;
    void* address = nullptr;
    std::vector<ArgumentKind> arguments;
    std::string name;  // as typed in a cell

    int arity() const { return static_cast<int>(arguments.size()); }
};

// Calls the entry point with one value per argument.
LPXLOPER callTarget(const Target& target, XLOPER* values);

// A call's answer, copied out of the shared result before the next call overwrites it.
struct Outcome {
    enum class Form { number, text, error, null };
    Form form = Form::null;
    double number = 0;
    std::string text;
    int error = 0;

    bool isValue() const { return form == Form::number || form == Form::text; }
    // Numbers compare bit for bit, so that a NaN equals itself.
    bool operator==(const Outcome& other) const;
    std::string describe() const;
};

// The answer read as Excel reads it; `problem` names what Excel could not accept, empty when
// nothing.
Outcome outcomeOf(LPXLOPER result, std::string& problem);

// Says what failed and ends the run, after the cleanup set last, if any.
[[noreturn]] void fail(const std::string& who, const std::string& what);
void setFailureCleanup(void (*cleanup)());

}  // namespace fuzz
