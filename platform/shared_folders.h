// Folders where others may make files but each may remove only their own (sticky), as /tmp: what
// another user put there is neither followed, nor replaced, nor written, for root too and whatever
// the machine's settings (the strictest of fs.protected_symlinks, fs.protected_regular and
// fs.protected_fifos), since it would lead the program where that user chose or have the values
// land in a file of theirs. Asked of a folder's and an entry's POSIX owner and mode: on POSIX
// systems their status, under Wine on Linux what Linux itself says of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// A folder's or an entry's owner, and its mode (its permissions and sticky bit).
struct OwnerAndMode {
    std::uint32_t owner = 0;
    unsigned mode = 0;
};

namespace shared_folder_bits {
constexpr unsigned sticky = 01000;
constexpr unsigned groupMayWrite = 020;
constexpr unsigned othersMayWrite = 02;
}  // namespace shared_folder_bits

// Whether an entry of `entryOwner` is neither `user`'s nor the folder owner's, in a folder where
// only they may remove it (sticky).
inline bool isAnotherUsersInAStickyFolder(const OwnerAndMode& folder, std::uint32_t entryOwner, std::uint32_t user)
{
    return (folder.mode & shared_folder_bits::sticky) != 0 && entryOwner != user && entryOwner != folder.owner;
}

// The same in a folder all users share (sticky and writable by all). Such a link is not followed,
// and such a file is not replaced or written.
inline bool isAnotherUsersInASharedFolder(const OwnerAndMode& folder, std::uint32_t entryOwner, std::uint32_t user)
{
    return (folder.mode & shared_folder_bits::othersMayWrite) != 0 &&
           isAnotherUsersInAStickyFolder(folder, entryOwner, user);
}

// The same in a folder shared by its group alone (sticky and writable by its group, not by all),
// where the system's strictest settings refuse even root another user's file or pipe: such a
// file is not replaced or written. A link there is followed, as the system follows it.
inline bool isAnotherUsersInAGroupFolder(const OwnerAndMode& folder, std::uint32_t entryOwner, std::uint32_t user)
{
    using namespace shared_folder_bits;
    return (folder.mode & (groupMayWrite | othersMayWrite)) == groupMayWrite &&
           isAnotherUsersInAStickyFolder(folder, entryOwner, user);
}

// Why an entry of `entryOwner` in the folder is not replaced or written, in the words that follow
// "cannot write NAME: "; nothing where it may be.
inline std::optional<std::string> whyAnotherUsersEntryIsKept(const OwnerAndMode& folder, std::uint32_t entryOwner,
                                                             std::uint32_t user)
{
    if (isAnotherUsersInASharedFolder(folder, entryOwner, user))
        return "it is another user's, in a folder all users share (sticky and writable by all, as /tmp is), and "
               "only they may replace or write it";
    if (isAnotherUsersInAGroupFolder(folder, entryOwner, user))
        return "it is another user's, in a folder its group shares (sticky and writable by the group), and only "
               "they may replace or write it";
    return std::nullopt;
}

// What follows a link's name where it is another user's in a folder all users share.
inline const char* const linkNotFollowed =
    " is a link another user made in a folder all users share (sticky and writable by all, as /tmp is), which is not "
    "followed";

}  // namespace platform
