#include "platform/stop_requests.h"

#include <windows.h>

namespace platform {
namespace {

// Taken by each step a stop must not cut, and by the stop, which keeps it until the end.
SRWLOCK uncutSteps = SRWLOCK_INIT;

// Windows calls it on a thread of its own. Ending the process at once, as a stop from outside
// would, runs nothing of the program's on the way out: the system closes its handles, and the
// drafts marked to go when closed go.
BOOL WINAPI endWhenStepsAreDone(DWORD)
{
    AcquireSRWLockExclusive(&uncutSteps);
    TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
    return TRUE;
}

class StepUnderway {
public:
    StepUnderway() { AcquireSRWLockExclusive(&uncutSteps); }
    ~StepUnderway() { ReleaseSRWLockExclusive(&uncutSteps); }
    StepUnderway(const StepUnderway&) = delete;
    StepUnderway& operator=(const StepUnderway&) = delete;
};

}  // namespace

void endWhenAskedToStop() { SetConsoleCtrlHandler(endWhenStepsAreDone, TRUE); }

void runUncut(const std::function<void()>& step)
{
    const StepUnderway underway;
    step();
}

}  // namespace platform
