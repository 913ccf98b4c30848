// Links and files another user put in a folder all users share (sticky and writable by all, as
// /tmp is), or its group shares (sticky and writable by the group): the write follows and
// replaces only what the system lets each user follow and replace there at its strictest,
// whatever the machine's fs.protected_symlinks and fs.protected_regular say.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <utility>

#include "platform/whole_file.h"
#include "tests/foundation/temp_folder.h"
#include "tests/platform_posix/child_process.h"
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

}  // namespace
