// What a replaced file hands on to the file that takes its place.
#pragma once

#include <string>

namespace platform {

// Gives the file open as `successor` the owner and group, the permissions, the access list and
// the other extended attributes of the file open as `replaced`; an access list the successor took
// from its folder, which the replaced file had not, goes. Returns an empty text when all was
// kept, as the successor shows once everything is handed on, otherwise what could not be, with
// the system's reason ("its owner and group cannot be kept: Operation not permitted"): a
// successor that keeps only part of them may be open to more people than the file it replaces,
// or lose a set-group-ID bit the system took away without a word. Only the attributes the
// program can see are handed on: those of the trusted namespace (trusted.*) are root's alone.
std::string keepAttributes(int replaced, int successor);

}  // namespace platform
