#include "platform/loaded_module.h"

#include <dlfcn.h>

#include <stdexcept>

namespace platform {

LoadedModule::LoadedModule() : handle_(dlopen(nullptr, RTLD_NOW)), loaded_(false) {}

LoadedModule::LoadedModule(const std::string& path) : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)), loaded_(true)
{
    if (handle_ == nullptr) {
        const char* reason = dlerror();
        throw std::runtime_error(reason != nullptr ? reason : "unknown");
    }
}

LoadedModule::~LoadedModule()
{
    if (loaded_) dlclose(handle_);
}

void* LoadedModule::symbol(const std::string& name) const { return dlsym(handle_, name.c_str()); }

}  // namespace platform
