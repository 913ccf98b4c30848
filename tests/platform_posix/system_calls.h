// Calls of the system that the platform library makes, sent here first: a function of the C
// library defined in this program takes the C library's place for every library the program
// loads, so that a test can act at the moment of the call (raise a signal, change the folder,
// make the call fail) before the call goes on to the system. The fixture puts every call back
// after each test.
#pragma once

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

// Called just before the system opens `name` of the folder open as `folder` with `flags` (openat).
extern std::function<int(int folder, const char* name, int flags)> opening;

// How much a sync makes safe on disk: a file or folder (fsync), or the whole file system of a
// file (syncfs).
enum class Sync { file, fileSystem };

// Called just before the system syncs what is open as `file`.
extern std::function<int(Sync sync, int file)> syncing;

class StandIns : public ::testing::Test {
protected:
    void TearDown() override
    {
        renaming = nullptr;
        linking = nullptr;
        opening = nullptr;
        syncing = nullptr;
    }
};

}  // namespace system_calls
