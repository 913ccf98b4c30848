#include "platform/windows_draft.h"

#include <algorithm>
#include <cstddef>
#include <cwchar>
#include <iterator>
#include <random>
#include <vector>

#include "platform/windows_console.h"
#include "platform/windows_text.h"
#include "platform/wine_linux_file.h"
#include "platform/wine_linux_place.h"

namespace platform {
namespace {

// What a draft is opened for: its writing, its going again, and the security it is given.
constexpr DWORD draftAccess = GENERIC_WRITE | DELETE | WRITE_DAC | WRITE_OWNER;

constexpr unsigned ownerAlone = 0600;

// An access list that allows no one anything. Under Wine on Linux a draft is made with it:
// Wine's server makes the Linux file with the mode it derives from the list, 0000, where the mode
// it derives otherwise, less the server's own umask, would let others read the draft until the
// program narrows it. The program, which made it, holds it open all the same, and makes it its
// own alone at once (rw-------). On Windows a file keeps the access
// list it was made with when it is renamed, and a new file must end with its folder's: there a
// draft gets what any file made in its folder gets.
struct NoAccessSecurity {
    NoAccessSecurity()
    {
        InitializeAcl(&list, sizeof list, ACL_REVISION);
        InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
        SetSecurityDescriptorDacl(&descriptor, TRUE, &list, FALSE);
    }
    NoAccessSecurity(const NoAccessSecurity&) = delete;
    NoAccessSecurity& operator=(const NoAccessSecurity&) = delete;
    SECURITY_ATTRIBUTES* underWineOnLinux()
    {
        if (!underWine() || whyLinuxCannotBeAsked()) return nullptr;
        attributes = {sizeof attributes, &descriptor, FALSE};
        return &attributes;
    }

