#include "platform/posix_kept_attributes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace platform {
namespace {

// The extended attribute in which Linux keeps a file's POSIX access list.
constexpr const char* accessList = "system.posix_acl_access";

std::string notKept(const std::string& what) { return what + " cannot be kept: " + std::strerror(errno); }

std::string described(const std::string& attribute)
{
    return attribute == accessList ? "its access list" : "its extended attribute " + attribute;
}

bool noAttributesHere() { return errno == ENOTSUP; }

// What a list or a value of a file's extended attributes holds, asked twice since it may grow
// between asking its size and reading it; nothing, with errno set, when the system refused.
template <class Read>
std::optional<std::string> readGrowing(Read read)
{
    for (;;) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0) return std::nullopt;
        std::string content(static_cast<std::size_t>(size), '\0');
        const ssize_t got = read(content.data(), content.size());
        if (got >= 0) {
            content.resize(static_cast<std::size_t>(got));
            return content;
        }
        if (errno != ERANGE) return std::nullopt;
    }
}

// The names of a file's extended attributes, none where its file system keeps none; nothing,
// with errno set, when they cannot be read.
std::optional<std::vector<std::string>> attributeNames(int file)
{
    const auto list = readGrowing([file](char* buffer, std::size_t size) { return ::flistxattr(file, buffer, size); });
    if (!list) return noAttributesHere() ? std::optional<std::vector<std::string>>(std::in_place) : std::nullopt;
    std::vector<std::string> names;
    for (std::size_t start = 0; start < list->size();) {
        const std::size_t end = list->find('\0', start);
        names.push_back(list->substr(start, end - start));
        start = end == std::string::npos ? list->size() : end + 1;
    }
    return names;
}

std::optional<std::string> attributeValue(int file, const std::string& name)
{
    return readGrowing(
        [file, &name](char* buffer, std::size_t size) { return ::fgetxattr(file, name.c_str(), buffer, size); });
}

// Where the successor has the attribute already with the same value (a security label the system
// gave it), it is left alone: setting it may need a privilege that keeping it does not.
std::string keepAttribute(int successor, const std::string& name, const std::string& value)
{
    if (attributeValue(successor, name) == value) return {};
    if (::fsetxattr(successor, name.c_str(), value.data(), value.size(), 0) != 0) return notKept(described(name));
    return {};
}

// What the system took away of what was handed on, without a word: chmod(2), and setting an
// access list, clear the set-group-ID bit of a file whose group the caller is not in (unless
// privileged). Looked at once everything is handed on.
std::string takenAway(const HandedOn& was, int successor)
{
    struct stat is {};
    if (::fstat(successor, &is) != 0) return notKept("its owner and permissions");
    if (is.st_uid != was.owner || is.st_gid != was.group) return "its owner and group cannot be kept";
    const mode_t lost = was.mode & ~is.st_mode & 07777;
    const mode_t gained = is.st_mode & ~was.mode & 07777;
    if (lost == 0 && gained == 0) return {};
    if (lost == S_ISGID && gained == 0)
        return "its set-group-ID bit cannot be kept: only a member of the file's group may set it";
    char modes[64];
    std::snprintf(modes, sizeof modes, "they would be %04o, not %04o", static_cast<unsigned>(is.st_mode & 07777),
                  static_cast<unsigned>(was.mode & 07777));
    return std::string("its permissions cannot be kept: ") + modes;
}

}  // namespace

std::string readHandedOn(int file, HandedOn& handedOn)
{
    struct statx status {};
    if (::statx(file, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_BASIC_STATS, &status) != 0)
        return notKept("its owner and permissions");
    handedOn.mode = status.stx_mode;
    handedOn.owner = status.stx_uid;
    handedOn.group = status.stx_gid;
    handedOn.size = status.stx_size;
    handedOn.modified = {status.stx_mtime.tv_sec, status.stx_mtime.tv_nsec};
    const std::optional<std::vector<std::string>> names = attributeNames(file);
    if (!names) return notKept("its extended attributes");
    handedOn.attributes.clear();
    for (const std::string& name : *names) {
        const std::optional<std::string> value = attributeValue(file, name);
        if (!value) return notKept(described(name));
        handedOn.attributes[name] = *value;
    }
    return {};
}

std::string keepAttributes(const HandedOn& replaced, int successor)
{
    struct stat is {};
    if (::fstat(successor, &is) != 0) return notKept("its owner and permissions");
    if ((replaced.owner != is.st_uid || replaced.group != is.st_gid) &&
        ::fchown(successor, replaced.owner, replaced.group) != 0)
        return notKept("its owner and group");
    if (!replaced.attributes.contains(accessList) && ::fremovexattr(successor, accessList) != 0 && errno != ENODATA &&
        !noAttributesHere())
        return std::string("the access list its folder gives a new file cannot be taken away: ") + std::strerror(errno);
    // After the owner, whose change may take away the set-user-ID and set-group-ID bits, and
    // before the access list, which the permissions would otherwise change.
    if (::fchmod(successor, replaced.mode & 07777) != 0) return notKept("its permissions");
    for (const auto& [name, value] : replaced.attributes)
        if (std::string lost = keepAttribute(successor, name, value); !lost.empty()) return lost;
    return takenAway(replaced, successor);
}

}  // namespace platform
