#include "platform/whole_file.h"

#include <windows.h>

#include <aclapi.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cwchar>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_names.h"
#include "platform/windows_console.h"
#include "platform/windows_text.h"
#include "platform/wine_linux_file.h"

namespace platform {
namespace {

std::runtime_error cannotWrite(const std::string& path, const std::string& reason)
{
    return std::runtime_error("cannot write " + shownName(path) + ": " + reason);
}

std::runtime_error cannotWrite(const std::string& path, DWORD reason)
{
    return cannotWrite(path, systemErrorText(reason));
}

// A refusal whose reason the user's words give, and the system's words after them.
std::runtime_error cannotWrite(const std::string& path, const std::string& why, DWORD reason)
{
    return cannotWrite(path, why + ": " + systemErrorText(reason));
}

std::runtime_error cannotRead(const std::string& path, const std::string& reason)
{
    return std::runtime_error("cannot read " + shownName(path) + ": " + reason);
}

// The wide name of a file the program names; a name that is not UTF-8 names no file.
std::wstring wideNameOf(const std::string& path, const char* action)
{
    try {
        return wideName(path);
    }
    catch (const UnrepresentableName& error) {
        throw std::runtime_error(std::string(action) + " " + shownName(path) + ": " + error.what());
    }
}

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() { close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    FileHandle(FileHandle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
    FileHandle& operator=(FileHandle&& other) noexcept
    {
        reset(std::exchange(other.handle_, INVALID_HANDLE_VALUE));
        return *this;
    }
    HANDLE get() const { return handle_; }
    void reset(HANDLE handle)
    {
        close();
        handle_ = handle;
    }
    bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    // False, with the system's last error set, when what was written could not be kept.
    bool close()
    {
        if (!isOpen()) return true;
        const bool closed = CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// What a replaced file hands on to its successor: the marks SetFileAttributes can give.
constexpr DWORD keptAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                 FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_TEMPORARY;

// The file itself, following links, opened to read its attributes, which whoever may list its
// folder may: enough to ask what it is. A folder opens too (FILE_FLAG_BACKUP_SEMANTICS).
HANDLE openForQuestions(const std::wstring& path)
{
    return CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, shareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                       nullptr);
}

// A write goes in pieces a DWORD counts, small enough that a draft grows as it is written: how
// far a stopped run got shows in its size.
constexpr std::size_t writePiece = 1 << 20;

// Writes all of `text`; false, with the system's last error set, when it took less.
bool writeAll(HANDLE file, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - written, writePiece));
        DWORD step = 0;
        if (!WriteFile(file, text.data() + written, chunk, &step, nullptr)) return false;
        if (step == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        written += step;
    }
    return true;
}

// Whether an open file is a file on a disk; throws what the system says when it cannot tell,
// which GetFileType answers as it answers for a kind it does not know.
bool isDiskFile(const std::string& given, HANDLE file)
{
    SetLastError(NO_ERROR);
    const DWORD type = GetFileType(file);
    if (type == FILE_TYPE_UNKNOWN && GetLastError() != NO_ERROR) throw cannotWrite(given, GetLastError());
    return type == FILE_TYPE_DISK;
}

// Whether a name leads to what is no disk file: a console, a pipe or a device such as NUL, which
// cannot be replaced, only written to. Asked of a handle that writes nothing: a pipe opened to be
// written and closed again tells its reader that all has been written.
bool leadsToDevice(const std::string& given, const std::wstring& path)
{
    const FileHandle asked(openForQuestions(path));
    return asked.isOpen() && !isDiskFile(given, asked.get());
}

// What a name leads to that is no disk file, opened once to be written (OPEN_EXISTING, which
// changes nothing of a file), and written through only when that handle is no disk file's. A
// disk file goes the draft's way, with every check; so does one that cannot be opened to be
// written (read-only, or held by another program without sharing its writing), a folder, and a
// name that leads to nothing: the draft's way says what refuses them. What is no disk file and
// refuses to be written is refused, for the system's reason.
std::optional<FileHandle> openDevice(const std::string& given, const std::wstring& path)
{
    FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, shareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    if (file.isOpen()) {
        if (isDiskFile(given, file.get())) return std::nullopt;
        return file;
    }
    const DWORD reason = GetLastError();
    if (!leadsToDevice(given, path)) return std::nullopt;
    throw cannotWrite(given, reason);
}

std::optional<FileIdentity> identityOf(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(file, &information)) return std::nullopt;
    return FileIdentity{information.dwVolumeSerialNumber,
                        (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
}

// A name of any length: the system's full form of it, marked (\\?\) so that no part of the
// system cuts it at MAX_PATH; a name in that form already, or a device's (\\.\), as it is.
std::wstring longName(const std::wstring& path)
{
    if (path.rfind(L"\\\\?\\", 0) == 0 || path.rfind(L"\\\\.\\", 0) == 0) return path;
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) return path;
        if (length < full.size()) {
            full.resize(length);
            break;
        }
        full.resize(length + 1);
    }
    if (full.rfind(L"\\\\.\\", 0) == 0) return full;
    if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

// The full name of an open file, through any links.
std::wstring finalName(HANDLE file, const std::wstring& otherwise)
{
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()), 0);
        if (length == 0) return otherwise;
        if (length < name.size()) return name.substr(0, length);
        name.resize(length + 1);
    }
}