    ACL list{};
    SECURITY_DESCRIPTOR descriptor{};
    SECURITY_ATTRIBUTES attributes{};
};

// A new file in `folder` under a short hidden name nobody else holds, which `name` receives: a
// draft, or a trial of one. INVALID_HANDLE_VALUE, with the system's last error set, when none can
// be made.
HANDLE makeHiddenFile(const std::wstring& folder, DWORD flags, std::wstring& name)
{
    NoAccessSecurity security;
    SECURITY_ATTRIBUTES* const attributes = security.underWineOnLinux();
    std::random_device names;
    for (int attempt = 0; attempt < 100; ++attempt) {
        wchar_t random[16];
        std::swprintf(random, std::size(random), L".cv%08x", static_cast<unsigned>(names()));
        name = folder + random;
        // CREATE_NEW never opens a file that is there, nor one a link leads to.
        const HANDLE file = CreateFileW(name.c_str(), draftAccess, FILE_SHARE_DELETE, attributes, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL | flags, nullptr);
        // Its owner's to read and write at once: Wine's server marks no file without write
        // permission to go, nor opens one without read permission for its owner.
        if (file != INVALID_HANDLE_VALUE && attributes != nullptr) giveMode(file, ownerAlone);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace

Draft::Draft(const std::wstring& target, const LinuxDescriptor* heldFolder)
    : heldFolder_(heldFolder), file_(INVALID_HANDLE_VALUE), guard_(INVALID_HANDLE_VALUE)
{
    // A stop waits until the draft is marked to go: one between would leave it there, empty.
    runUncut([&] {
        file_.reset(makeHiddenFile(folderOf(target), 0, name_));
        if (file_.isOpen() && !setRemovedAtClose(file_.get(), true)) {
            const DWORD reason = GetLastError();
            file_.close();
            DeleteFileW(name_.c_str());
            SetLastError(reason);
        }
    });
    if (!file_.isOpen()) return;
    if (underWine()) newFileMode_ = keepToItsOwner(FileHandle(openForQuestions(folderOf(target))).get(), file_.get());
    // Windows opens no file marked to go, and needs no guard.
    guard_.reset(CreateFileW(name_.c_str(), DELETE, shareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    if (guard_.isOpen()) setRemovedAtClose(guard_.get(), true);
}

bool Draft::write(const std::string& text) { return writeAll(file_.get(), text) && FlushFileBuffers(file_.get()); }

std::optional<std::string> Draft::giveNewFileMode()
{
    if (!newFileMode_) return std::nullopt;
    return giveMode(file_.get(), *newFileMode_);
}

// A second name for the file takes the name with nothing else changed: the draft's own still goes
// when it is closed. Windows gives a file marked to go no second name, nor does a volume without
// them: there the draft is renamed.
DWORD Draft::takeFreeName(const std::wstring& name)
{
    if (CreateHardLinkW(name.c_str(), name_.c_str(), nullptr)) return ERROR_SUCCESS;
    const DWORD reason = GetLastError();
    return isTaken(reason) ? reason : rename(name, false);
}

DWORD Draft::replace(const std::wstring& name) { return rename(name, true); }

// Closing the draft under Wine takes its own name away where it took another as a second one.
bool Draft::close()
{
    guard_.close();
    return file_.close();
}

Draft::~Draft()
{
    if (file_.isOpen()) remove();
}

const std::optional<std::wstring>& Draft::remove()
{
    if (!file_.isOpen()) return keptAt_;
    const LinuxDescriptor draft = heldFolder_ != nullptr ? LinuxDescriptor::of(file_.get()) : LinuxDescriptor();
    // Wine's server removes it by the name it was made by, where that name still leads to it: not
    // once a folder on the way has moved.
    if (draft.isOpen()) removeFromFolder(heldFolder_->get(), utf8Text(name_.substr(folderOf(name_).size())), draft);
    file_.close();
    guard_.close();
    keptAt_ = whereItStays(draft);
    return keptAt_;
}

std::optional<std::wstring> Draft::whereItStays(const LinuxDescriptor& draft) const
{
    if (!draft.isOpen()) {
        if (GetFileAttributesW(name_.c_str()) == INVALID_FILE_ATTRIBUTES) return std::nullopt;
        return name_;
    }
    const std::optional<std::string> linuxName = linuxNameOf(draft.get());
    if (!linuxName) return name_;
    if (linuxName->ends_with(" (deleted)")) return std::nullopt;
    return windowsNameUnderWine(*linuxName).value_or(name_);
}

// The draft, kept from now on, renamed to `name` in one step; the system's reason when it
// refused, the draft then marked to go again. A stop waits for the step to be done.
DWORD Draft::rename(const std::wstring& name, bool replacing)
{
    std::vector<char> request(offsetof(FILE_RENAME_INFO, FileName) + (name.size() + 1) * sizeof(wchar_t));
    request.resize(std::max(request.size(), sizeof(FILE_RENAME_INFO)));
    auto* renaming = reinterpret_cast<FILE_RENAME_INFO*>(request.data());
    renaming->ReplaceIfExists = replacing;
    renaming->RootDirectory = nullptr;
    renaming->FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
    std::copy(name.c_str(), name.c_str() + name.size() + 1, renaming->FileName);
    // Under Wine the mode it has is given again after the rename, which Wine's server may change
    // by the new name (platform/wine_linux_file.h).
    const std::optional<unsigned> mode = underWine() ? modeOf(file_.get()) : std::nullopt;
    DWORD reason = ERROR_SUCCESS;
    runUncut([&] {
        if (setRemovedAtClose(file_.get(), false) &&
            SetFileInformationByHandle(file_.get(), FileRenameInfo, renaming, static_cast<DWORD>(request.size())))
            return;
        reason = GetLastError();
        if (!setRemovedAtClose(file_.get(), true)) {
            file_.close();
            DeleteFileW(name_.c_str());
        }
    });
    if (reason == ERROR_SUCCESS && mode) modeNotKept_ = keepMode(file_.get(), *mode);
    return reason;
}

void requireDraftsGoIn(const std::string& given, const std::wstring& folder)
{
    std::wstring trial;
    {
        const FileHandle made(makeHiddenFile(folder, FILE_FLAG_DELETE_ON_CLOSE, trial));
        if (!made.isOpen()) throw cannotWrite(given, "the folder cannot be written in", GetLastError());
    }
    if (GetFileAttributesW(trial.c_str()) != INVALID_FILE_ATTRIBUTES)
        throw cannotWrite(given, "the folder keeps every file made in it, and a draft of the values would stay there: "
                                 "the empty " + nameWithoutMark(trial) + " made to find that out could not be removed");
}

}  // namespace platform
