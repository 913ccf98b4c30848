// Links and files another user put in a folder all users share (sticky and writable by all, as
// /tmp is), or its group shares (sticky and writable by the group): the write follows and
// replaces only what the system lets each user follow and replace there at its strictest,
// whatever the machine's fs.protected_symlinks and fs.protected_regular say. A link whose text
// ends in '/'. And the walk through /proc: the program's own descriptors on any mount of it, a new
// name where no file can be made, a folder reached through another program's link shown by the
// path given.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <utility>

#include "platform/posix_given_descriptors.h"
#include "platform/posix_place.h"
#include "platform/whole_file.h"
#include "tests/foundation/temp_folder.h"
#include "tests/platform_posix/child_process.h"
#include "tests/platform_posix/refused_with.h"
#include "tests/platform_posix/system_calls.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* settings = "the settings only root may change\n";
constexpr const char* valuesWritten = "values\n";
constexpr const char* plantedValues = "another user's values\n";

enum class Planted { link, file };
enum class Refused { no, asLink, asFile, asFileOfAGroupFolder };

struct Case {
    const char* label;
    mode_t sharedMode;   // of the folder the entry is put in
    Planted planted;
    const char* entry;   // its name there
    const char* leadsTo; // where a link leads
    uid_t owner;         // of the entry
    uid_t writer;
    const char* output;  // in the shared folder
    Refused refused;
    uid_t folderOwner = root;
    gid_t folderGroup = root;
};

constexpr Refused linkRefused = Refused::asLink, fileRefused = Refused::asFile,
                  groupFileRefused = Refused::asFileOfAGroupFolder, valuesTaken = Refused::no;

const Case cases[] = {
    {"another user's link to a file only root may change", 01777, Planted::link, "out.csv", "../private/settings.conf",
     nobody, root, "out.csv", linkRefused},
    {"another user's link to no file yet", 01777, Planted::link, "out.csv", "../private/new.csv", nobody, root,
     "out.csv", linkRefused},
    {"another user's link to a folder", 01777, Planted::link, "values", "../private", nobody, root, "values/new.csv",
     linkRefused},
    {"another user's file", 01777, Planted::file, "out.csv", nullptr, nobody, root, "out.csv", fileRefused},
    {"a third user's link, written by another", 01777, Planted::link, "out.csv", "../private/new.csv", someoneElse,
     nobody, "out.csv", linkRefused},
    {"the folder owner's link, written by another user", 01777, Planted::link, "out.csv", "../private/new.csv", root,
     nobody, "out.csv", valuesTaken},
    {"the writer's own link", 01777, Planted::link, "out.csv", "../private/new.csv", nobody, nobody, "out.csv", valuesTaken},
    {"another user's link in a folder that is not sticky", 0777, Planted::link, "out.csv", "../private/new.csv",
     nobody, root, "out.csv", valuesTaken},
    {"another user's link in a sticky folder only some may write", 01775, Planted::link, "out.csv",
     "../private/new.csv", nobody, root, "out.csv", valuesTaken},
    {"another user's file in a folder its group shares", 01770, Planted::file, "out.csv", nullptr, nobody, root,
     "out.csv", groupFileRefused, root, nobody},
    {"the folder owner's file in a folder its group shares", 01770, Planted::file, "out.csv", nullptr, nobody, root,
     "out.csv", valuesTaken, nobody, nobody},
    {"the writer's own file in a folder its group shares", 01770, Planted::file, "out.csv", nullptr, nobody, nobody,
     "out.csv", valuesTaken, root, nobody},
};

// The folders of a case: "shared", and "private" (writable by all, so that only the rule keeps
// another user out) with a file only root may change.
class SharedFolders {
public:
    explicit SharedFolders(const Case& c) : case_(c)
    {
        fs::create_directory(folder_.file("shared"));
        fs::create_directory(folder_.file("private"));
        ::chown(folder_.file("shared").c_str(), c.folderOwner, c.folderGroup);
        ::chmod(folder_.file("shared").c_str(), c.sharedMode);
        ::chmod(folder_.file("private").c_str(), 0777);
        std::ofstream(folder_.file("private/settings.conf")) << settings;
    }

    std::string shared(const std::string& name) const { return folder_.file("shared/" + name); }
    std::string file(const std::string& name) const { return folder_.read(name); }
    bool holds(const std::string& name) const { return folder_.holds(name); }

