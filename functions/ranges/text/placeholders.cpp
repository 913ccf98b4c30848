/*
 * Gives the library's test routines and its unimplemented ones a fixed result. zeroResult traces 0
 * and returns it. notYetImplemented only writes the not-implemented trace line, after which the
 * caller returns 0 or the empty text. TestSRange returns element 1 of its range and traces it.
 */
#include "functions/ranges/text/placeholders.h"

#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"

namespace {

double zeroResult(const char* routine)
{
    ErrorContext context(routine, "");
    traceResult(context, " : Result=", 0.0, resultTraceLevel);
    return 0.0;
}

void notYetImplemented(const char* routine) { traceNotImplemented(ErrorContext(routine, "")); }

}  // namespace

std::string TestSRange(const TextRange& texts)
{
    ErrorContext context("TestSRange", "");
    // Positions count from 1, so this reads the first element.
    const std::string first = texts.get(1);
    traceResult(context, " : OutString=", first, resultTraceLevel);
    return first;
}

double TestObsolete() { return zeroResult("TestObsolete"); }

double TestDeprecated() { return zeroResult("TestDeprecated"); }

double BankAccount()
{
    notYetImplemented("BankAccount");
    return 0.0;
}

std::string GetFormula()
{
    notYetImplemented("GetFormula");
    return "";
}

double MacDuration()
{
    notYetImplemented("MacDuration");
    return 0.0;
}
