// Names of files as the program carries them: UTF-8 on every system, from the command line to
// the call that opens the file. Only the Windows implementation meets other encodings: it opens
// files by their UTF-16 names, and Excel gives names in the ANSI code page, which are converted
// once, where they come in. One implementation per system (file_names_posix.cpp,
// file_names_windows.cpp).
#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// A file's name as Excel gives it (xlGetName), as UTF-8.
std::string nameFromExcel(const std::string& excelName);

// A file's name as Excel would give it, or nothing when Excel's encoding cannot hold it.
std::optional<std::string> nameForExcel(const std::string& name);

// Opens a file as std::fopen does; null when the name cannot be opened.
std::FILE* openFile(const std::string& name, const char* mode);

// A name as a std::filesystem path and back: read as UTF-8 on every system, never in a code page.
inline std::filesystem::path filePath(const std::string& name)
{
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

inline std::string fileName(const std::filesystem::path& path)
{
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

// A name as a message shows it: as it is, unless it holds a control character (a line feed, an
// escape), which would break the message's line or act on the terminal; then quoted as a POSIX
// shell quotes such a name ($'a\nb.csv'), which a person can paste back.
inline std::string shownName(const std::string& name)
{
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; };
    if (std::none_of(name.begin(), name.end(), isControl)) return name;
    std::string shown = "$'";
    for (const char c : name) {
        switch (c) {
        case '\n': shown += "\\n"; break;
        case '\t': shown += "\\t"; break;
        case '\r': shown += "\\r"; break;
        case '\x1b': shown += "\\e"; break;
        case '\'': shown += "\\'"; break;
        case '\\': shown += "\\\\"; break;
        default:
            if (isControl(c)) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                shown += escaped;
            }
            else {
                shown += c;
            }
        }
    }
    return shown + "'";
}

}  // namespace platform
