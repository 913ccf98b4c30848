#include "platform/program.h"

#include <dlfcn.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {

std::string programPath()
{
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.string();
}

// This code is the library itself.
std::string callbackLibraryPath()
{
    Dl_info library{};
    if (::dladdr(reinterpret_cast<void*>(&callbackLibraryPath), &library) == 0 || library.dli_fname == nullptr)
        return std::string();
    std::error_code error;
    const auto path = std::filesystem::canonical(library.dli_fname, error);
    return error ? std::string() : path.string();
}

namespace {

// The system shows a line feed of a name as \012, which keeps one mapping to a line; a name that
// holds that text itself is spared by its identity all the same.
std::string unescapedName(const std::string& shown)
{
    const std::string lineFeed = "\\012";
    std::string name;
    for (std::size_t at = 0; at < shown.size();) {
        const bool escaped = shown.compare(at, lineFeed.size(), lineFeed) == 0;
        name += escaped ? '\n' : shown[at];
        at += escaped ? lineFeed.size() : 1;
    }
    return name;
}

// A line of /proc/self/maps ("START-END PERMISSIONS OFFSET MAJOR:MINOR INODE NAME"), unless it maps
// no file: memory of its own (inode 0) or one of the system's ([vdso], whose name is no path).
std::optional<LoadedFile> mappedFile(const std::string& line)
{
    std::istringstream fields(line);
    std::string range, permissions, offset, device, name;
    std::uint64_t inode = 0;
    unsigned major = 0, minor = 0;
    if (!(fields >> range >> permissions >> offset >> device >> inode) || inode == 0) return std::nullopt;
    std::getline(fields >> std::ws, name);
    if (name.empty() || name.front() != '/' || std::sscanf(device.c_str(), "%x:%x", &major, &minor) != 2)
        return std::nullopt;
    LoadedFile file;
    const std::string removed = " (deleted)";
    file.removed = name.size() > removed.size() && name.ends_with(removed);
    file.name = unescapedName(file.removed ? name.substr(0, name.size() - removed.size()) : name);
    file.identity = FileIdentity{static_cast<std::uint64_t>(makedev(major, minor)), inode};
    file.code = permissions.find('x') != std::string::npos;
    return file;
}

}  // namespace

// A file is mapped in parts (its code, its data, ...): it is one file loaded, code if any part is.
std::vector<LoadedFile> loadedFiles()
{
    std::ifstream maps("/proc/self/maps");
    std::vector<LoadedFile> files;
    for (std::string line; std::getline(maps, line);) {
        const std::optional<LoadedFile> mapped = mappedFile(line);
        if (!mapped) continue;
        const auto known = std::find_if(files.begin(), files.end(),
                                        [&](const LoadedFile& file) { return file.identity == mapped->identity; });
        if (known == files.end()) files.push_back(*mapped);
        else known->code = known->code || mapped->code;
    }
    return files;
}

std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void prepareStandardStreams() { std::signal(SIGXFSZ, SIG_IGN); }

void endWhenAskedToStop() {}

}  // namespace platform
