/*
 * Loads a shared library with dlopen, resolving every symbol at once and keeping them local to it,
 * unloads it on destruction, and looks up its exported entry points with dlsym.
 */
#include "host/addin_library.h"

#include <dlfcn.h>

#include <stdexcept>

AddinLibrary::AddinLibrary(const std::string& path) : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (handle_ == nullptr) {
        const char* reason = dlerror();
        throw std::runtime_error("cannot load the add-in " + path + ": " + (reason != nullptr ? reason : "unknown"));
    }
}

AddinLibrary::~AddinLibrary() { dlclose(handle_); }

void* AddinLibrary::symbol(const std::string& name) const { return dlsym(handle_, name.c_str()); }
