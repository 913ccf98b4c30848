// What a replaced file hands on to the file that takes its place, and what keeps it from being
// replaced: owner and group, permissions, the POSIX access list, extended attributes; and what a
// new file gets.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "platform/posix_descriptor.h"
#include "platform/posix_draft.h"
#include "platform/whole_file.h"
#include "tests/foundation/temp_folder.h"
#include "tests/platform_posix/access_list.h"
#include "tests/platform_posix/child_process.h"

namespace {

constexpr const char* defaultAccessListName = "system.posix_acl_default";

bool setAttribute(const std::string& path, const char* name, const std::string& value)
{
    return ::setxattr(path.c_str(), name, value.data(), value.size(), 0) == 0;
}

struct stat statusOf(const std::string& path)
{
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status;
}

// The owner another user had, an access list that lets a further user write where the owning
// group only reads (its mask shows as the group's permissions: rw-rw-r--+), and a user's own
// attribute, all kept by the file that replaces it.
TEST(PosixKeptAttributes, AReplacedFileKeepsItsOwnerAccessListAndAttributes)
{
    TempFolder folder;
    const std::string out = folder.file("out.csv");
    std::ofstream(out) << "the values of yesterday\n";
    const std::string list = accessList({{ownerEntry, readWrite, noId},
                                         {userEntry, readWrite, someoneElse},
                                         {groupEntry, readOnly, noId},
                                         {maskEntry, readWrite, noId},
                                         {otherEntry, readOnly, noId}});
    if (!setAttribute(out, "user.origin", "ledger") || !setAttribute(out, accessListName, list))
        GTEST_SKIP() << "the file system of " << out << " keeps no access lists or attributes: "
                     << std::strerror(errno);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(out.c_str(), nobody, nobody), 0) << std::strerror(errno);
    }
    const struct stat before = statusOf(out);

    platform::writeWholeFile(out, "the values of today\n");

    const struct stat after = statusOf(out);
    EXPECT_EQ(folder.read("out.csv"), "the values of today\n");
    EXPECT_NE(after.st_ino, before.st_ino) << "replaced, not written over";
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(attributeOf(out, accessListName), list);
    EXPECT_EQ(attributeOf(out, "user.origin"), "ledger");
    EXPECT_EQ(folder.fileCount(), 1u);
}

// A file made in a folder takes the folder's default access list; the file that replaces one
// without an access list does not, which would let more people at it.
TEST(PosixKeptAttributes, AFolderDefaultAccessListDoesNotOpenAReplacedFile)
{
    TempFolder folder;
    const std::string out = folder.file("out.csv");
    std::ofstream(out) << "the values of yesterday\n";
    ::chmod(out.c_str(), 0644);
    const std::string someoneElseWrites = accessList({{ownerEntry, readWrite, noId},
                                                {userEntry, readWrite, someoneElse},
                                                {groupEntry, readOnly, noId},
                                                {maskEntry, readWrite, noId},
                                                {otherEntry, readOnly, noId}});
    if (!setAttribute(folder.file(""), defaultAccessListName, someoneElseWrites))
        GTEST_SKIP() << "the file system of the test's folder keeps no access lists: " << std::strerror(errno);

    platform::writeWholeFile(out, "the values of today\n");

    EXPECT_EQ(folder.read("out.csv"), "the values of today\n");
    EXPECT_EQ(attributeOf(out, accessListName), std::string("none: ") + std::strerror(ENODATA));
    EXPECT_EQ(statusOf(out).st_mode & 07777, 0644u);
}

