// The add-in file, loaded into the host's process.
#pragma once

#include <string>

class AddinLibrary {
public:
    // Loads the file; throws std::runtime_error saying why it could not.
    explicit AddinLibrary(const std::string& path);
    ~AddinLibrary();
    AddinLibrary(const AddinLibrary&) = delete;
    AddinLibrary& operator=(const AddinLibrary&) = delete;

    // The exported entry point of that name, or null.
    void* symbol(const std::string& name) const;

private:
    void* handle_;
};
