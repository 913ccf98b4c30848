/*
 * One static sequence serves every adapter call and is cleared on each request. The BaseYrs check
 * and the result tracing act on the context the caller passes.
 */
#include "functions/projections/adapters/adapter_settings.h"

#include "addin/argument_variables.h"
#include "foundation/bound_checks.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"

AnnSeq& resetAdapterSequence()
{
    // Built once, on first use; later calls share this object.
    static AnnSeq sequence;
    sequence.reset();
    return sequence;
}

void checkBaseYrsVariable(ErrorContext& context) { BoundChecks(context).atLeast("BaseYrs", args::BaseYrs(), 0.0); }

double adaptedResult(const ErrorContext& context, const char* label, const double& result)
{
    traceResult(context, label, result, resultTraceLevel);
    return result;
}
