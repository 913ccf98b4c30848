#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace platform {
namespace {

std::runtime_error cannotWrite(const std::string& path, int reason)
{
    return std::runtime_error("cannot write " + path + ": " + std::strerror(reason));
}

std::runtime_error cannotRead(const std::string& path, const std::string& reason)
{
    return std::runtime_error("cannot read " + path + ": " + reason);
}

FileIdentity identityOf(const struct stat& status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return descriptor_; }
    bool isOpen() const { return descriptor_ >= 0; }
    void reset(int descriptor)
    {
        close();
        descriptor_ = descriptor;
    }
    // False, with errno set, when what was written could not be kept.
    bool close()
    {
        if (!isOpen()) return true;
        const int descriptor = descriptor_;
        descriptor_ = -1;
        return ::close(descriptor) == 0;
    }

private:
    int descriptor_;
};

// Writes all of `text`; false, with errno set, when the system took less.
bool writeAll(int file, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t step = ::write(file, text.data() + written, text.size() - written);
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) {
            if (step == 0) errno = EIO;
            return false;
        }
        written += static_cast<std::size_t>(step);
    }
    return true;
}

// The permissions a file made afresh would get, or those of the file it replaces.
mode_t permissionsFor(const struct stat* replaced)
{
    if (replaced != nullptr) return replaced->st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void writeInPlace(const std::string& path, const std::string& text)
{
    Descriptor file(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (!file.isOpen()) throw cannotWrite(path, errno);
    if (!writeAll(file.get(), text)) throw cannotWrite(path, errno);
}

// Where a path's file is written: its folder and its own name there, a link in the last place
// followed to the name it leads to, also when no file is there yet. Links among the folders are
// followed by the system when the folder is opened.
struct Place {
    std::filesystem::path folder;
    std::string name;
};

// As many links in a row as the system itself follows before it gives up (ELOOP).
constexpr int linksFollowed = 40;

Place placeWritten(const std::string& path)
{
    std::filesystem::path current(path);
    for (int hop = 0; hop < linksFollowed; ++hop) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            const std::string name = current.filename().string();
            if (name.empty() || name == "." || name == "..") throw cannotWrite(path, EISDIR);
            return {current.has_parent_path() ? current.parent_path() : ".", name};
        }
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(current, error);
        if (error) throw cannotWrite(path, error.value());
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    throw cannotWrite(path, ELOOP);
}

// A file without write permission is read-only to the person too, whoever runs the program:
// replacing it would get round that.
bool refusesWriting(int folder, const std::string& name, const struct stat& status)
{
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        errno = EACCES;
        return true;
    }
    return ::faccessat(folder, name.c_str(), W_OK, 0) != 0;
}

// The named draft a stop must not leave behind. Its folder and name are set before it is armed
// and read only by the handler, which may make only async-signal-safe calls.
volatile std::sig_atomic_t draftArmed = 0;
int draftFolder = -1;
char draftName[16];
struct sigaction previousActions[2];
constexpr int stopSignals[2] = {SIGINT, SIGTERM};

void removeDraftAndStop(int signalNumber)
{
    if (draftArmed) ::unlinkat(draftFolder, draftName, 0);
    // What the program would have done without the draft, now that the signal is blocked: it
    // comes again once this handler returns.
    for (int i = 0; i < 2; ++i)
        if (stopSignals[i] == signalNumber) ::sigaction(signalNumber, &previousActions[i], nullptr);
    ::raise(signalNumber);
}

