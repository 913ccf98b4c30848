#include "platform/wine_linux_place.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "platform/file_names.h"
#include "platform/path_walk.h"
#include "platform/shared_folders.h"
#include "platform/windows_file.h"
#include "platform/windows_text.h"

namespace platform {
namespace {

// What openat takes, the same on both processors: O_PATH, O_DIRECTORY, O_NOFOLLOW, O_CLOEXEC.
constexpr int pathOnly = 010000000;
constexpr int folderOnly = 0200000;
constexpr int notThroughLink = 0400000;
constexpr int closedOnExec = 02000000;

constexpr std::uint32_t procMagic = 0x9fa0;  // PROC_SUPER_MAGIC
// The most statfs's record holds on either processor (64 bytes on i386, 120 on x86-64), its file
// system's type first.
constexpr std::size_t statfsSize = 128;

// Linux's errors the walk meets, in the words Wine gives a Windows program for them; Linux's own
// words for any other.
std::string windowsWordsOf(int error)
{
    const std::pair<int, DWORD> errors[] = {
        {1, ERROR_ACCESS_DENIED},        {2, ERROR_PATH_NOT_FOUND},  {13, ERROR_ACCESS_DENIED},
        {20, ERROR_PATH_NOT_FOUND},      {21, ERROR_DIRECTORY},      {24, ERROR_TOO_MANY_OPEN_FILES},
        {36, ERROR_FILENAME_EXCED_RANGE}, {40, ERROR_CANT_RESOLVE_FILENAME}};
    for (const auto& [linux, windows] : errors)
        if (linux == error) return systemErrorText(windows);
    return linuxErrorText(error);
}

// What the link `name` of the folder `at` holds: 0, or Linux's error number.
int linkTextAt(int at, const std::string& name, std::string& text)
{
    text.assign(256, '\0');
    for (;;) {
        const std::intptr_t length =
            linuxCall(linuxCalls.readlinkat, at, reinterpret_cast<std::intptr_t>(name.c_str()),
                      reinterpret_cast<std::intptr_t>(text.data()), static_cast<std::intptr_t>(text.size()));
        if (const int error = errorOf(length)) return error;
        if (static_cast<std::size_t>(length) < text.size()) {
            text.resize(static_cast<std::size_t>(length));
            return 0;
        }
        text.resize(2 * text.size());
    }
}

// The calls the walk makes (platform/path_walk.h), Linux's own: Wine's would follow every link.
class WineLinuxCalls {
public:
    using Descriptor = LinuxDescriptor;
    using Status = LinuxStatus;

    // Where a relative path starts: the POSIX name of Windows' working folder, which Wine keeps
    // apart from Linux's.
    explicit WineLinuxCalls(std::string workingFolder) : workingFolder_(std::move(workingFolder)) {}

    int start(bool fromRoot, Descriptor& folder)
    {
        if (fromRoot) return open(linux_names::workingFolder, "/", Opening::folderItself, folder);
        return open(linux_names::workingFolder, workingFolder_, Opening::folderReached, folder);
    }

    int open(int at, const std::string& name, Opening how, Descriptor& opened)
    {
        const int kind = how == Opening::folderItself    ? folderOnly | notThroughLink
                         : how == Opening::folderReached ? folderOnly
                                                         : 0;
        const std::intptr_t result =
            linuxCall(linuxCalls.openat, at, reinterpret_cast<std::intptr_t>(name.c_str()), pathOnly | closedOnExec | kind);
        if (const int error = errorOf(result)) return error;
        opened.reset(static_cast<int>(result));
        return 0;
    }

    int statusAt(int at, const std::string& name, bool followLink, Status& status)
    {
        return linuxStatusAt(at, name.c_str(), followLink ? 0 : linux_names::linkItself, status);
    }

    int statusOf(int descriptor, Status& status)
    {
        return linuxStatusAt(descriptor, "", linux_names::emptyPathMeansTheFile, status);
    }

    int linkText(int at, const std::string& name, std::string& text) { return linkTextAt(at, name, text); }

    bool isOnProc(int folder)
    {
        alignas(8) unsigned char fileSystem[statfsSize] = {};
        std::uint32_t type = 0;
        if (errorOf(linuxCall(linuxCalls.fstatfs, folder, reinterpret_cast<std::intptr_t>(fileSystem))) != 0)
            return false;
        std::memcpy(&type, fileSystem, sizeof type);
        return type == procMagic;
    }

    int pipe(Descriptor& reading, Descriptor& writing)
    {
        int ends[2] = {-1, -1};
        if (const int error = errorOf(linuxCall(linuxCalls.pipe2, reinterpret_cast<std::intptr_t>(ends), closedOnExec)))
            return error;
        reading.reset(ends[0]);
        writing.reset(ends[1]);
        return 0;
    }

    std::uint32_t user() { return linuxUser(); }

    PlaceRefused refused(int error) { return PlaceRefused(windowsWordsOf(error)); }

