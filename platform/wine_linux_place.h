// Where a path leads where Wine runs the program on Linux, found as the Linux build finds it
// (platform/path_walk.h, platform/posix_place.h): a name at a time from folders held open by
// Linux's own calls, every link on the way judged by the rules of shared folders and followed as
// Linux follows it, where Wine would follow any link, whoever made it. The folder found is then
// named to Wine by what Linux says it is (/proc/self/fd), so that whatever Wine makes or opens
// there is made in that folder, beside the file the path leads to, never through a link; and what
// Wine made or opened can be checked to be there. For the Windows implementations of platform/
// only.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/wine_linux_calls.h"

namespace platform {

// The folder where a path's last name lies, held open, that name, and what is there now
// (nothing, or anything but a link); or one of the program's own descriptors, where the path
// names one (/dev/stdout, or a link to /dev/fd/2). The walk fills the first six, as it fills the
// Linux build's PathPlace.
struct LinuxPlace {
    LinuxDescriptor folder;
    // The folder as the path and its links spell it, for messages: "" for the working folder,
    // otherwise ending in '/'.
    std::string folderShown;
    std::string name;
    bool exists = false;
    LinuxStatus status;
    int descriptor = -1;
    // The full Windows name of the file, marked (\\?\) to be of any length: the name Wine gives
    // the folder found and the last name in it, which Wine takes back to that place.
    std::wstring windowsName;

    // Whether what is there is a device or a pipe, which is written in place.
    bool holdsDeviceOrPipe() const;

    // Why what is there is not written, in the words that follow "cannot write NAME: ": a socket,
    // or another user's device or pipe in a shared folder (platform/shared_folders.h); nothing
    // where it may be.
    std::optional<std::string> whyNotWritten() const;

    // Whether the folder holds `file` at the place's name now, or at the last name of `entry` (a
    // full name in the same folder), itself and not through a link: what Wine opened or made by a
    // Windows name is what the walk found or meant, not what a link or a folder moved meanwhile
    // leads to.
    bool holds(HANDLE file) const;
    bool holds(HANDLE file, const std::wstring& entry) const;
};

// The POSIX name Wine gives a full Windows name, with the case of the names there (Wine's lookup
// ignores case); nothing where it gives none, or does not run the program.
std::optional<std::string> posixNameUnderWine(const std::wstring& path);

// The full Windows name Wine gives a POSIX name from the root; nothing where it gives none.
std::optional<std::wstring> windowsNameUnderWine(const std::string& name);

// The name Linux gives what a descriptor holds now, or the program's working folder
// (linux_names::workingFolder), whatever links led to it and whatever folder was moved since (its
// link in /proc/self; of a file with no name left, the name it had and " (deleted)"); nothing where
// it gives none from the root.
std::optional<std::string> linuxNameOf(int descriptor);

// The place the full Windows name `path` leads to, walked from the root, or from the working
// folder Windows holds (platform/wine_linux_working_folder.h) where `given` (the name the program
// was given) is relative, as the Linux build walks a relative path. Nothing where Wine gives `path`
// no POSIX name: a device's (\\.\NUL), or one from the root where a folder on the way is not
// there. Throws "cannot write GIVEN: " and why, where the walk is refused: a link another user
// made in a folder all users share, what Linux refuses, in Windows' words, or a place Wine gives
// no Windows name that leads there (a name that ends in a dot or a space, or holds a backslash).
std::optional<LinuxPlace> linuxPlaceOf(const std::string& given, const std::wstring& path);

}  // namespace platform
