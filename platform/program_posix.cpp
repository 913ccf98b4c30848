#include "platform/program.h"

#include <dlfcn.h>

#include <csignal>
#include <filesystem>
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

std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void prepareStandardStreams() { std::signal(SIGXFSZ, SIG_IGN); }

void endWhenAskedToStop() {}

}  // namespace platform
