#include "platform/posix_place.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>

#include "platform/file_names.h"
#include "platform/shared_folders.h"

namespace platform {
namespace {

// As many links in a row as the system itself follows before it gives up (ELOOP).
constexpr int linksFollowed = 40;

PlaceRefused refused(int reason) { return PlaceRefused(std::strerror(reason)); }

// The names of a path between its slashes.
std::deque<std::string> namesOf(const std::string& path)
{
    std::deque<std::string> names;
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start) names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

Descriptor openFolder(int at, const char* name)
{
    return Descriptor(::openat(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// What the link `name` of the open folder holds.
std::string linkText(int folder, const std::string& name)
{
    std::string text(256, '\0');
    for (;;) {
        const ssize_t length = ::readlinkat(folder, name.c_str(), text.data(), text.size());
        if (length < 0) throw refused(errno);
        if (static_cast<std::size_t>(length) < text.size()) return text.substr(0, static_cast<std::size_t>(length));
        text.resize(2 * text.size());
    }
}

bool sameFile(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// The descriptor a name of that folder stands for; -1 for a name that is not a number.
int descriptorNamed(const std::string& name)
{
    if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(name);
}

// Throws where the link `name` of the place's folder is one the program may not follow.
void requireFollowable(const PathPlace& place, const std::string& name, const struct stat& link)
{
    struct stat folder {};
    if (::fstat(place.folder.get(), &folder) != 0) throw refused(errno);
    if (isAnotherUsersInASharedFolder(ownerAndModeOf(folder), link.st_uid, ::geteuid()))
        throw PlaceRefused(shownName(place.folderShown + name) + linkNotFollowed);
}

bool isOnProc(int folder)
{
    struct statfs fileSystem {};
    return ::fstatfs(folder, &fileSystem) == 0 && fileSystem.f_type == PROC_SUPER_MAGIC;
}

// Whether a folder is one in which the system shows this program's open descriptors (/proc/self/fd,
// to which /dev/fd, /dev/stdout and /dev/stderr lead), on whichever mount of /proc it lies: each
// mount is a file system of its own, and one made in another PID namespace shows other programs
// under the numbers this one goes by. A pipe made for the question, which no other program holds,
// is looked for there by its number: only this program's folder shows it.
bool isOwnDescriptorFolder(int folder)
{
    if (!isOnProc(folder)) return false;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw refused(errno);
    const Descriptor reading(ends[0]), writing(ends[1]);
    struct stat own {};
    struct stat shown {};
    return ::fstat(reading.get(), &own) == 0 &&
           ::fstatat(folder, std::to_string(reading.get()).c_str(), &shown, 0) == 0 && sameFile(own, shown);
}

// Whether no file can be made in the folder, where the system refuses it as not there: a folder of
// /proc (a program's descriptors, /dev/fd), or one removed that a link of /proc still leads to (a
// program's working folder).
bool takesNoNewFile(int folder)
{
    struct stat status {};
    return isOnProc(folder) || (::fstat(folder, &status) == 0 && status.st_nlink == 0);
}

// A link of /proc stands for what a program holds open (a descriptor, its working folder, its
// root), and the system follows it there whatever its text says: the text is a name that thing
// has in that program's view of the files (another mount namespace, a chroot), or had, or only
// a description ("pipe:[4026]"). A folder is taken as the system reaches it, and the rest of the
// path is looked up there; it is shown by the path given, since its text may name it only in that
// program's view. Anything else is followed only where its text leads to what the system reaches
// through the link: by its text the path would lead to another file, or make one named after the
// description. Elsewhere a link is its text, and nothing is asked. True where the place moved to
// the folder the link leads to.
bool followedAsTheSystemDoes(PathPlace& place, const std::string& name, const std::string& text)
{
    const int folder = place.folder.get();
    if (!isOnProc(folder)) return false;
    Descriptor reachedFolder(::openat(folder, name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (reachedFolder.isOpen()) {
        place.folder = std::move(reachedFolder);
        place.folderShown += name + "/";
        return true;
    }
    if (errno != ENOTDIR) throw refused(errno);
    const Descriptor reached(::openat(folder, name.c_str(), O_PATH | O_CLOEXEC));
    struct stat byLink {};
    if (!reached.isOpen() || ::fstat(reached.get(), &byLink) != 0) throw refused(errno);
    struct stat byText {};
    if (::fstatat(folder, text.c_str(), &byText, 0) == 0 && sameFile(byLink, byText)) return false;
    throw PlaceRefused(shownName(place.folderShown + name) +
                       " is a program's open descriptor, whose file no name leads to now (/proc shows it as " +
                       shownName(text) + ")");
}

}  // namespace

OwnerAndMode ownerAndModeOf(const struct stat& status)
{
    return {static_cast<std::uint32_t>(status.st_uid), static_cast<unsigned>(status.st_mode)};
}

PathPlace placeOf(const std::string& path)
{
    if (path.empty()) throw refused(ENOENT);
    PathPlace place;
    const bool fromRoot = path.front() == '/';
    place.folder = openFolder(AT_FDCWD, fromRoot ? "/" : ".");
    if (!place.folder.isOpen()) throw refused(errno);
    place.folderShown = fromRoot ? "/" : "";
    std::deque<std::string> ahead = namesOf(path);
    bool folderAsked = path.back() == '/';
    int links = 0;
    while (!ahead.empty()) {
        const std::string name = ahead.front();
        ahead.pop_front();
        const bool last = ahead.empty();
        const int folder = place.folder.get();
        if (last && !folderAsked && descriptorNamed(name) >= 0 && isOwnDescriptorFolder(folder)) {
            place.descriptor = descriptorNamed(name);
            return place;
        }
        struct stat status {};
        const bool found = ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
        if (!found && !(last && errno == ENOENT)) throw refused(errno);
        if (found && S_ISLNK(status.st_mode)) {
            if (++links > linksFollowed) throw refused(ELOOP);
            requireFollowable(place, name, status);
            const std::string target = linkText(folder, name);
            if (followedAsTheSystemDoes(place, name, target)) continue;
            const std::deque<std::string> leadsTo = namesOf(target);
            ahead.insert(ahead.begin(), leadsTo.begin(), leadsTo.end());
            folderAsked = folderAsked || (last && target.back() == '/');
            if (target.front() == '/') {
                place.folder = openFolder(AT_FDCWD, "/");
                if (!place.folder.isOpen()) throw refused(errno);
                place.folderShown = "/";
            }
            continue;
        }
        if (last && !folderAsked && name != "." && name != "..") {
            if (!found && takesNoNewFile(folder)) throw refused(ENOENT);
            place.name = name;
            place.exists = found;
            place.status = status;
            return place;
        }
        // A name asked for as a folder that is not there would be made as a file: the system
        // refuses it as a folder.
        if (last) throw refused(!found || S_ISDIR(status.st_mode) ? EISDIR : ENOTDIR);
        if (!S_ISDIR(status.st_mode)) throw refused(ENOTDIR);
        Descriptor next = openFolder(folder, name.c_str());
        if (!next.isOpen()) throw refused(errno);
        place.folder = std::move(next);
        place.folderShown += name + "/";
    }
    // The path names a folder, such as the root.
    throw refused(EISDIR);
}

}  // namespace platform
