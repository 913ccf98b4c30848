// The entry points Excel calls by name besides the worksheet functions (the life-cycle calls and
// the command macros) let no exception reach Excel: each runs under this guard, which reports an
// escaping failure as a worksheet function reports one and answers the value Excel takes for a
// failure of that entry point.
#pragma once

// Reports the exception in flight as a worksheet function does: while tracing is on, its full
// text (for an exception of another family, the unspecified-error line) at level 1; then the
// trace window is shown. Also empties the scratch pool, which a call into Excel that never
// returned left taken. Never throws.
void reportEscapedFailure() noexcept;

inline constexpr const char unspecifiedFailureLine[] = "An unspecified exception error occurred";

template <class Result, class Body>
Result guardEntryPoint(const Result& failureValue, Body&& body) noexcept
{
    try {
        return body();
    } catch (...) {
        reportEscapedFailure();
        return failureValue;
    }
}

// What xlAutoOpen, xlAutoClose and xlAutoRemove answer when they fail.
inline constexpr int autoEntryFailed = 0;

// Every command macro answers 0, whether it ran or failed.
inline constexpr short commandAnswer = 0;

template <class Body>
short runCommand(Body&& body) noexcept
{
    return guardEntryPoint(commandAnswer, [&] {
        body();
        return commandAnswer;
    });
}
