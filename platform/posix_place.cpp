/*
 * Binds the path walk to the C library: LibraryCalls supplies each call walkTo makes, reporting
 * failure as the errno value (0 for success) rather than throwing, and placeOf hands it a fresh
 * instance. Folders and files are opened with O_PATH, which holds a place without reading it, and
 * O_CLOEXEC, so a program started later does not inherit them.
 */
#include "platform/posix_place.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// The walk compares errors with the linux_errors constants, so this checks at compile time that
// they match this system's errno values.
static_assert(linux_errors::noEntry == ENOENT && linux_errors::notFolder == ENOTDIR &&
              linux_errors::isFolder == EISDIR && linux_errors::tooManyLinks == ELOOP);

// The calls the walk makes (platform/path_walk.h), through the C library.
class LibraryCalls {
public:
    using Descriptor = platform::Descriptor;
    using Status = struct stat;

    int start(bool fromRoot, Descriptor& folder) { return open(AT_FDCWD, fromRoot ? "/" : ".", Opening::folderItself, folder); }

    int open(int at, const std::string& name, Opening how, Descriptor& opened)
    {
        // folderItself adds O_NOFOLLOW, so a link at that name fails to open rather than being
        // followed; folderReached follows a link to a folder; any other way opens whatever is
        // there.
        const int kind = how == Opening::folderItself    ? O_DIRECTORY | O_NOFOLLOW
                         : how == Opening::folderReached ? O_DIRECTORY
                                                         : 0;
        opened.reset(::openat(at, name.c_str(), O_PATH | O_CLOEXEC | kind));
        return errorOf(opened.isOpen());
    }

    int statusAt(int at, const std::string& name, bool followLink, Status& status)
    {
        return errorOf(::fstatat(at, name.c_str(), &status, followLink ? 0 : AT_SYMLINK_NOFOLLOW) == 0);
    }

    int statusOf(int descriptor, Status& status) { return errorOf(::fstat(descriptor, &status) == 0); }

    int linkText(int at, const std::string& name, std::string& text)
    {
        text.assign(256, '\0');
        // readlinkat cuts a long text without saying so, so a result that fills the buffer may be
        // cut: a 256-byte text fills 256 bytes, and the buffer is doubled to 512 and read again.
        for (;;) {
            const ssize_t length = ::readlinkat(at, name.c_str(), text.data(), text.size());
            if (length < 0) return errno;
            if (static_cast<std::size_t>(length) < text.size()) {
                text.resize(static_cast<std::size_t>(length));
                return 0;
            }
            text.resize(2 * text.size());
        }
    }

    bool isOnProc(int folder)
    {
        struct statfs fileSystem {};
        // A folder whose status cannot be read is taken as not on /proc.
        return ::fstatfs(folder, &fileSystem) == 0 && fileSystem.f_type == PROC_SUPER_MAGIC;
    }

    int pipe(Descriptor& reading, Descriptor& writing)
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return errno;
        reading.reset(ends[0]);
        writing.reset(ends[1]);
        return 0;
    }

    std::uint32_t user() { return ::geteuid(); }

    PlaceRefused refused(int error) { return PlaceRefused(std::strerror(error)); }

    static bool isLink(const Status& status) { return S_ISLNK(status.st_mode); }
    static bool isFolder(const Status& status) { return S_ISDIR(status.st_mode); }
    static bool sameFile(const Status& one, const Status& other)
    {
        return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
    }
    static unsigned linkCount(const Status& status) { return static_cast<unsigned>(status.st_nlink); }
    static OwnerAndMode ownerAndMode(const Status& status) { return ownerAndModeOf(status); }

private:
    // Reads errno straight after the call, before anything else can change it.
    static int errorOf(bool done) { return done ? 0 : errno; }
};

}  // namespace

OwnerAndMode ownerAndModeOf(const struct stat& status)
{
    return {static_cast<std::uint32_t>(status.st_uid), static_cast<unsigned>(status.st_mode)};
}

PathPlace placeOf(const std::string& path)
{
    LibraryCalls calls;
    return walkTo<PathPlace>(path, calls);
}

}  // namespace platform