    // Puts the case's entry in the shared folder, owned by its user.
    void plant() const
    {
        const std::string entry = shared(case_.entry);
        if (case_.planted == Planted::link) fs::create_symlink(case_.leadsTo, entry);
        else std::ofstream(entry) << plantedValues;
        if (case_.planted == Planted::file) ::chmod(entry.c_str(), 0666);
        if (::lchown(entry.c_str(), case_.owner, case_.owner) != 0) ::_exit(6);
    }

private:
    const Case& case_;
    TempFolder folder_;
};

// What the check and the write say when they refuse the case's output.
std::string refusal(const Case& c, const SharedFolders& folders)
{
    const std::string reason =
        c.refused == Refused::asLink
            ? folders.shared(c.entry) +
                  " is a link another user made in a folder all users share (sticky and writable by all, as /tmp is), "
                  "which is not followed"
        : c.refused == Refused::asFile
            ? "it is another user's, in a folder all users share (sticky and writable by all, as /tmp is), and only "
              "they may replace or write it"
            : "it is another user's, in a folder its group shares (sticky and writable by the group), and only they "
              "may replace or write it";
    return "cannot write " + folders.shared(c.output) + ": " + reason;
}

// In a child running as the case's writer: the check before the work and the write, the entry
// planted before the check or between the check and the write. Exits with 0 when the values were
// written, 3 when refused with the case's reason (by the check and the write, or by the write
// alone where the entry came after the check), 4 when otherwise refused, 5 when refused only
// once where both should refuse, 6 when the case could not be set up.
void checkAndWrite(const Case& c, const SharedFolders& folders, bool plantedAfterTheCheck)
{
    if (!plantedAfterTheCheck) folders.plant();
    if (!becomeUser(c.writer)) ::_exit(6);
    const std::string output = folders.shared(c.output);
    int refusals = 0;
    for (const bool writing : {false, true}) {
        try {
            if (writing) platform::writeWholeFile(output, valuesWritten);
            else platform::requireWritable(output);
        }
        catch (const std::runtime_error& error) {
            if (c.refused == Refused::no || error.what() != refusal(c, folders)) {
                std::cerr << c.label << ": " << error.what() << "\n";
                ::_exit(4);
            }
            ++refusals;
        }
        if (!writing && plantedAfterTheCheck) folders.plant();
    }
    ::_exit(refusals == 0 ? 0 : refusals == (plantedAfterTheCheck ? 1 : 2) ? 3 : 5);
}

TEST(PosixPlace, WhatAnotherUserPutInASharedFolderIsNeitherFollowedNorReplaced)
{
    if (::geteuid() != root) GTEST_SKIP() << "only root can plant another user's link and write as other users";
    for (const Case& c : cases) {
        // Planted while the workbook is calculated, what is refused then is refused at the write
        // (by root, who can plant it as another user's).
        for (const bool plantedAfterTheCheck : {false, true}) {
            if (plantedAfterTheCheck &&
                (c.refused == Refused::no || c.writer != root || std::strcmp(c.entry, c.output) != 0))
                continue;
            const SharedFolders folders(c);
            const Ending ending = inChild([&] { checkAndWrite(c, folders, plantedAfterTheCheck); });
            const std::string label = std::string(c.label) + (plantedAfterTheCheck ? ", planted after the check" : "");
            const bool refused = c.refused != Refused::no;
            EXPECT_EQ(ending, exited(refused ? 3 : 0)) << label << " (4: another reason, 5: once, 6: no set-up)";
            EXPECT_EQ(folders.file("private/settings.conf"), settings) << label;
            if (c.planted == Planted::file) {
                EXPECT_EQ(folders.file("shared/out.csv"), refused ? plantedValues : valuesWritten) << label;
            }
            else if (refused) {
                EXPECT_FALSE(folders.holds("private/new.csv")) << label << ": nothing made through the link";
            }
            else {
                EXPECT_EQ(folders.file("private/new.csv"), valuesWritten) << label;
            }
        }
    }
}

