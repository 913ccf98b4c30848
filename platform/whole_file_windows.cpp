#include "platform/whole_file.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>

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
    HANDLE release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }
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

// The file itself, following links, opened for no access: enough to ask what it is. A folder
// opens too (FILE_FLAG_BACKUP_SEMANTICS).
HANDLE openForQuestions(const std::wstring& path)
{
    return CreateFileW(path.c_str(), 0, shareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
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

// Whether a name that opens to no file is taken all the same: a link that leads to no file yet,
// which Wine shows as no file at all. A trial file, made only where the name is free, goes again
// when it is closed, also if the program ends first.
bool leadsToNoFileYet(const std::wstring& name)
{
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    const FileHandle trial(CreateFileW(name.c_str(), GENERIC_WRITE | DELETE, shareAll, nullptr, CREATE_NEW,
                                       FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    return !trial.isOpen() && GetLastError() == ERROR_FILE_EXISTS;
}

// Where a path's file is written: the full name of the file it leads to through any links (Wine
// shows a POSIX link as a plain file, so every existing file is asked). A link that leads to no
// file yet gets its file made through it, empty, so that the link stays; the file made goes
// again if nothing takes its place. Throws what the system says when the file cannot be made.
struct Place {
    std::wstring name;
    std::optional<FileIdentity> made;
};

Place placeWritten(const std::string& given, const std::wstring& path)
{
    const std::wstring name = longName(path);
    if (const FileHandle file(openForQuestions(name)); file.isOpen()) return {finalName(file.get(), name), {}};
    if (!leadsToNoFileYet(name)) return {name, {}};
    const FileHandle file(CreateFileW(name.c_str(), GENERIC_WRITE, shareAll, nullptr, OPEN_ALWAYS, 0, nullptr));
    if (!file.isOpen()) throw cannotWrite(given, GetLastError());
    return {finalName(file.get(), name), identityOf(file.get())};
}

// Removes the file made for a link, if it is still that file.
void removeMade(const Place& place)
{
    if (!place.made) return;
    {
        const FileHandle file(openForQuestions(place.name));
        if (!file.isOpen() || identityOf(file.get()) != place.made) return;
    }
    DeleteFileW(place.name.c_str());
}

// Whether the system is to remove a file when its last handle closes, however the program ends.
bool setRemovedAtClose(HANDLE file, bool removed)
{
    FILE_DISPOSITION_INFO disposition{static_cast<BOOLEAN>(removed)};
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

// A new file of a short name nobody else holds, beside the target, which the system removes
// if the program ends before it takes the target's place: CREATE_NEW never opens one that is there.
HANDLE createDraft(const std::wstring& target, std::wstring& draft)
{
    std::random_device seed;
    const std::wstring folder = folderOf(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        wchar_t name[16];
        std::swprintf(name, std::size(name), L".cv%08x", static_cast<unsigned>(seed()));
        draft = folder + name;
        FileHandle file(CreateFileW(draft.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.isOpen() && GetLastError() == ERROR_FILE_EXISTS) continue;
        if (!file.isOpen()) return INVALID_HANDLE_VALUE;
        if (setRemovedAtClose(file.get(), true)) return file.release();
        const DWORD reason = GetLastError();
        file.close();
        DeleteFileW(draft.c_str());
        SetLastError(reason);
        return INVALID_HANDLE_VALUE;
    }
    return INVALID_HANDLE_VALUE;
}

// The draft, closed and kept, in the target's place: a file there is replaced as the system
// replaces one (keeping its access list, owner, streams and creation time, which a move would
// drop); where none is, the
// draft takes the name without replacing what may have come meanwhile. Unless the file there is
// `spared`. False, with the system's last error set, when the system refused.
bool putInPlace(const std::wstring& draft, const std::wstring& target, const FileIdentity* spared)
{
    bool exists = false;
    {
        const FileHandle present(openForQuestions(target));
        exists = present.isOpen();
        if (exists && spared != nullptr && identityOf(present.get()) == *spared)
            throw SparedFileError("the file to be replaced is the one spared");
    }
    if (!exists) return MoveFileExW(draft.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
    // What cannot be carried over (an access list on a volume without them) does not stop the replacing.
    return ReplaceFileW(target.c_str(), draft.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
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

namespace {

// Throws SparedFileError when the file a name leads to is one of those spared, as the program
// read it or as its name leads now; a device is no file an input can be read back from.
void requireNotSpared(const std::wstring& target, const std::vector<SparedFile>& spared)
{
    const FileHandle file(openForQuestions(target));
    if (!file.isOpen() || GetFileType(file.get()) != FILE_TYPE_DISK) return;
    const std::optional<FileIdentity> identity = identityOf(file.get());
    if (!identity) return;
    for (std::size_t i = 0; i < spared.size(); ++i) {
        const FileHandle now(openForQuestions(longName(wideNameOf(spared[i].name, "cannot read"))));
        if (spared[i].read == identity || (now.isOpen() && identityOf(now.get()) == identity))
            throw SparedFileError("the file to be written is one the program reads", i);
    }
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

}  // namespace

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
    const Place place = placeWritten(path, wide);
    const std::wstring& target = place.name;
    const DWORD attributes = place.made ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) throw cannotWrite(path, ERROR_DIRECTORY);
    // Replacing the file must not get round its being read-only.
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) throw cannotWrite(path, ERROR_ACCESS_DENIED);

    std::wstring draft;
    FileHandle file(createDraft(target, draft));
    DWORD reason = file.isOpen() ? ERROR_SUCCESS : GetLastError();
    if (reason == ERROR_SUCCESS && (!writeAll(file.get(), text) || !FlushFileBuffers(file.get())))
        reason = GetLastError();
    // The file replaced keeps what marks it, such as being hidden.
    FILE_BASIC_INFO marks{};
    marks.FileAttributes = exists ? attributes & keptAttributes : 0;
    if (reason == ERROR_SUCCESS && marks.FileAttributes != 0 &&
        !SetFileInformationByHandle(file.get(), FileBasicInfo, &marks, sizeof marks))
        reason = GetLastError();
    if (reason == ERROR_SUCCESS && !setRemovedAtClose(file.get(), false)) reason = GetLastError();
    if (!file.close() && reason == ERROR_SUCCESS) reason = GetLastError();
    try {
        if (reason == ERROR_SUCCESS) requireNotSpared(target, spared);
        if (reason == ERROR_SUCCESS && !putInPlace(draft, target, nullptr)) reason = GetLastError();
    }
    catch (const SparedFileError&) {
        DeleteFileW(draft.c_str());
        removeMade(place);
        throw;
    }
    if (reason == ERROR_SUCCESS) return;
    DeleteFileW(draft.c_str());
    removeMade(place);
    throw cannotWrite(path, reason);
}

}  // namespace platform
