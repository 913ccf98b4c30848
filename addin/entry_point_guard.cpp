#include "addin/entry_point_guard.h"

#include "addin/excel_scratch.h"
#include "foundation/errors.h"
#include "foundation/trace.h"

void reportEscapedFailure() noexcept
{
    ScratchReset();
    try {
        try {
            throw;
        } catch (const cls_exception& error) {
            traceLine(resultTraceLevel, [&] { return error.fullText(); });
        } catch (...) {
            traceLine(resultTraceLevel, [&] { return unspecifiedFailureLine; });
        }
        TraceWindow::show();
    } catch (...) {
        // The report itself failed (the window could not be shown): Excel still must not see it.
    }
}
