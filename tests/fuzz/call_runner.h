// One fuzzed call and the properties every call must keep: an answer Excel accepts, every value
// the host handed out given back, a finite number unless an input held a NaN or an infinity,
// and the same answer when the call is made again at once with the same values.
#pragma once

#include <string>

#include "host/host_excel.h"
#include "tests/fuzz/call_values.h"
#include "tests/fuzz/fuzz_calls.h"

namespace fuzz {

struct CallPlan {
    // Values by each argument's kind, or the hostile ones: mostly modest numbers, or anything.
    enum class Draw { byKind, modest, anything };
    unsigned seed = 0;
    Draw draw = Draw::byKind;
    bool tracing = false;  // the add-in's trace switched on for the call
};

class CallRunner {
public:
    using Command = short(CORVALLE_STDCALL*)();

    // The trace commands are the add-in's own (it keeps its own trace window); null when the
    // add-in has none.
    CallRunner(HostExcel& excel, Command traceOn, Command traceShow);

    // Makes the call, twice, and fails the run, naming the call, when a property breaks.
    Outcome call(const Target& target, const CallPlan& plan, const std::string& where);

private:
    Outcome answerOf(const Target& target, XLOPER* values, const CallPlan& plan, const std::string& where);
    std::string describe(const Target& target, const XLOPER* values) const;

    HostExcel& excel_;
    CallValues values_;
    Command traceOn_;
    Command traceShow_;
};

}  // namespace fuzz
