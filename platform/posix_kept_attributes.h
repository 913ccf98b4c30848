// What a replaced file hands on to the file that takes its place.
#pragma once

#include <string>

namespace platform {

// Gives the file open as `successor` the owner and group, the permissions, the access list and
// the other extended attributes of the file open as `replaced`; an access list the successor took
// from its folder, which the replaced file had not, goes. Returns an empty text when all was
// kept, otherwise what could not be, with the system's reason ("its owner and group cannot be
// kept: Operation not permitted"): a successor that keeps only part of them may be open to more
// people than the file it replaces.
std::string keepAttributes(int replaced, int successor);

}  // namespace platform
