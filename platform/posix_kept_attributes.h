// What a replaced file hands on to the file that takes its place.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace platform {

// What a file hands on to the file that takes its place (its owner and group, its permissions,
// its access list and other extended attributes) and its content, as its size and the time of its
// last change of content tell it: a file that differs in any of them from what it was when the
// write read it has been changed meanwhile, and its successor would undo the change. What hands
// nothing on (another hard link, its access time, a status-change time moved by either) is not
// part of it.
struct HandedOn {
    mode_t mode = 0;  // its type and permissions
    uid_t owner = 0;
    gid_t group = 0;
    // By name; the access list is the attribute system.posix_acl_access.
    std::map<std::string, std::string> attributes;
    std::uint64_t size = 0;
    std::pair<std::int64_t, std::uint32_t> modified;  // seconds and nanoseconds
    friend bool operator==(const HandedOn&, const HandedOn&) = default;
};

// Reads what the open file hands on into `handedOn`, asking its file system afresh rather than
// what the system has kept of it (AT_STATX_FORCE_SYNC: a FUSE or network file system may have
// been changed from elsewhere). Returns an empty text when all was read, otherwise what could not
// be, with the system's reason ("its extended attribute user.origin cannot be kept: Permission
// denied"). Only the attributes the program can see are read: those of the trusted namespace
// (trusted.*) are root's alone.
std::string readHandedOn(int file, HandedOn& handedOn);

// Gives the file open as `successor` the owner and group, the permissions, the access list and
// the other extended attributes of `replaced`; an access list the successor took from its folder,
// which the replaced file had not, goes. Returns an empty text when all was kept, as the successor
// shows once everything is handed on, otherwise what could not be, with the system's reason ("its
// owner and group cannot be kept: Operation not permitted"): a successor that keeps only part of
// them may be open to more people than the file it replaces, or lose a set-group-ID bit the system
// took away without a word.
std::string keepAttributes(const HandedOn& replaced, int successor);

}  // namespace platform
