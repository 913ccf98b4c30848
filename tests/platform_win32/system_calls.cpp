#include "system_calls.h"

#include <aclapi.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <utility>

#include "platform/wine_linux_calls.h"
#include "platform/wrapped_imports.h"

namespace system_calls {

std::function<bool(Placing, const std::wstring& name)> placing;
std::function<bool(const std::wstring& name, DWORD access, DWORD disposition)> opening;
std::function<void(const std::wstring& name)> making;
std::function<void(const std::wstring& name, const FileKey& file)> made;
std::function<DWORD(const std::wstring& name, DWORD access)> fileType;
std::function<bool(const std::wstring& name)> flushing;
bool asWindows = false;
std::string hostSystem;
bool keepsFilesMade = false;
std::function<DWORD(Securing)> securing;
std::function<void()> ending;
std::function<BOOL(HANDLE console, DWORD* mode)> consoleMode;
std::function<BOOL(const wchar_t* text, DWORD count, DWORD* written)> consoleWrite;
std::function<std::optional<std::intptr_t>(std::intptr_t call, const LinuxArguments& arguments)> linuxCalling;

}  // namespace system_calls

extern "C" BOOL(WINAPI* realSetFileInformationByHandle)(HANDLE, FILE_INFO_BY_HANDLE_CLASS, LPVOID, DWORD) asm(
    CORVALLE_REAL_IMPORT(SetFileInformationByHandle, 16));
extern "C" BOOL(WINAPI* realCreateHardLinkW)(LPCWSTR, LPCWSTR, LPSECURITY_ATTRIBUTES) asm(
    CORVALLE_REAL_IMPORT(CreateHardLinkW, 12));
extern "C" HANDLE(WINAPI* realCreateFileW)(LPCWSTR, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD, HANDLE) asm(
    CORVALLE_REAL_IMPORT(CreateFileW, 28));
extern "C" BOOL(WINAPI* realGetVolumeInformationByHandleW)(HANDLE, LPWSTR, DWORD, LPDWORD, LPDWORD, LPDWORD, LPWSTR,
                                                          DWORD) asm(CORVALLE_REAL_IMPORT(GetVolumeInformationByHandleW,
                                                                                          32));
extern "C" DWORD(WINAPI* realGetSecurityInfo)(HANDLE, SE_OBJECT_TYPE, SECURITY_INFORMATION, PSID*, PSID*, PACL*, PACL*,
                                              PSECURITY_DESCRIPTOR*) asm(CORVALLE_REAL_IMPORT(GetSecurityInfo, 32));
extern "C" DWORD(WINAPI* realSetSecurityInfo)(HANDLE, SE_OBJECT_TYPE, SECURITY_INFORMATION, PSID, PSID, PACL, PACL) asm(
    CORVALLE_REAL_IMPORT(SetSecurityInfo, 28));
extern "C" HANDLE(WINAPI* realReOpenFile)(HANDLE, DWORD, DWORD, DWORD) asm(CORVALLE_REAL_IMPORT(ReOpenFile, 16));
extern "C" DWORD(WINAPI* realGetFileType)(HANDLE) asm(CORVALLE_REAL_IMPORT(GetFileType, 4));
extern "C" BOOL(WINAPI* realFlushFileBuffers)(HANDLE) asm(CORVALLE_REAL_IMPORT(FlushFileBuffers, 4));
extern "C" BOOL(WINAPI* realGetSecurityDescriptorControl)(PSECURITY_DESCRIPTOR, PSECURITY_DESCRIPTOR_CONTROL,
                                                          LPDWORD) asm(CORVALLE_REAL_IMPORT(GetSecurityDescriptorControl,
                                                                                            12));
extern "C" FARPROC(WINAPI* realGetProcAddress)(HMODULE, LPCSTR) asm(CORVALLE_REAL_IMPORT(GetProcAddress, 8));
extern "C" BOOL(WINAPI* realTerminateProcess)(HANDLE, UINT) asm(CORVALLE_REAL_IMPORT(TerminateProcess, 8));
extern "C" BOOL(WINAPI* realGetConsoleMode)(HANDLE, LPDWORD) asm(CORVALLE_REAL_IMPORT(GetConsoleMode, 8));
extern "C" BOOL(WINAPI* realWriteConsoleW)(HANDLE, const VOID*, DWORD, LPDWORD, LPVOID) asm(
    CORVALLE_REAL_IMPORT(WriteConsoleW, 20));

