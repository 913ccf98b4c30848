#include "platform/wine_linux_file.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/shared_folders.h"

namespace platform {
namespace {

constexpr int noSuchAttribute = 61;  // ENODATA
constexpr int notSupported = 95;     // EOPNOTSUPP
constexpr int notPermitted = 1;      // EPERM
constexpr int noEntry = 2;           // ENOENT
constexpr int interrupted = 4;       // EINTR
constexpr int inputOutput = 5;       // EIO

// What openat takes, the same on both processors: O_WRONLY, O_NOCTTY, O_NOFOLLOW, O_CLOEXEC.
constexpr int writeOnly = 01;
constexpr int noControllingTerminal = 0400;
constexpr int notThroughLink = 0400000;
constexpr int closedOnExec = 02000000;

const char* const accessList = "system.posix_acl_access";
const char* const defaultAccessList = "system.posix_acl_default";

// The file's status, or Linux's error number.
int statusOf(const LinuxDescriptor& file, LinuxStatus& ownership)
{
    return linuxStatusAt(file.get(), "", linux_names::emptyPathMeansTheFile, ownership);
}

// The owner and mode, to which the rules of shared folders apply.
OwnerAndMode ownerAndModeOf(const LinuxStatus& ownership) { return {ownership.owner, ownership.mode}; }

// Whether the file has the extended attribute `name`; Linux's error number when it does not say.
int hasAttribute(const LinuxDescriptor& file, const char* name, bool& has)
{
    const int error = errorOf(linuxCall(linuxCalls.fgetxattr, file.get(), reinterpret_cast<std::intptr_t>(name), 0, 0, 0));
    has = error == 0;
    return error == noSuchAttribute || error == notSupported ? 0 : error;
}

// The umask of this process, which Linux gives only by setting another: put back at once. Files
// are made by Wine's server, not here, and nothing here depends on the umask meanwhile.
unsigned programUmask()
{
    const std::intptr_t umask = linuxCall(linuxCalls.umask, 0);
    linuxCall(linuxCalls.umask, umask);
    return static_cast<unsigned>(umask) & 0777;
}

std::string octal(unsigned mode)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04o", mode);
    return text;
}

std::string permissionsNotKept(const std::string& why) { return "its permissions cannot be kept: " + why; }

const char* const noDescriptor = "Wine gives no Linux descriptor of it";

// What `successor` has as the replaced file's, checked: the words of what it lacks, or nothing.
std::optional<std::string> whatIsNotKept(const LinuxDescriptor& successor, const LinuxStatus& was)
{
    LinuxStatus is;
    bool listed = false;
    if (const int error = statusOf(successor, is); error != 0) return permissionsNotKept(linuxErrorText(error));
    if (const int error = hasAttribute(successor, accessList, listed); error != 0)
        return permissionsNotKept(linuxErrorText(error));
    if (is.owner != was.owner || is.group != was.group)
        return "its owner and group cannot be kept: Linux gave the new file the owner " + std::to_string(is.owner) +
               " and group " + std::to_string(is.group) + ", not " + std::to_string(was.owner) + " and " +
               std::to_string(was.group);
    if (is.mode != was.mode)
        return permissionsNotKept("Linux gave the new file the mode " + octal(is.mode) + ", not " + octal(was.mode));
    if (listed) return permissionsNotKept("the new file has an access list the former had not");
    return std::nullopt;
}

// Why the file cannot hand its permissions on, Linux being there to ask.
std::optional<std::string> whyNotHandedOn(const LinuxDescriptor& replaced)
{
    if (!replaced.isOpen()) return permissionsNotKept(noDescriptor);
    bool listed = false;
    if (const int error = hasAttribute(replaced, accessList, listed); error != 0)
        return "its access list cannot be read: " + linuxErrorText(error);
    if (listed) return "its access list cannot be kept: under Wine only a file's owner, group and mode are handed on";
    return std::nullopt;
}

// An access list as Linux keeps it in an extended attribute (acl(5)): a version, then entries of
// a tag, permissions and an id.
constexpr std::size_t listHeaderSize = 4;
constexpr std::size_t listEntrySize = 8;
enum ListTag : std::uint16_t { ownerEntry = 0x01, owningGroupEntry = 0x04, maskEntry = 0x10, othersEntry = 0x20 };

// The mode a file made with rw-rw-rw- gets from a default access list `list` of `size` bytes: the
// list's entries of its owner, its group class (the mask, or the owning group where there is no
// mask) and others, as rw-rw-rw- leaves them.
unsigned modeFromDefaultList(const unsigned char* list, std::size_t size)
{
    unsigned owner = 0, owningGroup = 0, others = 0;
    std::optional<unsigned> mask;
    for (std::size_t at = listHeaderSize; at + listEntrySize <= size; at += listEntrySize) {
        std::uint16_t tag = 0;
        std::uint16_t permissions = 0;
        std::memcpy(&tag, list + at, sizeof tag);
        std::memcpy(&permissions, list + at + sizeof tag, sizeof permissions);
        if (tag == ownerEntry) owner = permissions & 07;
        else if (tag == owningGroupEntry) owningGroup = permissions & 07;
        else if (tag == maskEntry) mask = permissions & 07;
        else if (tag == othersEntry) others = permissions & 07;
    }
    return ((owner << 6) | (mask.value_or(owningGroup) << 3) | others) & 0666;
}

// What a file a Linux program of this umask makes in the folder gets: what the folder's default
// access list gives, or 0666 less the umask; nothing where the list cannot be read.
std::optional<unsigned> modeOfFilesMadeIn(const LinuxDescriptor& folder)
{
    std::vector<unsigned char> list(1 << 16);  // the most an extended attribute holds
    const std::intptr_t size =
        linuxCall(linuxCalls.fgetxattr, folder.get(), reinterpret_cast<std::intptr_t>(defaultAccessList),
                  reinterpret_cast<std::intptr_t>(list.data()), static_cast<std::intptr_t>(list.size()), 0);
    const int error = errorOf(size);
    if (error == noSuchAttribute || error == notSupported) return 0666 & ~programUmask();
    if (error != 0) return std::nullopt;
    return modeFromDefaultList(list.data(), static_cast<std::size_t>(size));
}

}  // namespace

