// The file a whole-file write fills on Windows before it takes the place of the file it replaces.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/windows_file.h"
#include "platform/wine_linux_calls.h"

namespace platform {

// The new content of a file, written beside it to a new file of a short hidden name (".cv" and
// eight hex digits) nobody else holds, which the system removes when it is closed, however the
// program ends, until it is in the file's place. There it takes the file's name in one step: at
// every moment the name holds the whole former file (or none) or the whole new one. A stop by
// the console (runUncut) waits until a draft just made is marked to go.
class Draft {
public:
    // A new draft in the folder of `target`; under Wine on Linux its owner's alone from the instant it
    // is made, and removed from `heldFolder` (the Linux folder the path's walk holds, where the
    // draft is meant to be made), where it is given.
    explicit Draft(const std::wstring& target, const LinuxDescriptor* heldFolder = nullptr);
    // Removes a draft still open (remove).
    ~Draft();
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    // False, with the system's last error set, when no draft could be made.
    bool isOpen() const { return file_.isOpen(); }
    HANDLE file() const { return file_.get(); }
    const std::wstring& name() const { return name_; }
    // False, with the system's last error set, when not all of it reached the disk.
    bool write(const std::string& text);

    // Under Wine, gives the draft the mode a new file of this program's gets in its folder, which
    // Wine's server made it without (platform/wine_linux_file.h): the words of why it could not.
    std::optional<std::string> giveNewFileMode();

    // Gives the draft the name of a file that is not there; the system's reason when it cannot,
    // ERROR_SUCCESS when it did.
    DWORD takeFreeName(const std::wstring& name);

    // Renames the draft to `name`, replacing the file there; the system's reason when it refused,
    // the draft then marked to go again.
    DWORD replace(const std::wstring& name);

    // Closes the draft, in its place now; false, with the system's last error set, when what was
    // written could not be kept.
    bool close();

    // Under Wine, once the draft is renamed: why it has not the mode it had before, or nothing.
    const std::optional<std::string>& modeNotKept() const { return modeNotKept_; }

    // Closes the draft, which the system removes, and, where its held folder is given, Linux removes
    // it from there, by its name there, only where that name is the draft's own: under Wine on
    // Linux, Wine's server removes it only by the name it was made by, which a folder on the way
    // moved since leads elsewhere. Nothing once it has gone; the full name of where it stays where
    // it could not be removed (under Wine, a Linux folder marked append-only keeps it, and another
    // program may have moved it), as the system names it now. Asked again, the same answer.
    const std::optional<std::wstring>& remove();

private:
    DWORD rename(const std::wstring& name, bool replacing);
    // Where the draft stays once its handles are closed, asked of Linux where it can be (`draft`, a
    // Linux descriptor of it) and of its name otherwise.
    std::optional<std::wstring> whereItStays(const LinuxDescriptor& draft) const;

    std::wstring name_;
    const LinuxDescriptor* heldFolder_;
    FileHandle file_;
    // Under Wine a handle's mark is its own, where on Windows it is the file's, and it removes the
    // file by the name the handle knew: this second handle's mark removes the draft if the
    // program ends between the moment the first one's is lifted and the rename, and after the
    // rename finds no file of that name. Windows has no such guard, and that moment remains.
    FileHandle guard_;
    std::optional<unsigned> newFileMode_;
    std::optional<std::string> modeNotKept_;
    std::optional<std::wstring> keptAt_;
};

// Throws unless a draft can be made in `folder` and go again, found out by making an empty one
// that the system removes as it is closed: a read-only volume, or an access list that lets the
// user make no file there, refuses it; a folder that keeps every file made in it (under Wine, a
// Linux folder marked append-only) keeps it, and is refused too, since a draft would stay there
// beside the values.
void requireDraftsGoIn(const std::string& given, const std::wstring& folder);

}  // namespace platform
