// Between the program's UTF-8 names and the UTF-16 ones Windows takes, and the system's own
// words for an error; for the Windows implementations of platform/ only.
#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>

namespace platform {

// Thrown for a name that is not UTF-8, which no file can have.
class UnrepresentableName : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The UTF-16 form of a UTF-8 name; throws UnrepresentableName for bytes that are not UTF-8.
std::wstring wideName(const std::string& name);

// The UTF-8 form of a UTF-16 text.
std::string utf8Text(const std::wstring& text);

// The system's text for an error code (GetLastError), without the line end it appends.
std::string systemErrorText(DWORD code);

}  // namespace platform
