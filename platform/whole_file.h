// Reading and writing a file whole. A write loses nothing on the way: the text goes to a draft
// beside the target that takes the target's place only once it is complete, so a full disk or a
// file-size limit leaves an existing file as it was, and a program stopped on the way leaves no
// draft behind. Names are UTF-8 (platform/file_names.h). One implementation per system.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

// What the system knows a file by, whatever name or link leads to it: its device (volume) and
// its number there.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The whole content of a file; throws std::runtime_error ("cannot read NAME: " and the system's
// reason) when it cannot be read. `identity`, when given, receives that of the file read.
std::string readWholeFile(const std::string& path, FileIdentity* identity = nullptr);

// Thrown by writeWholeFile when the file it would replace is the one it was told to spare.
class SparedFileError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Writes `text` to `path` whole or not at all; throws std::runtime_error ("cannot write NAME: "
// and the system's reason) when it could not. A path that names something other than a plain
// file (a terminal, a device, a pipe) is written to directly, since it cannot be replaced; a
// symbolic link is followed, also one that leads to no file yet, and the file it leads to is
// written, keeping its attributes. A file without write permission is refused, whoever runs the
// program. When the file about to be replaced is `spared` (looked at just before replacing it,
// through every link), nothing is written and SparedFileError is thrown.
void writeWholeFile(const std::string& path, const std::string& text, const FileIdentity* spared = nullptr);

// Throws what writeWholeFile would throw when the folder the written file would lie in (after
// following a link named `path`) is not there, so that the mistake is found before the work
// whose result would be written.
void requireFolderOf(const std::string& path);

// True when both paths lead to one file, also through a link of either kind.
bool sameFile(const std::string& first, const std::string& second);

}  // namespace platform
