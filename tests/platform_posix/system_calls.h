// Calls of the system that the platform library makes, sent here first: a function of the C
// library defined in this program takes the C library's place for every library the program
// loads, so that a test can act at the moment of the call (raise a signal, change the folder)
// before the call goes on to the system. The fixture puts every call back after each test.
#pragma once

#include <gtest/gtest.h>

#include <functional>

namespace system_calls {

// Called just before the system renames a file into the folder open as `folder`, there as `name`.
extern std::function<void(int folder, const char* name)> renaming;

class StandIns : public ::testing::Test {
protected:
    void TearDown() override { renaming = nullptr; }
};

}  // namespace system_calls
