// Names of files as the program carries them: UTF-8 on every system, from the command line to
// the call that opens the file. Only the Windows implementation meets other encodings: it opens
// files by their UTF-16 names, and Excel gives names in the ANSI code page, which are converted
// once, where they come in. One implementation per system (file_names_posix.cpp,
// file_names_windows.cpp).
#pragma once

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

}  // namespace platform