// platform::linuxCall, by the name C++ gives it (std::intptr_t is int on 32-bit, long long on 64-bit).
#if defined(__i386__)
#define CORVALLE_LINUX_CALL(names) names(_ZN8platform9linuxCallEiiiiii)
#else
#define CORVALLE_LINUX_CALL(names) names(_ZN8platform9linuxCallExxxxxx)
#endif
extern "C" std::intptr_t realLinuxCall(std::intptr_t, std::intptr_t, std::intptr_t, std::intptr_t, std::intptr_t,
                                       std::intptr_t) asm(CORVALLE_LINUX_CALL(CORVALLE_REAL_FUNCTION));

namespace {

using system_calls::Placing;
using system_calls::Securing;

using Identity = system_calls::FileKey;

// The files whose last mark was to go when closed, asked of from a test's threads too.
std::set<Identity> marked;
// Guards `marked`; `SRWLOCK_INIT` makes the static lock usable without a setup call.
SRWLOCK marks = SRWLOCK_INIT;

// What `use` gives back, having used the marks alone.
template <class Use>
auto withMarks(Use use)
{
    // The lock is exclusive even for a read, and `result` is copied out before release. `use` must
    // not call `withMarks` again, since an SRW lock cannot be taken twice by one thread.
    AcquireSRWLockExclusive(&marks);
    const auto result = use(marked);
    ReleaseSRWLockExclusive(&marks);
    return result;
}

// Marking inserts the file and unmarking erases it; marking twice or unmarking an unknown file
// changes nothing, and the bool the lambda gives back is dropped.
void setMarked(const Identity& file, bool toGo)
{
    withMarks([&](std::set<Identity>& files) { return toGo ? files.insert(file).second : files.erase(file) != 0; });
}

bool isMarked(const Identity& file)
{
    return withMarks([&](std::set<Identity>& files) { return files.count(file) != 0; });
}

// The index is joined from its two 32-bit halves: high 1 and low 2 give 0x100000002. On failure
// `identity` is left untouched.
bool identityOf(HANDLE file, Identity& identity)
{
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(file, &information)) return false;
    identity = {information.dwVolumeSerialNumber,
                (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
    return true;
}

// The file at `name` now, asked without a mark's being in the way, as Wine asks.
bool identityAt(const wchar_t* name, Identity& identity)
{
    const HANDLE file = realCreateFileW(name, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool known = identityOf(file, identity);
    CloseHandle(file);
    return known;
}

bool markedAt(const wchar_t* name)
{
    Identity identity;
    return identityAt(name, identity) && isMarked(identity);
}

// Only when a test asks for Windows' answers: a file marked to go is then refused as Windows
// refuses it, with `ERROR_ACCESS_DENIED` set for the caller to read.
bool refusedAsMarked(const wchar_t* name)
{
    if (!system_calls::asWindows || !markedAt(name)) return false;
    SetLastError(ERROR_ACCESS_DENIED);
    return true;
}

// The name and access each handle CreateFileW gave was opened with, while GetFileType has a
// stand-in: a handle the system gives again is opened again first.
std::map<HANDLE, std::pair<std::wstring, DWORD>> opened;
// Guards `opened`; `remember` overwrites the entry of a handle value the system gives again.
SRWLOCK openedLock = SRWLOCK_INIT;

void remember(HANDLE file, const wchar_t* name, DWORD access)
{
    AcquireSRWLockExclusive(&openedLock);
    opened[file] = {name, access};
    ReleaseSRWLockExclusive(&openedLock);
}

DWORD WINAPI getFileType(HANDLE file)
{
    if (system_calls::fileType) {
        AcquireSRWLockExclusive(&openedLock);
        const auto found = opened.find(file);
        const std::pair<std::wstring, DWORD> named = found != opened.end() ? found->second : std::pair<std::wstring, DWORD>();
        ReleaseSRWLockExclusive(&openedLock);
        if (found != opened.end())
            if (const DWORD type = system_calls::fileType(named.first, named.second); type != FILE_TYPE_UNKNOWN) return type;
    }
    return realGetFileType(file);
}

bool goesOn(Placing call, const wchar_t* name) { return !system_calls::placing || system_calls::placing(call, name); }

BOOL WINAPI setFileInformation(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, LPVOID information, DWORD size)
{
    if (kind == FileRenameInfo) {
        const auto* renaming = static_cast<const FILE_RENAME_INFO*>(information);
        // `FileNameLength` counts bytes and the name need not end in a null: 20 bytes make 10
        // characters.
        const std::wstring name(renaming->FileName, renaming->FileNameLength / sizeof(wchar_t));
        if (!goesOn(Placing::rename, name.c_str())) return FALSE;
    }
    // Only disposition changes update the marks; every other class goes straight to the system.
    if (kind != FileDispositionInfo) return realSetFileInformationByHandle(file, kind, information, size);
    const bool toGo = static_cast<const FILE_DISPOSITION_INFO*>(information)->DeleteFile;
    // When the folder keeps every file and the call marks a file to go, the system is not asked
    // and success is answered anyway. An unmark is still sent.
    if (!(toGo && system_calls::keepsFilesMade) && !realSetFileInformationByHandle(file, kind, information, size))
        return FALSE;
    // The mark is recorded only after the system took it, or was skipped as above; a handle whose
    // identity cannot be read leaves the marks as they were.
    if (Identity identity; identityOf(file, identity)) setMarked(identity, toGo);
    return TRUE;
}

BOOL WINAPI createHardLink(LPCWSTR name, LPCWSTR existing, LPSECURITY_ATTRIBUTES security)
{
    return goesOn(Placing::hardLink, name) && !refusedAsMarked(existing) && realCreateHardLinkW(name, existing, security);
}

HANDLE WINAPI createFile(LPCWSTR name, DWORD access, DWORD sharing, LPSECURITY_ATTRIBUTES security, DWORD disposition,
                         DWORD flags, HANDLE model)
{
    // These are the dispositions that can create a file; `OPEN_EXISTING` and `TRUNCATE_EXISTING`
    // never do.
    const bool makes = disposition == CREATE_NEW || disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS;
    // `making` is told before `opening` is asked, so it hears of a name even when the open is then
    // refused.
    if (system_calls::making && makes) system_calls::making(name);
    if (system_calls::opening && !system_calls::opening(name, access, disposition)) return INVALID_HANDLE_VALUE;
    // A `CREATE_NEW` call is not checked against the marks and gets the system's own answer.
    if (disposition != CREATE_NEW && refusedAsMarked(name)) return INVALID_HANDLE_VALUE;
    if (system_calls::keepsFilesMade) flags &= ~static_cast<DWORD>(FILE_FLAG_DELETE_ON_CLOSE);
    // Asked, not told: Wine says a file made through a link that led to none was there already.
    Identity former;
    // Asked before the call, since only a file that was not there is new; a `CREATE_NEW` that
    // succeeds is always new.
    const bool wasThere = makes && disposition != CREATE_NEW && identityAt(name, former);
    const HANDLE file = realCreateFileW(name, access, sharing, security, disposition, flags, model);
    if (file != INVALID_HANDLE_VALUE && system_calls::fileType) remember(file, name, access);
    if (file == INVALID_HANDLE_VALUE || !makes || wasThere) return file;
    // Kept because the information query below may change the last error, which the caller reads
    // after a call that made a file.
    const DWORD reason = GetLastError();
    // A new file: any mark a former file of its number had is gone with it.
    Identity identity;
    if (!identityOf(file, identity)) return file;
    // The flag test is non-zero exactly when the file is to go, and this replaces any entry left
    // by an earlier file that had the same number.
    setMarked(identity, flags & FILE_FLAG_DELETE_ON_CLOSE);
    if (system_calls::made) system_calls::made(name, identity);
    SetLastError(reason);
    return file;
}

// The full name of an open file, as the system gives it.
std::wstring nameOf(HANDLE file)
{
    // A buffer of 2080 characters, cut to the length the system reports; a failed query reports 0
    // and gives an empty name.
    std::wstring name(MAX_PATH * 8, L'\0');
    name.resize(GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()), 0));
    return name;
}

HANDLE WINAPI reOpenFile(HANDLE file, DWORD access, DWORD sharing, DWORD flags)
{
    if (system_calls::opening && !system_calls::opening(nameOf(file), access, OPEN_EXISTING))
        return INVALID_HANDLE_VALUE;
    return realReOpenFile(file, access, sharing, flags);
}

BOOL WINAPI flushFileBuffers(HANDLE file)
{
    if (system_calls::flushing && !system_calls::flushing(nameOf(file))) return FALSE;
    return realFlushFileBuffers(file);
}

BOOL WINAPI getVolumeInformationByHandle(HANDLE file, LPWSTR label, DWORD labelSize, LPDWORD serial,
                                         LPDWORD longestName, LPDWORD features, LPWSTR fileSystem, DWORD fileSystemSize)
{
    if (!realGetVolumeInformationByHandleW(file, label, labelSize, serial, longestName, features, fileSystem,
                                           fileSystemSize))
        return FALSE;
    // `features` may be null, as the system allows; otherwise persistent access lists are added to
    // whatever the volume reported.
    if (system_calls::asWindows && features != nullptr) *features |= FILE_PERSISTENT_ACLS;
    return TRUE;
}

// `ERROR_SUCCESS` means the call goes on to the system.
DWORD answerTo(Securing call) { return system_calls::securing ? system_calls::securing(call) : ERROR_SUCCESS; }

DWORD WINAPI getSecurityInfo(HANDLE file, SE_OBJECT_TYPE type, SECURITY_INFORMATION asked, PSID* owner, PSID* group,
                             PACL* accessList, PACL* auditList, PSECURITY_DESCRIPTOR* descriptor)
{
    if (const DWORD answer = answerTo(Securing::reading); answer != ERROR_SUCCESS) return answer;
    return realGetSecurityInfo(file, type, asked, owner, group, accessList, auditList, descriptor);
}

BOOL WINAPI getSecurityDescriptorControl(PSECURITY_DESCRIPTOR security, PSECURITY_DESCRIPTOR_CONTROL control,
                                         LPDWORD revision)
{
    if (const DWORD answer = answerTo(Securing::control); answer != ERROR_SUCCESS) {
        SetLastError(answer);
        return FALSE;
    }
    return realGetSecurityDescriptorControl(security, control, revision);
}

// Points into `hostSystem`, which must stay unchanged while the caller reads it; the release is
// always empty.
void CDECL hostVersion(const char** system, const char** release)
{
    *system = system_calls::hostSystem.c_str();
    *release = "";
}

// Wine's own functions are known by their names' start.
FARPROC WINAPI getProcAddress(HMODULE module, LPCSTR name)
{
    // A pointer with a zero high word is an ordinal rather than a string, and is never compared as
    // text.
    const bool named = HIWORD(reinterpret_cast<ULONG_PTR>(name)) != 0;
    if (named && system_calls::asWindows && std::strncmp(name, "wine_", 5) == 0) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    // Any module asked for this name gets `hostVersion` while a host system is set.
    if (named && !system_calls::hostSystem.empty() && std::strcmp(name, "wine_get_host_version") == 0)
        return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(hostVersion));
    return realGetProcAddress(module, name);
}

