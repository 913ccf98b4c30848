#include "platform/whole_file.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/file_names.h"
#include "platform/posix_descriptor.h"
#include "platform/posix_draft.h"
#include "platform/posix_given_descriptors.h"
#include "platform/posix_kept_attributes.h"
#include "platform/posix_place.h"

namespace platform {
namespace {

std::runtime_error cannotWrite(const std::string& path, const std::string& reason)
{
    return std::runtime_error("cannot write " + shownName(path) + ": " + reason);
}

std::runtime_error cannotWrite(const std::string& path, int reason)
{
    return cannotWrite(path, std::string(std::strerror(reason)));
}

std::runtime_error cannotRead(const std::string& path, const std::string& reason)
{
    return std::runtime_error("cannot read " + shownName(path) + ": " + reason);
}

FileIdentity identityOf(const struct stat& status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

FileIdentity identityOf(const struct statx& status)
{
    return {static_cast<std::uint64_t>(makedev(status.stx_dev_major, status.stx_dev_minor)), status.stx_ino};
}

// Writes all of `text`; false, with errno set, when the system took less.
bool writeAll(int file, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t step = ::write(file, text.data() + written, text.size() - written);
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) {
            if (step == 0) errno = EIO;
            return false;
        }
        written += static_cast<std::size_t>(step);
    }
    return true;
}

// A file without write permission is read-only to the person too, whoever runs the program:
// replacing it, or writing a device or a pipe of that mode, would get round that.
bool refusesWriting(int folder, const std::string& name, const struct stat& status)
{
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        errno = EACCES;
        return true;
    }
    return ::faccessat(folder, name.c_str(), W_OK, 0) != 0;
}

// Throws SparedFileError when the file written is one of those spared, as the program read it or as
// its name leads now. Only a plain file keeps what is written over it: a device or a pipe read as
// an input loses nothing by a write.
void requireNotSpared(mode_t mode, const FileIdentity& identity, const std::vector<SparedFile>& spared)
{
    if (!S_ISREG(mode)) return;
    for (std::size_t i = 0; i < spared.size(); ++i) {
        struct stat now {};
        const bool namedNow = ::stat(spared[i].name.c_str(), &now) == 0 && identityOf(now) == identity;
        if (namedNow || spared[i].read == identity)
            throw SparedFileError("the file to be written is one the program reads", i);
    }
}

void requireNotSpared(const struct stat& written, const std::vector<SparedFile>& spared)
{
    requireNotSpared(written.st_mode, identityOf(written), spared);
}

PathPlace placeWritten(const std::string& path)
{
    try {
        return placeOf(path);
    }
    catch (const PlaceRefused& refusal) {
        throw cannotWrite(path, std::string(refusal.what()));
    }
}

