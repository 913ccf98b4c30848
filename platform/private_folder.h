// A folder of the running program's own: made afresh under the system's folder for temporary
// files, never one that was there before (so nothing planted in it is followed), and readable
// only by its owner where the system has such a setting. One implementation per system.
#pragma once

#include <string>

namespace platform {

// Makes the folder, its name beginning with `prefix`; throws std::runtime_error saying why it
// could not. Where a program ended from outside cannot remove its folder itself (Windows, and a
// POSIX signal under Wine), the folders of `prefix` left by programs that have ended are removed
// first.
std::string makePrivateFolder(const std::string& prefix);

// Has the folder (a flat one, such as a private folder a program writes its files in) and what
// it holds removed when the program is asked to end from outside (SIGINT and SIGTERM; Ctrl+C
// and the console closing on Windows), which then ends it as it would have; an empty name
// removes nothing. The folder made last is the one removed.
void removeWhenInterrupted(const std::string& folder);

}  // namespace platform
