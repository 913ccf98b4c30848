// An open Windows file, and what every step of a whole-file write on Windows asks of one: how it
// is opened to be asked questions, what the system knows it by, whether it goes when closed, and
// the words of a refusal. For the Windows implementations of platform/ only.
#pragma once

#include <windows.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/whole_file.h"

namespace platform {

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() { close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    FileHandle(FileHandle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
    FileHandle& operator=(FileHandle&& other) noexcept
    {
        reset(std::exchange(other.handle_, INVALID_HANDLE_VALUE));
        return *this;
    }
    HANDLE get() const { return handle_; }
    void reset(HANDLE handle)
    {
        close();
        handle_ = handle;
    }
    bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    // False, with the system's last error set, when what was written could not be kept.
    bool close()
    {
        if (!isOpen()) return true;
        const bool closed = CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// "cannot write NAME: " and the reason: the program's words, the system's, or the program's
// words followed by the system's.
std::runtime_error cannotWrite(const std::string& path, const std::string& reason);
std::runtime_error cannotWrite(const std::string& path, DWORD reason);
std::runtime_error cannotWrite(const std::string& path, const std::string& why, DWORD reason);

// The file itself, following links, opened to read its attributes, which whoever may list its
// folder may: enough to ask what it is. A folder opens too (FILE_FLAG_BACKUP_SEMANTICS).
HANDLE openForQuestions(const std::wstring& path);

std::optional<FileIdentity> identityOf(HANDLE file);

// Writes all of `text`; false, with the system's last error set, when it took less.
bool writeAll(HANDLE file, const std::string& text);

// Whether the system is to remove a file when its last handle closes, however the program ends.
bool setRemovedAtClose(HANDLE file, bool removed);

// Whether the program runs under Wine, whose files answer some questions unlike Windows' (noted
// where they are asked).
bool underWine();

// The folder a file lies in, with its separator; empty for a name without a folder.
std::wstring folderOf(const std::wstring& path);

// A name of any length: the system's full form of it, marked (\\?\) so that no part of the
// system cuts it at MAX_PATH; a name in that form already, or a device's (\\.\), as it is.
std::wstring longName(const std::wstring& path);

// A full name as a person writes it, without the mark that lifts the limit on its length.
std::string nameWithoutMark(const std::wstring& name);

// Whether the system's reason says that a name is taken.
bool isTaken(DWORD reason);

}  // namespace platform
