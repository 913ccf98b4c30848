// The walk of a path to where its last name lies, a name at a time from folders held open
// (platform/posix_place.h says what it finds), written once for the two programs that walk paths
// on Linux: the Linux build, which makes Linux's calls through its C library, and the Windows
// build where Wine runs it on Linux, which makes them itself (platform/wine_linux_place.h). Each
// hands the walk its calls; the walk knows no type of either system's headers, only Linux's error
// numbers, which are the same for both.
//
// The calls, as members of a class `Calls`:
//   Descriptor               an open descriptor, closed when it goes (get(), moved, default empty)
//   Status                   what Linux says of a file (stat), read only through the statics below
//   int start(bool fromRoot, Descriptor& folder)   the folder a path starts from: the root, or the
//                            working folder
//   int open(int at, const std::string& name, Opening how, Descriptor& opened)
//   int statusAt(int at, const std::string& name, bool followLink, Status& status)
//   int statusOf(int descriptor, Status& status)
//   int linkText(int at, const std::string& name, std::string& text)
//   bool isOnProc(int folder)                      whether it lies on a mount of /proc
//   int pipe(Descriptor& reading, Descriptor& writing)
//   std::uint32_t user()                           the user the program runs as (its effective id)
//   PlaceRefused refused(int error)                the words of Linux's error
//   static bool isLink(const Status&), isFolder(const Status&), sameFile(const Status&, const Status&)
//   static unsigned linkCount(const Status&)
//   static OwnerAndMode ownerAndMode(const Status&)
// Each call that can fail gives 0, or Linux's error number.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/file_names.h"
#include "platform/shared_folders.h"

