/*
 * Writes one trace line of the context's description, the label and the result's text, and only
 * while the trace window is on; traceTruthResult goes through traceIntResult.
 */
#include "functions/dates/result_trace.h"

#include "foundation/calendar/date.h"
#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "foundation/util.h"

void traceDateResult(const ErrorContext& context, const std::string& label, const Date& result, int level)
{
    if (TraceWindow::isOn())
        TraceWindow::write(context.describe() + label + result.toText(), level);
}

void traceIntResult(const ErrorContext& context, const std::string& label, int result, int level)
{
    if (TraceWindow::isOn())
        TraceWindow::write(context.describe() + label + intToText(result), level);
}

void traceTruthResult(const ErrorContext& context, const std::string& label, bool result, int level)
{
    traceIntResult(context, label, result ? 1 : 0, level);
}
