#include "platform/process_resources.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <system_error>

namespace platform {

ProcessResources processResources()
{
    std::error_code unknown;
    const auto descriptors = std::filesystem::directory_iterator("/proc/self/fd", unknown);
    const std::size_t count = unknown ? 0 : static_cast<std::size_t>(std::distance(descriptors, {}));
    const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (probe >= 0) ::close(probe);
    pthread_key_t key{};
    const bool made = pthread_key_create(&key, nullptr) == 0;
    if (made) pthread_key_delete(key);
    return {count, probe < 0 ? 0 : static_cast<std::size_t>(probe), made ? static_cast<std::size_t>(key) : 0};
}

}  // namespace platform
