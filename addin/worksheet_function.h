// What every worksheet function shares: the one result value Excel reads, the bracket lines of
// the trace, the order of its steps and the ladder that turns every failure into an Excel error.
// A worksheet function is a WorksheetFunction object (its registration row and its context)
// and a short exported entry point that names its conversions, bounds and routine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "addin/argument_contexts.h"
#include "addin/registration_table.h"
#include "addin/worksheet_arguments.h"
#include "foundation/bound_checks.h"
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
inline void TraceBracket(const std::string& routineName, const char* ending)
{
    traceLine(resultTraceLevel, [&] { return "-------------------- " + routineName + ending; });
}
inline void TraceInitialised(const std::string& routineName)
{
    TraceBracket(routineName, " Initialised    -------------------------");
}
inline void TraceInputComplete(const std::string& routineName)
{
    TraceBracket(routineName, " Input Complete --------------------");
}
inline void TraceConcluded(const std::string& routineName)
{
    TraceBracket(routineName, " Concluded      ---------------------");
}

class WorksheetFunction {
public:
    // Declares the function's row in the add-in's table, at its procedure's place in the
    // registration list; its name without the prefix names the trace lines.
    WorksheetFunction(const Procedure& entryPoint, std::string_view argumentText, std::string_view category);
    // A test's own function, at a row the test numbers, in the add-in's table or one of the test's.
    WorksheetFunction(int testRow, const Procedure& entryPoint, std::string_view argumentText,
                      std::string_view category, RegistrationTable& table = RegistrationTable::instance());

    ~WorksheetFunction();
    WorksheetFunction(const WorksheetFunction&) = delete;
    WorksheetFunction& operator=(const WorksheetFunction&) = delete;

    const std::string& name() const { return name_; }
    const ErrorContext& context() const { return context_; }

    // Every function's context as at load, forgetting what failed calls left in it: for tests
    // that must not depend on the calls made before them.
    static void resetAllToLoadState();

    // Why the functions declared in the table are refused for converting other arguments than
    // their argument texts name, in another order, or under other names: one text each, naming
    // the procedure. Runs every entry point once with missing values, converting nothing.
    static std::vector<std::string> conversionRefusals(const RegistrationTable& table);

    // convert(WorksheetArguments&) converts each argument into its variable, check(BoundChecks&)
    // runs the bounds, compute() calls the routine; its result type picks the result's form.
    // Returns the shared result, or null when an input has not been calculated yet.
    template <class Convert, class Check, class Compute>
    LPXLOPER operator()(Convert&& convert, Check&& check, Compute&& compute)
    {
        if (conversionNames_ != nullptr) {
            WorksheetArguments arguments(context_, argumentContexts_, *conversionNames_);
            convert(arguments);
            return nullptr;
        }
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

    // A cell cannot hold an infinity or a NaN: such a result (an overflow of finite inputs) is
    // the infinite-result error, not a number.
    void storeResult(const double& number) const;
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

    static std::vector<WorksheetFunction*>& existing();

    // While the load check runs an entry point: where the names its conversions take go.
    static inline std::vector<std::string>* conversionNames_ = nullptr;
    std::vector<std::string> conversionNames() const;

    Procedure procedure_;
    std::string argumentText_;
    const RegistrationTable* table_ = nullptr;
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
        args::variable()
