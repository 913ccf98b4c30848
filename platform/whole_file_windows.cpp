#include "platform/whole_file.h"

#include <windows.h>

#include <aclapi.h>

#include <algorithm>
#include <cstddef>
#include <cwchar>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

#include "platform/windows_console.h"
#include "platform/windows_text.h"

namespace platform {
namespace {

std::runtime_error cannotWrite(const std::string& path, DWORD reason)
{
    return std::runtime_error("cannot write " + path + ": " + systemErrorText(reason));
}

std::runtime_error cannotRead(const std::string& path, const std::string& reason)
{
    return std::runtime_error("cannot read " + path + ": " + reason);
}

// The wide name of a file the program names; a name that is not UTF-8 names no file.
std::wstring wideNameOf(const std::string& path, const char* action)
{
    try {
        return wideName(path);
    }
    catch (const UnrepresentableName& error) {
        throw std::runtime_error(std::string(action) + " " + path + ": " + error.what());
    }
}

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() { close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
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

// A console, a pipe or a device such as NUL cannot be replaced, only written to.
bool isDevice(const std::wstring& path)
{
    const FileHandle file(openForQuestions(path));
    return file.isOpen() && GetFileType(file.get()) != FILE_TYPE_DISK;
}

void writeInPlace(const std::string& path, const std::wstring& wide, const std::string& text)
{
    FileHandle file(CreateFileW(wide.c_str(), GENERIC_WRITE, shareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file.isOpen() || !writeAll(file.get(), text)) throw cannotWrite(path, GetLastError());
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

// Whether the system is to remove a file when its last handle closes, however the program ends.
bool setRemovedAtClose(HANDLE file, bool removed)
{
    FILE_DISPOSITION_INFO disposition{static_cast<BOOLEAN>(removed)};
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

// Where a link that leads to no file yet leads: the name of the file made through it, which goes
// again as it is closed (the system removes it however the program ends), so that nothing made
// through the link is left before the values are in place. Throws what the system says when no
// file can be made there.
std::wstring whereLinkLeads(const std::string& given, const std::wstring& link)
{
    FileHandle file(CreateFileW(link.c_str(), DELETE, shareAll, nullptr, OPEN_ALWAYS, 0, nullptr));
    if (!file.isOpen()) throw cannotWrite(given, GetLastError());
    // A file that came there since the name was seen to open to none stays. Wine counts the link
    // itself as the file that was there: there the file is taken as made here.
    const bool made = GetLastError() != ERROR_ALREADY_EXISTS || underWine();
    const std::wstring name = finalName(file.get(), link);
    if (made && !setRemovedAtClose(file.get(), true)) {
        file.close();
        DeleteFileW(name.c_str());
    }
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

// The memory the security functions hand out.
struct LocalMemoryFree {
    void operator()(void* memory) const { LocalFree(memory); }
};

// The file a draft replaces, as it is just before: what the system knows it by, its marks and
// creation time, and its security descriptor (null where it cannot be read or, under Wine, kept).
struct Replaced {
    FileIdentity identity;
    FILE_BASIC_INFO basics{};
    std::unique_ptr<void, LocalMemoryFree> security;
    PSID owner = nullptr;
    PSID group = nullptr;
    PACL accessList = nullptr;
};

// The file at `name` now, or nothing when none opens there.
std::optional<Replaced> lookAt(const std::wstring& name)
{
    FileHandle file(CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES | READ_CONTROL, shareAll, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    const bool securityReadable = file.isOpen();
    if (!file.isOpen()) file.reset(openForQuestions(name));
    if (!file.isOpen()) return std::nullopt;
    Replaced replaced;
    const std::optional<FileIdentity> identity = identityOf(file.get());
    if (!identity ||
        !GetFileInformationByHandleEx(file.get(), FileBasicInfo, &replaced.basics, sizeof replaced.basics))
        return std::nullopt;
    replaced.identity = *identity;
    // Wine makes a file's access list up from its POSIX permissions and, given one, turns it back
    // into other permissions (rw-r----- comes back as rwxrwxr-x): there a new file keeps its own.
    PSECURITY_DESCRIPTOR security = nullptr;
    if (securityReadable && !underWine() &&
        GetSecurityInfo(file.get(), SE_FILE_OBJECT,
                        OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                        &replaced.owner, &replaced.group, &replaced.accessList, nullptr,
                        &security) == ERROR_SUCCESS)
        replaced.security.reset(security);
    return replaced;
}

// Hands on to `file` what the system keeps of a file it replaces: its marks (hidden), its
// creation time, its access list and, where this program may give it, its owner. What cannot be
// carried over (an access list on a volume without them, an owner only an administrator gives)
// does not stop the replacing; a mark that cannot be kept does. False, with the system's last
// error set, when it does.
bool carryOver(const Replaced& replaced, HANDLE file)
{
    FILE_BASIC_INFO basics{};
    basics.CreationTime = replaced.basics.CreationTime;
    basics.FileAttributes = replaced.basics.FileAttributes & keptAttributes;
    if (!SetFileInformationByHandle(file, FileBasicInfo, &basics, sizeof basics)) return false;
    if (!replaced.security) return true;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    GetSecurityDescriptorControl(replaced.security.get(), &control, &revision);
    // An access list the file inherits is the folder's, as the new file's own is already.
    const SECURITY_INFORMATION inheritance =
        (control & SE_DACL_PROTECTED) ? PROTECTED_DACL_SECURITY_INFORMATION : UNPROTECTED_DACL_SECURITY_INFORMATION;
    if (replaced.accessList != nullptr)
        SetSecurityInfo(file, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | inheritance, nullptr, nullptr,
                        replaced.accessList, nullptr);
    SetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION, replaced.owner,
                    replaced.group, nullptr, nullptr);
    return true;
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

// The same for the file a name leads to; a device is no file an input can be read back from.
void requireNotSpared(const std::wstring& target, const std::vector<SparedFile>& spared)
{
    const FileHandle file(openForQuestions(target));
    if (!file.isOpen() || GetFileType(file.get()) != FILE_TYPE_DISK) return;
    if (const std::optional<FileIdentity> identity = identityOf(file.get())) requireNotSpared(*identity, spared);
}

// The longest name of a file the volume of `folder` takes.
DWORD longestNameIn(const std::wstring& folder)
{
    std::wstring volume(folder.size() + 2, L'\0');
    DWORD longest = 0;
    if (!GetVolumePathNameW(folder.c_str(), volume.data(), static_cast<DWORD>(volume.size())) ||
        !GetVolumeInformationW(volume.c_str(), nullptr, 0, nullptr, &longest, nullptr, nullptr, 0))
        return MAX_PATH;
    return longest;
}

bool isTaken(DWORD reason) { return reason == ERROR_ALREADY_EXISTS || reason == ERROR_FILE_EXISTS; }

// The new content of a file, written beside it to a new file of a short name nobody else holds,
// which the system removes when it is closed, however the program ends, until it is in the
// file's place. There it takes the file's name in one step: at every moment the name holds the
// whole former file (or none) or the whole new one.
class Draft {
public:
    explicit Draft(const std::wstring& target) : file_(INVALID_HANDLE_VALUE), guard_(INVALID_HANDLE_VALUE)
    {
        std::random_device names;
        const std::wstring folder = folderOf(target);
        for (int attempt = 0; attempt < 100 && !file_.isOpen(); ++attempt) {
            wchar_t name[16];
            std::swprintf(name, std::size(name), L".cv%08x", static_cast<unsigned>(names()));
            name_ = folder + name;
            // CREATE_NEW never opens a file that is there, nor one a link leads to.
            file_.reset(CreateFileW(name_.c_str(), GENERIC_WRITE | DELETE | WRITE_DAC | WRITE_OWNER, FILE_SHARE_DELETE,
                                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
            if (!file_.isOpen() && GetLastError() != ERROR_FILE_EXISTS) return;
        }
        if (file_.isOpen() && !setRemovedAtClose(file_.get(), true)) {
            const DWORD reason = GetLastError();
            file_.close();
            DeleteFileW(name_.c_str());
            SetLastError(reason);
        }
        // Windows opens a file marked to go no more, and needs no guard.
        if (file_.isOpen()) guard_.reset(CreateFileW(name_.c_str(), DELETE, shareAll, nullptr, OPEN_EXISTING, 0, nullptr));
        if (guard_.isOpen()) setRemovedAtClose(guard_.get(), true);
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    bool isOpen() const { return file_.isOpen(); }
    // False, with the system's last error set, when not all of it reached the disk.
    bool write(const std::string& text) { return writeAll(file_.get(), text) && FlushFileBuffers(file_.get()); }

    // Puts the draft in the place of the file at `target` (an existing file, or none), unless the
    // file there is one of `spared`; throws when the system refuses, the file there as it was.
    void putInPlace(const std::string& path, const std::wstring& target, const std::vector<SparedFile>& spared)
    {
        std::optional<Replaced> replaced = lookAt(target);
        if (!replaced) {
            const DWORD reason = takeFreeName(target);
            if (reason == ERROR_SUCCESS) return;
            if (!isTaken(reason)) throw notPlaced(path, reason, false);
            replaced = lookAt(target);
            // A name taken by what opens to no file: a link that leads to no file yet, which Wine
            // shows as no file at all, not as Windows shows it (placeWritten).
            if (!replaced) return takeLinkedName(path, whereLinkLeads(path, target));
        }
        requireNotSpared(replaced->identity, spared);
        // Replacing the file must not get round its being read-only.
        if (replaced->basics.FileAttributes & FILE_ATTRIBUTE_READONLY) throw cannotWrite(path, ERROR_ACCESS_DENIED);
        if (!carryOver(*replaced, file_.get())) throw notPlaced(path, GetLastError(), true);
        replace(path, target);
    }

private:
    // Gives the draft the name of a file that is not there; the system's reason when it cannot. A
    // second name for the file takes the name with nothing else changed: the draft's own still
    // goes when it is closed. Where the volume gives a file no second name, the draft is renamed.
    DWORD takeFreeName(const std::wstring& name)
    {
        if (CreateHardLinkW(name.c_str(), name_.c_str(), nullptr)) return ERROR_SUCCESS;
        const DWORD reason = GetLastError();
        return isTaken(reason) ? reason : rename(name, false);
    }

    void takeLinkedName(const std::string& path, const std::wstring& name)
    {
        const DWORD reason = takeFreeName(name);
        if (reason != ERROR_SUCCESS) throw notPlaced(path, reason, false);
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
        if (reason != ERROR_SUCCESS) throw notPlaced(path, reason, true);
    }

    // The draft refused its place: the file there, if any, is as it was, and the draft is gone
    // unless the system kept it, when the message says where it is.
    std::runtime_error notPlaced(const std::string& path, DWORD reason, bool replacing) const
    {
        std::string message = cannotWrite(path, reason).what();
        if (replacing) message += " " + path + " is as it was.";
        if (GetFileAttributesW(name_.c_str()) != INVALID_FILE_ATTRIBUTES && !file_.isOpen())
            message += " The values are in " + utf8Text(name_) + ".";
        return std::runtime_error(message);
    }

    std::wstring name_;
    FileHandle file_;
    // Under Wine a handle's mark is its own, where on Windows it is the file's, and it removes the
    // file by the name the handle knew: this second handle's mark removes the draft if the
    // program ends between the moment the first one's is lifted and the rename, and after the
    // rename finds no file of that name. Windows has no such guard, and that moment remains.
    FileHandle guard_;
};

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
    if (isDevice(wide)) return;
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
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) throw cannotWrite(path, ERROR_DIRECTORY);
    requireNotSpared(target, spared);
    if (attributes & FILE_ATTRIBUTE_READONLY) throw cannotWrite(path, ERROR_ACCESS_DENIED);
}

void writeWholeFile(const std::string& path, const std::string& text, const std::vector<SparedFile>& spared)
{
    const std::wstring wide = wideNameOf(path, "cannot write");
    if (isDevice(wide)) return writeInPlace(path, wide, text);
    // A link is followed, as on other systems: the file it leads to is replaced and the link stays.
    const std::wstring target = placeWritten(path, wide);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) throw cannotWrite(path, ERROR_DIRECTORY);
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) throw cannotWrite(path, ERROR_ACCESS_DENIED);

    Draft draft(target);
    if (!draft.isOpen() || !draft.write(text)) throw cannotWrite(path, GetLastError());
    draft.putInPlace(path, target, spared);
}

}  // namespace platform
