// A folder of the running program's own: made afresh under the system's folder for temporary
// files, never one that was there before (so nothing planted in it is followed), and readable
// only by its owner where the system has such a setting. One implementation per system.
#pragma once

#include <string>

namespace platform {

// Makes the folder, its name beginning with `prefix`, in the system's folder for temporary files
// (on POSIX systems the one TMPDIR names when it is set, else /tmp; on Windows the user's); throws
// std::runtime_error saying why it could not, naming that folder. Where a program ended from
// outside cannot remove its folder itself (Windows, and a POSIX signal under Wine), the folders of
// `prefix` left by programs that have ended are removed first.
std::string makePrivateFolder(const std::string& prefix);

// Has the folder (a flat one, such as a private folder a program writes its files in) and what
// it holds removed when the program is asked to end from outside, which then ends it as it would
// have: on POSIX systems by any signal that ends a program by default and comes from outside it
// (SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGUSR1, SIGALRM, a real-time signal and the like; one the
// program ignores or handles itself is left to it), on Windows by Ctrl+C and the console closing.
// Only SIGKILL, or on Windows an end from outside that runs no handler, leaves it. An empty name
// removes nothing. The folder made last is the one removed.
void removeWhenInterrupted(const std::string& folder);

}  // namespace platform
