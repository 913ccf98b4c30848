/*
 * Writes result lines either in a caller's context at its level, or under a routine's bare name at
 * the result level. Each writer tests isOn() before it formats anything. The number, truth and
 * text forms hand the result back, so a routine can return through them.
 */
#include "functions/common/result_trace.h"

#include "foundation/calendar/date.h"
#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "foundation/util.h"

namespace {

void writeResult(const char* routine, const char* label, const std::string& text)
{
    // A context with the routine's name and no arguments supplies the line's description.
    TraceWindow::write(ErrorContext(routine, "").describe() + label + text, resultTraceLevel);
}

}  // namespace

void traceDateResult(const ErrorContext& context, const std::string& label, const Date& result, int level)
{
    if (TraceWindow::isOn())
        TraceWindow::write(context.describe() + label + result.toText(), level);
}

void traceNotImplemented(const ErrorContext& context)
{
    traceNote(context, resultTraceLevel, [&] { return "Function Not yet implemented - " + context.name(); });
}

void traceDateResult(const char* routine, const char* label, const Date& result)
{
    if (TraceWindow::isOn())
        writeResult(routine, label, result.toText());
}

double tracedResult(const char* routine, const char* label, double result)
{
    if (TraceWindow::isOn())
        writeResult(routine, label, doubleToText(result));
    return result;
}

int tracedResult(const char* routine, const char* label, int result)
{
    if (TraceWindow::isOn())
        writeResult(routine, label, intToText(result));
    return result;
}

bool tracedResult(const char* routine, const char* label, bool result)
{
    // A truth value goes through the whole-number form, as 1 or 0.
    tracedResult(routine, label, result ? 1 : 0);
    return result;
}

const std::string& tracedResult(const char* routine, const char* label, const std::string& result)
{
    if (TraceWindow::isOn())
        writeResult(routine, label, result);
    return result;
}

