#include "platform/loaded_module.h"

#include <windows.h>

#include <stdexcept>

namespace platform {
namespace {

// The system's own text for its last error, without the line end it appends.
std::string lastErrorText()
{
    const DWORD code = GetLastError();
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
        reinterpret_cast<char*>(&text), 0, nullptr);
    std::string reason = length > 0 ? std::string(text, length) : "error " + std::to_string(code);
    LocalFree(text);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' ')) reason.pop_back();
    return reason;
}

}  // namespace

LoadedModule::LoadedModule() : handle_(GetModuleHandleA(nullptr)), loaded_(false) {}

LoadedModule::LoadedModule(const std::string& path) : handle_(LoadLibraryA(path.c_str())), loaded_(true)
{
    if (handle_ == nullptr) throw std::runtime_error(lastErrorText());
}

LoadedModule::~LoadedModule()
{
    if (loaded_) FreeLibrary(static_cast<HMODULE>(handle_));
}

void* LoadedModule::symbol(const std::string& name) const
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name.c_str()));
}

}  // namespace platform
