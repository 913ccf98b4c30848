#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "platform/posix_descriptor.h"
#include "platform/posix_draft.h"
#include "platform/posix_kept_attributes.h"

namespace platform {
namespace {

std::runtime_error cannotWrite(const std::string& path, const std::string& reason)
{
    return std::runtime_error("cannot write " + path + ": " + reason);
}

std::runtime_error cannotWrite(const std::string& path, int reason)
{
    return cannotWrite(path, std::string(std::strerror(reason)));
}

std::runtime_error cannotRead(const std::string& path, const std::string& reason)
{
    return std::runtime_error("cannot read " + path + ": " + reason);
}

FileIdentity identityOf(const struct stat& status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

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

// Where a path's file is written: its folder and its own name there, a link in the last place
// followed to the name it leads to, also when no file is there yet; or one of the program's open
// descriptors, where the path names one. Links among the folders are followed by the system when
// the folder is opened.
struct Place {
    std::filesystem::path folder;
    std::string name;
    int descriptor = -1;
};

// As many links in a row as the system itself follows before it gives up (ELOOP).
constexpr int linksFollowed = 40;

// Whether a folder is the one in which the system shows this program's open descriptors
// (/proc/self/fd, to which /dev/fd, /dev/stdout and /dev/stderr lead).
bool isOwnDescriptorFolder(const std::filesystem::path& folder)
{
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) return false;
    for (const char* descriptors : {"/proc/self/fd", "/proc/thread-self/fd"}) {
        struct stat own {};
        if (::stat(descriptors, &own) == 0 && identityOf(own) == identityOf(status)) return true;
    }
    return false;
}

// The descriptor a name of that folder stands for; -1 for a name that is not a number.
int descriptorNamed(const std::string& name)
{
    if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(name);
}

Place placeWritten(const std::string& path)
{
    std::filesystem::path current(path);
    // The system follows `linksFollowed` links and then looks at what the last one leads to.
    for (int hop = 0; hop <= linksFollowed; ++hop) {
        const std::filesystem::path folder = current.has_parent_path() ? current.parent_path() : ".";
        const std::string name = current.filename().string();
        if (const int descriptor = descriptorNamed(name); descriptor >= 0 && isOwnDescriptorFolder(folder))
            return {folder, name, descriptor};
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            if (name.empty() || name == "." || name == "..") throw cannotWrite(path, EISDIR);
            return {folder, name};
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

// Throws SparedFileError when the file written is one of those spared, as the program read it or as
// its name leads now. Only a plain file keeps what is written over it: a device or a pipe read as
// an input loses nothing by a write.
void requireNotSpared(const struct stat& written, const std::vector<SparedFile>& spared)
{
    if (!S_ISREG(written.st_mode)) return;
    const FileIdentity identity = identityOf(written);
    for (std::size_t i = 0; i < spared.size(); ++i) {
        struct stat now {};
        const bool namedNow = ::stat(spared[i].name.c_str(), &now) == 0 && identityOf(now) == identity;
        if (namedNow || spared[i].read == identity)
            throw SparedFileError("the file to be written is one the program reads", i);
    }
}

// What is where a path's file would be written, its folder held open from here on (a folder link
// changed later does not move the file), once the checks that can be made before writing have
// passed: each failed check throws what the write would.
struct Destination {
    Destination(const std::string& path, const std::vector<SparedFile>& spared);

    Place place;
    Descriptor folder;
    bool exists = false;
    struct stat existing {};
};

Destination::Destination(const std::string& path, const std::vector<SparedFile>& spared) : place(placeWritten(path))
{
    if (place.descriptor >= 0) {
        if (::fstat(place.descriptor, &existing) != 0) throw cannotWrite(path, errno);
        exists = true;
        requireNotSpared(existing, spared);
        return;
    }
    folder.reset(::open(place.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen()) throw cannotWrite(path, errno);
    if (::fstatat(folder.get(), place.name.c_str(), &existing, 0) == 0) {
        exists = true;
        if (S_ISDIR(existing.st_mode)) throw cannotWrite(path, EISDIR);
        // A device is written in place.
        if (!S_ISREG(existing.st_mode)) return;
        requireNotSpared(existing, spared);
        if (refusesWriting(folder.get(), place.name, existing)) throw cannotWrite(path, errno);
    }
    // Among the reasons: a name longer than the folder takes.
    else if (errno != ENOENT) {
        throw cannotWrite(path, errno);
    }
    // The draft is made in the folder and takes the name there.
    if (::faccessat(folder.get(), ".", W_OK | X_OK, 0) != 0) throw cannotWrite(path, errno);
}

// The text goes where the descriptor is: after what was written to it before (the caller's, where
// the caller shares it), at the end where it appends, into a pipe as it is read.
void writeToDescriptor(const std::string& path, int descriptor, const std::string& text)
{
    if (!writeAll(descriptor, text)) throw cannotWrite(path, errno);
}

void writeInPlace(const std::string& path, const std::string& text)
{
    Descriptor file(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (!file.isOpen()) throw cannotWrite(path, errno);
    if (!writeAll(file.get(), text)) throw cannotWrite(path, errno);
}

// The file to be replaced, open to read what it hands on: for reading, or where only writing is
// allowed (the write permission having been checked), for writing, which changes nothing.
int openReplaced(int folder, const std::string& name)
{
    constexpr int flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int file = ::openat(folder, name.c_str(), O_RDONLY | flags);
    if (file >= 0 || errno != EACCES) return file;
    return ::openat(folder, name.c_str(), O_WRONLY | flags);
}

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

void requireWritable(const std::string& path, const std::vector<SparedFile>& spared)
{
    const Destination destination(path, spared);
}

void writeWholeFile(const std::string& path, const std::string& text, const std::vector<SparedFile>& spared)
{
    const Destination destination(path, spared);
    const Place& place = destination.place;
    if (place.descriptor >= 0) return writeToDescriptor(path, place.descriptor, text);
    if (destination.exists && !S_ISREG(destination.existing.st_mode)) return writeInPlace(path, text);
    // Past a file-size limit the system would end the program; this way the write fails and
    // the reason is said.
    std::signal(SIGXFSZ, SIG_IGN);

    const int folder = destination.folder.get();
    const Descriptor replaced(destination.exists ? openReplaced(folder, place.name) : -1);
    if (destination.exists && !replaced.isOpen()) throw cannotWrite(path, errno);
    Draft draft(folder, permissionsFor(destination.exists ? &destination.existing : nullptr));
    if (!draft.isOpen()) throw cannotWrite(path, errno);
    if (replaced.isOpen())
        if (const std::string lost = keepAttributes(replaced.get(), draft.file()); !lost.empty())
            throw cannotWrite(path, lost);
    // The file there may have changed while the text was made and written: it is looked at again.
    const auto lastLook = [&] {
        struct stat now {};
        if (::fstatat(folder, place.name.c_str(), &now, 0) == 0) requireNotSpared(now, spared);
    };
    if (!writeAll(draft.file(), text) || ::fsync(draft.file()) != 0 || !draft.putInPlace(place.name, lastLook))
        throw cannotWrite(path, errno);
}

}  // namespace platform
