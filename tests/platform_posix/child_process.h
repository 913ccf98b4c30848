// A piece of a test run in a child process: for what changes the process for good, such as a
// signal that ends it or a user it becomes; and another program, which sees the files its own way,
// for a test to reach through /proc.
#pragma once

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

// How a child process ended: the status it exited with, or the signal that ended it.
struct Ending {
    bool signalled = false;
    int number = 0;
    friend bool operator==(const Ending&, const Ending&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Ending& ending)
{
    return out << (ending.signalled ? "signal " : "status ") << ending.number;
}

inline Ending exited(int status) { return {false, status}; }
inline Ending signalled(int number) { return {true, number}; }

// Runs `body` in a child process, which exits with 0 when it returns, with the status it gives
// to _exit, or with 99 when it throws; nothing of the test's own output is written twice.
inline Ending inChild(const std::function<void()>& body)
{
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            body();
        }
        catch (...) {
            ::_exit(99);
        }
        ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return exited(-1);
    return WIFSIGNALED(status) ? signalled(WTERMSIG(status)) : exited(WEXITSTATUS(status));
}

// Users a child may run as, besides root: one every system has, and one more.
constexpr uid_t root = 0;
constexpr uid_t nobody = 65534;
constexpr uid_t someoneElse = 1;

// Makes the child `user` (and of the group of that number), for good; false where it cannot.
inline bool becomeUser(uid_t user)
{
    if (user == ::geteuid()) return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(user) == 0 && ::setuid(user) == 0;
}

// A program that sees the files its own way, made so by `setUp` in a child process, which then
// waits until the test ends.
class ProgramElsewhere {
public:
    // `setUp` returns 0, or the errno of what it could not do.
    explicit ProgramElsewhere(const std::function<int()>& setUp)
    {
        int ready[2];
        if (::pipe(ready) != 0) return;
        std::fflush(nullptr);
        process_ = ::fork();
        if (process_ == 0) {
            const int failed = setUp();
            ::write(ready[1], &failed, sizeof failed);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        if (::read(ready[0], &failed_, sizeof failed_) != sizeof failed_) failed_ = ECHILD;
        ::close(ready[0]);
    }
    ~ProgramElsewhere()
    {
        if (process_ <= 0) return;
        ::kill(process_, SIGKILL);
        ::waitpid(process_, nullptr, 0);
    }
    ProgramElsewhere(const ProgramElsewhere&) = delete;
    ProgramElsewhere& operator=(const ProgramElsewhere&) = delete;

    // 0 once it is set up, else why it is not.
    int failed() const { return failed_; }
    std::string procName(const std::string& rest) const { return "/proc/" + std::to_string(process_) + "/" + rest; }

private:
    pid_t process_ = -1;
    int failed_ = ECHILD;
};
