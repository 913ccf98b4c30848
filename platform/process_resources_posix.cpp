#include "platform/process_resources.h"

#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <system_error>

namespace platform {
namespace {

std::size_t countedHandles()
{
    std::error_code unknown;
    const auto descriptors = std::filesystem::directory_iterator("/proc/self/fd", unknown);
    return unknown ? 0 : static_cast<std::size_t>(std::distance(descriptors, {}));
}

std::size_t nextHandleNumber()
{
    const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (probe < 0) return 0;
    ::close(probe);
    return static_cast<std::size_t>(probe);
}

std::size_t nextSlot()
{
    pthread_key_t key{};
    if (pthread_key_create(&key, nullptr) != 0) return 0;
    pthread_key_delete(key);
    return static_cast<std::size_t>(key);
}

// Under the address sanitizer no figure: its allocator stands in for the C library's, and its
// hook on the registration of exit functions registers one of its own after each, which no
// unload removes; every load of a module with static objects then leaves the C library's list
// of them longer (kilobytes a cycle for the add-in). Its leak check at exit reports instead what
// a module leaves behind unreachable.
std::size_t heapBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return 0;
#else
    const struct mallinfo2 figures = mallinfo2();
    return figures.uordblks + figures.hblkhd;
#endif
}

constexpr std::uintptr_t noKey = ~std::uintptr_t{0};

// The held handle is the reading end of a pipe, marked by its inode: every pipe has its own.
std::uintptr_t pipeInode(int descriptor)
{
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISFIFO(status.st_mode)) return 0;
    return static_cast<std::uintptr_t>(status.st_ino);
}

int openPipe(int& writingEnd)
{
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC) != 0) return -1;
    writingEnd = ends[1];
    return ends[0];
}

}  // namespace

ProcessResources processResources()
{
    const std::size_t count = countedHandles();
    return {count, nextHandleNumber(), nextSlot(), heapBytes()};
}

HeldResources::HeldResources() : handle_(0), handleMark_(0), slot_(noKey)
{
    int writingEnd = -1;
    const int readingEnd = openPipe(writingEnd);
    if (readingEnd >= 0) {
        ::close(writingEnd);
        handle_ = static_cast<std::uintptr_t>(readingEnd);
        handleMark_ = pipeInode(readingEnd);
    }
    pthread_key_t key{};
    if (pthread_key_create(&key, nullptr) == 0) {
        slot_ = static_cast<std::uintptr_t>(key);
        pthread_setspecific(key, this);
    }
}

HeldResources::~HeldResources()
{
    if (handleMark_ != 0) ::close(static_cast<int>(handle_));
    if (slotIntact()) pthread_key_delete(static_cast<pthread_key_t>(slot_));
}

bool HeldResources::handleIntact() const
{
    return handleMark_ != 0 && pipeInode(static_cast<int>(handle_)) == handleMark_;
}

bool HeldResources::slotIntact() const
{
    return slot_ != noKey && pthread_getspecific(static_cast<pthread_key_t>(slot_)) == this;
}

}  // namespace platform