// A link whose text ends in '/' asks for a folder where it leads, as a path ending so does: one to
// a file is refused as not a folder, one to no file yet as a folder that the write would make a
// file; the file is left as it is, and none is made. The system's own open of the link, as a
// program writing it opens it, says the same.
TEST(PosixPlace, ALinkWhoseTextEndsInASlashAsksForAFolder)
{
    struct Case {
        const char* label;
        const char* text;
        int reason;
        int openFlags;
    };
    const Case cases[] = {
        {"to a file", "existing.csv/", ENOTDIR, O_WRONLY},
        {"to no file yet", "new/", EISDIR, O_WRONLY | O_CREAT},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        std::ofstream(folder.file("existing.csv")) << plantedValues;
        const std::string link = folder.file("link");
        fs::create_symlink(c.text, link);
        const int opened = ::open(link.c_str(), c.openFlags | O_CLOEXEC, 0644);
        EXPECT_EQ(opened < 0 ? errno : 0, c.reason) << c.label << ": the system's own open";
        if (opened >= 0) ::close(opened);
        const std::string message = "cannot write " + link + ": " + std::strerror(c.reason);
        EXPECT_TRUE(refusedWith([&] { platform::requireWritable(link); }, message)) << c.label << ", checked";
        EXPECT_TRUE(refusedWith([&] { platform::writeWholeFile(link, valuesWritten); }, message))
            << c.label << ", written";
        EXPECT_EQ(folder.read("existing.csv"), plantedValues) << c.label;
        EXPECT_FALSE(folder.holds("new")) << c.label;
        EXPECT_EQ(folder.fileCount(), 2u) << c.label << ": no draft is left";
    }
}

class PosixPlaceRacing : public system_calls::StandIns {};

// A folder of the path looked at and found a folder, then swapped for another user's link before
// it is opened, is not followed: a folder is opened only as itself, never through a link, which
// would lead the write where that user chose. (Run by root, who can make the link another user's.)
TEST_F(PosixPlaceRacing, AFolderSwappedForALinkBeforeItIsOpenedIsNotFollowed)
{
    if (::geteuid() != root) GTEST_SKIP() << "only root can make a link another user's";
    const Case swapped = {"another user's link to a folder, put in the folder's place", 01777, Planted::link,
                          "values", "../private", nobody, root, "values/new.csv", linkRefused};
    const SharedFolders folders(swapped);
    fs::create_directory(folders.shared("values"));
    bool planted = false;
    system_calls::opening = [&](int, const char* name, int flags) {
        if (std::strcmp(name, "values") == 0 && (flags & O_DIRECTORY) != 0 && !std::exchange(planted, true)) {
            fs::rename(folders.shared("values"), folders.shared("values.moved"));
            folders.plant();
        }
        return 0;
    };
    std::string refusal;
    try {
        platform::writeWholeFile(folders.shared(swapped.output), valuesWritten);
    }
    catch (const std::runtime_error& error) {
        refusal = error.what();
    }
    ASSERT_TRUE(planted) << refusal;
    EXPECT_EQ(refusal.rfind("cannot write " + folders.shared(swapped.output) + ": ", 0), 0u) << refusal;
    EXPECT_FALSE(folders.holds("private/new.csv")) << "nothing made through the link";
    EXPECT_EQ(folders.file("private/settings.conf"), settings);
}

// Mounts /proc at `where` again, as the PID namespace of the calling program sees it; 0, or why
// not.
int mountProcAt(const std::string& where)
{
    return ::mount("proc", where.c_str(), "proc", 0, nullptr) == 0 ? 0 : errno;
}

// Runs `body` in a child with a mount namespace of its own, so that nothing it mounts is seen
// outside it. The child exits as `body` has it, with 7 where mounting is not permitted here.
Ending withMountsOfItsOwn(const std::function<void()>& body)
{
    return inChild([&] {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            ::_exit(errno == EPERM ? 7 : 6);
        body();
    });
}

// Runs `body` in a child that is the first program of a PID namespace of its own (process 1
// there), which exits as `body` has it; with 7 where such a namespace is not permitted here.
Ending asTheFirstOfANewPidNamespace(const std::function<void()>& body)
{
    return inChild([&] {
        if (::unshare(CLONE_NEWPID) != 0) ::_exit(errno == EPERM ? 7 : 6);
        const Ending ending = inChild(body);
        ::_exit(ending.signalled ? 128 + ending.number : ending.number);
    });
}

constexpr const char* writtenBefore = "written before\n";

