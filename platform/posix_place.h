// Where a path leads on a POSIX system, found a name at a time from folders held open, so that
// nothing renamed or linked meanwhile moves it: the links on the way are followed as the system
// follows them for the user running the program, with the rule of folders all users share
// applied whatever the machine's settings (fs.protected_symlinks). A link of /proc to a folder is
// followed to the folder the system reaches through it; any other only where its text leads to
// what it stands for.
#pragma once

#include <sys/stat.h>

#include <string>

#include "platform/path_walk.h"
#include "platform/posix_descriptor.h"
#include "platform/shared_folders.h"

namespace platform {

// The folder where a path's last name lies, open, and that name, with what is there now (nothing,
// or anything but a link); or one of the program's own open descriptors where the path names one
// (/dev/stdout, /dev/fd/N, on any mount of /proc).
struct PathPlace {
    Descriptor folder;
    // The folder as the path and its links spell it, for messages: "" for the working folder,
    // otherwise ending in '/'. A link of /proc to a folder is spelled as the path gives it.
    std::string folderShown;
    std::string name;
    bool exists = false;
    struct stat status {};
    int descriptor = -1;
};

// Follows `path` to its place, through as many links in a row as the system follows (40). A link
// in a folder every user may make files in and only remove their own from (sticky and writable
// by all, as /tmp is) is followed only when it is this user's or the folder owner's: another
// user's would lead the program where that user chose, and is refused. A path ending in '/'
// asks for a folder. A link of /proc to a folder (another program's working folder or root, a
// descriptor of a folder) leads where the system reaches through it, in that program's view of
// the files (its mount namespace, its chroot), whatever its text says. Any other link of /proc
// whose text does not lead to what it stands for (another program's descriptor of a pipe, or of
// a file removed since: "pipe:[4026]", "/tmp/gone.csv (deleted)") is refused, never taken for a
// name; one of a file renamed since shows, and leads to, its new name. A new name in a folder
// where no file can be made (one of /proc, such as /dev/fd, or a removed working folder /proc
// still leads to) is refused as not there. Throws PlaceRefused (platform/path_walk.h, the walk's
// one form for both builds), with the system's reason (strerror) where the system would refuse.
PathPlace placeOf(const std::string& path);

// The owner and mode of what a status describes, to which the rules of shared folders apply
// (platform/shared_folders.h).
OwnerAndMode ownerAndModeOf(const struct stat& status);

}  // namespace platform