// A folder held open as a path only, opened again to be read: what is synced.
Descriptor readableFolder(int folder)
{
    return Descriptor(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
}

// The flags chattr sets (FS_APPEND_FL among them) of a file or folder open to be read or
// written, 0 where they cannot be read (a file system without them).
int flagsOf(int file)
{
    int flags = 0;
    if (::ioctl(file, FS_IOC_GETFLAGS, &flags) != 0) return 0;
    return flags;
}

// Whether a file or folder, open as a path only or otherwise, is append-only (chattr +a). statx
// tells it of the descriptor held, without read permission (a folder of mode 0333); where the file
// system does not report it there, the flags are asked of a descriptor that may read them.
bool isAppendOnly(int file)
{
    struct statx status {};
    if (::statx(file, "", AT_EMPTY_PATH, 0, &status) != 0) return false;
    if ((status.stx_attributes_mask & STATX_ATTR_APPEND) != 0) return (status.stx_attributes & STATX_ATTR_APPEND) != 0;
    if (!S_ISDIR(status.stx_mode)) return (flagsOf(file) & FS_APPEND_FL) != 0;
    const Descriptor readable = readableFolder(file);
    return readable.isOpen() && (flagsOf(readable.get()) & FS_APPEND_FL) != 0;
}

// The terminal of the program, whichever it is (/dev/tty): a program without one cannot open it.
bool isOwnTerminal(const struct stat& status)
{
    constexpr unsigned ownTerminalMajor = 5, ownTerminalMinor = 0;
    return S_ISCHR(status.st_mode) && major(status.st_rdev) == ownTerminalMajor &&
           minor(status.st_rdev) == ownTerminalMinor;
}

constexpr const char* replacedMeanwhile = "it was replaced while the values were made";
constexpr const char* removedMeanwhile = "it was removed while the values were made";
constexpr const char* changedMeanwhile = "it was changed while the values were made";

// What to say of a file that could not be opened or looked at by its name again: a link or
// another file there (ELOOP where a link is not followed) or none (ENOENT) means it changed.
std::runtime_error goneMeanwhile(const std::string& path, int reason)
{
    if (reason == ENOENT) return cannotWrite(path, removedMeanwhile);
    if (reason == ELOOP) return cannotWrite(path, replacedMeanwhile);
    return cannotWrite(path, reason);
}

// Throws unless `file` is the one found at the place, whose checks it passed.
void requireFoundThere(const std::string& path, const PathPlace& place, int file)
{
    struct stat status {};
    if (::fstat(file, &status) != 0) throw cannotWrite(path, errno);
    if (identityOf(status) != identityOf(place.status)) throw cannotWrite(path, replacedMeanwhile);
}

// The file to be replaced, open to read what it hands on: for reading, or where only writing is
// allowed (the write permission having been checked), for writing, which changes nothing. It is
// the file found at the place, or the write is refused.
Descriptor openReplaced(const std::string& path, const PathPlace& place)
{
    constexpr int flags = O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC;
    const int folder = place.folder.get();
    Descriptor file(::openat(folder, place.name.c_str(), O_RDONLY | flags));
    if (!file.isOpen() && errno == EACCES) file.reset(::openat(folder, place.name.c_str(), O_WRONLY | flags));
    if (!file.isOpen()) throw goneMeanwhile(path, errno);
    requireFoundThere(path, place, file.get());
    return file;
}

// What is where a path's file would be written, its folder held open from here on (a folder link
// changed later does not move the file), once the checks that can be made before writing have
// passed: each failed check throws what the write would.
struct Destination {
    Destination(const std::string& path, const std::vector<SparedFile>& spared);

    PathPlace place;
    // The file there that a draft would replace, open: the one checked, and what hands on its
    // attributes.
    Descriptor replaced;
    // What it hands on, as it was when the write's checks found it.
    HandedOn handedOn;

private:
    void requireWritableDescriptor(const std::string& path, const std::vector<SparedFile>& spared) const;
    void requireWritableEntry(const std::string& path, const std::vector<SparedFile>& spared);
};

Destination::Destination(const std::string& path, const std::vector<SparedFile>& spared) : place(placeWritten(path))
{
    if (place.descriptor >= 0) {
        requireWritableDescriptor(path, spared);
        return;
    }
    if (place.exists) requireWritableEntry(path, spared);
    // A device is written in place; a file's draft is made in the folder and takes the name there.
    if (place.exists && !S_ISREG(place.status.st_mode)) return;
    if (::faccessat(place.folder.get(), ".", W_OK | X_OK, 0) != 0) throw cannotWrite(path, errno);
}

void Destination::requireWritableDescriptor(const std::string& path, const std::vector<SparedFile>& spared) const
{
    // One the caller did not give is not open to the caller, whatever the program holds there.
    if (!wasGiven(place.descriptor)) throw cannotWrite(path, EBADF);
    struct stat status {};
    if (::fstat(place.descriptor, &status) != 0) throw cannotWrite(path, errno);
    if ((::fcntl(place.descriptor, F_GETFL) & O_ACCMODE) == O_RDONLY)
        throw cannotWrite(path, "it is open only for reading");
    requireNotSpared(status, spared);
}

void Destination::requireWritableEntry(const std::string& path, const std::vector<SparedFile>& spared)
{
    const struct stat& status = place.status;
    const int folder = place.folder.get();
    const char* name = place.name.c_str();
    if (S_ISDIR(status.st_mode)) throw cannotWrite(path, EISDIR);
    requireNotSpared(status, spared);
    struct stat folderStatus {};
    if (::fstat(folder, &folderStatus) != 0) throw cannotWrite(path, errno);
    if (const auto kept = whyAnotherUsersEntryIsKept(ownerAndModeOf(folderStatus), status.st_uid, ::geteuid()))
        throw cannotWrite(path, *kept);
    if (S_ISSOCK(status.st_mode)) throw cannotWrite(path, "it is a socket, not a file");
    if (refusesWriting(folder, place.name, status)) throw cannotWrite(path, errno);
    if (isOwnTerminal(status)) {
        const Descriptor terminal(::openat(folder, name, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!terminal.isOpen() && errno == ENXIO) throw cannotWrite(path, "the run has no terminal");
    }
    if (!S_ISREG(status.st_mode)) return;
    if (isAppendOnly(folder))
        throw cannotWrite(path, "its folder is append-only (chattr +a): a file in it can be added, never replaced");
    replaced = openReplaced(path, place);
    if (isAppendOnly(replaced.get()))
        throw cannotWrite(path, "it is append-only (chattr +a): it can be added to, never replaced");
    if (const std::string lost = readHandedOn(replaced.get(), handedOn); !lost.empty()) throw cannotWrite(path, lost);
}

// The text goes where the descriptor is: after what was written to it before (the caller's, where
// the caller shares it), at the end where it appends, into a pipe as it is read.
void writeToDescriptor(const std::string& path, int descriptor, const std::string& text)
{
    if (!writeAll(descriptor, text)) throw cannotWrite(path, errno);
}

// A device or a pipe, opened where the place was found and only if it is still what was found
// there: never a link (ELOOP, with O_NOFOLLOW) or anything else put there since.
void writeInPlace(const std::string& path, const PathPlace& place, const std::string& text)
{
    Descriptor file(::openat(place.folder.get(), place.name.c_str(), O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (!file.isOpen()) throw goneMeanwhile(path, errno);
    requireFoundThere(path, place, file.get());
    if (!writeAll(file.get(), text)) throw cannotWrite(path, errno);
}

// What is at `name` of the folder now, asked of its file system afresh (a network file system
// may have been changed from elsewhere); nonzero, with errno set, where nothing can be seen there.
int lookAt(int folder, const char* name, struct statx& status)
{
    return ::statx(folder, name, AT_SYMLINK_NOFOLLOW | AT_STATX_FORCE_SYNC, STATX_TYPE | STATX_INO, &status);
}

// Throws unless what is at `name` of the place's folder is the file replaced, as the write's
// checks found it and handing on what it did then, which its successor was given (one changed
// since would have the change undone), and none the program reads (a link made to an input
// meanwhile); gives what the system knows the file found there by. Asked at the last look by the
// file's name, and of what the draft displaced at the name the draft had: the descriptor held is
// that same file.
FileIdentity requireTheFileChecked(const std::string& path, const Destination& destination, const char* name,
                                   const std::vector<SparedFile>& spared)
{
    struct statx now {};
    if (lookAt(destination.place.folder.get(), name, now) != 0) throw goneMeanwhile(path, errno);
    requireNotSpared(now.stx_mode, identityOf(now), spared);
    if (identityOf(now) != identityOf(destination.place.status)) throw cannotWrite(path, replacedMeanwhile);
    HandedOn handedOnNow;
    if (const std::string lost = readHandedOn(destination.replaced.get(), handedOnNow); !lost.empty())
        throw cannotWrite(path, lost);
    if (handedOnNow != destination.handedOn) throw cannotWrite(path, changedMeanwhile);
    return identityOf(now);
}

// Why the draft could not take the file's place: the system refuses an exchange with nothing at
// the name, and, in a sticky folder, with another user's file put there; each is said to be what
// it is.
std::string whyNotInPlace(const PathPlace& place, int reason)
{
    struct statx now {};
    if (lookAt(place.folder.get(), place.name.c_str(), now) != 0)
        return errno == ENOENT ? removedMeanwhile : std::strerror(reason);
    return identityOf(now) != identityOf(place.status) ? replacedMeanwhile : std::strerror(reason);
}

// Makes the folder's entries safe on disk once the file is in place: a file's own sync does not
// make its name in the folder durable (fsync(2)). A folder open as a path only cannot be synced,
// so it is opened to read. One the user may write in but not read (mode 0333), and one whose
// file system syncs no folders (EINVAL), has its whole file system synced instead, which makes
// every name in it safe. False, with errno set, when the sync failed.
bool syncFolder(int folder, int file)
{
    const Descriptor readable = readableFolder(folder);
    if (readable.isOpen() && ::fsync(readable.get()) == 0) return true;
    if (readable.isOpen() && errno != EINVAL) return false;
    return ::syncfs(file) == 0;
}

// What a write that failed once its draft was made leaves where it does not belong, said after
// the reason: a file the draft's name took from the file's name as what the draft displaced was
// put back; what the draft displaced, where it could not be put back, and whether the values are
// in place; or the draft, where its folder keeps it (an append-only folder), which otherwise goes.
// "" where nothing is left.
std::string leftBehind(const PathPlace& place, Draft& draft)
{
    const std::string at = shownName(place.folderShown + draft.name());
    if (draft.tookAnother()) return "; a file put at its name meanwhile is now " + at;
    if (const int why = draft.displacedLeft())
        return std::string(draft.holdsTheName() ? "; the values are in place, but"
                                                : "; the values were taken from its name meanwhile, and") +
               " the file they took the place of could not be put back, and is now " + at + ": " + std::strerror(why);
    if (!draft.remove()) return "; the values are left in " + at;
    return {};
}

// A write that failed once its draft was made: the message says what it leaves behind.
std::runtime_error notWritten(const std::string& path, const PathPlace& place, Draft& draft,
                              const std::string& reason = std::strerror(errno))
{
    return cannotWrite(path, reason + leftBehind(place, draft));
}

// A refusal's words as a message of the write, a refusal of a file spared included.
std::string refusalSaid(const std::string& path, const std::runtime_error& refusal)
{
    if (dynamic_cast<const SparedFileError*>(&refusal) == nullptr) return refusal.what();
    return cannotWrite(path, refusal.what()).what();
}

// What the draft displaced, where it could not be removed once the values took its place, and
// the folder where it could not be made safe on disk, each said with the system's reason: "" for
// neither.
std::string leftUnsafe(const PathPlace& place, const Draft& draft, int unsynced)
{
    std::string left;
    if (const int why = draft.displacedLeft())
        left = "the file they took the place of could not be removed, and is now " +
               shownName(place.folderShown + draft.name()) + ": " + std::strerror(why);
    if (unsynced != 0)
        left += (left.empty() ? "" : ", and ") + std::string("its folder could not be made safe on disk: ") +
                std::strerror(unsynced);
    return left;
}

// Writes a file through a draft that takes its place, or its name where it is new. False where a
// file was made at the name of a new one in the last instant, which is then left as it is.
bool writeThroughDraft(const std::string& path, const Destination& destination, const std::string& text,
                       const std::vector<SparedFile>& spared)
{
    // Past a file-size limit the system would end the program; this way the write fails and
    // the reason is said.
    std::signal(SIGXFSZ, SIG_IGN);

    const PathPlace& place = destination.place;
    const Descriptor& replaced = destination.replaced;
    const int folder = place.folder.get();
    // A new file gets what any file made in its folder gets (the folder's default access list, or
    // else the umask); a replaced one's successor is its owner's alone until it takes what the
    // replaced file hands on.
    Draft draft(folder, replaced.isOpen() ? 0600 : 0666);
    if (!draft.isOpen()) throw cannotWrite(path, errno);
    if (!writeAll(draft.file(), text)) throw notWritten(path, place, draft);
    // After the last write, which takes away set-user-ID and set-group-ID bits and file capabilities.
    if (replaced.isOpen())
        if (const std::string lost = keepAttributes(destination.handedOn, draft.file()); !lost.empty())
            throw cannotWrite(path, lost);
    if (::fsync(draft.file()) != 0) throw notWritten(path, place, draft);
    if (replaced.isOpen()) {
        // The file there may have changed while the text was made and written: it is looked at
        // again by its name, and once more where the exchange puts what the draft displaced.
        const auto lookAtFile = [&](const char* name) {
            return requireTheFileChecked(path, destination, name, spared);
        };
        bool inPlace = false;
        try {
            inPlace = draft.putInPlace(place.name, [&] { lookAtFile(place.name.c_str()); }, lookAtFile);
        }
        catch (const std::runtime_error& refusal) {
            // One that leaves nothing behind is thrown on as it is.
            const std::string left = leftBehind(place, draft);
            if (left.empty()) throw;
            throw std::runtime_error(refusalSaid(path, refusal) + left);
        }
        if (!inPlace) throw notWritten(path, place, draft, whyNotInPlace(place, errno));
    }
    else if (!draft.putAsNewFile(place.name)) {
        if (errno == EEXIST) return false;
        throw notWritten(path, place, draft);
    }
    const int unsynced = syncFolder(folder, draft.file()) ? 0 : errno;
    if (const std::string left = leftUnsafe(place, draft, unsynced); !left.empty())
        throw cannotWrite(path, "the values are in place, but " + left);
    return true;
}

}  // namespace

std::string readWholeFile(const std::string& path, FileIdentity* identity)
{
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.isOpen()) throw cannotRead(path, std::strerror(errno));
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) throw cannotRead(path, std::strerror(errno));
    // A folder opens like a file and then fails to read with a reason that names no folder.
    if (S_ISDIR(status.st_mode)) throw cannotRead(path, "it is a folder");
    if (identity != nullptr) *identity = identityOf(status);
    std::string content;
    char block[65536];
    for (;;) {
        const ssize_t step = ::read(file.get(), block, sizeof block);
        if (step < 0 && errno == EINTR) continue;
        if (step < 0) throw cannotRead(path, std::strerror(errno));
        if (step == 0) return content;
        content.append(block, static_cast<std::size_t>(step));
    }
}

void requireWritable(const std::string& path, const std::vector<SparedFile>& spared)
{
    const Destination destination(path, spared);
}

void writeWholeFile(const std::string& path, const std::string& text, const std::vector<SparedFile>& spared)
{
    // A file made at the name of a new one in the instant the values would take it is dealt with
    // as the file it now is: the write starts over once, from the path, replacing it (or refusing
    // it) as it would any file found there; a name taken again is refused.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Destination destination(path, spared);
        const PathPlace& place = destination.place;
        if (place.descriptor >= 0) return writeToDescriptor(path, place.descriptor, text);
        if (place.exists && !S_ISREG(place.status.st_mode)) return writeInPlace(path, place, text);
        if (writeThroughDraft(path, destination, text, spared)) return;
    }
    throw cannotWrite(path, "files were made at its name each time the values were about to take it");
}

}  // namespace platform
