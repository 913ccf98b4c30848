// Writing a file so that nothing is lost on the way: the text goes to
// a new file beside the target and takes the target's place only once it is complete, so a full
// disk or a file-size limit leaves an existing file as it was.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace platform {

// Writes `text` to `path` whole or not at all; throws std::runtime_error saying why it could not.
// A path that names something other than a plain file (a terminal, a device, a pipe) is written
// to directly, since it cannot be replaced. One implementation per system.
void writeWholeFile(const std::string& path, const std::string& text);

// True when both paths lead to one file, also through a link of either kind.
inline bool sameFile(const std::string& first, const std::string& second)
{
    std::error_code unknown;
    return std::filesystem::equivalent(first, second, unknown) && !unknown;
}

}  // namespace platform
