#include "platform/file_names.h"

#include "platform/windows_text.h"

namespace platform {

std::string nameFromExcel(const std::string& excelName)
{
    if (auto wide = wideNameFromAnsi(excelName)) return utf8Name(*wide);
    throw UnrepresentableName("the name " + excelName + " is not text in the ANSI code page");
}

std::optional<std::string> nameForExcel(const std::string& name)
{
    const std::wstring wide = wideName(name);
    if (auto ansi = ansiName(wide)) return ansi;
    // The short name of the same file, where the volume keeps one: its characters are plain.
    const DWORD length = GetShortPathNameW(wide.c_str(), nullptr, 0);
    if (length == 0) return std::nullopt;
    std::wstring shortName(length, L'\0');
    const DWORD written = GetShortPathNameW(wide.c_str(), shortName.data(), length);
    // 0 for a failure; as much as the first call asked for when the file was renamed between them.
    if (written == 0 || written >= length) return std::nullopt;
    shortName.resize(written);
    return ansiName(shortName);
}

std::FILE* openFile(const std::string& name, const char* mode)
{
    try {
        return _wfopen(wideName(name).c_str(), wideName(mode).c_str());
    }
    catch (const UnrepresentableName&) {
        return nullptr;
    }
}

}  // namespace platform
