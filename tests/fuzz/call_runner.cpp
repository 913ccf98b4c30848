/*
 * Runs one fuzz call. It draws the arguments from the plan's seed, calls the target twice with the
 * same values, and fails the target if a finite input gives a non-finite number, if the two
 * answers differ, if the outcome reports a problem, or if the host still has values handed out.
 * Only the first call may trace. The value source is re-seeded at the start and told to forget at
 * the end.
 */
#include "tests/fuzz/call_runner.h"

#include <cmath>

#include "host/cell_value.h"
#include "host/number_text.h"

namespace fuzz {
namespace {

// Texts and references are described by their size alone; for a multi-area reference, only the
// first area is shown.
std::string describeValue(const XLOPER& value)
{
    switch (value.xltype) {
    case xltypeNum: return numberText(value.val.num);
    case xltypeStr: return "a text of " + std::to_string(static_cast<unsigned char>(value.val.str[0]));
    case xltypeBool: return value.val.xbool ? "TRUE" : "FALSE";
    case xltypeErr: return errorName(value.val.err);
    case xltypeMissing: return "(left out)";
    case xltypeNil: return "(blank)";
    case xltypeRef: {
        const XLREF& area = value.val.mref.lpmref->reftbl[0];
        return "a reference of " + std::to_string(area.rwLast + 1) + "x" + std::to_string(area.colLast + 1);
    }
    case xltypeSRef:
        return "a reference on the sheet of " + std::to_string(value.val.sref.ref.rwLast + 1) + "x" +
               std::to_string(value.val.sref.ref.colLast + 1);
    case xltypeMulti:
        return "an array of " + std::to_string(value.val.array.rows) + "x" + std::to_string(value.val.array.columns);
    default: return "type " + std::to_string(value.xltype);
    }
}

}  // namespace

CallRunner::CallRunner(HostExcel& excel, Command traceOn, Command traceShow)
    : excel_(excel), values_(excel), traceOn_(traceOn), traceShow_(traceShow)
{
}

Outcome CallRunner::call(const Target& target, const CallPlan& plan, const std::string& where)
{
    // Seeding first makes the same plan draw the same values again.
    values_.begin(plan.seed);
    XLOPER values[mostArguments];
    for (int i = 0; i < target.arity(); ++i) {
        switch (plan.draw) {
        case CallPlan::Draw::byKind: values[i] = values_.plausible(target.arguments[static_cast<std::size_t>(i)]); break;
        case CallPlan::Draw::modest: values[i] = values_.modest(); break;
        case CallPlan::Draw::anything: values[i] = values_.any(); break;
        }
    }
    const Outcome first = answerOf(target, values, plan, where);
    // The non-finite check applies only when the drawn values held no non-finite number of their
    // own.
    if (first.form == Outcome::Form::number && !std::isfinite(first.number) && !values_.heldNonFinite())
        fail(target.procedure, where + " returned " + first.describe() + " from finite values: " +
                                   describe(target, values));
    // The repeat runs untraced, so it also checks that tracing does not change the answer.
    const Outcome again = answerOf(target, values, CallPlan{plan.seed, plan.draw, false}, where);
    if (!(again == first))
        fail(target.procedure, where + " returned " + first.describe() + ", then " + again.describe() +
                                   " for the same values: " + describe(target, values));
    // The values are forgotten only after both calls, since both read them.
    values_.forget();
    return first;
}

Outcome CallRunner::answerOf(const Target& target, XLOPER* values, const CallPlan& plan, const std::string& where)
{
    // Tracing needs both commands; if either is null, the call runs untraced.
    const bool tracing = plan.tracing && traceOn_ != nullptr && traceShow_ != nullptr;
    if (tracing) traceOn_();
    std::string problem;
    const Outcome outcome = outcomeOf(callTarget(target, values), problem);
    if (!problem.empty()) fail(target.procedure, where + " " + problem + ": " + describe(target, values));
    // Each call must give back every value the host handed out before the next call begins.
    if (excel_.outstandingValues() != 0)
        fail(target.procedure, where + " left a value the host handed out: " + describe(target, values));
    if (tracing) traceShow_();
    return outcome;
}

std::string CallRunner::describe(const Target& target, const XLOPER* values) const
{
    std::string text;
    for (int i = 0; i < target.arity(); ++i) {
        if (i > 0) text += ", ";
        text += target.arguments[static_cast<std::size_t>(i)].name + "=" + describeValue(values[i]);
    }
    return text;
}

}  // namespace fuzz
