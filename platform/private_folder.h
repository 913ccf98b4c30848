// A folder of the running program's own: made afresh under the system's folder for temporary
// files, never one that was there before (so nothing planted in it is followed), and readable
// only by its owner where the system has such a setting. One implementation per system.
#pragma once

#include <string>

namespace platform {

// Makes the folder, its name beginning with `prefix`; throws std::runtime_error saying why it
// could not.
std::string makePrivateFolder(const std::string& prefix);

}  // namespace platform
