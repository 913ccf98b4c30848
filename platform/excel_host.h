// Whatever plays Excel for the add-in: the `corvalle` host program, or a test double.
#pragma once

#include "platform/xlcall.h"

namespace platform {

class ExcelHost {
public:
    virtual ~ExcelHost() = default;
    // Answers one callback; `args` holds `count` non-null values. Like Excel, a host answers
    // with a return code and never throws: the call comes through the callback library, another
    // module, and an exception cannot unwind from one module into another everywhere (32-bit
    // MinGW code unwinds with tables each module keeps to itself).
    virtual int call(int xlfn, XLOPER* result, int count, XLOPER* const* args) noexcept = 0;
};

// Installs the host that Excel4/Excel4v forward to; null uninstalls. Returns the previous one.
ExcelHost* installExcelHost(ExcelHost* host);
ExcelHost* installedExcelHost();

}  // namespace platform
