#include "platform/posix_draft.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>

namespace platform {
namespace {

// The signals that end a program with a say: an interrupt, a request to end, a closed terminal.
constexpr int stopSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int stopSignalCount = sizeof stopSignals / sizeof stopSignals[0];

// The named draft a stop removes. Set only while the stop signals are held back, and read only
// by the handler, which may make only async-signal-safe calls.
volatile std::sig_atomic_t draftArmed = 0;
int draftFolder = -1;
char draftName[16];
// What the program did with each stop signal before the draft, and whether the draft took it.
struct sigaction previousActions[stopSignalCount];
bool caught[stopSignalCount];

void removeDraftAndStop(int signalNumber)
{
    if (draftArmed) ::unlinkat(draftFolder, draftName, 0);
    // What the program would have done without the draft, now that the signal is blocked: it
    // comes again once this handler returns.
    for (int i = 0; i < stopSignalCount; ++i)
        if (stopSignals[i] == signalNumber) ::sigaction(signalNumber, &previousActions[i], nullptr);
    ::raise(signalNumber);
}

bool isIgnored(const struct sigaction& action)
{
    return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_IGN;
}

// A signal the program ignores, as a script ignores SIGINT for its background jobs, stays
// ignored: the draft is then never stopped by it.
void catchStops()
{
    for (int i = 0; i < stopSignalCount; ++i) {
        struct sigaction current {};
        ::sigaction(stopSignals[i], nullptr, &current);
        caught[i] = !isIgnored(current);
        if (!caught[i]) continue;
        struct sigaction action {};
        action.sa_handler = removeDraftAndStop;
        sigemptyset(&action.sa_mask);
        ::sigaction(stopSignals[i], &action, &previousActions[i]);
    }
}

void releaseStops()
{
    for (int i = 0; i < stopSignalCount; ++i)
        if (caught[i]) ::sigaction(stopSignals[i], &previousActions[i], nullptr);
}

// The stop signals held back over steps that must not be parted, such as giving the draft a name
// and arming its removal: one that comes meanwhile comes when they are done.
class StopsHeld {
public:
    StopsHeld()
    {
        sigset_t stops;
        sigemptyset(&stops);
        for (const int signalNumber : stopSignals) sigaddset(&stops, signalNumber);
        ::sigprocmask(SIG_BLOCK, &stops, &previous_);
    }
    ~StopsHeld()
    {
        const int reason = errno;
        ::sigprocmask(SIG_SETMASK, &previous_, nullptr);
        errno = reason;
    }
    StopsHeld(const StopsHeld&) = delete;
    StopsHeld& operator=(const StopsHeld&) = delete;

private:
    sigset_t previous_;
};

int openUnnamed(int folder, mode_t permissions)
{
    // Linking a file without a name into a folder goes through /proc, or needs privilege.
    if (::access("/proc/self/fd", X_OK) != 0 && ::geteuid() != 0) return -1;
    return ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, permissions);
}

}  // namespace

Draft::Draft(int folder, mode_t permissions, Kind kind) : folder_(folder)
{
    catchStops();
    if (kind == Kind::unnamedWherePossible) file_.reset(openUnnamed(folder, permissions));
    for (int attempt = 0; attempt < 100 && !file_.isOpen(); ++attempt) {
        newName();
        const StopsHeld held;
        // O_EXCL makes the file afresh, never one a link or another program put there first.
        file_.reset(::openat(folder_, name_, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (file_.isOpen()) arm();
        else if (errno != EEXIST) break;
    }
    // Exactly the permissions given, which the mask of a file's making would cut.
    if (file_.isOpen() && ::fchmod(file_.get(), permissions) != 0) {
        const int reason = errno;
        file_.close();
        errno = reason;
    }
}

Draft::~Draft()
{
    file_.close();
    if (named_) {
        const StopsHeld held;
        ::unlinkat(folder_, name_, 0);
        disarm();
    }
    releaseStops();
}

bool Draft::putInPlace(const std::string& name, const std::function<void()>& lastLook)
{
    if (!named_) {
        // A draft without a name becomes the file at once, where no file is there to replace.
        if (linkUnnamed(name.c_str())) return true;
        if (errno != EEXIST || !nameUnnamed()) return false;
    }
    lastLook();
    const StopsHeld held;
    if (::renameat(folder_, name_, folder_, name.c_str()) != 0) return false;
    disarm();
    return true;
}

bool Draft::linkUnnamed(const char* name)
{
    char self[32];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", file_.get());
    if (::linkat(AT_FDCWD, self, folder_, name, AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno == EEXIST) return false;
    return ::linkat(file_.get(), "", folder_, name, AT_EMPTY_PATH) == 0;
}

// The name and the removal it arms come together: a stop between them would leave the draft, or
// remove a file of that name another program has.
bool Draft::nameUnnamed()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        newName();
        const StopsHeld held;
        if (linkUnnamed(name_)) {
            arm();
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

void Draft::newName()
{
    std::random_device seed;
    std::snprintf(name_, sizeof name_, ".cv%08x", static_cast<unsigned>(seed()));
}

void Draft::arm()
{
    named_ = true;
    draftFolder = folder_;
    static_assert(sizeof draftName == sizeof name_);
    std::memcpy(draftName, name_, sizeof draftName);
    draftArmed = 1;
}

void Draft::disarm()
{
    draftArmed = 0;
    named_ = false;
}

}  // namespace platform
