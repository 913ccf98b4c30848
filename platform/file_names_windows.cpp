#include "platform/file_names.h"

#include "platform/windows_names.h"

namespace platform {

std::wstring wideName(const std::string& name)
{
    if (name.empty()) return std::wstring();
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(), static_cast<int>(name.size()), nullptr, 0);
    if (length == 0) throw UnrepresentableName("the name " + name + " is not UTF-8, so no file has it");
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(), static_cast<int>(name.size()), wide.data(), length);
    return wide;
}

namespace {

std::string narrowText(const std::wstring& text, UINT codePage, DWORD flags, BOOL* lost)
{
    if (text.empty()) return std::string();
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(codePage, flags, text.data(), size, nullptr, 0, nullptr, lost);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, flags, text.data(), size, narrow.data(), length, nullptr, lost);
    return narrow;
}

// Excel's ANSI code page, or nothing when a character has no place in it: never the look-alike
// ("best fit") Windows would choose, which names another file (l for ł, O for Ω).
std::optional<std::string> ansiName(const std::wstring& name)
{
    BOOL lost = FALSE;
    std::string ansi = narrowText(name, CP_ACP, WC_NO_BEST_FIT_CHARS, &lost);
    if (lost) return std::nullopt;
    return ansi;
}

}  // namespace

std::string utf8Text(const std::wstring& text) { return narrowText(text, CP_UTF8, 0, nullptr); }

std::string systemErrorText(DWORD code)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
        MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason = length > 0 ? utf8Text(std::wstring(text, length)) : "error " + std::to_string(code);
    LocalFree(text);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' ')) reason.pop_back();
    return reason;
}

std::string nameFromExcel(const std::string& excelName)
{
    if (excelName.empty()) return std::string();
    const int size = static_cast<int>(excelName.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, excelName.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, excelName.data(), size, wide.data(), length);
    return utf8Text(wide);
}

std::optional<std::string> nameForExcel(const std::string& name)
{
    const std::wstring wide = wideName(name);
    if (auto ansi = ansiName(wide)) return ansi;
    // The short name of the same file, where the volume keeps one: its characters are plain.
    const DWORD length = GetShortPathNameW(wide.c_str(), nullptr, 0);
    if (length == 0) return std::nullopt;
    std::wstring shortName(length, L'\0');
    shortName.resize(GetShortPathNameW(wide.c_str(), shortName.data(), length));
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