namespace platform {

// Why a path leads to no place: the system's reason or, for a link refused, words.
class PlaceRefused : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Linux's error numbers the walk gives or tells apart.
namespace linux_errors {
constexpr int noEntry = 2;        // ENOENT
constexpr int notFolder = 20;     // ENOTDIR
constexpr int isFolder = 21;      // EISDIR
constexpr int tooManyLinks = 40;  // ELOOP
}  // namespace linux_errors

// How the walk opens what it holds (O_PATH, never to read or write): a folder itself, not a link
// (O_NOFOLLOW); a folder where a link leads; anything where a link leads.
enum class Opening { folderItself, folderReached, anythingReached };

namespace path_walk {

// As many links in a row as the system itself follows before it gives up (ELOOP).
constexpr int linksFollowed = 40;

// The names of a path between its slashes.
inline std::deque<std::string> namesOf(const std::string& path)
{
    std::deque<std::string> names;
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start) names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// The descriptor a name of a folder of descriptors stands for; -1 for a name that is not a number.
inline int descriptorNamed(const std::string& name)
{
    if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(name);
}

// Throws where the link `name` of the place's folder is one the program may not follow.
template <class Calls, class Place>
void requireFollowable(Calls& calls, const Place& place, const std::string& name, const typename Calls::Status& link)
{
    typename Calls::Status folder{};
    if (const int error = calls.statusOf(place.folder.get(), folder)) throw calls.refused(error);
    if (isAnotherUsersInASharedFolder(Calls::ownerAndMode(folder), Calls::ownerAndMode(link).owner, calls.user()))
        throw PlaceRefused(shownName(place.folderShown + name) + linkNotFollowed);
}

// Whether a folder is one in which the system shows this program's open descriptors (/proc/self/fd,
// to which /dev/fd, /dev/stdout and /dev/stderr lead), on whichever mount of /proc it lies: each
// mount is a file system of its own, and one made in another PID namespace shows other programs
// under the numbers this one goes by. A pipe made for the question, which no other program holds,
// is looked for there by its number: only this program's folder shows it.
template <class Calls>
bool isOwnDescriptorFolder(Calls& calls, int folder)
{
    if (!calls.isOnProc(folder)) return false;
    typename Calls::Descriptor reading, writing;
    if (const int error = calls.pipe(reading, writing)) throw calls.refused(error);
    typename Calls::Status own{};
    typename Calls::Status shown{};
    return calls.statusOf(reading.get(), own) == 0 &&
           calls.statusAt(folder, std::to_string(reading.get()), true, shown) == 0 && Calls::sameFile(own, shown);
}

// Whether no file can be made in the folder, where the system refuses it as not there: a folder of
// /proc (a program's descriptors, /dev/fd), or one removed that a link of /proc still leads to (a
// program's working folder).
template <class Calls>
bool takesNoNewFile(Calls& calls, int folder)
{
    typename Calls::Status status{};
    return calls.isOnProc(folder) || (calls.statusOf(folder, status) == 0 && Calls::linkCount(status) == 0);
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
template <class Calls, class Place>
bool followedAsTheSystemDoes(Calls& calls, Place& place, const std::string& name, const std::string& text)
{
    const int folder = place.folder.get();
    if (!calls.isOnProc(folder)) return false;
    typename Calls::Descriptor reachedFolder;
    const int notFolder = calls.open(folder, name, Opening::folderReached, reachedFolder);
    if (notFolder == 0) {
        place.folder = std::move(reachedFolder);
        place.folderShown += name + "/";
        return true;
    }
    if (notFolder != linux_errors::notFolder) throw calls.refused(notFolder);
    typename Calls::Descriptor reached;
    typename Calls::Status byLink{};
    if (const int error = calls.open(folder, name, Opening::anythingReached, reached)) throw calls.refused(error);
    if (const int error = calls.statusOf(reached.get(), byLink)) throw calls.refused(error);
    typename Calls::Status byText{};
    if (calls.statusAt(folder, text, true, byText) == 0 && Calls::sameFile(byLink, byText)) return false;
    throw PlaceRefused(shownName(place.folderShown + name) +
                       " is a program's open descriptor, whose file no name leads to now (/proc shows it as " +
                       shownName(text) + ")");
}

}  // namespace path_walk

// Follows `path` to its place (platform/posix_place.h says how), a Place with the members of
// PathPlace, its folder and status of the calls' kinds. Throws PlaceRefused where the system
// would refuse.
template <class Place, class Calls>
Place walkTo(const std::string& path, Calls& calls)
{
    using namespace path_walk;
    if (path.empty()) throw calls.refused(linux_errors::noEntry);
    Place place;
    const bool fromRoot = path.front() == '/';
    if (const int error = calls.start(fromRoot, place.folder)) throw calls.refused(error);
    place.folderShown = fromRoot ? "/" : "";
    std::deque<std::string> ahead = namesOf(path);
    bool folderAsked = path.back() == '/';
    int links = 0;
    while (!ahead.empty()) {
        const std::string name = ahead.front();
        ahead.pop_front();
        const bool last = ahead.empty();
        const int folder = place.folder.get();
        if (last && !folderAsked && descriptorNamed(name) >= 0 && isOwnDescriptorFolder(calls, folder)) {
            place.descriptor = descriptorNamed(name);
            return place;
        }
        typename Calls::Status status{};
        const int notFound = calls.statusAt(folder, name, false, status);
        const bool found = notFound == 0;
        if (!found && !(last && notFound == linux_errors::noEntry)) throw calls.refused(notFound);
        if (found && Calls::isLink(status)) {
            if (++links > linksFollowed) throw calls.refused(linux_errors::tooManyLinks);
            requireFollowable(calls, place, name, status);
            std::string target;
            if (const int error = calls.linkText(folder, name, target)) throw calls.refused(error);
            if (followedAsTheSystemDoes(calls, place, name, target)) continue;
            const std::deque<std::string> leadsTo = namesOf(target);
            ahead.insert(ahead.begin(), leadsTo.begin(), leadsTo.end());
            folderAsked = folderAsked || (last && target.back() == '/');
            if (target.front() == '/') {
                if (const int error = calls.start(true, place.folder)) throw calls.refused(error);
                place.folderShown = "/";
            }
            continue;
        }
        if (last && !folderAsked && name != "." && name != "..") {
            if (!found && takesNoNewFile(calls, folder)) throw calls.refused(linux_errors::noEntry);
            place.name = name;
            place.exists = found;
            place.status = status;
            return place;
        }
        // A name asked for as a folder that is not there would be made as a file: the system
        // refuses it as a folder.
        if (last) throw calls.refused(!found || Calls::isFolder(status) ? linux_errors::isFolder : linux_errors::notFolder);
        if (!Calls::isFolder(status)) throw calls.refused(linux_errors::notFolder);
        typename Calls::Descriptor next;
        if (const int error = calls.open(folder, name, Opening::folderItself, next)) throw calls.refused(error);
        place.folder = std::move(next);
        place.folderShown += name + "/";
    }
    // The path names a folder, such as the root.
    throw calls.refused(linux_errors::isFolder);
}

}  // namespace platform
