#include "platform/windows_kept_attributes.h"

#include <aclapi.h>

#include "platform/windows_text.h"
#include "platform/wine_linux_file.h"

namespace platform {
namespace {

// What a replaced file hands on to its successor: the marks SetFileAttributes can give.
constexpr DWORD keptAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                 FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_TEMPORARY;

// The system's reason why the user may not write an open file (its attributes as read), or
// ERROR_SUCCESS. The rename that replaces a file asks only for the right to remove it: the
// file's read-only mark and access list are asked here, the latter by opening the same file again
// to write it. A file another program holds open without sharing its writing is writable as far
// as its rights go; the replacing finds out whether it may go.
DWORD whyNotWritable(HANDLE file, DWORD attributes)
{
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return ERROR_DIRECTORY;
    if (attributes & FILE_ATTRIBUTE_READONLY) return ERROR_ACCESS_DENIED;
    const FileHandle writing(ReOpenFile(file, FILE_WRITE_DATA, shareAll, 0));
    if (writing.isOpen()) return ERROR_SUCCESS;
    const DWORD reason = GetLastError();
    return reason == ERROR_SHARING_VIOLATION ? ERROR_SUCCESS : reason;
}

// Reads the security descriptor of a file on Windows, where the volume keeps access lists: NTFS
// does, FAT does not. Wine makes a file's access list up from its POSIX permissions and, given
// one, turns it back into other permissions (rw-r----- comes back as rwxrwxr-x): there the
// permissions are Linux's to read and set.
void readSecurity(Replaced& replaced, DWORD openedWithout)
{
    if (underWine()) {
        replaced.securityNotKept = whyPermissionsCannotBeHandedOn(replaced.file.get());
        return;
    }
    DWORD features = 0;
    if (!GetVolumeInformationByHandleW(replaced.file.get(), nullptr, 0, nullptr, nullptr, &features, nullptr, 0)) {
        replaced.securityNotKept = "its access list cannot be read: " + systemErrorText(GetLastError());
        return;
    }
    replaced.keepsAccessList = features & FILE_PERSISTENT_ACLS;
    if (!replaced.keepsAccessList) return;
    PSECURITY_DESCRIPTOR security = nullptr;
    const DWORD reason = openedWithout != ERROR_SUCCESS
                             ? openedWithout
                             : GetSecurityInfo(replaced.file.get(), SE_FILE_OBJECT,
                                               OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION |
                                                   DACL_SECURITY_INFORMATION,
                                               &replaced.owner, &replaced.group, &replaced.accessList, nullptr,
                                               &security);
    if (reason == ERROR_SUCCESS) replaced.security.reset(security);
    else replaced.securityNotKept = "its access list cannot be read: " + systemErrorText(reason);
}

}  // namespace

std::optional<Replaced> lookAt(const std::string& given, const std::wstring& name)
{
    Replaced replaced;
    replaced.file.reset(CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES | READ_CONTROL, shareAll, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    const DWORD securityReason = replaced.file.isOpen() ? ERROR_SUCCESS : GetLastError();
    if (!replaced.file.isOpen()) replaced.file.reset(openForQuestions(name));
    if (!replaced.file.isOpen()) return std::nullopt;
    const std::optional<FileIdentity> identity = identityOf(replaced.file.get());
    if (!identity ||
        !GetFileInformationByHandleEx(replaced.file.get(), FileBasicInfo, &replaced.basics, sizeof replaced.basics))
        throw cannotWrite(given, GetLastError());
    replaced.identity = *identity;
    replaced.notWritable = whyNotWritable(replaced.file.get(), replaced.basics.FileAttributes);
    if (underWine())
        replaced.othersFile = whyAnotherUsersFile(FileHandle(openForQuestions(folderOf(name))).get(), replaced.file.get());
    readSecurity(replaced, securityReason);
    return replaced;
}

std::optional<std::string> carryOver(const Replaced& replaced, HANDLE file)
{
    FILE_BASIC_INFO basics{};
    basics.CreationTime = replaced.basics.CreationTime;
    basics.FileAttributes = replaced.basics.FileAttributes & keptAttributes;
    if (!SetFileInformationByHandle(file, FileBasicInfo, &basics, sizeof basics))
        return "its attributes cannot be kept: " + systemErrorText(GetLastError());
    // After the attributes, which Wine sets by changing the mode.
    if (underWine()) return handOnPermissions(replaced.file.get(), file);
    if (!replaced.keepsAccessList) return std::nullopt;
    if (!replaced.security) return replaced.securityNotKept;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (!GetSecurityDescriptorControl(replaced.security.get(), &control, &revision))
        return "its access list cannot be kept: " + systemErrorText(GetLastError());
    // An access list the file inherits is the folder's, as the new file's own is already.
    const SECURITY_INFORMATION inheritance =
        (control & SE_DACL_PROTECTED) ? PROTECTED_DACL_SECURITY_INFORMATION : UNPROTECTED_DACL_SECURITY_INFORMATION;
    if (replaced.accessList != nullptr) {
        const DWORD reason = SetSecurityInfo(file, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | inheritance, nullptr,
                                             nullptr, replaced.accessList, nullptr);
        if (reason != ERROR_SUCCESS) return "its access list cannot be kept: " + systemErrorText(reason);
    }
    // Another user's file stays theirs, or is not replaced: the new one would be this user's.
    const DWORD reason = SetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION,
                                         replaced.owner, replaced.group, nullptr, nullptr);
    if (reason != ERROR_SUCCESS) return "its owner and group cannot be kept: " + systemErrorText(reason);
    return std::nullopt;
}

}  // namespace platform
