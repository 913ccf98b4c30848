#include "platform/loaded_module.h"

#include <windows.h>

#include <stdexcept>
#include <string>

#include "platform/windows_text.h"

namespace platform {

LoadedModule::LoadedModule() : handle_(GetModuleHandleW(nullptr)), loaded_(false) {}

namespace {

// The system's reason, whose text may hold a placeholder for the file's name ("%1 is not a valid
// Win32 application"), which the caller's message names already.
std::string loadFailure(DWORD error)
{
    std::string reason = systemErrorText(error);
    const std::string placeholder = "%1";
    if (const auto at = reason.find(placeholder); at != std::string::npos) reason.replace(at, placeholder.size(), "the file");
    return reason;
}

}  // namespace

LoadedModule::LoadedModule(const std::string& path) : handle_(LoadLibraryW(wideName(path).c_str())), loaded_(true)
{
    if (handle_ == nullptr) throw std::runtime_error(loadFailure(GetLastError()));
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
