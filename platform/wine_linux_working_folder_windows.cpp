#include "platform/wine_linux_working_folder.h"

#include <windows.h>
#include <winternl.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/path_walk.h"
#include "platform/windows_file.h"
#include "platform/windows_text.h"
#include "platform/wine_linux_place.h"

// The process's environment block, and the lock under which the system sets another working
// folder there and closes the handle of the last.
extern "C" __declspec(dllimport) PEB* NTAPI RtlGetCurrentPeb();
extern "C" __declspec(dllimport) void NTAPI RtlAcquirePebLock();
extern "C" __declspec(dllimport) void NTAPI RtlReleasePebLock();

namespace platform {
namespace {

// The start of RTL_USER_PROCESS_PARAMETERS as Windows documents it for either width, to the
// working folder the system holds (its CURDIR: the folder's name, then the handle it was opened by).
struct ProcessParametersStart {
    ULONG maximumLength, length, flags, debugFlags;
    HANDLE console;
    ULONG consoleFlags;
    HANDLE standardInput, standardOutput, standardError;
    UNICODE_STRING workingFolderName;
    HANDLE workingFolder;
};
static_assert(offsetof(ProcessParametersStart, workingFolder) == (sizeof(void*) == 8 ? 0x48 : 0x2c));

// The folder Windows' relative names start from, by its name.
std::wstring windowsWorkingFolder()
{
    std::wstring folder(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data());
        if (length < folder.size()) return folder.substr(0, length);
        folder.resize(length);
    }
}

// The names of a full name between its separators, its root first: a drive, or "" for a server's
// name or a POSIX name.
std::vector<std::string> namesOfFullName(const std::string& name, char separator)
{
    std::vector<std::string> names;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(name.find(separator, start), name.size());
        if (names.empty() || end > start) names.push_back(name.substr(start, end - start));
        if (end == name.size()) return names;
        start = end + 1;
    }
}

// How `name` is reached from `folder`, both full names of one system spelt with `separator`, by
// their text alone: a ".." for each folder climbed, then the names below, joined by '/' and ending
// in it where `name` ends in its separator; nothing where they have different roots.
std::optional<std::string> relativeText(const std::string& folder, const std::string& name, char separator)
{
    const std::vector<std::string> from = namesOfFullName(folder, separator);
    const std::vector<std::string> to = namesOfFullName(name, separator);
    if (from.front() != to.front()) return std::nullopt;
    const auto shared = static_cast<std::size_t>(std::mismatch(from.begin(), from.end(), to.begin(), to.end()).first -
                                                 from.begin());
    std::string text;
    for (std::size_t i = shared; i < from.size(); ++i) text += "../";
    for (std::size_t i = shared; i < to.size(); ++i) text += to[i] + "/";
    if (text.empty()) return ".";
    if (name.back() != separator) text.pop_back();
    return text;
}

// How many folders a relative path climbs before it names one.
std::size_t climbsOf(const std::string& relative)
{
    const std::deque<std::string> names = path_walk::namesOf(relative);
    return static_cast<std::size_t>(
        std::find_if(names.begin(), names.end(), [](const std::string& name) { return name != ".."; }) - names.begin());
}

}  // namespace

LinuxDescriptor heldWorkingFolder()
{
    RtlAcquirePebLock();
    const auto* parameters =
        reinterpret_cast<const ProcessParametersStart*>(RtlGetCurrentPeb()->ProcessParameters);
    LinuxDescriptor folder = parameters->workingFolder != nullptr ? LinuxDescriptor::of(parameters->workingFolder)
                                                                   : LinuxDescriptor();
    RtlReleasePebLock();
    return folder;
}

std::optional<std::string> walkedFromWorkingFolder(const std::wstring& path, int workingFolder)
{
    const std::optional<std::string> written =
        relativeText(nameWithoutMark(windowsWorkingFolder()), nameWithoutMark(path), '\\');
    if (!written) return std::nullopt;
    // Each name as Wine finds it, below Wine's name of the folder held as it is now: a name that
    // leads back there, through the links of Wine's drives.
    std::wstring below = wideText(*written);
    std::replace(below.begin(), below.end(), L'/', L'\\');
    const std::optional<std::string> folder = linuxNameOf(workingFolder);
    std::optional<std::wstring> windowsFolder = folder ? windowsNameUnderWine(*folder) : std::nullopt;
    const std::optional<std::string> base = windowsFolder ? posixNameUnderWine(*windowsFolder) : std::nullopt;
    if (windowsFolder && windowsFolder->back() != L'\\') *windowsFolder += L'\\';
    const std::optional<std::string> found = base ? posixNameUnderWine(*windowsFolder + below) : std::nullopt;
    const std::optional<std::string> spelt = found ? relativeText(*base, *found, '/') : std::nullopt;
    // Where Wine finds none (a folder below is not there), the names are walked as written, for
    // the walk to say what is there.
    if (!spelt || climbsOf(*spelt) != climbsOf(*written)) return written;
    return spelt;
}

}  // namespace platform
