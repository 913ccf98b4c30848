// A POSIX access list as Linux keeps it in an extended attribute, for a test to set on a file, and
// what a file's extended attribute holds.
#pragma once

#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

// One entry of a POSIX access list as Linux keeps it in an extended attribute: after a version
// number, each entry's tag, permissions and user or group number, in that order of tags.
struct AccessEntry {
    std::uint16_t tag;
    std::uint16_t permissions;
    std::uint32_t id;
};
constexpr std::uint16_t ownerEntry = 0x01, userEntry = 0x02, groupEntry = 0x04, maskEntry = 0x10, otherEntry = 0x20;
constexpr std::uint32_t noId = 0xFFFFFFFF;
constexpr std::uint16_t noAccess = 0, readOnly = 4, readWrite = 6;
constexpr const char* accessListName = "system.posix_acl_access";

inline std::string accessList(std::initializer_list<AccessEntry> entries)
{
    const std::uint32_t version = 2;
    std::string list(reinterpret_cast<const char*>(&version), sizeof version);
    for (const AccessEntry& entry : entries) list.append(reinterpret_cast<const char*>(&entry), sizeof entry);
    return list;
}

// What the file system keeps as the attribute, or the reason it gives none.
inline std::string attributeOf(const std::string& path, const char* name)
{
    char value[512];
    const ssize_t size = ::getxattr(path.c_str(), name, value, sizeof value);
    return size < 0 ? std::string("none: ") + std::strerror(errno) : std::string(value, static_cast<std::size_t>(size));
}
