// What a replaced file hands on to the file that takes its place, on Windows and under Wine.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/whole_file.h"
#include "platform/windows_file.h"

namespace platform {

// The memory the security functions hand out.
struct LocalMemoryFree {
    void operator()(void* memory) const { LocalFree(memory); }
};

// The file a draft replaces, as it is just before, asked of one handle: what the system knows it
// by, its marks and creation time, whether the user may write it, and what of its security is
// handed on: on Windows, where the volume keeps access lists, its security descriptor; under
// Wine, its POSIX owner, group and mode (platform/wine_linux_file.h).
struct Replaced {
    FileHandle file{INVALID_HANDLE_VALUE};
    FileIdentity identity;
    FILE_BASIC_INFO basics{};
    DWORD notWritable = ERROR_SUCCESS;
    // Under Wine on Linux, why it is not this user's to replace: another user's file in a folder
    // others share (platform/wine_linux_file.h).
    std::optional<std::string> othersFile;
    // Why its security cannot be handed on, as far as can be known before a successor is written.
    std::optional<std::string> securityNotKept;
    bool keepsAccessList = false;
    std::unique_ptr<void, LocalMemoryFree> security;
    PSID owner = nullptr;
    PSID group = nullptr;
    PACL accessList = nullptr;
};

// The file at `name` now, or nothing when none opens there; throws what the system says (as
// "cannot write GIVEN: ...") when one opens but cannot be asked what it is.
std::optional<Replaced> lookAt(const std::string& given, const std::wstring& name);

// Hands on to `file` what the system keeps of a file it replaces: its marks (hidden), its
// creation time and, on Windows where the volume keeps them, its access list, owner and group,
// under Wine its POSIX owner, group and mode. All of them or the file is not replaced, since a
// file that kept only some could be open to more people: the words of what cannot be kept.
std::optional<std::string> carryOver(const Replaced& replaced, HANDLE file);

}  // namespace platform
