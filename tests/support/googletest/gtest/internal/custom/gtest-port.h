// GoogleTest's own place for a build's settings, taken by the Windows builds, whose compilers (of
// the Win32 thread model) have no std::mutex or std::condition_variable. GoogleTest locks with
// its own Win32 locks there, and needs those two only for Notification, which pauses threads of
// its own tests; the tests here start no threads, so a flag stands in.
#pragma once

#include <atomic>

namespace testing {
namespace internal {

class Notification {
public:
    Notification() = default;
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    void Notify() { notified_.store(true); }
    void WaitForNotification()
    {
        while (!notified_.load()) {
        }
    }

private:
    std::atomic<bool> notified_{false};
};

}  // namespace internal
}  // namespace testing

#define GTEST_HAS_NOTIFICATION_ 1
