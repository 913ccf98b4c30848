#include "platform/private_folder.h"

#include <windows.h>

#include <filesystem>
#include <random>
#include <stdexcept>

namespace platform {

std::string makePrivateFolder(const std::string& prefix)
{
    // CreateDirectory fails on a name that is taken, so the folder is always a new one; it lies
    // in the user's own folder for temporary files.
    std::random_device seed;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string folder = (temporary / (prefix + "-" + std::to_string(seed()))).string();
        if (CreateDirectoryA(folder.c_str(), nullptr)) return folder;
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            throw std::runtime_error(folder + " cannot be made: error " + std::to_string(GetLastError()));
    }
    throw std::runtime_error("no new folder could be made in " + temporary.string());
}

}  // namespace platform