// The folder a file lies in, with its separator; empty for a name without a folder.
std::wstring folderOf(const std::wstring& path)
{
    const std::size_t end = path.find_last_of(L"\\/:");
    return end == std::wstring::npos ? std::wstring() : path.substr(0, end + 1);
}

// Whether the program runs under Wine, whose files answer some questions unlike Windows' (noted
// where they are asked).
bool underWine()
{
    const HMODULE system = GetModuleHandleW(L"ntdll.dll");
    return system != nullptr && GetProcAddress(system, "wine_get_version") != nullptr;
}

// The POSIX name Wine gives a Windows one; nothing on Windows.
std::optional<std::string> posixNameUnderWine(const std::wstring& path)
{
    if (!underWine()) return std::nullopt;
    using PosixName = char*(CDECL*)(const wchar_t*);
    const auto posixName = reinterpret_cast<PosixName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    char* name = posixName != nullptr ? posixName(path.c_str()) : nullptr;
    if (name == nullptr) return std::nullopt;
    std::string posix(name);
    HeapFree(GetProcessHeap(), 0, name);
    return posix;
}

// The descriptor a POSIX name stands for in the process that opens it: /dev/stdout, /dev/fd/N,
// /proc/self/fd/N and the like.
std::optional<unsigned> descriptorNamed(const std::string& name)
{
    const std::pair<const char*, unsigned> standard[] = {{"/dev/stdin", 0}, {"/dev/stdout", 1}, {"/dev/stderr", 2}};
    for (const auto& [stream, descriptor] : standard)
        if (name == stream) return descriptor;
    for (const std::string folder : {"/dev/fd/", "/proc/self/fd/", "/proc/thread-self/fd/"}) {
        if (name.rfind(folder, 0) != 0) continue;
        const std::string number = name.substr(folder.size());
        if (number.empty() || number.size() > 9 || number.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        return static_cast<unsigned>(std::stoul(number));
    }
    return std::nullopt;
}

// Under Wine a name of one of the program's POSIX descriptors is opened by Wine's server, in a
// process of its own, where it names the server's descriptor: what is written there is lost.
// Standard output's and standard error's names are taken for the program's own standard
// handles; another descriptor's cannot be reached, and is refused. On Windows /dev/stdout is a
// file in the folder \dev, like any other.
std::optional<DWORD> standardHandleNamed(const std::string& given, const std::wstring& path)
{
    const std::optional<std::string> posix = posixNameUnderWine(path);
    const std::optional<unsigned> descriptor = posix ? descriptorNamed(*posix) : std::nullopt;
    if (!descriptor) return std::nullopt;
    if (*descriptor == 1) return STD_OUTPUT_HANDLE;
    if (*descriptor == 2) return STD_ERROR_HANDLE;
    throw cannotWrite(given, "under Wine no descriptor's name but standard output's and standard error's reaches "
                             "this program's own (/dev/stdout, /dev/stderr)");
}

HANDLE standardHandle(const std::string& given, DWORD handleName)
{
    const HANDLE handle = GetStdHandle(handleName);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) throw cannotWrite(given, ERROR_INVALID_HANDLE);
    return handle;
}

// The characters no Windows name holds, whatever the volume: those kept for patterns and
// redirections, the quote, and the control characters.
constexpr std::wstring_view notInNames = L"<>\"|?*";