// What a user other than root who may write a file cannot keep in its replacement: another
// user as its owner, and a set-group-ID bit of a group the writer is not in, which chmod(2)
// takes away without a word. The file is not replaced, rather than become the writer's or lose
// the bit.
TEST(PosixKeptAttributes, AFileWhoseOwnerOrModeCannotBeKeptIsNotReplaced)
{
    if (::geteuid() != root) GTEST_SKIP() << "only root can hand a file to another user and group to set this up";
    constexpr gid_t othersGroup = 12345;
    struct Case {
        const char* label;
        gid_t folderGroup;
        mode_t folderMode;
        uid_t owner;
        gid_t group;
        mode_t mode;
        const char* refusal;  // its start, after "cannot write OUT: "
    };
    const Case cases[] = {
        {"another user's file", root, 0777, someoneElse, someoneElse, 0666, "its owner and group cannot be kept: "},
        {"a set-group-ID file of a group the writer is not in", othersGroup, 02777, nobody, othersGroup, 02775,
         "its set-group-ID bit cannot be kept: only a member of the file's group may set it"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string out = folder.file("out.csv");
        std::ofstream(out) << "the values of yesterday\n";
        ASSERT_EQ(::chown(folder.file("").c_str(), root, c.folderGroup), 0);
        ASSERT_EQ(::chmod(folder.file("").c_str(), c.folderMode), 0);
        ASSERT_EQ(::chown(out.c_str(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(out.c_str(), c.mode), 0);

        const Ending ending = inChild([&] {
            if (!becomeUser(nobody)) ::_exit(3);
            try {
                platform::writeWholeFile(out, "the values of today\n");
            }
            catch (const std::runtime_error& error) {
                const std::string expected = "cannot write " + out + ": " + c.refusal;
                ::_exit(std::string(error.what()).rfind(expected, 0) == 0 ? 0 : 4);
            }
            ::_exit(5);
        });

        EXPECT_EQ(ending, exited(0)) << c.label << " (3: no user nobody, 4: another message, 5: written)";
        EXPECT_EQ(folder.read("out.csv"), "the values of yesterday\n") << c.label;
        const struct stat status = statusOf(out);
        EXPECT_EQ(status.st_uid, c.owner) << c.label;
        EXPECT_EQ(status.st_mode & 07777, c.mode) << c.label;
        EXPECT_EQ(folder.fileCount(), 1u) << c.label << ": no draft is left";
    }
}

// A file's capabilities as Linux keeps them (struct vfs_cap_data of revision 2): binding to a
// port below 1024 permitted.
std::string bindServiceCapability()
{
    const std::uint32_t revision2 = 0x02000000, bindService = 1u << 10;
    const std::uint32_t words[5] = {revision2, bindService, 0, 0, 0};
    return std::string(reinterpret_cast<const char*>(words), sizeof words);
}

// What a write takes away from a file it writes is given back once the last value is written:
// the set-user-ID and set-group-ID bits, which a writer without the privilege to keep them loses
// (another user writing their own file), and the file's capabilities, which every write loses
// (root's too).
TEST(PosixKeptAttributes, WhatAWriteTakesAwayIsKept)
{
    if (::geteuid() != root) GTEST_SKIP() << "only root can hand a file to another user and give it capabilities";
    struct Case {
        const char* label;
        uid_t writer;  // and owner
        mode_t mode;
        bool capability;
    };
    const Case cases[] = {
        {"another user's set-user-ID and set-group-ID file", nobody, 06775, false},
        {"root's file with a capability and an attribute of its user", root, 0755, true},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string out = folder.file("out.csv");
        ASSERT_EQ(::chmod(folder.file("").c_str(), 0777), 0);
        std::ofstream(out) << "the values of yesterday\n";
        ASSERT_EQ(::chown(out.c_str(), c.writer, c.writer), 0);
        ASSERT_EQ(::chmod(out.c_str(), c.mode), 0);
        if (c.capability && (!setAttribute(out, "security.capability", bindServiceCapability()) ||
                             !setAttribute(out, "user.note", "kept")))
            GTEST_SKIP() << "the file system of " << out << " keeps no capabilities: " << std::strerror(errno);
        const std::string capability = attributeOf(out, "security.capability");

        const Ending ending = inChild([&] {
            if (!becomeUser(c.writer)) ::_exit(3);
            platform::writeWholeFile(out, "the values of today\n");
        });

        EXPECT_EQ(ending, exited(0)) << c.label << " (3: no such user, 99: not written)";
        EXPECT_EQ(folder.read("out.csv"), "the values of today\n") << c.label;
        EXPECT_EQ(statusOf(out).st_mode & 07777, c.mode) << c.label;
        EXPECT_EQ(attributeOf(out, "security.capability"), capability) << c.label;
        if (c.capability) {
            EXPECT_EQ(attributeOf(out, "user.note"), "kept") << c.label;
        }
    }
}

// A new output gets what any file made in its folder gets, as a file the shell makes there
// (asking for rw-rw-rw- and given what the folder's default access list, or else the umask,
// leaves of it): the draft made without a name, and the one named from the start where the file
// system makes no files without a name.
TEST(PosixKeptAttributes, ANewFileGetsWhatAnyNewFileOfItsFolderGets)
{
    struct Case {
        const char* label;
        mode_t umask;
        std::string defaultList;  // none where empty
        mode_t mode;
    };
    const Case cases[] = {
        {"a umask that keeps others out", 027, "", 0640},
        {"a default access list for the owner alone", 022,
         accessList({{ownerEntry, readWrite, noId}, {groupEntry, noAccess, noId}, {otherEntry, noAccess, noId}}), 0600},
        {"a default access list that lets a further user write", 077,
         accessList({{ownerEntry, readWrite, noId},
                     {userEntry, readWrite, someoneElse},
                     {groupEntry, readOnly, noId},
                     {maskEntry, readWrite, noId},
                     {otherEntry, noAccess, noId}}),
         0660},
    };
    for (const Case& c : cases) {
        for (const bool named : {false, true}) {
            TempFolder folder;
            if (!c.defaultList.empty() && !setAttribute(folder.file(""), defaultAccessListName, c.defaultList))
                GTEST_SKIP() << "the file system of the test's folder keeps no access lists: " << std::strerror(errno);
            const mode_t umask = ::umask(c.umask);
            if (named) {
                const platform::Descriptor place(::open(folder.file("").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
                platform::Draft draft(place.get(), 0666, platform::Draft::Kind::named);
                EXPECT_TRUE(draft.putAsNewFile("new.csv")) << c.label << ": " << std::strerror(errno);
            }
            else {
                platform::writeWholeFile(folder.file("new.csv"), "the values of today\n");
            }
            const platform::Descriptor shell(::open(folder.file("shell.csv").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666));
            ::umask(umask);
            const std::string label = std::string(c.label) + (named ? ", named from the start" : "");
            EXPECT_EQ(statusOf(folder.file("new.csv")).st_mode & 07777, c.mode) << label;
            EXPECT_EQ(statusOf(folder.file("shell.csv")).st_mode & 07777, c.mode) << label;
            EXPECT_EQ(attributeOf(folder.file("new.csv"), accessListName),
                      attributeOf(folder.file("shell.csv"), accessListName))
                << label;
        }
    }
}

}  // namespace
