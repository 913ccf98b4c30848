#include "platform/wine_linux_place.h"

#include <algorithm>
#include <cctype>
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
#include "platform/wine_linux_working_folder.h"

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

    // Where a relative path starts: Windows' working folder, held open (heldWorkingFolder).
    explicit WineLinuxCalls(int workingFolder = -1) : workingFolder_(workingFolder) {}

    int start(bool fromRoot, Descriptor& folder)
    {
        return open(fromRoot ? linux_names::workingFolder : workingFolder_, fromRoot ? "/" : ".",
                    Opening::folderItself, folder);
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
    int workingFolder_;
};

// Whether the name a program was given may be relative to its working folder: neither from a
// root (\, /, \\server) nor from a drive's root (C:\); one from a drive alone (C:out.csv) is, on
// the working folder's drive.
bool mayBeRelative(const std::string& given)
{
    const auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    const bool fromRoot = !given.empty() && isSeparator(given.front());
    const bool fromDrivesRoot = given.size() >= 3 && given[1] == ':' && isSeparator(given[2]);
    return !fromRoot && !fromDrivesRoot;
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

// The Windows name Wine gives a POSIX name, and the POSIX name Wine takes that back to.
struct WindowsName {
    explicit WindowsName(const std::string& posix) : windows(windowsNameUnderWine(posix))
    {
        if (windows) reached = posixNameUnderWine(longName(*windows));
    }

    // Whether Wine takes it back to the name `name` of the folder `folder`, spelt as it is spelt
    // there, in that folder itself (whichever links Wine's name of the folder goes through).
    bool leadsTo(int folder, const std::string& name) const
    {
        const std::size_t end = reached ? reached->find_last_of('/') : std::string::npos;
        if (end == std::string::npos || reached->compare(end + 1, std::string::npos, name) != 0) return false;
        LinuxStatus there;
        LinuxStatus held;
        return linuxStatusAt(linux_names::workingFolder, end == 0 ? "/" : reached->substr(0, end).c_str(), 0, there) == 0 &&
               linuxStatusAt(folder, "", linux_names::emptyPathMeansTheFile, held) == 0 &&
               WineLinuxCalls::sameFile(there, held);
    }

    // Whether Wine takes it back to the file or folder of `status`, which is there.
    bool leadsTo(const LinuxStatus& status) const
    {
        LinuxStatus there;
        return reached && linuxStatusAt(linux_names::workingFolder, reached->c_str(), 0, there) == 0 &&
               WineLinuxCalls::sameFile(there, status);
    }

    std::optional<std::wstring> windows;
    std::optional<std::string> reached;
};

// Why Wine gives a Windows program no name that leads to `posix`, the place's file: a name on the
// way that Windows names cannot spell, which Wine spells otherwise, or a name of that folder that
// differs from it only in case, which Wine's lookup takes for it.
std::string whyNoWindowsName(const std::string& posix, const WindowsName& name)
{
    for (const std::string& part : path_walk::namesOf(posix)) {
        if (part.find('\\') != std::string::npos)
            return "a Windows name cannot hold a backslash, as " + shownName(part) + " does";
        if (part.back() == '.' || part.back() == ' ')
            return "a Windows name cannot end in a dot or a space, as " + shownName(part) + " does";
        if (part.find_first_of("<>:\"|?*") != std::string::npos)
            return "a Windows name cannot hold any of < > : \" | ? *, as " + shownName(part) + " does";
    }
    if (!name.reached) return "Wine finds nothing by the name it gives it";
    const std::string reachedName = name.reached->substr(name.reached->find_last_of('/') + 1);
    const std::string placeName = posix.substr(posix.find_last_of('/') + 1);
    const auto sameLetters = [](char one, char other) {
        return std::tolower(static_cast<unsigned char>(one)) == std::tolower(static_cast<unsigned char>(other));
    };
    if (std::equal(placeName.begin(), placeName.end(), reachedName.begin(), reachedName.end(), sameLetters))
        return "Windows names ignore case, and Wine takes it for " + shownName(reachedName) + " there";
    return "the name Wine gives it leads to " + shownName(*name.reached);
}

// The Windows name of the place's file, of any length: the name Wine gives the folder found as
// Linux names it (whatever links led to it), and the name in it. Throws where Wine takes that name
// to another place, or gives none.
std::wstring windowsNameOf(const std::string& given, const LinuxPlace& place)
{
    const std::optional<std::string> folder = linuxNameOf(place.folder.get());
    if (!folder) throw cannotWrite(given, "Linux gives no name of the folder it lies in");
    const std::string posix = (*folder == "/" ? "" : *folder) + "/" + place.name;
    const WindowsName name(posix);
    if (!name.leadsTo(place.folder.get(), place.name))
        throw cannotWrite(given, "Wine gives a Windows program no name for " + shownName(posix) + ": " +
                                     whyNoWindowsName(posix, name));
    return longName(*name.windows);
}

// Throws where Windows' working folder, held, is not the folder the program was started in, which
// Linux holds as its working folder for the whole run (Wine sets no other): where Wine gives that
// folder no Windows name that leads there, it starts the program in another (its own Windows
// folder, or one whose name Wine spells alike); or the program set another.
void requireTheFolderStartedIn(const std::string& given, int workingFolder)
{
    LinuxStatus held;
    LinuxStatus started;
    if (linuxStatusAt(workingFolder, "", linux_names::emptyPathMeansTheFile, held) == 0 &&
        linuxStatusAt(linux_names::workingFolder, ".", 0, started) == 0 && WineLinuxCalls::sameFile(held, started))
        return;
    const std::string startedIn = linuxNameOf(linux_names::workingFolder).value_or(".");
    const WindowsName name(startedIn);
    if (!name.leadsTo(started))
        throw cannotWrite(given, "Wine gives a Windows program no name for the folder it was started in, " +
                                     shownName(startedIn) + ": " + whyNoWindowsName(startedIn, name));
    throw cannotWrite(given, "Windows' working folder, " + shownName(linuxNameOf(workingFolder).value_or("")) +
                                 ", is not the folder the program was started in, " + shownName(startedIn));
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

std::optional<std::string> linuxNameOf(int descriptor)
{
    const std::string link =
        descriptor == linux_names::workingFolder ? "/proc/self/cwd" : "/proc/self/fd/" + std::to_string(descriptor);
    std::string name;
    if (linkTextAt(linux_names::workingFolder, link, name) != 0 ||
        name.empty() || name.front() != '/')
        return std::nullopt;
    return name;
}

std::optional<LinuxPlace> linuxPlaceOf(const std::string& given, const std::wstring& path)
{
    LinuxDescriptor workingFolder;
    std::optional<std::string> walked;
    const bool device = path.rfind(L"\\\\.\\", 0) == 0;
    if (mayBeRelative(given) && !device && underWine()) {
        workingFolder = heldWorkingFolder();
        if (!workingFolder.isOpen())
            throw cannotWrite(given, "Windows holds no working folder open, from which a relative name is walked");
        walked = walkedFromWorkingFolder(path, workingFolder.get());
        if (walked) requireTheFolderStartedIn(given, workingFolder.get());
    }
    if (!walked) walked = posixNameUnderWine(path);
    if (!walked) return std::nullopt;
    WineLinuxCalls calls(workingFolder.get());
    LinuxPlace place;
    try {
        place = walkTo<LinuxPlace>(*walked, calls);
    }
    catch (const PlaceRefused& refusal) {
        throw cannotWrite(given, refusal.what());
    }
    if (place.descriptor < 0) place.windowsName = windowsNameOf(given, place);
    return place;
}

}  // namespace platform