DWORD WINAPI setSecurityInfo(HANDLE file, SE_OBJECT_TYPE type, SECURITY_INFORMATION given, PSID owner, PSID group,
                             PACL accessList, PACL auditList)
{
    // An access list in `given` decides the call: DACL|OWNER asks `accessList`, OWNER|GROUP asks
    // `ownerAndGroup`.
    const Securing call = (given & DACL_SECURITY_INFORMATION) ? Securing::accessList : Securing::ownerAndGroup;
    if (const DWORD answer = answerTo(call); answer != ERROR_SUCCESS) return answer;
    return realSetSecurityInfo(file, type, given, owner, group, accessList, auditList);
}

BOOL WINAPI terminateProcess(HANDLE process, UINT status)
{
    // Only a process ending itself is held back; ending any other process goes to the system.
    if (!system_calls::ending || GetProcessId(process) != GetCurrentProcessId())
        return realTerminateProcess(process, status);
    // The caller gets a refusal and carries on, which lets the test go on after `ending` has been
    // told.
    system_calls::ending();
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
}

BOOL WINAPI getConsoleMode(HANDLE console, LPDWORD mode)
{
    return system_calls::consoleMode ? system_calls::consoleMode(console, mode) : realGetConsoleMode(console, mode);
}

BOOL WINAPI writeConsole(HANDLE console, const VOID* text, DWORD count, LPDWORD written, LPVOID reserved)
{
    if (!system_calls::consoleWrite) return realWriteConsoleW(console, text, count, written, reserved);
    return system_calls::consoleWrite(static_cast<const wchar_t*>(text), count, written);
}

}  // namespace

