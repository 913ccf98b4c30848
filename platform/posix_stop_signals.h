// The signals that stop a POSIX program from outside, which a program that leaves something
// behind while it runs takes, to remove it before it ends as it would have.
#pragma once

#include <signal.h>

#include <algorithm>
#include <iterator>

namespace platform {

// The signals that end a program by default and come from outside it, as signal(7) lists them:
// from a terminal (SIGINT, SIGQUIT, SIGHUP), another program, a timer or a limit (SIGALRM,
// SIGXCPU, SIGXFSZ), a pipe (SIGPIPE); and every real-time signal. Not SIGKILL, which no program
// catches, nor the signals of a fault of the program itself (SIGSEGV, SIGBUS, SIGILL, SIGFPE,
// SIGABRT, SIGSYS, SIGTRAP): a crash, after which nothing more is done.
inline constexpr int namedStopSignals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM,  SIGVTALRM,
                                           SIGPROF, SIGXCPU, SIGXFSZ, SIGPIPE, SIGPOLL, SIGPWR,  SIGSTKFLT};

inline bool isStopSignal(int signalNumber)
{
    return std::find(std::begin(namedStopSignals), std::end(namedStopSignals), signalNumber) !=
               std::end(namedStopSignals) ||
           (signalNumber >= SIGRTMIN && signalNumber <= SIGRTMAX);
}

inline sigset_t stopSignals()
{
    sigset_t stops;
    sigemptyset(&stops);
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber)
        if (isStopSignal(signalNumber)) sigaddset(&stops, signalNumber);
    return stops;
}

// Whether a stop with this action ends the program: one the program ignores, as a script ignores
// SIGINT for its background jobs, stays ignored, and one it handles itself stays its own.
inline bool endsTheProgram(const struct sigaction& action)
{
    return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_DFL;
}

}  // namespace platform
