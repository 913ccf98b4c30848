#include "platform/loaded_module.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace platform {

LoadedModule::LoadedModule() : handle_(dlopen(nullptr, RTLD_NOW)), loaded_(false) {}

namespace {

// The system's reason alone, as on Windows: dlerror() starts with the path, which the caller's
// message names already.
std::string loadFailure(const std::string& path)
{
    const char* said = dlerror();
    if (said == nullptr) return "unknown";
    const std::string reason = said;
    const std::string prefix = path + ": ";
    return reason.compare(0, prefix.size(), prefix) == 0 && reason.size() > prefix.size() ? reason.substr(prefix.size())
                                                                                          : reason;
}

}  // namespace

LoadedModule::LoadedModule(const std::string& path) : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)), loaded_(true)
{
    if (handle_ == nullptr) throw std::runtime_error(loadFailure(path));
}

LoadedModule::~LoadedModule()
{
    if (loaded_) dlclose(handle_);
}

void* LoadedModule::symbol(const std::string& name) const { return dlsym(handle_, name.c_str()); }

}  // namespace platform
