#include "platform/whole_file.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace platform {
namespace {

// The C runtime's texts, as on other systems: "No space left on device" for a full disk.
std::runtime_error cannotWrite(const std::string& path, int reason)
{
    return std::runtime_error("cannot write " + path + ": " + std::strerror(reason));
}

// Writes all of `text`; false, with errno set, when the system took less.
bool writeAll(int file, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(text.size() - written, 1u << 30));
        const int step = ::_write(file, text.data() + written, chunk);
        if (step <= 0) {
            if (step == 0) errno = EIO;
            return false;
        }
        written += static_cast<std::size_t>(step);
    }
    return true;
}

void writeInPlace(const std::string& path, const std::string& text)
{
    const int file = ::_open(path.c_str(), _O_WRONLY | _O_TRUNC | _O_BINARY);
    if (file < 0) throw cannotWrite(path, errno);
    const bool written = writeAll(file, text);
    const int reason = errno;
    ::_close(file);
    if (!written) throw cannotWrite(path, reason);
}

// A new file of a name nobody else holds, beside the target: _O_EXCL never opens one that is there.
int createDraft(const std::filesystem::path& target, std::string& draft)
{
    std::random_device seed;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        draft = (folder / ("." + target.filename().string() + "." + std::to_string(seed()))).string();
        const int file = ::_open(draft.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
        if (file >= 0 || errno != EEXIST) return file;
    }
    return -1;
}

// A console, a pipe or a device such as NUL cannot be replaced, only written to.
bool isDevice(const std::string& path)
{
    const HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const DWORD type = GetFileType(file);
    CloseHandle(file);
    return type != FILE_TYPE_DISK;
}

}  // namespace

void writeWholeFile(const std::string& path, const std::string& text)
{
    std::error_code ignored;
    const auto status = std::filesystem::status(path, ignored);
    if (std::filesystem::is_directory(status)) throw cannotWrite(path, EISDIR);
    if (std::filesystem::exists(status) && (!std::filesystem::is_regular_file(status) || isDevice(path)))
        return writeInPlace(path, text);
    // Replacing the file must not get round its being read-only.
    if (std::filesystem::exists(status) && ::_access(path.c_str(), 2) != 0) throw cannotWrite(path, errno);

    std::string draft;
    const int file = createDraft(std::filesystem::path(path), draft);
    if (file < 0) throw cannotWrite(path, errno);
    int reason = 0;
    if (!writeAll(file, text) || ::_commit(file) != 0) reason = errno;
    if (::_close(file) != 0 && reason == 0) reason = errno;
    if (reason == 0 &&
        !MoveFileExA(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        reason = EACCES;
    if (reason == 0) return;
    ::_unlink(draft.c_str());
    throw cannotWrite(path, reason);
}

}  // namespace platform