// A draft in the folder of the file it will replace: a file without a name where the file system
// makes one (nothing is left of it however the program ends), named only for the moment of
// replacing; otherwise a file of a short new name, removed when the program is stopped by
// SIGINT or SIGTERM. Either way a draft's name fits wherever the target's does.
class Draft {
public:
    Draft(int folder, mode_t permissions) : folder_(folder), file_(openAnonymous(folder, permissions))
    {
        for (int i = 0; i < 2; ++i) {
            struct sigaction action {};
            action.sa_handler = removeDraftAndStop;
            sigemptyset(&action.sa_mask);
            ::sigaction(stopSignals[i], &action, &previousActions[i]);
        }
        for (int attempt = 0; attempt < 100 && !file_.isOpen(); ++attempt) {
            newName();
            // O_EXCL makes the file afresh, never one a link or another program put there first.
            file_.reset(::openat(folder_, name_, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
            if (file_.isOpen()) arm();
            else if (errno != EEXIST) break;
        }
        // Exactly the permissions given, which the mask of a file's making would cut.
        if (file_.isOpen() && ::fchmod(file_.get(), permissions) != 0) file_.close();
    }
    ~Draft()
    {
        file_.close();
        if (named_) ::unlinkat(folder_, name_, 0);
        draftArmed = 0;
        for (int i = 0; i < 2; ++i) ::sigaction(stopSignals[i], &previousActions[i], nullptr);
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    int file() const { return file_.get(); }
    bool isOpen() const { return file_.isOpen(); }

    // Puts the draft in the place of `name` (an existing file or none), unless the file there is
    // `spared`; false, with errno set, when the system refused.
    bool putInPlace(const std::string& name, const FileIdentity* spared)
    {
        // A draft without a name becomes the file at once, where no file is there to replace.
        if (!named_ && linkAnonymous(name.c_str())) return keep(true);
        if (!named_ && errno != EEXIST) return false;
        if (!named_ && !nameAnonymous()) return false;
        struct stat replaced {};
        if (spared != nullptr && ::fstatat(folder_, name.c_str(), &replaced, 0) == 0 && identityOf(replaced) == *spared)
            throw SparedFileError("the file to be replaced is the one spared");
        return keep(::renameat(folder_, name_, folder_, name.c_str()) == 0);
    }

private:
    static int openAnonymous(int folder, mode_t permissions)
    {
        // Linking a file without a name into a folder goes through /proc, or needs privilege.
        if (::access("/proc/self/fd", X_OK) != 0 && ::geteuid() != 0) return -1;
        return ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, permissions);
    }

    bool linkAnonymous(const char* name)
    {
        char self[32];
        std::snprintf(self, sizeof self, "/proc/self/fd/%d", file_.get());
        if (::linkat(AT_FDCWD, self, folder_, name, AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno == EEXIST) return false;
        return ::linkat(file_.get(), "", folder_, name, AT_EMPTY_PATH) == 0;
    }

    bool nameAnonymous()
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            newName();
            arm();
            if (linkAnonymous(name_)) return true;
            draftArmed = 0;
            named_ = false;
            if (errno != EEXIST) return false;
        }
        return false;
    }

    void newName()
    {
        std::random_device seed;
        std::snprintf(name_, sizeof name_, ".cv%08x", static_cast<unsigned>(seed()));
    }

    void arm()
    {
        named_ = true;
        draftArmed = 0;
        draftFolder = folder_;
        std::memcpy(draftName, name_, sizeof draftName);
        draftArmed = 1;
    }

    bool keep(bool placed)
    {
        if (!placed) return false;
        draftArmed = 0;
        named_ = false;
        return true;
    }

    int folder_;
    Descriptor file_;
    bool named_ = false;
    char name_[sizeof draftName] = {};
};

}  // namespace

std::string readWholeFile(const std::string& path, FileIdentity* identity)
{
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.isOpen()) throw cannotRead(path, std::strerror(errno));
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) throw cannotRead(path, std::strerror(errno));
    // A folder opens like a file and then fails to read with a reason that names no folder.
    if (S_ISDIR(status.st_mode)) throw cannotRead(path, "it is a folder");
    if (identity != nullptr) *identity = identityOf(status);
    std::string content;
    char block[65536];
    for (;;) {
        const ssize_t step = ::read(file.get(), block, sizeof block);
        if (step < 0 && errno == EINTR) continue;
        if (step < 0) throw cannotRead(path, std::strerror(errno));
        if (step == 0) return content;
        content.append(block, static_cast<std::size_t>(step));
    }
}

void requireFolderOf(const std::string& path)
{
    struct stat status {};
    if (::stat(placeWritten(path).folder.c_str(), &status) != 0) throw cannotWrite(path, errno);
    if (!S_ISDIR(status.st_mode)) throw cannotWrite(path, ENOTDIR);
}

bool sameFile(const std::string& first, const std::string& second)
{
    std::error_code unknown;
    return std::filesystem::equivalent(first, second, unknown) && !unknown;
}

void writeWholeFile(const std::string& path, const std::string& text, const FileIdentity* spared)
{
    const Place place = placeWritten(path);
    // The folder is held from here on: a folder link changed later does not move the file.
    const Descriptor folder(::open(place.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen()) throw cannotWrite(path, errno);

    struct stat existing {};
    const bool exists = ::fstatat(folder.get(), place.name.c_str(), &existing, 0) == 0;
    if (exists && S_ISDIR(existing.st_mode)) throw cannotWrite(path, EISDIR);
    if (exists && !S_ISREG(existing.st_mode)) return writeInPlace(path, text);
    if (exists && refusesWriting(folder.get(), place.name, existing)) throw cannotWrite(path, errno);
    // Past a file-size limit the system would end the program; this way the write fails and
    // the reason is said.
    std::signal(SIGXFSZ, SIG_IGN);

    Draft draft(folder.get(), permissionsFor(exists ? &existing : nullptr));
    if (!draft.isOpen() || !writeAll(draft.file(), text) || ::fsync(draft.file()) != 0 ||
        !draft.putInPlace(place.name, spared))
        throw cannotWrite(path, errno);
}

}  // namespace platform
