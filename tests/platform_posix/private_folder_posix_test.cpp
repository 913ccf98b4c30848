// A program's private folder on a POSIX system: made in the folder TMPDIR names, else in /tmp,
// and refused with that folder's name; and removed by every stop from outside that would end the
// program, while a stop the program ignores or handles itself stays its own.
#include "platform/private_folder.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "tests/foundation/temp_folder.h"
#include "tests/platform_posix/child_process.h"
#include "tests/platform_posix/stop_signals.h"

namespace {

namespace fs = std::filesystem;

// TMPDIR as a test sets it, put back as it was afterwards.
class TmpdirSetting {
public:
    explicit TmpdirSetting(const std::optional<std::string>& value)
    {
        if (const char* before = ::getenv("TMPDIR")) before_ = before;
        if (value) ::setenv("TMPDIR", value->c_str(), 1);
        else ::unsetenv("TMPDIR");
    }
    ~TmpdirSetting()
    {
        if (before_) ::setenv("TMPDIR", before_->c_str(), 1);
        else ::unsetenv("TMPDIR");
    }
    TmpdirSetting(const TmpdirSetting&) = delete;
    TmpdirSetting& operator=(const TmpdirSetting&) = delete;

private:
    std::optional<std::string> before_;
};

TEST(PrivateFolder, IsMadeInTheFolderTmpdirNamesElseInTmp)
{
    TempFolder temporary;
    struct Case {
        const char* label;
        std::optional<std::string> tmpdir;
        fs::path expectedParent;
    };
    const Case cases[] = {
        {"TMPDIR set", temporary.file(""), fs::path(temporary.file(""))},
        {"TMPDIR unset", std::nullopt, "/tmp"},
        {"TMPDIR empty", "", "/tmp"},
    };
    for (const Case& c : cases) {
        const TmpdirSetting setting(c.tmpdir);
        const fs::path made = platform::makePrivateFolder("corvalle_private_folder_test");
        struct stat status {};
        EXPECT_EQ(::lstat(made.c_str(), &status), 0) << c.label;
        EXPECT_TRUE(S_ISDIR(status.st_mode)) << c.label;
        EXPECT_EQ(status.st_mode & 0777, 0700u) << c.label;
        EXPECT_TRUE(fs::equivalent(made.parent_path(), c.expectedParent)) << c.label << ": " << made;
        fs::remove_all(made);
    }
}

TEST(PrivateFolder, AnUnusableTmpdirIsNamedInTheRefusal)
{
    TempFolder temporary;
    std::ofstream(temporary.file("file")) << "not a folder\n";
    struct Case {
        const char* label;
        std::string tmpdir;
        int reason;
    };
    const Case cases[] = {
        {"a missing folder", temporary.file("missing"), ENOENT},
        {"a file", temporary.file("file"), ENOTDIR},
    };
    for (const Case& c : cases) {
        const TmpdirSetting setting(c.tmpdir);
        try {
            platform::makePrivateFolder("corvalle_private_folder_test");
            ADD_FAILURE() << c.label << ": a folder was made";
        }
        catch (const std::runtime_error& refusal) {
            EXPECT_EQ(std::string(refusal.what()),
                      "cannot make a folder in " + c.tmpdir + ", the folder TMPDIR names: " + std::strerror(c.reason))
                << c.label;
        }
    }
}

// In a child: the private folder, made in `temporary` with a file in it and to be removed at a
// stop, and then `stop` raised.
void raiseWithFolder(const TempFolder& temporary, int stop)
{
    ::setenv("TMPDIR", temporary.file("").c_str(), 1);
    const std::string folder = platform::makePrivateFolder("corvalle_private_folder_test");
    std::ofstream(fs::path(folder) / "step.log") << "a step\n";
    platform::removeWhenInterrupted(folder);
    std::raise(stop);
}

TEST(PrivateFolder, EveryStopFromOutsideRemovesItAndEndsTheProgramAsItWould)
{
    for (const int stop : stopSignals()) {
        TempFolder temporary;
        const Ending ending = inChild([&] {
            defaultAction(stop);
            raiseWithFolder(temporary, stop);
        });
        EXPECT_EQ(ending, signalled(stop)) << stopLabel(stop);
        EXPECT_EQ(temporary.fileCount(), 0u) << stopLabel(stop) << ": the folder is left";
    }
}

// A program that ignores a stop signal, as a script's background job ignores SIGINT, is not
// stopped by it, and one that handles it itself is left to its handler: whichever the signal,
// as a few of each kind show.
void keepGoing(int) {}

TEST(PrivateFolder, AStopTheProgramIgnoresOrHandlesStaysItsOwn)
{
    for (const auto action : {SIG_IGN, keepGoing}) {
        const char* label = action == SIG_IGN ? "ignored" : "handled";
        for (const int stop : {SIGINT, SIGHUP, SIGPIPE, SIGRTMIN}) {
            TempFolder temporary;
            const Ending ending = inChild([&] {
                std::signal(stop, action);
                raiseWithFolder(temporary, stop);
            });
            EXPECT_EQ(ending, exited(0)) << label << ", " << stopLabel(stop);
            EXPECT_EQ(temporary.fileCount(), 1u) << label << ", " << stopLabel(stop) << ": the folder is kept";
        }
    }
}

}  // namespace
