/*
 * Turns a target and its drawn values into a real call of the right arity. It reads the returned
 * XLOPER into an Outcome, noting anything Excel would refuse, and ends the run when a check fails.
 * callTarget builds one pointer per argument and picks a caller from a table built at compile
 * time. outcomeOf copies the answer out, so it can be compared with that of a repeated call.
 */
#include "tests/fuzz/fuzz_calls.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "host/cell_value.h"
#include "host/number_text.h"

namespace fuzz {
namespace {

using Procedure = void*;
// Maps every index to LPXLOPER, so an index sequence of length N becomes N pointer parameters.
template <std::size_t>
using Argument = LPXLOPER;

// Calls a procedure of exactly N value arguments.
template <std::size_t... Index>
LPXLOPER callWith(Procedure procedure, LPXLOPER* values, std::index_sequence<Index...>)
{
    using Function = LPXLOPER(CORVALLE_STDCALL*)(Argument<Index>...);
    return reinterpret_cast<Function>(procedure)(values[Index]...);
}

template <std::size_t... Arity>
LPXLOPER callAnyArity(Procedure procedure, int arity, LPXLOPER* values, std::index_sequence<Arity...>)
{
    using Caller = LPXLOPER (*)(Procedure, LPXLOPER*);
    // One caller per arity from 0 to mostArguments, each casting the address to a function taking
    // that many pointers; the arity indexes the table.
    static constexpr Caller callers[] = {[](Procedure p, LPXLOPER* v) {
        return callWith(p, v, std::make_index_sequence<Arity>{});
    }...};
    return callers[arity](procedure, values);
}

}  // namespace

LPXLOPER callTarget(const Target& target, XLOPER* values)
{
    LPXLOPER pointers[mostArguments];
    for (int i = 0; i < target.arity(); ++i) pointers[i] = &values[i];
    return callAnyArity(target.address, target.arity(), pointers, std::make_index_sequence<mostArguments + 1>{});
}

bool Outcome::operator==(const Outcome& other) const
{
    // Comparing bits also makes 0.0 and -0.0 differ.
    return form == other.form && std::bit_cast<std::uint64_t>(number) == std::bit_cast<std::uint64_t>(other.number) &&
           text == other.text && error == other.error;
}

std::string Outcome::describe() const
{
    switch (form) {
    case Form::number: return numberText(number);
    case Form::text: return "\"" + text + "\"";
    case Form::error: return errorName(error);
    case Form::null: return "a null result";
    }
    return "";
}

Outcome outcomeOf(LPXLOPER result, std::string& problem)
{
    Outcome outcome;
    // A null result stays in the null form and is not a problem.
    if (result == nullptr) return outcome;
    switch (result->xltype) {
    case xltypeNum:
        outcome.form = Outcome::Form::number;
        outcome.number = result->val.num;
        return outcome;
    case xltypeErr:
        outcome.form = Outcome::Form::error;
        outcome.error = result->val.err;
        // Another error is still recorded as the outcome, alongside the problem.
        if (result->val.err != xlerrNum) problem = "returned an error other than #NUM!";
        return outcome;
    case xltypeStr: {
        // The first byte counts the characters that follow: "\x03abc" must hold no NUL among a, b,
        // c and must have one right after c.
        const auto length = static_cast<unsigned char>(result->val.str[0]);
        outcome.form = Outcome::Form::text;
        outcome.text.assign(result->val.str + 1, length);
        if (std::memchr(result->val.str + 1, 0, length) != nullptr) problem = "returned a short count";
        else if (result->val.str[length + 1] != '\0') problem = "returned an unended text";
        return outcome;
    }
    // Any other type is named by its number.
    default: problem = "returned type " + std::to_string(result->xltype); return outcome;
    }
}

namespace {
void (*failureCleanup)() = nullptr;
}  // namespace

void setFailureCleanup(void (*cleanup)()) { failureCleanup = cleanup; }

void fail(const std::string& who, const std::string& what)
{
    std::fprintf(stderr, "worksheet_fuzz: %s %s\n", who.c_str(), what.c_str());
    // The message is printed first, so it appears even when the cleanup itself fails to return.
    if (failureCleanup != nullptr) failureCleanup();
    std::abort();
}

}  // namespace fuzz
