// Reading and writing a file whole. A write loses nothing on the way: the text goes to a draft
// beside the target that takes the target's place only once it is complete, so a full disk or a
// file-size limit leaves an existing file as it was, and a program stopped on the way leaves no
// draft behind. Names are UTF-8 (platform/file_names.h). One implementation per system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// What the system knows a file by, whatever name or link leads to it: its device (volume) and
// its number there.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The whole content of a file; throws std::runtime_error ("cannot read NAME: " and the system's
// reason) when it cannot be read. `identity`, when given, receives that of the file read.
std::string readWholeFile(const std::string& path, FileIdentity* identity = nullptr);

// A file the program reads, which no write of it may replace: known by its name, looked at again
// each time a write is checked (by then the name may lead to another file), and by what the
// system knew it by when the program read it, where the program read it itself.
struct SparedFile {
    std::string name;
    std::optional<FileIdentity> read;
};

// Thrown by writeWholeFile and requireWritable when the file a write would replace or write into
// is one of those spared; `index` is its place in their list.
class SparedFileError : public std::runtime_error {
public:
    explicit SparedFileError(const std::string& what, std::size_t index = 0) : std::runtime_error(what), index(index) {}
    std::size_t index;
};

// Writes `text` to `path` whole or not at all; throws std::runtime_error ("cannot write NAME: " and
// the system's reason) when it could not. A path that names something other than a plain file (a
// terminal, a device, a pipe) is written to directly, since it cannot be replaced, and so is a name
// that stands for one of the program's open descriptors (/dev/stdout, /dev/fd/N, /proc/self/fd/N
// and /proc/PID/fd/N with its own PID, on POSIX systems on any mount of /proc): through the
// descriptor itself, so that the text goes where the descriptor is, appended where it appends; on
// POSIX systems only one the program was given when it started, any other being refused as not open
// (EBADF), whatever the program holds there. A
// symbolic link is followed, also one that leads to no file yet, and the file it leads to is
// written; on POSIX systems not one another user put in a folder all users share (sticky and
// writable by all, as /tmp is), nor such a user's file, pipe or device there or in a folder its
// group shares (sticky and writable by the group), which are refused whatever the machine's
// settings; a link of /proc to a folder (/proc/PID/root, /proc/PID/cwd) to where the system reaches
// through it, in that program's view (its mount namespace, its chroot), the rest of the path looked
// up there as the system looks it up for this program (an absolute link from this program's root,
// .. out of that program's root) and the folder shown by the path given; and any other link of
// /proc (another program's descriptor, /proc/PID/fd/N) only where its text leads to what it stands
// for: one of a pipe, or of a file removed since, is refused, never taken for the name /proc shows
// for it. A new file gets what any
// file made in its folder gets (the folder's default access list, or the umask; under Wine the
// program's own umask, not that of Wine's server). A file replaced hands on its permissions and
// what else of its owner and attributes the system carries over; on POSIX systems its owner and
// group, set-user-ID and set-group-ID bits, access list and extended attributes (capabilities among
// them, and those of the trusted namespace, which only root sees, where root writes), all of them
// as the new file shows once they are handed on, or the file is not replaced, since a file that
// kept only some could be open to more people; under Wine on Linux its POSIX owner, group and mode,
// set-user-ID and set-group-ID bits included, where a file with a POSIX access list, or any file
// where Wine runs on another system, is not replaced. A file, device or pipe without write
// permission is refused, whoever runs the program. When the file about to be written is one of
// `spared` (looked at just before it would be replaced, through every link), nothing is written and
// SparedFileError is thrown. On POSIX systems the file replaced is the one checked, as the write's
// checks found it: where another file, a link, a device or a pipe was put at its name while the
// values were made, the file removed, or changed (its permissions, owner, access list, attributes
// or content), the write is refused and what is there kept (on Windows, where the name leads to
// another file just before the rename); on POSIX systems a change is one of what the file hands on
// or of its content (its size and last change of content), asked of its file system afresh at each
// look, and what hands nothing on (another hard link, its access time) is none; the draft takes the
// file's place by exchanging the two names where the file system can, and puts back what it
// displaced unless that is the file checked, unchanged, so that nothing put at the name or changed
// after the last look is replaced; only the draft and what it displaced are ever removed, each
// known by its identity, and whatever stays where it does not belong (what could not be put back, a
// file put at the name meanwhile) is named in what the write throws, which says the values are in
// place only where the name holds them. A file made at the name of a new one in the instant the
// values would take it is dealt with as any file found there (replaced, handing on what it has, or
// refused and kept), and a name taken so twice is refused. Once the file is in place its folder is
// made safe on disk (on POSIX systems, where the folder cannot be synced, its whole file system; on
// Windows where the system lets the folder be flushed), so that a write that returned survives a
// power cut; a sync that fails throws, the values then in place. Under Wine on Linux the draft is
// its owner's alone from the instant it is made, and a file renamed to its place is given again the
// mode it was to have, which Wine's server widens by a name ending in .exe or .com; where that
// fails the write throws, the values then in place. There the path is walked as on POSIX systems,
// by Linux's own calls, each link on it judged by the same rules (platform/wine_linux_place.h), a
// relative one from the working folder held since the program started
// (platform/wine_linux_working_folder.h), when the write is checked, when it starts, and when it
// starts over; a place Wine gives no Windows name that leads back to it is refused; a device or
// pipe found is opened and written by Linux's own calls, a pipe waiting for its reader; the draft
// is made in the folder the walk found, beside the file a link leads to, is removed from there on a
// refusal (or named where it stays), and takes a new file's name only where nothing is there,
// anything made there in that instant sending the write back to the path. On Windows (under Wine
// too) a file changed since the write's checks found it (its change time moved, where the volume
// keeps one) is not replaced, and kept; and a link made at the name of a new one in the instant the
// values would take it is followed, as the path leads, never replaced.
void writeWholeFile(const std::string& path, const std::string& text, const std::vector<SparedFile>& spared = {});

// Throws what writeWholeFile would throw as things stand for the reasons that can be known before
// anything is written (a folder that is not there or cannot be written in, a folder where the file
// would be, a file without write permission, a name longer than the folder takes, a descriptor that
// is not open (or not given to the program) or open only for reading, a socket, a link or file
// another user put in a shared folder, another program's descriptor that no name leads to, on POSIX
// systems a new name in a folder of /proc or in a removed folder, an append-only file or folder
// (also one the user may not read), a file whose attributes cannot be read to be handed on, under
// Wine a file with a POSIX
// access list or any existing file where Wine runs on another system than Linux, a file of
// `spared`), so that the mistake is found before the work whose result would be written.
void requireWritable(const std::string& path, const std::vector<SparedFile>& spared = {});

}  // namespace platform
