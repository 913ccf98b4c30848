#include "system_calls.h"

#include "platform/wrapped_imports.h"

namespace system_calls {

std::function<bool(Placing, const std::wstring& name)> placing;
std::function<void(const std::wstring& name)> making;
std::function<BOOL(HANDLE console, DWORD* mode)> consoleMode;
std::function<BOOL(const wchar_t* text, DWORD count, DWORD* written)> consoleWrite;

}  // namespace system_calls

extern "C" BOOL(WINAPI* realReplaceFileW)(LPCWSTR, LPCWSTR, LPCWSTR, DWORD, LPVOID, LPVOID) asm(
    CORVALLE_REAL_IMPORT(ReplaceFileW, 24));
extern "C" BOOL(WINAPI* realMoveFileExW)(LPCWSTR, LPCWSTR, DWORD) asm(CORVALLE_REAL_IMPORT(MoveFileExW, 12));
extern "C" BOOL(WINAPI* realSetFileInformationByHandle)(HANDLE, FILE_INFO_BY_HANDLE_CLASS, LPVOID, DWORD) asm(
    CORVALLE_REAL_IMPORT(SetFileInformationByHandle, 16));
extern "C" BOOL(WINAPI* realCreateHardLinkW)(LPCWSTR, LPCWSTR, LPSECURITY_ATTRIBUTES) asm(
    CORVALLE_REAL_IMPORT(CreateHardLinkW, 12));
extern "C" HANDLE(WINAPI* realCreateFileW)(LPCWSTR, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD, HANDLE) asm(
    CORVALLE_REAL_IMPORT(CreateFileW, 28));
extern "C" BOOL(WINAPI* realGetConsoleMode)(HANDLE, LPDWORD) asm(CORVALLE_REAL_IMPORT(GetConsoleMode, 8));
extern "C" BOOL(WINAPI* realWriteConsoleW)(HANDLE, const VOID*, DWORD, LPDWORD, LPVOID) asm(
    CORVALLE_REAL_IMPORT(WriteConsoleW, 20));

namespace {

using system_calls::Placing;

bool goesOn(Placing call, const wchar_t* name) { return !system_calls::placing || system_calls::placing(call, name); }

BOOL WINAPI replaceFile(LPCWSTR replaced, LPCWSTR replacement, LPCWSTR backup, DWORD flags, LPVOID exclude,
                        LPVOID reserved)
{
    return goesOn(Placing::replaceFile, replaced) &&
           realReplaceFileW(replaced, replacement, backup, flags, exclude, reserved);
}

BOOL WINAPI moveFile(LPCWSTR existing, LPCWSTR name, DWORD flags)
{
    return goesOn(Placing::move, name) && realMoveFileExW(existing, name, flags);
}

BOOL WINAPI setFileInformation(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, LPVOID information, DWORD size)
{
    if (kind == FileRenameInfo) {
        const auto* renaming = static_cast<const FILE_RENAME_INFO*>(information);
        const std::wstring name(renaming->FileName, renaming->FileNameLength / sizeof(wchar_t));
        if (!goesOn(Placing::rename, name.c_str())) return FALSE;
    }
    return realSetFileInformationByHandle(file, kind, information, size);
}

BOOL WINAPI createHardLink(LPCWSTR name, LPCWSTR existing, LPSECURITY_ATTRIBUTES security)
{
    return goesOn(Placing::hardLink, name) && realCreateHardLinkW(name, existing, security);
}

HANDLE WINAPI createFile(LPCWSTR name, DWORD access, DWORD sharing, LPSECURITY_ATTRIBUTES security, DWORD disposition,
                         DWORD flags, HANDLE model)
{
    if (system_calls::making && (disposition == CREATE_NEW || disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS))
        system_calls::making(name);
    return realCreateFileW(name, access, sharing, security, disposition, flags, model);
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

// Where the link sends the calls.
extern "C" {
BOOL(WINAPI* wrappedReplaceFileW)(LPCWSTR, LPCWSTR, LPCWSTR, DWORD, LPVOID, LPVOID) asm(
    CORVALLE_WRAPPED_IMPORT(ReplaceFileW, 24)) = replaceFile;
BOOL(WINAPI* wrappedMoveFileExW)(LPCWSTR, LPCWSTR, DWORD) asm(CORVALLE_WRAPPED_IMPORT(MoveFileExW, 12)) = moveFile;
BOOL(WINAPI* wrappedSetFileInformationByHandle)(HANDLE, FILE_INFO_BY_HANDLE_CLASS, LPVOID, DWORD) asm(
    CORVALLE_WRAPPED_IMPORT(SetFileInformationByHandle, 16)) = setFileInformation;
BOOL(WINAPI* wrappedCreateHardLinkW)(LPCWSTR, LPCWSTR, LPSECURITY_ATTRIBUTES) asm(
    CORVALLE_WRAPPED_IMPORT(CreateHardLinkW, 12)) = createHardLink;
HANDLE(WINAPI* wrappedCreateFileW)(LPCWSTR, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD, HANDLE) asm(
    CORVALLE_WRAPPED_IMPORT(CreateFileW, 28)) = createFile;
BOOL(WINAPI* wrappedGetConsoleMode)(HANDLE, LPDWORD) asm(CORVALLE_WRAPPED_IMPORT(GetConsoleMode, 8)) = getConsoleMode;
BOOL(WINAPI* wrappedWriteConsoleW)(HANDLE, const VOID*, DWORD, LPDWORD, LPVOID) asm(
    CORVALLE_WRAPPED_IMPORT(WriteConsoleW, 20)) = writeConsole;
}
