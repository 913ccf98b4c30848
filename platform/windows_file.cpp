#include "platform/windows_file.h"

#include <algorithm>
#include <cstddef>

#include "platform/file_names.h"
#include "platform/windows_text.h"

namespace platform {

std::runtime_error cannotWrite(const std::string& path, const std::string& reason)
{
    return std::runtime_error("cannot write " + shownName(path) + ": " + reason);
}

std::runtime_error cannotWrite(const std::string& path, DWORD reason)
{
    return cannotWrite(path, systemErrorText(reason));
}

std::runtime_error cannotWrite(const std::string& path, const std::string& why, DWORD reason)
{
    return cannotWrite(path, why + ": " + systemErrorText(reason));
}

HANDLE openForQuestions(const std::wstring& path)
{
    return CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, shareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                       nullptr);
}

std::optional<FileIdentity> identityOf(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION information{};
    // The file index comes in two 32-bit halves; joined into one 64-bit number, with the volume's
    // serial number beside it, it tells whether two handles reach the same file.
    if (!GetFileInformationByHandle(file, &information)) return std::nullopt;
    return FileIdentity{information.dwVolumeSerialNumber,
                        (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
}

// A write goes in pieces a DWORD counts, small enough that a draft grows as it is written: how
// far a stopped run got shows in its size.
constexpr std::size_t writePiece = 1 << 20;

bool writeAll(HANDLE file, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        // No piece is larger than writePiece (1 MiB), so the cast to DWORD never cuts it: 2.5 MiB
        // of text goes as 1 MiB, 1 MiB, then 0.5 MiB.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - written, writePiece));
        DWORD step = 0;
        if (!WriteFile(file, text.data() + written, chunk, &step, nullptr)) return false;
        // A write that succeeds yet takes nothing would loop forever, so it counts as a fault.
        if (step == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        written += step;
    }
    return true;
}

bool setRemovedAtClose(HANDLE file, bool removed)
{
    FILE_DISPOSITION_INFO disposition{static_cast<BOOLEAN>(removed)};
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

bool underWine()
{
    // Wine's ntdll exports wine_get_version and Windows' does not.
    const HMODULE system = GetModuleHandleW(L"ntdll.dll");
    return system != nullptr && GetProcAddress(system, "wine_get_version") != nullptr;
}

std::wstring folderOf(const std::wstring& path)
{
    // A drive's colon counts as a separator too: "C:x.txt" gives "C:", and "a\b\c" gives "a\b\".
    const std::size_t end = path.find_last_of(L"\\/:");
    return end == std::wstring::npos ? std::wstring() : path.substr(0, end + 1);
}

std::wstring longName(const std::wstring& path)
{
    if (path.rfind(L"\\\\?\\", 0) == 0 || path.rfind(L"\\\\.\\", 0) == 0) return path;
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        // When the buffer is too small the call returns the length it needs, null included, and
        // the loop grows it; when it fits, it returns the length without the null, which is
        // smaller than the buffer.
        const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) return path;
        if (length < full.size()) {
            full.resize(length);
            break;
        }
        full.resize(length + 1);
    }
    if (full.rfind(L"\\\\.\\", 0) == 0) return full;
    // A network name "\\server\share\f" becomes "\\?\UNC\server\share\f".
    if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

std::string nameWithoutMark(const std::wstring& name)
{
    if (name.rfind(L"\\\\?\\UNC\\", 0) == 0) return utf8Text(L"\\\\" + name.substr(8));
    if (name.rfind(L"\\\\?\\", 0) == 0) return utf8Text(name.substr(4));
    return utf8Text(name);
}

bool isTaken(DWORD reason) { return reason == ERROR_ALREADY_EXISTS || reason == ERROR_FILE_EXISTS; }

}  // namespace platform