    static bool isLink(const Status& status) { return status.type == linux_types::link; }
    static bool isFolder(const Status& status) { return status.type == linux_types::folder; }
    static bool sameFile(const Status& one, const Status& other)
    {
        return one.device == other.device && one.index == other.index;
    }
    static unsigned linkCount(const Status& status) { return status.links; }
    static OwnerAndMode ownerAndMode(const Status& status) { return {status.owner, status.mode}; }

private:
    std::string workingFolder_;
};

// Whether the name a program was given is relative to its working folder: neither from a root
// (\, /, \\server) nor from a drive (C:).
bool isRelative(const std::string& given)
{
    const bool fromRoot = !given.empty() && (given.front() == '\\' || given.front() == '/');
    const bool fromDrive = given.size() >= 2 && given[1] == ':';
    return !fromRoot && !fromDrive;
}

// The folder Windows' relative names start from, which Wine keeps apart from Linux's working folder.
std::wstring windowsWorkingFolder()
{
    std::wstring folder(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data());
        if (length < folder.size()) return folder.substr(0, length);
        folder.resize(length);
    }
}

// A name as one of Wine's own functions of kernel32 gives it for another (wine_get_unix_file_name,
// wine_get_dos_file_name), on the process's heap; nothing where it gives none.
template <class Result, class Given>
std::optional<std::basic_string<Result>> nameGivenByWine(const char* function, const Given* name)
{
    using Convert = Result*(CDECL*)(const Given*);
    const auto convert =
        reinterpret_cast<Convert>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), function)));
    Result* const given = convert != nullptr ? convert(name) : nullptr;
    if (given == nullptr) return std::nullopt;
    std::basic_string<Result> copied(given);
    HeapFree(GetProcessHeap(), 0, given);
    return copied;
}

// The Windows name of the place's file: of the folder found as Linux names it (its descriptor's
// link in /proc/self/fd, whatever links led to it), and the name in it.
std::wstring windowsNameOf(const std::string& given, const LinuxPlace& place)
{
    std::string folder;
    if (linkTextAt(linux_names::workingFolder, "/proc/self/fd/" + std::to_string(place.folder.get()), folder) == 0 &&
        !folder.empty() && folder.front() == '/')
        if (const std::optional<std::wstring> name =
                windowsNameUnderWine((folder == "/" ? "" : folder) + "/" + place.name))
            return *name;
    throw cannotWrite(given, "Wine has no Windows name for the folder it lies in, " + shownName(folder));
}

// Whether the place's folder holds the open `file` at `entry`, itself, not reached through a link.
bool holdsAt(const LinuxPlace& place, HANDLE file, const std::string& entry)
{
    const LinuxDescriptor opened = LinuxDescriptor::of(file);
    LinuxStatus there;
    LinuxStatus held;
    return opened.isOpen() && linuxStatusAt(place.folder.get(), entry.c_str(), linux_names::linkItself, there) == 0 &&
           linuxStatusAt(opened.get(), "", linux_names::emptyPathMeansTheFile, held) == 0 &&
           WineLinuxCalls::sameFile(there, held);
}

}  // namespace

bool LinuxPlace::holdsDeviceOrPipe() const
{
    return exists && status.type != linux_types::file && status.type != linux_types::folder &&
           status.type != linux_types::socket;
}

std::optional<std::string> LinuxPlace::whyNotWritten() const
{
    // A folder is refused as one (ERROR_DIRECTORY), whoever's it is.
    if (!exists || status.type == linux_types::folder) return std::nullopt;
    if (status.type == linux_types::socket) return "it is a socket, not a file";
    LinuxStatus folderStatus;
    if (linuxStatusAt(folder.get(), "", linux_names::emptyPathMeansTheFile, folderStatus) != 0) return std::nullopt;
    return whyAnotherUsersEntryIsKept(WineLinuxCalls::ownerAndMode(folderStatus), status.owner, linuxUser());
}

bool LinuxPlace::holds(HANDLE file) const { return holdsAt(*this, file, name); }

bool LinuxPlace::holds(HANDLE file, const std::wstring& entry) const
{
    return holdsAt(*this, file, utf8Text(entry.substr(entry.find_last_of(L"\\/") + 1)));
}

std::optional<std::string> posixNameUnderWine(const std::wstring& path)
{
    if (!underWine()) return std::nullopt;
    return nameGivenByWine<char>("wine_get_unix_file_name", path.c_str());
}

std::optional<std::wstring> windowsNameUnderWine(const std::string& name)
{
    return nameGivenByWine<wchar_t>("wine_get_dos_file_name", name.c_str());
}

std::optional<LinuxPlace> linuxPlaceOf(const std::string& given, const std::wstring& path)
{
    const std::optional<std::string> posix = posixNameUnderWine(path);
    if (!posix) return std::nullopt;
    std::string walked = *posix;
    std::string startedIn;
    if (isRelative(given))
        if (const std::optional<std::string> folder = posixNameUnderWine(windowsWorkingFolder())) {
            if (*posix == *folder) walked = ".";
            else if (posix->rfind(*folder + "/", 0) == 0) walked = posix->substr(folder->size() + 1);
            if (walked != *posix) startedIn = *folder;
        }
    WineLinuxCalls calls(startedIn);
    LinuxPlace place;
    try {
        place = walkTo<LinuxPlace>(walked, calls);
    }
    catch (const PlaceRefused& refusal) {
        throw cannotWrite(given, refusal.what());
    }
    if (place.descriptor < 0) place.windowsName = windowsNameOf(given, place);
    return place;
}

}  // namespace platform
