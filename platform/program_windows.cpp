#include "platform/program.h"

#include <windows.h>

#include <psapi.h>
#include <shellapi.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "platform/file_names.h"
#include "platform/windows_console.h"
#include "platform/windows_text.h"

namespace platform {

namespace {

std::string moduleFile(HMODULE module)
{
    // The buffer grows until the whole name fits: a folder may be deeper than MAX_PATH.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return std::string();
        if (length < path.size()) return utf8Name(path.substr(0, length));
        path.resize(2 * path.size());
    }
}

}  // namespace

std::string programPath() { return moduleFile(nullptr); }

// The program imports the callbacks from it, so it is loaded before the program's own code runs.
std::string callbackLibraryPath()
{
    const HMODULE library = GetModuleHandleW(L"XLCALL32.DLL");
    return library == nullptr ? std::string() : moduleFile(library);
}

// The list grows until every module fits: the add-in's may be loaded meanwhile. A module unloaded
// between the two calls has no name left and is no longer loaded.
std::vector<LoadedFile> loadedFiles()
{
    std::vector<HMODULE> modules(64);
    DWORD needed = 0;
    for (;;) {
        const DWORD room = static_cast<DWORD>(modules.size() * sizeof(HMODULE));
        if (!EnumProcessModules(GetCurrentProcess(), modules.data(), room, &needed)) return {};
        if (needed <= room) break;
        modules.resize(needed / sizeof(HMODULE));
    }
    modules.resize(needed / sizeof(HMODULE));
    std::vector<LoadedFile> files;
    for (const HMODULE module : modules) {
        try {
            if (std::string name = moduleFile(module); !name.empty()) files.push_back({std::move(name), std::nullopt});
        }
        catch (const UnrepresentableName&) {
            // No name given to the program spells it.
        }
    }
    return files;
}

std::vector<std::string> commandLineArguments(int, char**)
{
    int count = 0;
    const std::unique_ptr<wchar_t*, decltype(&LocalFree)> words(CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(utf8Name(words.get()[i]));
    return arguments;
}

void prepareStandardStreams()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    writeToConsoleAsText(std::cout, STD_OUTPUT_HANDLE);
    writeToConsoleAsText(std::cerr, STD_ERROR_HANDLE);
    // The console back end writes what the add-in shows to the callback library's own streams.
    prepareCallbackLibraryStreams();
}

}  // namespace platform
