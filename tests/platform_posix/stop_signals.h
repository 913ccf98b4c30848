// The signals a test stops a child process with, as a program meets them.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

// Every signal that ends a program by default and comes from outside it (signal(7)): a person
// at a terminal, another program, a timer, a limit, a closed pipe, a real-time signal.
inline std::vector<int> stopSignals()
{
    return {SIGINT,   SIGTERM, SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2,  SIGALRM,  SIGVTALRM,
            SIGPROF,  SIGXCPU, SIGXFSZ, SIGPIPE, SIGPOLL, SIGPWR,   SIGRTMIN, SIGRTMAX};
}

inline std::string stopLabel(int stop) { return std::to_string(stop) + " " + strsignal(stop); }

// In a child, `stop` as a program finds it, which an earlier write of this process may have
// ignored (SIGXFSZ); and where its default action dumps the program's memory, no file for that.
inline void defaultAction(int stop)
{
    std::signal(stop, SIG_DFL);
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
}
