#include "platform/excel_host.h"

#include <cstdarg>
#include <vector>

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
    if (count < 0 || (count > 0 && opers == nullptr)) return xlretInvCount;
    for (int i = 0; i < count; ++i)
        if (opers[i] == nullptr) return xlretInvXloper;
    return platform::currentHost->call(xlfn, result, count, opers);
}

extern "C" int Excel4(int xlfn, LPXLOPER result, int count, ...)
{
    if (count < 0) return xlretInvCount;
    std::vector<LPXLOPER> opers(static_cast<std::size_t>(count));
    va_list args;
    va_start(args, count);
    for (auto& oper : opers) oper = va_arg(args, LPXLOPER);
    va_end(args);
    return Excel4v(xlfn, result, count, opers.data());
}