// Throws for a name of which a part holds a character no Windows name holds, which the system
// would otherwise refuse only once the values are to be written. The marks \\?\ and \\.\ are no
// part of a name; a colon names a drive, or a stream of a file.
void requireAllowedName(const std::string& given, const std::wstring& path)
{
    const bool marked = path.rfind(L"\\\\?\\", 0) == 0 || path.rfind(L"\\\\.\\", 0) == 0;
    for (std::size_t i = marked ? 4 : 0; i < path.size(); ++i) {
        const wchar_t c = path[i];
        if (c >= 0x20 && notInNames.find(c) == std::wstring_view::npos) continue;
        char held[40];
        if (c < 0x20) std::snprintf(held, sizeof held, "the control character U+%04X", static_cast<unsigned>(c));
        else std::snprintf(held, sizeof held, "%c", static_cast<char>(c));
        throw cannotWrite(given, std::string("a name Windows does not allow: it holds ") + held);
    }
}

// Whether the system is to remove a file when its last handle closes, however the program ends.
bool setRemovedAtClose(HANDLE file, bool removed)
{
    FILE_DISPOSITION_INFO disposition{static_cast<BOOLEAN>(removed)};
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

// A full name as a person writes it, without the mark that lifts the limit on its length.
std::string nameWithoutMark(const std::wstring& name)
{
    if (name.rfind(L"\\\\?\\UNC\\", 0) == 0) return utf8Text(L"\\\\" + name.substr(8));
    if (name.rfind(L"\\\\?\\", 0) == 0) return utf8Text(name.substr(4));
    return utf8Text(name);
}

// Where a link that leads to no file yet leads: the name of the file made through it, which goes
// again as it is closed (the system removes it however the program ends), so that nothing made
// through the link is left before the values are in place. Throws what the system says when no
// file can be made there.
std::wstring whereLinkLeads(const std::string& given, const std::wstring& link)
{
    FileHandle file(INVALID_HANDLE_VALUE);
    std::wstring name = link;
    DWORD reason = ERROR_SUCCESS;
    // A stop waits until the file made is marked to go: one between would leave it there, empty.
    runUncut([&] {
        file.reset(CreateFileW(link.c_str(), DELETE, shareAll, nullptr, OPEN_ALWAYS, 0, nullptr));
        if (!file.isOpen()) {
            reason = GetLastError();
            return;
        }
        // A file that came there since the name was seen to open to none stays. Wine counts the
        // link itself as the file that was there: there the file is taken as made here.
        const bool made = GetLastError() != ERROR_ALREADY_EXISTS || underWine();
        name = finalName(file.get(), link);
        if (made && !setRemovedAtClose(file.get(), true)) {
            file.close();
            DeleteFileW(name.c_str());
        }
    });
    if (reason != ERROR_SUCCESS) throw cannotWrite(given, reason);
    return name;
}

// Where a path's file is written: the full name of the file it leads to through any links (Wine
// shows a POSIX link as a plain file, so every existing file is asked), or of a link's file not
// there yet, which Windows shows as a link. Throws what the system says when a link's file cannot
// be made.
std::wstring placeWritten(const std::string& given, const std::wstring& path)
{
    const std::wstring name = longName(path);
    if (const FileHandle file(openForQuestions(name)); file.isOpen()) return finalName(file.get(), name);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return name;
    return whereLinkLeads(given, name);
}

// The system's reason why the user may not write an open file (its attributes as read), or
// ERROR_SUCCESS. The rename that replaces a file asks only for the right to remove it: the
// file's read-only mark and access list are asked here, the latter by opening the same file again
// to write it. A file another program holds open without sharing its writing is writable as far
// as its rights go; the replacing finds out whether it may go.
DWORD whyNotWritable(HANDLE file, DWORD attributes)
{
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return ERROR_DIRECTORY;
    if (attributes & FILE_ATTRIBUTE_READONLY) return ERROR_ACCESS_DENIED;
    const FileHandle writing(ReOpenFile(file, FILE_WRITE_DATA, shareAll, 0));
    if (writing.isOpen()) return ERROR_SUCCESS;
    const DWORD reason = GetLastError();
    return reason == ERROR_SHARING_VIOLATION ? ERROR_SUCCESS : reason;
}

// The memory the security functions hand out.
struct LocalMemoryFree {
    void operator()(void* memory) const { LocalFree(memory); }
};

// The file a draft replaces, as it is just before, asked of one handle: what the system knows it
// by, its marks and creation time, whether the user may write it, and what of its security is
// handed on: on Windows, where the volume keeps access lists, its security descriptor; under
// Wine, its POSIX owner, group and mode (platform/wine_linux_file.h).
struct Replaced {
    FileHandle file{INVALID_HANDLE_VALUE};
    FileIdentity identity;
    FILE_BASIC_INFO basics{};
    DWORD notWritable = ERROR_SUCCESS;
    // Why its security cannot be handed on, as far as can be known before a successor is written.
    std::optional<std::string> securityNotKept;
    bool keepsAccessList = false;
    std::unique_ptr<void, LocalMemoryFree> security;
    PSID owner = nullptr;
    PSID group = nullptr;
    PACL accessList = nullptr;
};

// Reads the security descriptor of a file on Windows, where the volume keeps access lists: NTFS
// does, FAT does not. Wine makes a file's access list up from its POSIX permissions and, given
// one, turns it back into other permissions (rw-r----- comes back as rwxrwxr-x): there the
// permissions are Linux's to read and set.
void readSecurity(Replaced& replaced, DWORD openedWithout)
{
    if (underWine()) {
        replaced.securityNotKept = whyPermissionsCannotBeHandedOn(replaced.file.get());
        return;
    }
    DWORD features = 0;
    if (!GetVolumeInformationByHandleW(replaced.file.get(), nullptr, 0, nullptr, nullptr, &features, nullptr, 0)) {
        replaced.securityNotKept = "its access list cannot be read: " + systemErrorText(GetLastError());
        return;
    }
    replaced.keepsAccessList = features & FILE_PERSISTENT_ACLS;
    if (!replaced.keepsAccessList) return;
    PSECURITY_DESCRIPTOR security = nullptr;
    const DWORD reason = openedWithout != ERROR_SUCCESS
                             ? openedWithout
                             : GetSecurityInfo(replaced.file.get(), SE_FILE_OBJECT,
                                               OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION |
                                                   DACL_SECURITY_INFORMATION,
                                               &replaced.owner, &replaced.group, &replaced.accessList, nullptr,
                                               &security);
    if (reason == ERROR_SUCCESS) replaced.security.reset(security);
    else replaced.securityNotKept = "its access list cannot be read: " + systemErrorText(reason);
}

// The file at `name` now, or nothing when none opens there; throws what the system says when
// one opens but cannot be asked what it is.
std::optional<Replaced> lookAt(const std::string& given, const std::wstring& name)
{
    Replaced replaced;
    replaced.file.reset(CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES | READ_CONTROL, shareAll, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    const DWORD securityReason = replaced.file.isOpen() ? ERROR_SUCCESS : GetLastError();
    if (!replaced.file.isOpen()) replaced.file.reset(openForQuestions(name));
    if (!replaced.file.isOpen()) return std::nullopt;
    const std::optional<FileIdentity> identity = identityOf(replaced.file.get());
    if (!identity ||
        !GetFileInformationByHandleEx(replaced.file.get(), FileBasicInfo, &replaced.basics, sizeof replaced.basics))
        throw cannotWrite(given, GetLastError());
    replaced.identity = *identity;
    replaced.notWritable = whyNotWritable(replaced.file.get(), replaced.basics.FileAttributes);
    readSecurity(replaced, securityReason);
    return replaced;
}

// Hands on to `file` what the system keeps of a file it replaces: its marks (hidden), its
// creation time and, on Windows where the volume keeps them, its access list, owner and group,
// under Wine its POSIX owner, group and mode. All of them or the file is not replaced, since a
// file that kept only some could be open to more people: the words of what cannot be kept.
std::optional<std::string> carryOver(const Replaced& replaced, HANDLE file)
{
    FILE_BASIC_INFO basics{};
    basics.CreationTime = replaced.basics.CreationTime;
    basics.FileAttributes = replaced.basics.FileAttributes & keptAttributes;
    if (!SetFileInformationByHandle(file, FileBasicInfo, &basics, sizeof basics))
        return "its attributes cannot be kept: " + systemErrorText(GetLastError());
    // After the attributes, which Wine sets by changing the mode.
    if (underWine()) return handOnPermissions(replaced.file.get(), file);
    if (!replaced.keepsAccessList) return std::nullopt;
    if (!replaced.security) return replaced.securityNotKept;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (!GetSecurityDescriptorControl(replaced.security.get(), &control, &revision))
        return "its access list cannot be kept: " + systemErrorText(GetLastError());
    // An access list the file inherits is the folder's, as the new file's own is already.
    const SECURITY_INFORMATION inheritance =
        (control & SE_DACL_PROTECTED) ? PROTECTED_DACL_SECURITY_INFORMATION : UNPROTECTED_DACL_SECURITY_INFORMATION;
    if (replaced.accessList != nullptr) {
        const DWORD reason = SetSecurityInfo(file, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | inheritance, nullptr,
                                             nullptr, replaced.accessList, nullptr);
        if (reason != ERROR_SUCCESS) return "its access list cannot be kept: " + systemErrorText(reason);
    }
    // Another user's file stays theirs, or is not replaced: the new one would be this user's.
    const DWORD reason = SetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION,
                                         replaced.owner, replaced.group, nullptr, nullptr);
    if (reason != ERROR_SUCCESS) return "its owner and group cannot be kept: " + systemErrorText(reason);
    return std::nullopt;
}

// Throws SparedFileError when `identity` is that of one of the files spared, as the program read
// it or as its name leads now.
void requireNotSpared(const FileIdentity& identity, const std::vector<SparedFile>& spared)
{
    for (std::size_t i = 0; i < spared.size(); ++i) {
        const FileHandle now(openForQuestions(longName(wideNameOf(spared[i].name, "cannot read"))));
        if (spared[i].read == identity || (now.isOpen() && identityOf(now.get()) == identity))
            throw SparedFileError("the file to be written is one the program reads", i);
    }
}

// The same for an open file; a device is no file an input can be read back from.
void requireNotSpared(HANDLE file, const std::vector<SparedFile>& spared)
{
    if (GetFileType(file) != FILE_TYPE_DISK) return;
    if (const std::optional<FileIdentity> identity = identityOf(file)) requireNotSpared(*identity, spared);
}

// The longest name of a file the volume of `folder` takes. Asked of the open folder: asked of the
// volume's name, Wine would open the volume's device, and say on standard error that it may not.
DWORD longestNameIn(const std::wstring& folder)
{
    const FileHandle opened(openForQuestions(folder));
    DWORD longest = 0;
    if (!opened.isOpen() ||
        !GetVolumeInformationByHandleW(opened.get(), nullptr, 0, nullptr, &longest, nullptr, nullptr, 0))
        return MAX_PATH;
    return longest;
}

bool isTaken(DWORD reason) { return reason == ERROR_ALREADY_EXISTS || reason == ERROR_FILE_EXISTS; }

// What a draft is opened for: its writing, its going again, and the security it is given.
constexpr DWORD draftAccess = GENERIC_WRITE | DELETE | WRITE_DAC | WRITE_OWNER;

// A new file in `folder` under a short hidden name nobody else holds, which `name` receives: a
// draft, or a trial of one. INVALID_HANDLE_VALUE, with the system's last error set, when none can
// be made.
HANDLE makeHiddenFile(const std::wstring& folder, DWORD flags, std::wstring& name)
{
    std::random_device names;
    for (int attempt = 0; attempt < 100; ++attempt) {
        wchar_t random[16];
        std::swprintf(random, std::size(random), L".cv%08x", static_cast<unsigned>(names()));
        name = folder + random;
        // CREATE_NEW never opens a file that is there, nor one a link leads to.
        const HANDLE file = CreateFileW(name.c_str(), draftAccess, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL | flags, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

// Throws unless a draft can be made in `folder` and go again, found out by making an empty one
// that the system removes as it is closed: a read-only volume, or an access list that lets the
// user make no file there, refuses it; a folder that keeps every file made in it (under Wine, a
// Linux folder marked append-only) keeps it, and is refused too, since a draft would stay there
// beside the values.
void requireDraftsGoIn(const std::string& given, const std::wstring& folder)
{
    std::wstring trial;
    {
        const FileHandle made(makeHiddenFile(folder, FILE_FLAG_DELETE_ON_CLOSE, trial));
        if (!made.isOpen()) throw cannotWrite(given, "the folder cannot be written in", GetLastError());
    }
    if (GetFileAttributesW(trial.c_str()) != INVALID_FILE_ATTRIBUTES)
        throw cannotWrite(given, "the folder keeps every file made in it, and a draft of the values would stay there: "
                                 "the empty " + nameWithoutMark(trial) + " made to find that out could not be removed");
}

// Makes the entry of a file placed in `folder` as lasting as its content, which is on the disk
// already (Draft::write): until the folder is flushed, a power cut could bring the former file
// back or lose the new one. Under Wine this syncs the Linux folder. Where the system flushes no
// folder (one that cannot be opened to be written, or a system that says flushing is not for
// it, as a FAT volume or a network share may), the folder is as lasting as that system makes
// every folder, and the values stand: they are in place and the former file has gone, which no
// refusal could bring back. A failure of the disk itself is a failed write.
void flushFolder(const std::string& given, const std::wstring& folder)
{
    const FileHandle opened(
        CreateFileW(folder.c_str(), FILE_WRITE_DATA, shareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!opened.isOpen() || FlushFileBuffers(opened.get())) return;
    const DWORD reason = GetLastError();
    const DWORD flushesNoFolder[] = {ERROR_INVALID_FUNCTION, ERROR_NOT_SUPPORTED, ERROR_INVALID_PARAMETER,
                                     ERROR_ACCESS_DENIED};
    if (std::find(std::begin(flushesNoFolder), std::end(flushesNoFolder), reason) != std::end(flushesNoFolder)) return;
    throw cannotWrite(given, "the values are in place, but its folder could not be made safe on disk", reason);
}

// The new content of a file, written beside it to a new file of a short name nobody else holds,
// which the system removes when it is closed, however the program ends, until it is in the
// file's place. There it takes the file's name in one step: at every moment the name holds the
// whole former file (or none) or the whole new one.
class Draft {
public:
    explicit Draft(const std::wstring& target) : file_(INVALID_HANDLE_VALUE), guard_(INVALID_HANDLE_VALUE)
    {
        // A stop waits until the draft is marked to go: one between would leave it there, empty.
        runUncut([&] {
            file_.reset(makeHiddenFile(folderOf(target), 0, name_));
            if (file_.isOpen() && !setRemovedAtClose(file_.get(), true)) {
                const DWORD reason = GetLastError();
                file_.close();
                DeleteFileW(name_.c_str());
                SetLastError(reason);
            }
        });
        if (!file_.isOpen()) return;
        // Windows opens no file marked to go, and needs no guard.
        guard_.reset(CreateFileW(name_.c_str(), DELETE, shareAll, nullptr, OPEN_EXISTING, 0, nullptr));
        if (guard_.isOpen()) setRemovedAtClose(guard_.get(), true);
        if (underWine()) newFileMode_ = keepToItsOwner(FileHandle(openForQuestions(folderOf(target))).get(), file_.get());
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    bool isOpen() const { return file_.isOpen(); }
    // False, with the system's last error set, when not all of it reached the disk.
    bool write(const std::string& text) { return writeAll(file_.get(), text) && FlushFileBuffers(file_.get()); }

    // Puts the draft in the place of the file at `target` (an existing file, or none), unless the
    // file there is one of `spared`, and makes its new entry last; throws when the system
    // refuses, the file there as it was.
    void putInPlace(const std::string& path, const std::wstring& target, const std::vector<SparedFile>& spared)
    {
        std::optional<Replaced> replaced = lookAt(path, target);
        if (!replaced) {
            giveNewFileMode(path);
            const DWORD reason = takeFreeName(target);
            if (reason == ERROR_SUCCESS) return settle(path, target);
            if (!isTaken(reason)) throw notPlaced(path, systemErrorText(reason), false);
            replaced = lookAt(path, target);
            // A name taken by what opens to no file: a link that leads to no file yet, which Wine
            // shows as no file at all, not as Windows shows it (placeWritten).
            if (!replaced) return takeLinkedName(path, whereLinkLeads(path, target));
        }
        requireNotSpared(replaced->identity, spared);
        if (replaced->notWritable != ERROR_SUCCESS) throw notPlaced(path, systemErrorText(replaced->notWritable), true);
        if (const std::optional<std::string> notKept = carryOver(*replaced, file_.get()))
            throw notPlaced(path, *notKept, true);
        // Windows replaces no file that is open.
        replaced->file.close();
        requireStillAt(path, target, replaced->identity);
        replace(path, target);
        settle(path, target);
    }

private:
    // Under Wine, the mode a new file of this program's gets in the draft's folder, which Wine's
    // server made the draft without (platform/wine_linux_file.h).
    void giveNewFileMode(const std::string& path)
    {
        if (!newFileMode_) return;
        if (const std::optional<std::string> notGiven = giveMode(file_.get(), *newFileMode_))
            throw notPlaced(path, *notGiven, false);
    }

    // Gives the draft the name of a file that is not there; the system's reason when it cannot. A
    // second name for the file takes the name with nothing else changed: the draft's own still
    // goes when it is closed. Windows gives a file marked to go no second name, nor does a volume
    // without them: there the draft is renamed.
    DWORD takeFreeName(const std::wstring& name)
    {
        if (CreateHardLinkW(name.c_str(), name_.c_str(), nullptr)) return ERROR_SUCCESS;
        const DWORD reason = GetLastError();
        return isTaken(reason) ? reason : rename(name, false);
    }

    void takeLinkedName(const std::string& path, const std::wstring& name)
    {
        const DWORD reason = takeFreeName(name);
        if (reason != ERROR_SUCCESS) throw notPlaced(path, systemErrorText(reason), false);
        settle(path, name);
    }

    // Throws, leaving it, unless the name still leads to the file looked at last: another program
    // may have put another file there since, or taken it away.
    void requireStillAt(const std::string& path, const std::wstring& target, const FileIdentity& looked)
    {
        const FileHandle now(openForQuestions(target));
        if (now.isOpen() && identityOf(now.get()) == looked) return;
        const char* const what = now.isOpen() ? "it was replaced while the values were made"
                                              : "it was removed while the values were made";
        throw notPlaced(path, what, false);
    }

    // The draft, kept from now on, renamed to `name` in one step; the system's reason when it
    // refused, the draft then marked to go again. A stop waits for the step to be done.
    DWORD rename(const std::wstring& name, bool replacing)
    {
        std::vector<char> request(offsetof(FILE_RENAME_INFO, FileName) + (name.size() + 1) * sizeof(wchar_t));
        request.resize(std::max(request.size(), sizeof(FILE_RENAME_INFO)));
        auto* renaming = reinterpret_cast<FILE_RENAME_INFO*>(request.data());
        renaming->ReplaceIfExists = replacing;
        renaming->RootDirectory = nullptr;
        renaming->FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
        std::copy(name.c_str(), name.c_str() + name.size() + 1, renaming->FileName);
        DWORD reason = ERROR_SUCCESS;
        runUncut([&] {
            if (setRemovedAtClose(file_.get(), false) &&
                SetFileInformationByHandle(file_.get(), FileRenameInfo, renaming, static_cast<DWORD>(request.size())))
                return;
            reason = GetLastError();
            if (!setRemovedAtClose(file_.get(), true)) {
                file_.close();
                DeleteFileW(name_.c_str());
            }
        });
        return reason;
    }

    void replace(const std::string& path, const std::wstring& target)
    {
        const DWORD reason = rename(target, true);
        if (reason != ERROR_SUCCESS) throw notPlaced(path, systemErrorText(reason), true);
    }

    // The draft at `name`: its handles closed, which under Wine takes its own name away where it
    // took `name` as a second one, and then its folder flushed, as it now stays.
    void settle(const std::string& path, const std::wstring& name)
    {
        guard_.close();
        if (!file_.close()) throw cannotWrite(path, GetLastError());
        flushFolder(path, folderOf(name));
    }

    // The draft refused its place, for the reason given: the file there, if any, is as it was, and
    // the draft goes, unless its folder keeps it (under Wine, a Linux folder marked append-only):
    // then the message says where the values are.
    std::runtime_error notPlaced(const std::string& path, const std::string& reason, bool replacing)
    {
        std::string message = cannotWrite(path, reason).what();
        // The system's reasons end in a full stop, the program's own words do not.
        const auto addSentence = [&message](const std::string& sentence) {
            if (message.back() != '.') message += '.';
            message += " " + sentence;
        };
        if (replacing) addSentence(shownName(path) + " is as it was.");
        file_.close();
        guard_.close();
        if (GetFileAttributesW(name_.c_str()) != INVALID_FILE_ATTRIBUTES)
            addSentence("The values are in " + nameWithoutMark(name_) + ".");
        return std::runtime_error(message);
    }

    std::wstring name_;
    FileHandle file_;
    // Under Wine a handle's mark is its own, where on Windows it is the file's, and it removes the
    // file by the name the handle knew: this second handle's mark removes the draft if the
    // program ends between the moment the first one's is lifted and the rename, and after the
    // rename finds no file of that name. Windows has no such guard, and that moment remains.
    FileHandle guard_;
    std::optional<unsigned> newFileMode_;
};

// Writes to a program's standard handle as to a device.
void writeToStandardHandle(const std::string& given, DWORD handleName, const std::string& text,
                           const std::vector<SparedFile>& spared)
{
    const HANDLE handle = standardHandle(given, handleName);
    requireNotSpared(handle, spared);
    if (!writeAll(handle, text)) throw cannotWrite(given, GetLastError());
}

// Throws what a write of the file at `target` would throw for reasons that can be known before it
// is written: it is a folder, the user may not write it, it is one of `spared`, or its security
// cannot be handed on.
void requireReplaceable(const std::string& path, const std::wstring& target, const std::vector<SparedFile>& spared)
{
    const std::optional<Replaced> replaced = lookAt(path, target);
    if (!replaced) return;
    requireNotSpared(replaced->identity, spared);
    if (replaced->notWritable != ERROR_SUCCESS) throw cannotWrite(path, replaced->notWritable);
    if (replaced->securityNotKept) throw cannotWrite(path, *replaced->securityNotKept);
}

}  // namespace

std::string readWholeFile(const std::string& path, FileIdentity* identity)
{
    const std::wstring wide = wideNameOf(path, "cannot read");
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        throw cannotRead(path, "it is a folder");
    const FileHandle file(CreateFileW(wide.c_str(), GENERIC_READ, shareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file.isOpen()) throw cannotRead(path, systemErrorText(GetLastError()));
    if (identity != nullptr) {
        const std::optional<FileIdentity> known = identityOf(file.get());
        if (!known) throw cannotRead(path, systemErrorText(GetLastError()));
        *identity = *known;
    }
    std::string content;
    char block[65536];
    for (;;) {
        DWORD step = 0;
        if (!ReadFile(file.get(), block, sizeof block, &step, nullptr)) {
            // A pipe whose writer has gone has simply ended.
            if (GetLastError() == ERROR_BROKEN_PIPE) return content;
            throw cannotRead(path, systemErrorText(GetLastError()));
        }
        if (step == 0) return content;
        content.append(block, step);
    }
}

void requireWritable(const std::string& path, const std::vector<SparedFile>& spared)
{
    const std::wstring wide = wideNameOf(path, "cannot write");
    requireAllowedName(path, wide);
    if (const std::optional<DWORD> stream = standardHandleNamed(path, wide))
        return requireNotSpared(standardHandle(path, *stream), spared);
    if (leadsToDevice(path, wide)) return;
    const std::wstring name = longName(wide);
    const std::wstring folder = folderOf(name);
    if (!folder.empty()) {
        const DWORD attributes = GetFileAttributesW(folder.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) throw cannotWrite(path, GetLastError());
        if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) throw cannotWrite(path, ERROR_PATH_NOT_FOUND);
    }
    if (name.size() - folder.size() > longestNameIn(folder)) throw cannotWrite(path, ERROR_FILENAME_EXCED_RANGE);
    // Through a link, the file it leads to.
    std::wstring target = name;
    if (const FileHandle file(openForQuestions(name)); file.isOpen()) target = finalName(file.get(), name);
    requireReplaceable(path, target, spared);
    requireDraftsGoIn(path, folderOf(target));
}

void writeWholeFile(const std::string& path, const std::string& text, const std::vector<SparedFile>& spared)
{
    const std::wstring wide = wideNameOf(path, "cannot write");
    requireAllowedName(path, wide);
    if (const std::optional<DWORD> stream = standardHandleNamed(path, wide))
        return writeToStandardHandle(path, *stream, text, spared);
    if (const std::optional<FileHandle> device = openDevice(path, wide)) {
        if (!writeAll(device->get(), text)) throw cannotWrite(path, GetLastError());
        return;
    }
    // A link is followed, as on other systems: the file it leads to is replaced and the link stays.
    const std::wstring target = placeWritten(path, wide);
    if (const std::optional<Replaced> replaced = lookAt(path, target); replaced && replaced->notWritable != ERROR_SUCCESS)
        throw cannotWrite(path, replaced->notWritable);

    Draft draft(target);
    if (!draft.isOpen() || !draft.write(text)) throw cannotWrite(path, GetLastError());
    draft.putInPlace(path, target, spared);
}

}  // namespace platform
