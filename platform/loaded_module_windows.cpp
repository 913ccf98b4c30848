#include "platform/loaded_module.h"

#include <windows.h>

#include <stdexcept>

#include "platform/windows_text.h"

namespace platform {

LoadedModule::LoadedModule() : handle_(GetModuleHandleW(nullptr)), loaded_(false) {}

LoadedModule::LoadedModule(const std::string& path) : handle_(LoadLibraryW(wideName(path).c_str())), loaded_(true)
{
    if (handle_ == nullptr) throw std::runtime_error(systemErrorText(GetLastError()));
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
