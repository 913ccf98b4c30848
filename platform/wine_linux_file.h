// What a Windows program run by Wine on Linux asks Linux itself of an open file. Wine shows a
// Windows program no group permissions and sets none exactly (it makes a file's access list up
// from its POSIX mode, and turns one it is given into another mode), and its server, a process of
// its own, makes every file with its own umask and widens the mode of some by their names: the
// POSIX owner, group and mode a file is to have are read and set by Linux's own calls, on the
// descriptors Wine holds for the handles. Nor does Wine know the rules of folders shared by all
// users, which are asked of Linux too; nor does it write a pipe, or remove a file from a folder
// moved meanwhile, as Linux does, which Linux's own calls do. For the Windows implementations of
// platform/ only.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/wine_linux_calls.h"

namespace platform {

// Why a file replaced cannot hand its POSIX owner, group and mode on to its successor, as far as
// can be known before the successor is written: Linux cannot be asked, or the file has an access
// list, which Wine cannot hand on and which a mode alone could widen. The words that follow
// "cannot write NAME: "; nothing when it can.
std::optional<std::string> whyPermissionsCannotBeHandedOn(HANDLE replaced);

// Gives `successor` the POSIX owner, group and mode of `replaced` (set-user-ID, set-group-ID and
// sticky bits among them) and no access list, as `replaced` has none, then checks that Linux gave
// it all of them. Called after the last write and after Wine's own attributes are set, either of
// which may change the mode. The words of what was not kept; nothing when all was.
std::optional<std::string> handOnPermissions(HANDLE replaced, HANDLE successor);

// Makes a file just made in `folder` its owner's alone (rw-------) and returns the POSIX mode it
// is to have once it is placed as a new file: what any file a Linux program of this umask makes
// there gets (what the folder's default access list gives a file made rw-rw-rw-; 0666 less the
// umask otherwise). A draft that may yet replace a file of its owner's alone must be no more
// open than that until then. Nothing where Linux cannot be asked, or the folder's default access
// list cannot be read: the file then stays its owner's alone.
std::optional<unsigned> keepToItsOwner(HANDLE folder, HANDLE file);

// Gives `file` the POSIX mode `mode`; the words of why it could not, or nothing.
std::optional<std::string> giveMode(HANDLE file, unsigned mode);

// The POSIX mode of a file (its permissions, set-user-ID, set-group-ID and sticky bits); nothing
// where Linux cannot be asked.
std::optional<unsigned> modeOf(HANDLE file);

// Gives `file` the mode `mode` again where it has another, and checks that it has it then: Wine's
// server gives a file renamed to a name ending in .exe or .com execute permission wherever it has
// read permission. The words of why it has not that mode, or nothing.
std::optional<std::string> keepMode(HANDLE file, unsigned mode);

// The rules of folders others may make files in but each may remove only their own (sticky), as
// a Linux program keeps them, whoever runs it and whatever the machine's settings: Wine's server
// would follow another user's link and replace another user's file there.
//
// Why the file open as `file`, in the folder open as `folder`, is not replaced or written: it is
// another user's (neither this user's nor the folder owner's) in a sticky folder all users may
// write in, as /tmp is, or one its group alone may write in. The words that follow "cannot write
// NAME: "; nothing where it may be, or Linux cannot be asked.
std::optional<std::string> whyAnotherUsersFile(HANDLE folder, HANDLE file);

// A device or a pipe is written as a Linux program writes it, by Linux's own calls: Wine's server
// opens a pipe to be written whether a program reads it or not, and the values written into one
// no program reads are lost.
//
// Opens what is at `name` of the folder open as `folder` to be written, as Linux opens it for a
// program that writes it: a pipe waits until a program opens it to read. Never through a link put
// there (O_NOFOLLOW), and never as the program's controlling terminal. 0, or Linux's error number.
int openToWriteAt(int folder, const std::string& name, LinuxDescriptor& opened);

// Writes all of `text` to `file`, as much at a time as it takes (a pipe, as much as its reader
// makes room for), going on after a signal: 0, or Linux's error number (EPIPE where a pipe's
// reader has gone).
int writeAllTo(const LinuxDescriptor& file, const std::string& text);

// Removes `name` from the folder open as `folder` where it is a name of the file open as `file`,
// itself and not a link: 0, or Linux's error number (ENOENT where it names another file, or none).
// Wine's server removes a file only by the name it was opened by, which a folder on the way moved
// since leads elsewhere.
int removeFromFolder(int folder, const std::string& name, const LinuxDescriptor& file);

}  // namespace platform
