#include "platform/windows_text.h"

namespace platform {
namespace {

// Windows converts in two calls: the first measures, the second fills a result of that length.
// Nothing when the system refuses the text (a length of 0); an empty text is empty.
template <class Result, class Convert>
std::optional<Result> convertedText(int sourceLength, Convert convert)
{
    if (sourceLength == 0) return Result();
    const int length = convert(nullptr, 0);
    if (length <= 0) return std::nullopt;
    Result converted(static_cast<std::size_t>(length), typename Result::value_type{});
    if (convert(converted.data(), length) != length) return std::nullopt;
    return converted;
}

std::optional<std::wstring> toWide(UINT codePage, DWORD flags, const std::string& text)
{
    const int size = static_cast<int>(text.size());
    return convertedText<std::wstring>(size, [&](wchar_t* wide, int length) {
        return MultiByteToWideChar(codePage, flags, text.data(), size, wide, length);
    });
}

// `lost`, where the code page allows it, tells whether a character had no place in it.
std::optional<std::string> toNarrow(UINT codePage, DWORD flags, const std::wstring& text, BOOL* lost)
{
    const int size = static_cast<int>(text.size());
    return convertedText<std::string>(size, [&](char* narrow, int length) {
        return WideCharToMultiByte(codePage, flags, text.data(), size, narrow, length, nullptr, lost);
    });
}

}  // namespace

std::wstring wideName(const std::string& name)
{
    if (auto wide = toWide(CP_UTF8, MB_ERR_INVALID_CHARS, name)) return *wide;
    throw UnrepresentableName("the name " + name + " is not UTF-8, so no file has it");
}

std::string utf8Name(const std::wstring& name)
{
    if (auto utf8 = toNarrow(CP_UTF8, WC_ERR_INVALID_CHARS, name, nullptr)) return *utf8;
    throw UnrepresentableName("the name " + utf8Text(name) +
                              " holds a lone half of a UTF-16 pair (shown here as U+FFFD), which UTF-8 cannot hold");
}

std::string utf8Text(const std::wstring& text) { return toNarrow(CP_UTF8, 0, text, nullptr).value_or(""); }

std::wstring wideText(const std::string& text) { return toWide(CP_UTF8, 0, text).value_or(L""); }

std::optional<std::string> nameInCodePage(UINT codePage, const std::wstring& name)
{
    // UTF-8 (also the ANSI code page under Windows' "Use Unicode UTF-8" setting) holds every
    // name, and the system refuses both the flag against look-alikes and the report of a lost
    // character there.
    if (codePage == CP_UTF8) return toNarrow(CP_UTF8, WC_ERR_INVALID_CHARS, name, nullptr);
    BOOL lost = FALSE;
    std::optional<std::string> narrow = toNarrow(codePage, WC_NO_BEST_FIT_CHARS, name, &lost);
    if (lost) return std::nullopt;
    return narrow;
}

std::optional<std::string> ansiName(const std::wstring& name) { return nameInCodePage(GetACP(), name); }

std::optional<std::wstring> wideNameFromAnsi(const std::string& name) { return toWide(CP_ACP, MB_ERR_INVALID_CHARS, name); }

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

}  // namespace platform
