// Calls of the system that the platform library makes, sent here first: a function of the C
// library defined in this program takes the C library's place for every library the program
// loads, so that a test can act at the moment of the call (raise a signal, change the folder,
// make the call fail) before the call goes on to the system. The fixture puts every call back
// after each test.
#pragma once

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <functional>

namespace system_calls {

// Each stand-in returns 0 to let the call go on to the system, a value of errno to make it fail
// so, as the system would, or `succeeded` to have a call that returns 0 when it succeeds do so
// without the system (a sync of a whole file system, which may take long). A call a stand-in
// makes itself goes straight to the system.
constexpr int succeeded = -1;

// Called just before the system renames a file into the folder open as `folder`, there as `name`
// (renameat, whose `flags` are 0, and renameat2).
extern std::function<int(int folder, const char* name, unsigned flags)> renaming;

// Called just before the system links a file into the folder open as `folder`, there as `name`
// (linkat).
extern std::function<int(int folder, const char* name)> linking;

// Called just before the system removes `name` of the folder open as `folder` (unlinkat).
extern std::function<int(int folder, const char* name)> unlinking;

// Called just before the system opens `name` of the folder open as `folder` with `flags` (openat).
extern std::function<int(int folder, const char* name, int flags)> opening;

// Called just before the system tells what is at `name` of the folder open as `folder` (statx,
// where "" with AT_EMPTY_PATH in `flags` is what is open as `folder` itself), into `status`: a
// stand-in that answers in the system's place fills it.
extern std::function<int(int folder, const char* name, int flags, struct statx* status)> lookingUp;

// How much a sync makes safe on disk: a file or folder (fsync), or the whole file system of a
// file (syncfs).
enum class Sync { file, fileSystem };

// Called just before the system syncs what is open as `file`.
extern std::function<int(Sync sync, int file)> syncing;

class StandIns : public ::testing::Test {
protected:
    // Has every call go straight to the system again.
    static void putAllBack()
    {
        renaming = nullptr;
        linking = nullptr;
        unlinking = nullptr;
        opening = nullptr;
        lookingUp = nullptr;
        syncing = nullptr;
    }
    void TearDown() override { putAllBack(); }
};

}  // namespace system_calls
