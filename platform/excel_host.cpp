/*
 * Forwards the Excel4 and Excel4v callbacks to the ExcelHost last installed, kept in a file-local
 * pointer. Excel4 copies its variable arguments into an array for Excel4v, which checks the count
 * and each argument, so the host only ever gets non-null values.
 */
#include "platform/excel_host.h"

#include <cstdarg>

namespace platform {
namespace {
ExcelHost* currentHost = nullptr;
}

ExcelHost* installExcelHost(ExcelHost* host)
{
    ExcelHost* previous = currentHost;
    currentHost = host;
    return previous;
}

ExcelHost* installedExcelHost() { return currentHost; }

}  // namespace platform

extern "C" int CORVALLE_STDCALL Excel4v(int xlfn, LPXLOPER result, int count, LPXLOPER opers[])
{
    if (platform::currentHost == nullptr) return xlretFailed;
    // A negative or over-limit count, or a null array with a nonzero count, fails before any
    // element is read.
    if (count < 0 || count > excel4ArgumentLimit || (count > 0 && opers == nullptr)) return xlretInvCount;
    for (int i = 0; i < count; ++i)
        if (opers[i] == nullptr) return xlretInvXloper;
    return platform::currentHost->call(xlfn, result, count, opers);
}

// The arguments are gathered on the stack, since no exception may leave the callback library.
extern "C" int Excel4(int xlfn, LPXLOPER result, int count, ...)
{
    if (count < 0 || count > excel4ArgumentLimit) return xlretInvCount;
    LPXLOPER opers[excel4ArgumentLimit] = {};
    va_list args;
    va_start(args, count);
    for (int i = 0; i < count; ++i) opers[i] = va_arg(args, LPXLOPER);
    va_end(args);
    return Excel4v(xlfn, result, count, opers);
}
