#include "platform/whole_file.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_names.h"
#include "platform/path_walk.h"
#include "platform/windows_console.h"
#include "platform/windows_draft.h"
#include "platform/windows_file.h"
#include "platform/windows_kept_attributes.h"
#include "platform/windows_text.h"
#include "platform/wine_linux_file.h"
#include "platform/wine_linux_place.h"

namespace platform {
namespace {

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

// The program's standard handle a POSIX descriptor of its own stands for: standard output's and
// standard error's; another descriptor cannot be reached, and is refused.
DWORD standardHandleOf(const std::string& given, unsigned descriptor)
{
    if (descriptor == 1) return STD_OUTPUT_HANDLE;
    if (descriptor == 2) return STD_ERROR_HANDLE;
    throw cannotWrite(given, "under Wine no descriptor's name but standard output's and standard error's reaches "
                             "this program's own (/dev/stdout, /dev/stderr)");
}

// Under Wine a name of one of the program's POSIX descriptors is opened by Wine's server, in a
// process of its own, where it names the server's descriptor: what is written there is lost. It is
// taken for the program's own standard handle instead (standardHandleOf). On Windows /dev/stdout
// is a file in the folder \dev, like any other.
std::optional<DWORD> standardHandleNamed(const std::string& given, const std::wstring& path)
{
    const std::optional<std::string> posix = posixNameUnderWine(path);
    const std::optional<unsigned> descriptor = posix ? descriptorNamed(*posix) : std::nullopt;
    if (!descriptor) return std::nullopt;
    return standardHandleOf(given, *descriptor);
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

// Where a path's file is written, on Windows and where Wine runs the program on another system
// than Linux: the full name of the file it leads to through any links (Wine shows a POSIX link as
// a plain file, so every existing file is asked), or of a link's file not there yet, which Windows
// shows as a link. Throws what the system says when a link's file cannot be made.
std::wstring placeWritten(const std::string& given, const std::wstring& path)
{
    const std::wstring name = longName(path);
    if (const FileHandle file(openForQuestions(name)); file.isOpen()) return finalName(file.get(), name);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return name;
    return whereLinkLeads(given, name);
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

// Whether the program finds where a path leads by walking it as the Linux build does: where Wine
// runs it on Linux, which answers Linux's own calls.
bool walksAsLinux() { return underWine() && !whyLinuxCannotBeAsked(); }

// Throws where the folder of `name` (a full name) is not there, or is no folder, or takes no name
// as long as its last.
void requireFolderTakes(const std::string& given, const std::wstring& name)
{
    const std::wstring folder = folderOf(name);
    if (!folder.empty()) {
        const DWORD attributes = GetFileAttributesW(folder.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) throw cannotWrite(given, GetLastError());
        if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) throw cannotWrite(given, ERROR_PATH_NOT_FOUND);
    }
    if (name.size() - folder.size() > longestNameIn(folder)) throw cannotWrite(given, ERROR_FILENAME_EXCED_RANGE);
}

// Under Wine on Linux, where a path leads, walked as the Linux build walks it, every link on the
// way judged by the rules of shared folders (platform/wine_linux_place.h), and what is there
// judged by them too; throws where either refuses. Nothing for a name Wine gives no POSIX name, a
// device's (\\.\NUL): one that names no device is refused for the reason it names nothing.
std::optional<LinuxPlace> walkedTo(const std::string& given, const std::wstring& path)
{
    std::optional<LinuxPlace> place = linuxPlaceOf(given, longName(path));
    if (!place) {
        if (leadsToDevice(given, path)) return std::nullopt;
        requireFolderTakes(given, longName(path));
        throw cannotWrite(given, ERROR_PATH_NOT_FOUND);
    }
    if (place->descriptor < 0)
        if (const std::optional<std::string> why = place->whyNotWritten()) throw cannotWrite(given, *why);
    return place;
}

// Where a path's file is written: its full name and, under Wine on Linux, the place the walk found
// there, which what Wine opens or makes by that name must be: a link put at the name, or a folder
// on the way moved, would lead Wine elsewhere.
struct Target {
    std::wstring name;
    const LinuxPlace* walked = nullptr;
};

constexpr const char* replacedMeanwhile = "it was replaced while the values were made";
constexpr const char* removedMeanwhile = "it was removed while the values were made";

// Whether a file opened by the target's name is the one at the place walked to, where a walk found it.
bool isTheFileWalkedTo(const Target& target, HANDLE file) { return !target.walked || target.walked->holds(file); }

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

// The draft refused its place, for the reason given: the file there, if any, is as it was, and
// the draft goes, unless its folder keeps it (under Wine, a Linux folder marked append-only):
// then the message says where the values are.
std::runtime_error notPlaced(Draft& draft, const std::string& path, const std::string& reason, bool replacing)
{
    std::string message = cannotWrite(path, reason).what();
    // The system's reasons end in a full stop, the program's own words do not.
    const auto addSentence = [&message](const std::string& sentence) {
        if (message.back() != '.') message += '.';
        message += " " + sentence;
    };
    if (replacing) addSentence(shownName(path) + " is as it was.");
    if (const std::optional<std::wstring>& kept = draft.remove())
        addSentence("The values are in " + nameWithoutMark(*kept) + ".");
    return std::runtime_error(message);
}

// Throws SparedFileError when the file the draft would replace is one of `spared`, the draft then
// gone; where the draft stays (its folder keeps it, or another program moved it), the refusal is a
// write's that says where the values are.
void requireNotSparedBeside(Draft& draft, const std::string& path, const FileIdentity& identity,
                            const std::vector<SparedFile>& spared)
{
    try {
        requireNotSpared(identity, spared);
    }
    catch (const SparedFileError& refusal) {
        if (!draft.remove()) throw;
        throw notPlaced(draft, path, refusal.what(), true);
    }
}

// The draft at `name`: its handles closed, and then its folder flushed, as it now stays; throws
// where it lost the mode it had as it took the name, the values then in place.
void settle(Draft& draft, const std::string& path, const std::wstring& name)
{
    if (!draft.close()) throw cannotWrite(path, GetLastError());
    flushFolder(path, folderOf(name));
    if (const std::optional<std::string>& notKept = draft.modeNotKept())
        throw cannotWrite(path, "the values are in place, but " + *notKept);
}

void takeLinkedName(Draft& draft, const std::string& path, const std::wstring& name)
{
    const DWORD reason = draft.takeFreeName(name);
    if (reason != ERROR_SUCCESS) throw notPlaced(draft, path, systemErrorText(reason), false);
    settle(draft, path, name);
}

// The file a write replaces as its checks found it before the values were written: what the
// system knows it by, and when it last changed (its permissions, owner, attributes or content;
// zero where the volume keeps no such time). Under Wine that time is Linux's status-change time.
struct Checked {
    FileIdentity identity;
    LONGLONG changed = 0;
};

std::optional<Checked> checkedOf(const std::optional<Replaced>& replaced)
{
    if (!replaced) return std::nullopt;
    return Checked{replaced->identity, replaced->basics.ChangeTime.QuadPart};
}

// Throws, leaving it, unless the name still leads to the file looked at, unchanged since it was
// checked: another program may have put another file there since, or taken it away; and a file
// changed since keeps its change, which its successor, given what it had before, would undo.
void requireStillAt(Draft& draft, const std::string& path, const Target& target, const Checked& looked)
{
    const FileHandle now(openForQuestions(target.name));
    if (!now.isOpen() || identityOf(now.get()) != looked.identity || !isTheFileWalkedTo(target, now.get())) {
        const char* const what = now.isOpen() ? replacedMeanwhile : removedMeanwhile;
        throw notPlaced(draft, path, what, false);
    }
    if (looked.changed == 0) return;
    FILE_BASIC_INFO basics{};
    if (!GetFileInformationByHandleEx(now.get(), FileBasicInfo, &basics, sizeof basics))
        throw notPlaced(draft, path, systemErrorText(GetLastError()), true);
    if (basics.ChangeTime.QuadPart != looked.changed)
        throw notPlaced(draft, path, "it was changed while the values were made", false);
}

// Whether the name of the place walked to holds another file now than the walk found there, asked
// of Linux from the folder the walk holds: Wine would open a pipe or a device put there, and fail
// to say what it is.
bool holdsAnotherNow(const LinuxPlace& place)
{
    LinuxStatus now;
    return linuxStatusAt(place.folder.get(), place.name.c_str(), linux_names::linkItself, now) == 0 &&
           !(place.exists && isSameFile(now, place.status));
}

// The name of a new file was taken as the draft was about to take it: the draft goes, and the
// write starts over from the path (false); a draft that stays is said, and ends the write.
bool startsOver(Draft& draft, const std::string& path)
{
    if (draft.remove()) throw notPlaced(draft, path, "its name was taken as the values were about to take it", false);
    return false;
}

// Puts the draft in the place of the file at `target` (an existing file, or none; `checked` as
// the write's checks found it), unless the file there is one of `spared`, and makes its new entry
// last; throws when the system refuses, the file there as it was. False, leaving what is there,
// where a file, or a link to one, was made at the name of a new file in the instant the draft
// would take it (under Wine on Linux, anything, since the draft was made): renamed over it, the
// draft would replace the link itself, and what it is now is for the path to say (placeWritten,
// walkedTo).
bool putInPlace(Draft& draft, const std::string& path, const Target& target, const std::optional<Checked>& checked,
                const std::vector<SparedFile>& spared)
{
    if (target.walked && holdsAnotherNow(*target.walked)) {
        if (target.walked->exists) throw notPlaced(draft, path, replacedMeanwhile, false);
        return startsOver(draft, path);
    }
    std::optional<Replaced> replaced = lookAt(path, target.name);
    if (replaced && !isTheFileWalkedTo(target, replaced->file.get()))
        throw notPlaced(draft, path, replacedMeanwhile, false);
    if (!replaced) {
        if (const std::optional<std::string> notGiven = draft.giveNewFileMode())
            throw notPlaced(draft, path, *notGiven, false);
        const DWORD reason = draft.takeFreeName(target.name);
        if (reason == ERROR_SUCCESS) {
            settle(draft, path, target.name);
            return true;
        }
        if (!isTaken(reason)) throw notPlaced(draft, path, systemErrorText(reason), false);
        if (target.walked || FileHandle(openForQuestions(target.name)).isOpen()) return startsOver(draft, path);
        // A name taken by what opens to no file: a link that leads to no file yet, which Wine
        // shows as no file at all, not as Windows shows it (placeWritten).
        takeLinkedName(draft, path, whereLinkLeads(path, target.name));
        return true;
    }
    requireNotSparedBeside(draft, path, replaced->identity, spared);
    if (replaced->othersFile) throw notPlaced(draft, path, *replaced->othersFile, true);
    if (replaced->notWritable != ERROR_SUCCESS)
        throw notPlaced(draft, path, systemErrorText(replaced->notWritable), true);
    if (const std::optional<std::string> notKept = carryOver(*replaced, draft.file()))
        throw notPlaced(draft, path, *notKept, true);
    // A file other than the one checked, put there meanwhile, is the one replaced, as it is now.
    const Checked looked =
        checked && checked->identity == replaced->identity ? *checked : *checkedOf(replaced);
    // Windows replaces no file that is open.
    replaced->file.close();
    requireStillAt(draft, path, target, looked);
    if (const DWORD reason = draft.replace(target.name); reason != ERROR_SUCCESS)
        throw notPlaced(draft, path, systemErrorText(reason), true);
    settle(draft, path, target.name);
    return true;
}

// Throws where the device or pipe the walk found has no write permission: it is read-only to the
// person too, whoever runs the program, as on Linux, where root would write it all the same.
void requireWritePermission(const std::string& given, const LinuxPlace& place)
{
    constexpr unsigned writable = 0222;
    constexpr int denied = 13;  // EACCES
    if ((place.status.mode & writable) == 0) throw cannotWrite(given, linuxErrorText(denied));
}

// Under Wine on Linux, the device or pipe the walk found, written as the Linux build writes it
// (platform/wine_linux_file.h): opened from the folder the walk holds, never through a link put at
// its name since, and written only if it is still what was found there. A stop while it waits for
// a pipe's reader ends the program, as any stop outside a step does.
void writeInPlace(const std::string& given, const LinuxPlace& place, const std::string& text)
{
    requireWritePermission(given, place);
    LinuxDescriptor file;
    if (const int error = openToWriteAt(place.folder.get(), place.name, file)) {
        if (error == linux_errors::noEntry) throw cannotWrite(given, removedMeanwhile);
        // O_NOFOLLOW met a link put at its name since.
        throw cannotWrite(given, error == linux_errors::tooManyLinks ? replacedMeanwhile : linuxErrorText(error));
    }
    LinuxStatus opened;
    if (const int error = linuxStatusAt(file.get(), "", linux_names::emptyPathMeansTheFile, opened))
        throw cannotWrite(given, linuxErrorText(error));
    if (!isSameFile(opened, place.status)) throw cannotWrite(given, replacedMeanwhile);
    if (const int error = writeAllTo(file, text)) throw cannotWrite(given, linuxErrorText(error));
}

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
void requireReplaceable(const std::string& path, const Target& target, const std::vector<SparedFile>& spared)
{
    const std::optional<Replaced> replaced = lookAt(path, target.name);
    if (!replaced) return;
    if (!isTheFileWalkedTo(target, replaced->file.get())) throw cannotWrite(path, replacedMeanwhile);
    requireNotSpared(replaced->identity, spared);
    if (replaced->othersFile) throw cannotWrite(path, *replaced->othersFile);
    if (replaced->notWritable != ERROR_SUCCESS) throw cannotWrite(path, replaced->notWritable);
    if (replaced->securityNotKept) throw cannotWrite(path, *replaced->securityNotKept);
}

// Writes the values to a draft beside the target's file and puts it in that file's place. False,
// leaving what is there, where the draft found the name of a new file taken (putInPlace).
bool writeByDraft(const std::string& path, const Target& target, const std::string& text,
                  const std::vector<SparedFile>& spared)
{
    std::optional<Checked> checked;
    if (const std::optional<Replaced> replaced = lookAt(path, target.name)) {
        if (!isTheFileWalkedTo(target, replaced->file.get())) throw cannotWrite(path, replacedMeanwhile);
        if (replaced->othersFile) throw cannotWrite(path, *replaced->othersFile);
        if (replaced->notWritable != ERROR_SUCCESS) throw cannotWrite(path, replaced->notWritable);
        checked = checkedOf(replaced);
    }
    Draft draft(target.name, target.walked ? &target.walked->folder : nullptr);
    if (!draft.isOpen()) throw cannotWrite(path, GetLastError());
    // Made by its name, in the folder that name led Wine to then.
    if (target.walked && !target.walked->holds(draft.file(), draft.name()))
        throw notPlaced(draft, path, "its folder was moved while the values were made", false);
    if (!draft.write(text)) throw notPlaced(draft, path, systemErrorText(GetLastError()), false);
    return putInPlace(draft, path, target, checked, spared);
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
    std::wstring target;
    if (walksAsLinux()) {
        const std::optional<LinuxPlace> walked = walkedTo(path, wide);
        if (!walked) return;
        if (walked->holdsDeviceOrPipe()) return requireWritePermission(path, *walked);
        if (walked->descriptor >= 0)
            return requireNotSpared(standardHandle(path, standardHandleOf(path, walked->descriptor)), spared);
        target = longName(walked->windowsName);
        requireReplaceable(path, {target, &*walked}, spared);
    }
    else {
        if (leadsToDevice(path, wide)) return;
        const std::wstring name = longName(wide);
        requireFolderTakes(path, name);
        // Through a link, the file it leads to.
        target = name;
        if (const FileHandle file(openForQuestions(name)); file.isOpen()) target = finalName(file.get(), name);
        requireReplaceable(path, {target}, spared);
    }
    requireDraftsGoIn(path, folderOf(target));
}

void writeWholeFile(const std::string& path, const std::string& text, const std::vector<SparedFile>& spared)
{
    const std::wstring wide = wideNameOf(path, "cannot write");
    requireAllowedName(path, wide);
    if (const std::optional<DWORD> stream = standardHandleNamed(path, wide))
        return writeToStandardHandle(path, *stream, text, spared);
    // A file made at the name of a new one in the instant the values would take it, or a link to
    // one, is dealt with as what it now is: the write starts over once, from the path, replacing
    // it (or refusing it) as it would any file found there; a name taken again is refused.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::optional<LinuxPlace> walked = walksAsLinux() ? walkedTo(path, wide) : std::nullopt;
        if (walked && walked->descriptor >= 0)
            return writeToStandardHandle(path, standardHandleOf(path, walked->descriptor), text, spared);
        if (walked && walked->holdsDeviceOrPipe()) return writeInPlace(path, *walked, text);
        if (!walked)
            if (const std::optional<FileHandle> device = openDevice(path, wide)) {
                if (!writeAll(device->get(), text)) throw cannotWrite(path, GetLastError());
                return;
            }
        // A link is followed, as on other systems: the file it leads to is replaced and the link stays.
        const Target target = walked ? Target{longName(walked->windowsName), &*walked} : Target{placeWritten(path, wide)};
        if (writeByDraft(path, target, text, spared)) return;
    }
    throw cannotWrite(path, "files were made at its name each time the values were about to take it");
}

}  // namespace platform