std::optional<std::string> whyPermissionsCannotBeHandedOn(HANDLE replaced)
{
    if (const std::optional<std::string> why = whyLinuxCannotBeAsked()) return permissionsNotKept(*why);
    return whyNotHandedOn(LinuxDescriptor::of(replaced));
}

std::optional<std::string> handOnPermissions(HANDLE replaced, HANDLE successor)
{
    if (const std::optional<std::string> why = whyLinuxCannotBeAsked()) return permissionsNotKept(*why);
    const LinuxDescriptor was = LinuxDescriptor::of(replaced);
    const LinuxDescriptor is = LinuxDescriptor::of(successor);
    if (const std::optional<std::string> why = whyNotHandedOn(was)) return why;
    if (!is.isOpen()) return permissionsNotKept(noDescriptor);
    LinuxStatus former;
    LinuxStatus now;
    bool listed = false;
    if (const int error = statusOf(was, former); error != 0) return permissionsNotKept(linuxErrorText(error));
    if (const int error = statusOf(is, now); error != 0) return permissionsNotKept(linuxErrorText(error));
    // One the draft took from its folder's default access list.
    if (const int error = hasAttribute(is, accessList, listed); error != 0) return permissionsNotKept(linuxErrorText(error));
    if (listed) {
        const int error = errorOf(linuxCall(linuxCalls.fremovexattr, is.get(), reinterpret_cast<std::intptr_t>(accessList)));
        if (error != 0) return permissionsNotKept(linuxErrorText(error));
    }
    // The owner first: a change of owner takes the set-ID bits away. Each only where it differs, so
    // that a volume whose files all have its mount's owner and mode (FAT) is asked to change nothing.
    if (now.owner != former.owner || now.group != former.group) {
        const int error = errorOf(linuxCall(linuxCalls.fchown, is.get(), former.owner, former.group));
        if (error != 0) return "its owner and group cannot be kept: " + linuxErrorText(error);
        if (const int again = statusOf(is, now); again != 0) return permissionsNotKept(linuxErrorText(again));
    }
    if (now.mode != former.mode) {
        const int error = errorOf(linuxCall(linuxCalls.fchmod, is.get(), former.mode));
        if (error != 0) return permissionsNotKept(linuxErrorText(error));
    }
    // Linux takes a set-group-ID bit away without an error from a user not in the file's group.
    return whatIsNotKept(is, former);
}

std::optional<unsigned> keepToItsOwner(HANDLE folder, HANDLE file)
{
    if (whyLinuxCannotBeAsked()) return std::nullopt;
    const LinuxDescriptor made = LinuxDescriptor::of(file);
    if (!made.isOpen()) return std::nullopt;
    // Its result is left: Linux refuses it only where the volume keeps no mode of a file's own
    // (FAT), whose files all have the one its mount gives; giveMode sets the placed one, or says
    // why it cannot.
    linuxCall(linuxCalls.fchmod, made.get(), 0600);
    const LinuxDescriptor place = LinuxDescriptor::of(folder);
    if (!place.isOpen()) return std::nullopt;
    return modeOfFilesMadeIn(place);
}

