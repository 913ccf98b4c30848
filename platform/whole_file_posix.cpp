#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <stdexcept>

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
    const int file = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (file < 0) throw cannotWrite(path, errno);
    const bool written = writeAll(file, text);
    const int reason = errno;
    ::close(file);
    if (!written) throw cannotWrite(path, reason);
}

}  // namespace

std::string readWholeFile(const std::string& path)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) throw cannotRead(path, std::strerror(errno));
    struct stat status {};
    // A folder opens like a file and then fails to read with a reason that names no folder.
    if (::fstat(file, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(file);
        throw cannotRead(path, "it is a folder");
    }
    std::string content;
    char block[65536];
    for (;;) {
        const ssize_t step = ::read(file, block, sizeof block);
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) {
            const int reason = errno;
            ::close(file);
            if (step < 0) throw cannotRead(path, std::strerror(reason));
            return content;
        }
        content.append(block, static_cast<std::size_t>(step));
    }
}

void requireFolderOf(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    struct stat status {};
    if (folder.empty()) return;
    if (::stat(folder.c_str(), &status) != 0) throw cannotWrite(path, errno);
    if (!S_ISDIR(status.st_mode)) throw cannotWrite(path, ENOTDIR);
}

bool sameFile(const std::string& first, const std::string& second)
{
    std::error_code unknown;
    return std::filesystem::equivalent(first, second, unknown) && !unknown;
}

void writeWholeFile(const std::string& path, const std::string& text)
{
    // A link is followed, so the file it leads to is replaced and the link stays.
    std::error_code ignored;
    const bool link = std::filesystem::is_symlink(path, ignored);
    const std::filesystem::path target = link ? std::filesystem::canonical(path, ignored) : std::filesystem::path(path);
    if (target.empty()) throw cannotWrite(path, ENOENT);

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) throw cannotWrite(path, EISDIR);
    if (exists && !S_ISREG(existing.st_mode)) return writeInPlace(path, text);
    // Replacing the file must not get round its being read-only.
    if (exists && ::access(target.c_str(), W_OK) != 0) throw cannotWrite(path, errno);
    // Past a file-size limit the system would end the program with the draft left behind; this
    // way the write fails, the draft is removed and the reason is said.
    std::signal(SIGXFSZ, SIG_IGN);

    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string draft = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    // mkstemp creates the file afresh, never one a link or another program put there first.
    const int file = ::mkstemp(draft.data());
    if (file < 0) throw cannotWrite(path, errno);
    int reason = 0;
    if (::fchmod(file, permissionsFor(exists ? &existing : nullptr)) != 0 || !writeAll(file, text) ||
        ::fsync(file) != 0)
        reason = errno;
    if (::close(file) != 0 && reason == 0) reason = errno;
    if (reason == 0 && ::rename(draft.c_str(), target.c_str()) != 0) reason = errno;
    if (reason == 0) return;
    ::unlink(draft.c_str());
    throw cannotWrite(path, reason);
}

}  // namespace platform
