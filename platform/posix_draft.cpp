#include "platform/posix_draft.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>

#include "platform/posix_stop_signals.h"

namespace platform {
namespace {

// The named draft a stop removes, and what the system knows it by: a file another program put at
// its name stays. Set only while the stop signals are held back, and read only by the handler,
// which may make only async-signal-safe calls.
volatile std::sig_atomic_t draftArmed = 0;
int draftFolder = -1;
char draftName[16];
FileIdentity draftIdentity;
// What the program did with each stop signal before the draft, and whether the draft took it.
struct sigaction previousActions[NSIG];
bool caught[NSIG];

FileIdentity identityOf(const struct stat& status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

void removeDraftAndStop(int signalNumber)
{
    struct stat named {};
    if (draftArmed && ::fstatat(draftFolder, draftName, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        identityOf(named) == draftIdentity)
        ::unlinkat(draftFolder, draftName, 0);
    // What the program would have done without the draft, now that the signal is blocked: it
    // comes again once this handler returns.
    ::sigaction(signalNumber, &previousActions[signalNumber], nullptr);
    ::raise(signalNumber);
}

// Only a stop that would end the program is taken (endsTheProgram); the draft is then never
// stopped by one the program ignores or handles itself.
void catchStops()
{
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) {
        caught[signalNumber] = false;
        if (!isStopSignal(signalNumber)) continue;
        struct sigaction current {};
        if (::sigaction(signalNumber, nullptr, &current) != 0 || !endsTheProgram(current)) continue;
        struct sigaction action {};
        action.sa_handler = removeDraftAndStop;
        sigemptyset(&action.sa_mask);
        caught[signalNumber] = ::sigaction(signalNumber, &action, &previousActions[signalNumber]) == 0;
    }
}

void releaseStops()
{
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber)
        if (caught[signalNumber]) ::sigaction(signalNumber, &previousActions[signalNumber], nullptr);
}

// The stop signals held back over steps that must not be parted, such as giving the draft a name
// and arming its removal: one that comes meanwhile comes when they are done.
class StopsHeld {
public:
    StopsHeld()
    {
        const sigset_t stops = stopSignals();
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

// Whether the open folder has a default access list, which then gives a file made there its
// permissions in place of the umask; where that cannot be asked, it is taken to have one.
bool hasDefaultAccessList(int folder)
{
    char self[32];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", folder);
    return ::getxattr(self, "system.posix_acl_default", nullptr, 0) >= 0 || (errno != ENODATA && errno != ENOTSUP);
}

int openUnnamed(int folder, mode_t mode)
{
    // Linking a file without a name into a folder goes through /proc, or needs privilege.
    if (::access("/proc/self/fd", X_OK) != 0 && ::geteuid() != 0) return -1;
    const int file = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    // Systems before Linux 6.0 made such a file without the umask where the file system keeps no
    // access lists.
    if (file >= 0 && !hasDefaultAccessList(folder)) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(file, mode & ~mask);
    }
    return file;
}

}  // namespace

Draft::Draft(int folder, mode_t mode, Kind kind) : folder_(folder)
{
    catchStops();
    if (kind == Kind::unnamedWherePossible) hold(openUnnamed(folder, mode));
    for (int attempt = 0; attempt < 100 && !file_.isOpen(); ++attempt) {
        newName();
        const StopsHeld held;
        // O_EXCL makes the file afresh, never one a link or another program put there first.
        if (hold(::openat(folder_, name_, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode))) arm();
        else if (errno != EEXIST) break;
    }
}

// Holds the draft made as `file`, knowing it by what the system knows it by; false, with errno
// set, where none was made.
bool Draft::hold(int file)
{
    file_.reset(file);
    struct stat status {};
    if (file_.isOpen() && ::fstat(file, &status) == 0) identity_ = identityOf(status);
    return file_.isOpen();
}

Draft::~Draft()
{
    remove();
    releaseStops();
}

bool Draft::remove()
{
    file_.close();
    if (!named_) return true;
    const StopsHeld held;
    const bool removed = removeIfHeld(name_, identity_);
    disarm();
    return removed;
}

bool Draft::putInPlace(const std::string& name, const std::function<void()>& lastLook,
                       const std::function<FileIdentity(const char* displaced)>& lookAtDisplaced)
{
    if (!named_ && !nameUnnamed()) return false;
    lastLook();
    const StopsHeld held;
    if (::renameat2(folder_, name_, folder_, name.c_str(), RENAME_EXCHANGE) == 0)
        return exchangeInto(name.c_str(), lookAtDisplaced);
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::renameat(folder_, name_, folder_, name.c_str()) != 0) return false;
    disarm();
    return true;
}

// Once exchanged, the draft's name holds what the draft displaced: the file it replaces, which
// then goes, or one put at the name meanwhile, or changed, which is put back. Stops are held
// meanwhile, so that the one the draft's name holds is what a stop removes.
bool Draft::exchangeInto(const char* name, const std::function<FileIdentity(const char* displaced)>& lookAtDisplaced)
{
    std::optional<FileIdentity> displaced;
    try {
        displaced = lookAtDisplaced ? lookAtDisplaced(name_) : identityAt(name_);
    }
    catch (...) {
        putBack(name);
        throw;
    }
    // The values are in place whether or not the former file can be removed; it is removed only
    // as the file looked at, never one put at the draft's name since.
    const bool gone = displaced ? removeIfHeld(name_, *displaced) : errno == ENOENT;
    if (!gone) displacedLeft_ = errno;
    disarm();
    return true;
}

// Puts what the draft displaced back at `name` where that holds the draft, the draft then at its
// own name again, or where it holds nothing (another program removed the draft): never in the
// place of a file put there since, which the draft's name would take, and which removing the
// draft would remove. Where what was displaced stays at the draft's name, neither a stop nor the
// draft's end may remove it.
void Draft::putBack(const char* name)
{
    const std::optional<FileIdentity> there = identityAt(name);
    if (there && *there != identity_) errno = EEXIST;
    else if (::renameat2(folder_, name_, folder_, name, RENAME_EXCHANGE) == 0 ||
             (errno == ENOENT && ::renameat2(folder_, name_, folder_, name, RENAME_NOREPLACE) == 0)) {
        // A file put at the name just before the exchange is what the exchange took.
        const std::optional<FileIdentity> taken = identityAt(name_);
        tookAnother_ = taken && *taken != identity_;
        if (tookAnother_) disarm();
        return;
    }
    displacedLeft_ = errno;
    holdsTheName_ = identityAt(name) == identity_;
    disarm();
}

bool Draft::putAsNewFile(const std::string& name)
{
    // A link never takes a name a file has.
    if (!named_) return linkUnnamed(name.c_str());
    const StopsHeld held;
    if (!renameUnlessTaken(name.c_str())) return false;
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

// A file system that cannot rename only where the name is free (EINVAL: NFS, 9p, some FUSE file
// systems; ENOSYS: a system before Linux 3.15) takes a link to the draft's name instead, the
// draft's name then removed; one that has no links either (EPERM, EOPNOTSUPP: VirtualBox's shared
// folders) is renamed to once the name is seen free, the best it allows.
bool Draft::renameUnlessTaken(const char* name)
{
    if (::renameat2(folder_, name_, folder_, name, RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::linkat(folder_, name_, folder_, name, 0) == 0) {
        removeIfHeld(name_, identity_);
        return true;
    }
    if (errno != EPERM && errno != EOPNOTSUPP) return false;
    struct stat taken {};
    if (::fstatat(folder_, name, &taken, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    if (errno != ENOENT) return false;
    return ::renameat(folder_, name_, folder_, name) == 0;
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

// What is at `name` of the folder now, asked of its file system afresh, never through a link;
// nothing, with errno set, where nothing can be seen there.
std::optional<FileIdentity> Draft::identityAt(const char* name) const
{
    struct statx status {};
    if (::statx(folder_, name, AT_SYMLINK_NOFOLLOW | AT_STATX_FORCE_SYNC, STATX_INO, &status) != 0) return std::nullopt;
    const auto device = static_cast<std::uint64_t>(makedev(status.stx_dev_major, status.stx_dev_minor));
    return FileIdentity{device, status.stx_ino};
}

// Removes `name` of the folder where it is the file `identity`, looked at just before; true where
// the name no longer holds that file (another program's may be there), false, with errno set, where
// it stays or cannot be looked at.
bool Draft::removeIfHeld(const char* name, const FileIdentity& identity) const
{
    const std::optional<FileIdentity> there = identityAt(name);
    if (!there) return errno == ENOENT;
    return *there != identity || ::unlinkat(folder_, name, 0) == 0;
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
    draftIdentity = identity_;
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
