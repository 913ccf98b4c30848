#include "platform/posix_given_descriptors.h"

#include <dirent.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

// Recorded once as the library is loaded and read by every later write through a descriptor's
// name; there before any code of the library runs, so that the record below finds it made.
constinit std::vector<int> given;

// The descriptors open now, as /proc lists them, but for the one that lists them; none where /proc
// is not there, and then no descriptor has a name either.
std::vector<int> openNow()
{
    std::vector<int> open;
    DIR* listing = ::opendir("/proc/self/fd");
    if (listing == nullptr) return open;
    const int listingItself = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        char* end = nullptr;
        const long number = std::strtol(entry->d_name, &end, 10);
        if (end != entry->d_name && *end == '\0' && number != listingItself) open.push_back(static_cast<int>(number));
    }
    ::closedir(listing);
    return open;
}

[[maybe_unused]] const bool recordedAtStart = (recordGivenDescriptors(), true);

}  // namespace

bool wasGiven(int descriptor) { return std::find(given.begin(), given.end(), descriptor) != given.end(); }

void recordGivenDescriptors() { given = openNow(); }

}  // namespace platform
