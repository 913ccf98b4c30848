#include "platform/private_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace platform {

std::string makePrivateFolder(const std::string& prefix)
{
    // mkdtemp creates the folder exclusively, with permissions for its owner only.
    std::string folder = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(folder.data()) == nullptr)
        throw std::runtime_error(folder + " cannot be made: " + std::strerror(errno));
    return folder;
}

}  // namespace platform