// Opens the file for appending as the descriptor `number`, as a shell's `N>>file` gives it to a
// program; false where it cannot.
bool giveAppending(const std::string& path, int number)
{
    const int file = ::open(path.c_str(), O_WRONLY | O_APPEND);
    if (file < 0 || ::dup2(file, number) != number) return false;
    if (file != number) ::close(file);
    platform::recordGivenDescriptors();
    return true;
}

// Each mount of /proc is a file system of its own (a chroot's build tree or a container mounts
// one): the program's own descriptor named through any of them is written through the
// descriptor itself, appended to where it appends, never replaced by the name its link shows.
TEST(PosixPlace, TheProgramsOwnDescriptorIsWrittenThroughItOnAnyMountOfProc)
{
    TempFolder folder;
    const std::string proc = folder.file("proc"), log = folder.file("log.csv");
    std::filesystem::create_directory(proc);
    std::ofstream(log) << writtenBefore;
    const Ending ending = withMountsOfItsOwn([&] {
        if (const int failed = mountProcAt(proc)) ::_exit(failed == EPERM ? 7 : 6);
        if (!giveAppending(log, 3)) ::_exit(6);
        const std::string pid = std::to_string(::getpid());
        const std::string names[] = {"/self/fd/3", "/thread-self/fd/3", "/" + pid + "/fd/3"};
        for (const std::string& name : names) {
            try {
                platform::writeWholeFile(proc + name, valuesWritten);
            }
            catch (const std::runtime_error& error) {
                std::cerr << name << ": " << error.what() << "\n";
                ::_exit(3);
            }
        }
    });
    if (ending == exited(7)) GTEST_SKIP() << "mounting /proc again is not permitted here";
    EXPECT_EQ(ending, exited(0)) << "3: refused, 6: not set up";
    EXPECT_EQ(folder.read("log.csv"), std::string(writtenBefore) + valuesWritten + valuesWritten + valuesWritten)
        << "appended to by each name, never replaced";
}

// A mount of /proc made in another PID namespace, as a container has, shows other programs under
// the numbers this one goes by: where this program is process 1 of its own namespace, process 1
// there is another program, whose descriptor 3 is written by the name of its file, never taken
// for this program's own.
TEST(PosixPlace, AnotherNamespacesProgramOfTheSameNumberIsNotTakenForThisOne)
{
    TempFolder folder;
    const std::string proc = folder.file("proc"), theirs = folder.file("theirs.csv"), mine = folder.file("mine.csv");
    std::filesystem::create_directory(proc);
    std::ofstream(theirs) << writtenBefore;
    std::ofstream(mine) << writtenBefore;
    const Ending ending = withMountsOfItsOwn([&] {
        int status = 0;
        {
            // The other program, process 1 of a namespace of its own, holding theirs.csv as its
            // descriptor 3 and mounting /proc as that namespace sees it; it ends with its parent.
            const ProgramElsewhere other([&] {
                int ready[2];
                if (::unshare(CLONE_NEWPID) != 0 || ::pipe(ready) != 0) return errno;
                if (::fork() == 0) {
                    const int failed = ::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 ? errno
                                       : giveAppending(theirs, 3)             ? mountProcAt(proc)
                                                                              : errno;
                    ::write(ready[1], &failed, sizeof failed);
                    for (;;) ::pause();
                }
                int failed = ECHILD;
                ::read(ready[0], &failed, sizeof failed);
                return failed;
            });
            const auto writeAsProcessOne = [&] {
                if (::getpid() != 1 || !giveAppending(mine, 3)) ::_exit(6);
                platform::writeWholeFile(proc + "/1/fd/3", valuesWritten);
            };
            status = other.failed() == EPERM ? 7
                     : other.failed() != 0   ? 6
                     : asTheFirstOfANewPidNamespace(writeAsProcessOne) == exited(0) ? 0
                                                                                    : 3;
        }
        ::_exit(status);
    });
    if (ending == exited(7)) GTEST_SKIP() << "mounting /proc again is not permitted here";
    EXPECT_EQ(ending, exited(0)) << "3: refused, 6: not set up";
    EXPECT_EQ(folder.read("theirs.csv"), valuesWritten) << "the other program's file, by its name";
    EXPECT_EQ(folder.read("mine.csv"), writtenBefore) << "this program's own descriptor 3";
}

