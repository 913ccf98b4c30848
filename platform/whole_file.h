// Reading and writing a file whole. A write loses nothing on the way: the text goes to a new
// file beside the target and takes the target's place only once it is complete, so a full disk
// or a file-size limit leaves an existing file as it was. Names are UTF-8 (platform/file_names.h).
// One implementation per system.
#pragma once

#include <string>

namespace platform {

// The whole content of a file; throws std::runtime_error ("cannot read NAME: " and the system's
// reason) when it cannot be read.
std::string readWholeFile(const std::string& path);

// Writes `text` to `path` whole or not at all; throws std::runtime_error ("cannot write NAME: "
// and the system's reason) when it could not. A path that names something other than a plain
// file (a terminal, a device, a pipe) is written to directly, since it cannot be replaced; a
// symbolic link is followed, and the file it leads to is replaced, keeping its attributes.
void writeWholeFile(const std::string& path, const std::string& text);

// Throws what writeWholeFile would throw when the folder `path` lies in is not there, so that
// the mistake is found before the work whose result would be written.
void requireFolderOf(const std::string& path);

// True when both paths lead to one file, also through a link of either kind.
bool sameFile(const std::string& first, const std::string& second);

}  // namespace platform