std::optional<std::string> giveMode(HANDLE file, unsigned mode)
{
    const LinuxDescriptor made = LinuxDescriptor::of(file);
    if (!made.isOpen()) return "its mode cannot be set: " + std::string(noDescriptor);
    LinuxStatus ownership;
    if (const int error = statusOf(made, ownership); error != 0) return "its mode cannot be set: " + linuxErrorText(error);
    if (ownership.mode == mode) return std::nullopt;
    const int error = errorOf(linuxCall(linuxCalls.fchmod, made.get(), mode));
    // A volume that keeps no mode of a file's own (FAT) gives it its mount's, as it gives a Linux
    // program's file.
    if (error == 0 || error == notPermitted) return std::nullopt;
    return "its mode cannot be set: " + linuxErrorText(error);
}

std::optional<unsigned> modeOf(HANDLE file)
{
    if (whyLinuxCannotBeAsked()) return std::nullopt;
    const LinuxDescriptor open = LinuxDescriptor::of(file);
    LinuxStatus ownership;
    if (!open.isOpen() || statusOf(open, ownership) != 0) return std::nullopt;
    return ownership.mode;
}

std::optional<std::string> keepMode(HANDLE file, unsigned mode)
{
    const LinuxDescriptor open = LinuxDescriptor::of(file);
    if (!open.isOpen()) return permissionsNotKept(noDescriptor);
    LinuxStatus now;
    if (const int error = statusOf(open, now); error != 0) return permissionsNotKept(linuxErrorText(error));
    if (now.mode == mode) return std::nullopt;
    if (const int error = errorOf(linuxCall(linuxCalls.fchmod, open.get(), mode)); error != 0)
        return permissionsNotKept(linuxErrorText(error));
    if (const int error = statusOf(open, now); error != 0) return permissionsNotKept(linuxErrorText(error));
    if (now.mode != mode) return permissionsNotKept("Linux gave it the mode " + octal(now.mode) + ", not " + octal(mode));
    return std::nullopt;
}

std::optional<std::string> whyAnotherUsersFile(HANDLE folder, HANDLE file)
{
    if (whyLinuxCannotBeAsked()) return std::nullopt;
    const LinuxDescriptor place = LinuxDescriptor::of(folder);
    const LinuxDescriptor entry = LinuxDescriptor::of(file);
    LinuxStatus folderOwnership;
    LinuxStatus entryOwnership;
    if (!place.isOpen() || !entry.isOpen() || statusOf(place, folderOwnership) != 0 ||
        statusOf(entry, entryOwnership) != 0)
        return std::nullopt;
    return whyAnotherUsersEntryIsKept(ownerAndModeOf(folderOwnership), entryOwnership.owner, linuxUser());
}

int openToWriteAt(int folder, const std::string& name, LinuxDescriptor& opened)
{
    for (;;) {
        const std::intptr_t result = linuxCall(linuxCalls.openat, folder, reinterpret_cast<std::intptr_t>(name.c_str()),
                                               writeOnly | noControllingTerminal | notThroughLink | closedOnExec);
        const int error = errorOf(result);
        if (error == interrupted) continue;
        if (error == 0) opened.reset(static_cast<int>(result));
        return error;
    }
}

int writeAllTo(const LinuxDescriptor& file, const std::string& text)
{
    for (std::size_t written = 0; written < text.size();) {
        const std::intptr_t step = linuxCall(linuxCalls.write, file.get(), reinterpret_cast<std::intptr_t>(text.data() + written),
                                             static_cast<std::intptr_t>(text.size() - written));
        const int error = errorOf(step);
        if (error == interrupted) continue;
        if (error != 0) return error;
        // A file that takes nothing of what is left will take no more.
        if (step == 0) return inputOutput;
        written += static_cast<std::size_t>(step);
    }
    return 0;
}

int removeFromFolder(int folder, const std::string& name, const LinuxDescriptor& file)
{
    LinuxStatus there;
    LinuxStatus opened;
    if (const int error = linuxStatusAt(folder, name.c_str(), linux_names::linkItself, there)) return error;
    if (const int error = statusOf(file, opened)) return error;
    if (!isSameFile(there, opened)) return noEntry;
    return errorOf(linuxCall(linuxCalls.unlinkat, folder, reinterpret_cast<std::intptr_t>(name.c_str()), 0));
}

}  // namespace platform
