// Calls of the system that the code under test makes, sent here first by the link (--wrap,
// tests/CMakeLists.txt), so that a test can have the system refuse, do less than it was asked, or
// answer as Windows does where Wine answers otherwise. A call goes on to the system unless a test
// has put a stand-in in its place; the fixture puts every call back after each test.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace system_calls {

// A call that puts a file under a new name.
enum class Placing { rename, hardLink };

// Given the call and the name the file is to take, whether it goes on to the system; a stand-in
// that refuses sets the last error.
extern std::function<bool(Placing, const std::wstring& name)> placing;

// Given the name CreateFileW is asked to open or make, the access asked for and what is to be done
// when a file is there or not (OPEN_EXISTING, CREATE_NEW...), whether it goes on to the system; a
// stand-in that refuses sets the last error. ReOpenFile asks it too, with the open file's name and
// OPEN_EXISTING.
extern std::function<bool(const std::wstring& name, DWORD access, DWORD disposition)> opening;

// Told of every name CreateFileW is asked to make a file at (CREATE_NEW, CREATE_ALWAYS, OPEN_ALWAYS).
extern std::function<void(const std::wstring& name)> making;

// What the system knows a file by: its volume and its number there.
using FileKey = std::pair<DWORD, std::uint64_t>;

// Told of each file CreateFileW has made, as soon as it has made it.
extern std::function<void(const std::wstring& name, const FileKey& file)> made;

// Given the full name of the file or folder FlushFileBuffers is asked to flush, whether it goes on
// to the system; a stand-in that refuses sets the last error.
extern std::function<bool(const std::wstring& name)> flushing;

// Given the name a handle was opened by (CreateFileW) and the access it was opened for, what
// GetFileType answers of it (FILE_TYPE_CHAR...), or FILE_TYPE_UNKNOWN for the system's answer.
extern std::function<DWORD(const std::wstring& name, DWORD access)> fileType;

// Where Wine answers unlike Windows, whether the answers are Windows': a file marked to go when
// closed opens no more and takes no second name (CreateFileW and CreateHardLinkW refuse it with
// ERROR_ACCESS_DENIED), every volume keeps access lists (GetVolumeInformationByHandleW), and the
// system is no Wine (GetProcAddress finds none of Wine's own functions).
extern bool asWindows;

// The system Wine says it runs on (wine_get_host_version), or empty for what Wine says.
extern std::string hostSystem;

// Whether the system keeps every file made, as a Linux folder marked append-only does under Wine:
// a file marked to go when closed stays, and Linux removes none (unlinkat).
extern bool keepsFilesMade;

// Whether a program ended now would leave a file it made: it was made, or last marked by a
// handle, not to go when closed. Asked of no name, so that the asking holds no file open.
bool leftIfEndedNow(const FileKey& file);

// A call that reads or sets a file's security: its security descriptor read, the descriptor's
// control read (GetSecurityDescriptorControl), its access list set, its owner and group set.
enum class Securing { reading, control, accessList, ownerAndGroup };

// Given the call, the system's answer: ERROR_SUCCESS goes on to the system.
extern std::function<DWORD(Securing)> securing;

// Told when the program ends itself (TerminateProcess of its own process), which then does not
// end: the test goes on.
extern std::function<void()> ending;

// Whether a handle is a console, as GetConsoleMode answers.
extern std::function<BOOL(HANDLE console, DWORD* mode)> consoleMode;

// Writes to a console as WriteConsoleW: `written` receives how many characters were taken.
extern std::function<BOOL(const wchar_t* text, DWORD count, DWORD* written)> consoleWrite;

// Given one of Linux's own calls that the program makes under Wine (platform::linuxCall: the
// call's number, platform::linuxCalls, and its arguments), an answer in Linux's place (a result,
// or an error number negated), or nothing for Linux's own.
using LinuxArguments = std::array<std::intptr_t, 5>;
extern std::function<std::optional<std::intptr_t>(std::intptr_t call, const LinuxArguments& arguments)> linuxCalling;

// One of Linux's own calls made as Linux makes it, whatever stand-in is in place: a test's own, or
// a stand-in's that goes on to Linux with other arguments.
std::intptr_t linuxItself(std::intptr_t call, const LinuxArguments& arguments);

// Forgets what it was told of marks and of handles opened, so that a file's number or a handle the
// system gives again is not taken for the one that had it.
void forgetMarks();

class StandIns : public ::testing::Test {
protected:
    void TearDown() override
    {
        placing = nullptr;
        opening = nullptr;
        making = nullptr;
        made = nullptr;
        fileType = nullptr;
        flushing = nullptr;
        asWindows = false;
        hostSystem.clear();
        keepsFilesMade = false;
        securing = nullptr;
        ending = nullptr;
        consoleMode = nullptr;
        consoleWrite = nullptr;
        linuxCalling = nullptr;
        forgetMarks();
    }
};

}  // namespace system_calls
