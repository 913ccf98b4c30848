// A request to stop the running program, from the person or the system, and the steps it must
// not cut in the middle. One implementation per system (stop_requests_posix.cpp,
// stop_requests_windows.cpp).
#pragma once

#include <functional>

namespace platform {

// From now on a request to stop the program ends it with a status that is not 0, once a step it
// must not cut (runUncut) is done; the files the program drafts go with it. On Windows the
// requests are the console's (Ctrl+C, Ctrl+Break, the console closed, the user logging off, the
// system shutting down) and the status STATUS_CONTROL_C_EXIT; a POSIX system ends a program
// stopped by a signal with the signal's status already.
void endWhenAskedToStop();

// Runs `step`; a request to stop that comes meanwhile waits until it is done (on POSIX systems
// SIGINT and SIGTERM, blocked on the calling thread).
void runUncut(const std::function<void()>& step);

}  // namespace platform
