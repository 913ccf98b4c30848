// A dynamic library loaded into this process, found by its file. One implementation per system
// (loaded_module_posix.cpp, loaded_module_windows.cpp).
#pragma once

#include <string>

namespace platform {

class LoadedModule {
public:
    // The running program itself, whose exported functions can be looked up like a library's.
    LoadedModule();
    // Loads the file; throws std::runtime_error with the system's reason, which leaves the path to
    // the caller's message, when it cannot.
    explicit LoadedModule(const std::string& path);
    ~LoadedModule();
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    // The exported function of that name, or null.
    void* symbol(const std::string& name) const;

private:
    void* handle_;
    bool loaded_;  // the program itself is not unloaded
};

}  // namespace platform
