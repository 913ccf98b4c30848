// What every worksheet function shares: the one result value Excel reads, the bracket lines of
// the trace, the order of its steps and the ladder that turns every failure into an Excel error.
// A worksheet function is a WorksheetFunction object (its registration row and its context)
// and a short exported entry point that names its conversions, bounds and routine.
#pragma once

#include <string>
#include <string_view>

#include "addin/argument_contexts.h"
#include "addin/registration_table.h"
#include "addin/worksheet_arguments.h"
#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "platform/xlcall.h"

class Date;
class MiniString;

// The result value shared by all worksheet functions; each call overwrites it.
XLOPER& SharedResult();
void SetNumberResult(const double& number);
void SetIntResult(const int& number);
void SetDateResult(const Date& date);
// A counted text holds at most 255 characters; a longer text is cut, and the length byte
// always counts the characters that follow it.
void SetStringResult(const std::string& text);
void SetMiniStringResult(const MiniString& text);
void SetErrorResult();  // #NUM!

// The bracket lines of a call. Every call passes three, so the switch is tested here, inline.
void TraceBracket(const std::string& routineName, const char* ending);
inline void TraceInitialised(const std::string& routineName)
{
    if (TraceWindow::isOn()) TraceBracket(routineName, " Initialised    -------------------------");
}
inline void TraceInputComplete(const std::string& routineName)
{
    if (TraceWindow::isOn()) TraceBracket(routineName, " Input Complete --------------------");
}
inline void TraceConcluded(const std::string& routineName)
{
    if (TraceWindow::isOn()) TraceBracket(routineName, " Concluded      ---------------------");
}

// The bounds a worksheet function checks once its arguments are converted: each failure names its
// argument in the context before it throws. The name is only read on failure.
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

class WorksheetFunction {
public:
    // Registers the row with the add-in's table; its function text names the trace lines.
    explicit WorksheetFunction(const RegistrationRow& row);

    const std::string& name() const { return name_; }
    const ErrorContext& context() const { return context_; }

    // convert(WorksheetArguments&) converts each argument into its variable, check(BoundChecks&)
    // runs the bounds, compute() calls the routine; its result type picks the result's form.
    // Returns the shared result, or null when an input has not been calculated yet.
    template <class Convert, class Check, class Compute>
    LPXLOPER operator()(Convert&& convert, Check&& check, Compute&& compute)
    {
        try {
            TraceInitialised(name_);
            WorksheetArguments arguments(context_, argumentContexts_);
            convert(arguments);
            nameForBounds();
            BoundChecks bounds(context_);
            check(bounds);
            TraceInputComplete(name_);
            storeResult(compute());
            TraceConcluded(name_);
            return &SharedResult();
        } catch (...) {
            namedForBounds_ = false;
            return failed();
        }
    }

private:
    // Strings made once: the context takes them again after each failed call.
    static inline const std::string boundsContextName{"MaxMin"};
    static inline const std::string noVariable;

    static void storeResult(const double& number) { SetNumberResult(number); }
    static void storeResult(const int& number) { SetIntResult(number); }
    static void storeResult(const Date& date) { SetDateResult(date); }
    static void storeResult(const std::string& text) { SetStringResult(text); }
    // The handler ladder, for the exception in flight.
    static LPXLOPER failed();
    // Only a failure renames the context (the arguments convert under contexts of their own),
    // so after a good call it still holds the bounds step's names.
    void nameForBounds()
    {
        if (namedForBounds_) return;
        context_.setNameAndVariable(boundsContextName, noVariable);
        namedForBounds_ = true;
    }

    std::string name_;
    ErrorContext context_;
    ArgumentContexts argumentContexts_;
    bool namedForBounds_ = false;
};

// An argument's variable: its name for the context and its accessor, from one word. The name is
// interned on the first call only.
#define CV_ARG(variable)                                                       \
    []() {                                                                     \
        static const ArgumentName name = ArgumentName::intern(#variable);      \
        return name;                                                           \
    }(),                                                                       \
        variable()
