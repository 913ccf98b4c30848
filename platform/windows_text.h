// Text between the program's UTF-8 and the UTF-16 and code pages Windows takes, and the
// system's own words for an error; for the Windows implementations of platform/ only. A name is
// converted exactly or refused: a replacement character or a look-alike would name another file.
#pragma once

#include <windows.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

// Thrown for a name that one of the encodings it passes through cannot hold.
class UnrepresentableName : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The UTF-16 form of a UTF-8 name; throws UnrepresentableName for bytes that are not UTF-8.
std::wstring wideName(const std::string& name);

// The UTF-8 form of a UTF-16 name; throws UnrepresentableName for a lone surrogate, which a
// Windows name may hold and UTF-8 cannot.
std::string utf8Name(const std::wstring& name);

// The UTF-8 form of a UTF-16 text that is only shown: a lone surrogate shows as U+FFFD.
std::string utf8Text(const std::wstring& text);

// The UTF-16 form of UTF-8 text that is only shown: bytes that are not UTF-8 show as U+FFFD.
std::wstring wideText(const std::string& text);

// A name in a code page, exactly, or nothing when a character has no place in it: never the
// look-alike ("best fit") Windows would choose (l for ł, O for Ω).
std::optional<std::string> nameInCodePage(UINT codePage, const std::wstring& name);

// The same in the ANSI code page, Excel's.
std::optional<std::string> ansiName(const std::wstring& name);

// The UTF-16 form of a name in the ANSI code page, or nothing for bytes that are not text there.
std::optional<std::wstring> wideNameFromAnsi(const std::string& name);

// The system's text for an error code (GetLastError), without the line end it appends.
std::string systemErrorText(DWORD code);

}  // namespace platform