extern "C" std::intptr_t linuxCallStandIn(std::intptr_t call, std::intptr_t a, std::intptr_t b, std::intptr_t c,
                                          std::intptr_t d, std::intptr_t e) asm(CORVALLE_LINUX_CALL(CORVALLE_WRAPPED_FUNCTION));

std::intptr_t linuxCallStandIn(std::intptr_t call, std::intptr_t a, std::intptr_t b, std::intptr_t c, std::intptr_t d,
                               std::intptr_t e)
{
    // An empty answer falls through to the lines below; any value given, an error or not, is
    // returned as Linux's.
    if (system_calls::linuxCalling)
        if (const std::optional<std::intptr_t> answer = system_calls::linuxCalling(call, {a, b, c, d, e})) return *answer;
    // Errors come back negated, so -1 is `EPERM`.
    constexpr std::intptr_t notPermitted = -1;  // EPERM
    // Checked only after `linuxCalling` had its chance, so a test's own answer to `unlinkat` still
    // wins.
    if (system_calls::keepsFilesMade && call == platform::linuxCalls.unlinkat) return notPermitted;
    return realLinuxCall(call, a, b, c, d, e);
}

namespace system_calls {

// A file never recorded counts as left, as one made without the mark does.
bool leftIfEndedNow(const FileKey& file) { return !isMarked(file); }

std::intptr_t linuxItself(std::intptr_t call, const LinuxArguments& arguments)
{
    return realLinuxCall(call, arguments[0], arguments[1], arguments[2], arguments[3], arguments[4]);
}

// The two locks are taken one after the other, never together.
void forgetMarks()
{
    withMarks([](std::set<Identity>& files) {
        files.clear();
        return true;
    });
    AcquireSRWLockExclusive(&openedLock);
    opened.clear();
    ReleaseSRWLockExclusive(&openedLock);
}

}  // namespace system_calls

