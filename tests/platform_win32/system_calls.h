// Calls of the system that the code under test makes, sent here first by the link (--wrap,
// tests/CMakeLists.txt), so that a test can have the system refuse, or do less than it was asked,
// as Windows may and Wine does not. A call goes on to the system unless a test has put a stand-in
// in its place; the fixture puts every call back after each test.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace system_calls {

// A call that puts a file in another's place or under a new name.
enum class Placing { replaceFile, move, rename, hardLink };

// Given the call and the name the file is to take, whether it goes on to the system; a stand-in
// that refuses sets the last error.
extern std::function<bool(Placing, const std::wstring& name)> placing;

// Told of every name CreateFileW is asked to make a file at (CREATE_NEW, CREATE_ALWAYS, OPEN_ALWAYS).
extern std::function<void(const std::wstring& name)> making;

// Whether a handle is a console, as GetConsoleMode answers.
extern std::function<BOOL(HANDLE console, DWORD* mode)> consoleMode;

// Writes to a console as WriteConsoleW: `written` receives how many characters were taken.
extern std::function<BOOL(const wchar_t* text, DWORD count, DWORD* written)> consoleWrite;

class StandIns : public ::testing::Test {
protected:
    void TearDown() override
    {
        placing = nullptr;
        making = nullptr;
        consoleMode = nullptr;
        consoleWrite = nullptr;
    }
};

}  // namespace system_calls
