/*
 * Blocks SIGINT and SIGTERM on the calling thread around a step, then puts back the thread's
 * earlier mask, which delivers any that came meanwhile.
 */
#include "platform/stop_requests.h"

#include <pthread.h>

#include <csignal>

namespace platform {

void endWhenAskedToStop() {}

void runUncut(const std::function<void()>& step)
{
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &stops, &before);
    // Restores the mask even when step throws.
    struct Restore {
        const sigset_t& mask;
        ~Restore() { pthread_sigmask(SIG_SETMASK, &mask, nullptr); }
    } restore{before};
    step();
}

}  // namespace platform