// Where the link sends the calls.
extern "C" {
// Each pointer starts at its wrapper, under the name the link's wrap sends the system call to.
BOOL(WINAPI* wrappedSetFileInformationByHandle)(HANDLE, FILE_INFO_BY_HANDLE_CLASS, LPVOID, DWORD) asm(
    CORVALLE_WRAPPED_IMPORT(SetFileInformationByHandle, 16)) = setFileInformation;
BOOL(WINAPI* wrappedCreateHardLinkW)(LPCWSTR, LPCWSTR, LPSECURITY_ATTRIBUTES) asm(
    CORVALLE_WRAPPED_IMPORT(CreateHardLinkW, 12)) = createHardLink;
HANDLE(WINAPI* wrappedCreateFileW)(LPCWSTR, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD, HANDLE) asm(
    CORVALLE_WRAPPED_IMPORT(CreateFileW, 28)) = createFile;
BOOL(WINAPI* wrappedGetVolumeInformationByHandleW)(HANDLE, LPWSTR, DWORD, LPDWORD, LPDWORD, LPDWORD, LPWSTR, DWORD) asm(
    CORVALLE_WRAPPED_IMPORT(GetVolumeInformationByHandleW, 32)) = getVolumeInformationByHandle;
DWORD(WINAPI* wrappedGetSecurityInfo)(HANDLE, SE_OBJECT_TYPE, SECURITY_INFORMATION, PSID*, PSID*, PACL*, PACL*,
                                      PSECURITY_DESCRIPTOR*) asm(CORVALLE_WRAPPED_IMPORT(GetSecurityInfo, 32)) =
    getSecurityInfo;
DWORD(WINAPI* wrappedSetSecurityInfo)(HANDLE, SE_OBJECT_TYPE, SECURITY_INFORMATION, PSID, PSID, PACL, PACL) asm(
    CORVALLE_WRAPPED_IMPORT(SetSecurityInfo, 28)) = setSecurityInfo;
HANDLE(WINAPI* wrappedReOpenFile)(HANDLE, DWORD, DWORD, DWORD) asm(CORVALLE_WRAPPED_IMPORT(ReOpenFile, 16)) = reOpenFile;
DWORD(WINAPI* wrappedGetFileType)(HANDLE) asm(CORVALLE_WRAPPED_IMPORT(GetFileType, 4)) = getFileType;
BOOL(WINAPI* wrappedFlushFileBuffers)(HANDLE) asm(CORVALLE_WRAPPED_IMPORT(FlushFileBuffers, 4)) = flushFileBuffers;
BOOL(WINAPI* wrappedGetSecurityDescriptorControl)(PSECURITY_DESCRIPTOR, PSECURITY_DESCRIPTOR_CONTROL, LPDWORD) asm(
    CORVALLE_WRAPPED_IMPORT(GetSecurityDescriptorControl, 12)) = getSecurityDescriptorControl;
FARPROC(WINAPI* wrappedGetProcAddress)(HMODULE, LPCSTR) asm(CORVALLE_WRAPPED_IMPORT(GetProcAddress, 8)) =
    getProcAddress;
BOOL(WINAPI* wrappedTerminateProcess)(HANDLE, UINT) asm(CORVALLE_WRAPPED_IMPORT(TerminateProcess, 8)) =
    terminateProcess;
BOOL(WINAPI* wrappedGetConsoleMode)(HANDLE, LPDWORD) asm(CORVALLE_WRAPPED_IMPORT(GetConsoleMode, 8)) = getConsoleMode;
BOOL(WINAPI* wrappedWriteConsoleW)(HANDLE, const VOID*, DWORD, LPDWORD, LPVOID) asm(
    CORVALLE_WRAPPED_IMPORT(WriteConsoleW, 20)) = writeConsole;
}