class PosixPlaceNewName : public system_calls::StandIns {};

// A new name in a folder where no file can be made is refused as the system refuses making it
// there, as not there, before any draft is tried: a folder of /proc, to which /dev/fd leads, and
// a program's working folder removed since, which /proc still leads to.
TEST_F(PosixPlaceNewName, ANewNameWhereNoFileCanBeMadeIsRefusedBeforeADraftIsTried)
{
    TempFolder folder;
    const std::string gone = folder.file("gone");
    std::filesystem::create_directory(gone);
    const ProgramElsewhere program([&] { return ::chdir(gone.c_str()) == 0 ? 0 : errno; });
    ASSERT_EQ(program.failed(), 0) << std::strerror(program.failed());
    std::filesystem::remove(gone);
    bool draftTried = false;
    system_calls::opening = [&](int, const char*, int flags) {
        draftTried = draftTried || (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
        return 0;
    };
    for (const std::string& path : {std::string("/dev/fd/x.csv"), std::string("/proc/self/fd/x.csv"),
                                   program.procName("cwd/x.csv")}) {
        const std::string message = "cannot write " + path + ": " + std::strerror(ENOENT);
        EXPECT_TRUE(refusedWith([&] { platform::requireWritable(path); }, message)) << path << ", checked";
        EXPECT_TRUE(refusedWith([&] { platform::writeWholeFile(path, valuesWritten); }, message))
            << path << ", written";
    }
    EXPECT_FALSE(draftTried);
}

// A folder reached through a program's link of /proc (its root, its working folder) is shown by
// the path given: the link's text names it in that program's view, which is not this program's
// ("/" for the root of its chroot).
TEST(PosixPlace, AFolderReachedThroughAProgramsLinkIsShownByThePathGiven)
{
    TempFolder folder;
    const std::string jail = folder.file("jail");
    std::filesystem::create_directories(jail + "/values");
    const ProgramElsewhere program([&] { return ::chroot(jail.c_str()) == 0 && ::chdir("/values") == 0 ? 0 : errno; });
    if (program.failed() == EPERM) GTEST_SKIP() << "only root makes a chroot";
    ASSERT_EQ(program.failed(), 0) << std::strerror(program.failed());
    for (const auto& [path, shown] : {std::pair("root/values/x.csv", "root/values/"), std::pair("cwd/x.csv", "cwd/")})
        EXPECT_EQ(platform::placeOf(program.procName(path)).folderShown, program.procName(shown)) << path;
}

// Through a program's root (a chroot), the path goes where the system leads it, not where it
// would lead that program: `..` climbs out of its root, and an absolute link in it leads from
// this program's root. Nothing is made where that program would see it.
TEST(PosixPlace, APathThroughAProgramsRootGoesWhereTheSystemLeadsIt)
{
    TempFolder folder;
    const std::string jail = folder.file("jail");
    // The folder the absolute link names, as that program sees it.
    std::filesystem::create_directories(jail + folder.file(""));
    std::filesystem::create_symlink(folder.file("target.csv"), jail + "/link.csv");
    const ProgramElsewhere program([&] { return ::chroot(jail.c_str()) == 0 && ::chdir("/") == 0 ? 0 : errno; });
    if (program.failed() == EPERM) GTEST_SKIP() << "only root makes a chroot";
    ASSERT_EQ(program.failed(), 0) << std::strerror(program.failed());
    struct Case {
        const char* path;     // after /proc/PID/
        const char* written;  // in the test's folder
        std::string asThatProgramSeesIt;
    };
    const Case cases[] = {
        {"root/../beside.csv", "beside.csv", jail + "/beside.csv"},
        {"root/link.csv", "target.csv", jail + folder.file("target.csv")},
    };
    for (const Case& c : cases) {
        std::ofstream(folder.file(c.written)) << "the test's own\n";
        platform::writeWholeFile(program.procName(c.path), valuesWritten);
        EXPECT_EQ(folder.read(c.written), valuesWritten) << c.path;
        std::ifstream bySystem(program.procName(c.path));
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bySystem), {}), valuesWritten)
            << c.path << ", read by the system";
        EXPECT_FALSE(std::filesystem::exists(c.asThatProgramSeesIt)) << c.path;
    }
}

}  // namespace
