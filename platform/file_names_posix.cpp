#include "platform/file_names.h"

namespace platform {

// A POSIX system takes a file's name as the bytes it is given.
std::string nameFromExcel(const std::string& excelName) { return excelName; }

std::optional<std::string> nameForExcel(const std::string& name) { return name; }

std::FILE* openFile(const std::string& name, const char* mode) { return std::fopen(name.c_str(), mode); }

}  // namespace platform
