// A named draft and the signals that stop a program while it has one: the draft of a file system
// that makes no files without a name, the name an unnamed draft takes for the moment of
// replacing, and that moment itself; a name taken by another as a named draft is made; and what
// another program puts at the draft's name, which is never removed.
#include "platform/posix_draft.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/whole_file.h"
#include "tests/foundation/temp_folder.h"
#include "tests/platform_posix/child_process.h"
#include "tests/platform_posix/stop_signals.h"
#include "tests/platform_posix/system_calls.h"

namespace {

constexpr const char* formerText = "the values of yesterday\n";
constexpr const char* newText = "the values of today\n";

platform::Descriptor openFolder(const TempFolder& folder)
{
    return platform::Descriptor(::open(folder.file("").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

bool writeNewText(const platform::Draft& draft)
{
    const std::size_t length = std::strlen(newText);
    return ::write(draft.file(), newText, length) == static_cast<ssize_t>(length);
}

// Whether the draft has its name in the folder now.
bool seenByName(const platform::Descriptor& place, const platform::Draft& draft)
{
    return draft.isNamed() && ::faccessat(place.get(), draft.name(), F_OK, 0) == 0;
}

// In a child: a draft beside out.csv holding the new text, `stop` raised while the draft has a
// name, then the draft put in place of out.csv. Exits with 3 when the draft is not there by its
// name as it should be, 4 when it cannot be put in place.
using RaiseWhileNamed = void (*)(const TempFolder& folder, int stop);

// A draft named from the start, as where the file system makes no files without a name.
void raiseWhileNamedFromTheStart(const TempFolder& folder, int stop)
{
    const platform::Descriptor place = openFolder(folder);
    platform::Draft draft(place.get(), 0600, platform::Draft::Kind::named);
    if (!seenByName(place, draft) || !writeNewText(draft)) ::_exit(3);
    ::raise(stop);
    if (!draft.putInPlace("out.csv", [] {})) ::_exit(4);
}

// A draft without a name that takes one to replace out.csv, stopped at the last look before it
// does.
void raiseAtTheLastLook(const TempFolder& folder, int stop)
{
    const platform::Descriptor place = openFolder(folder);
    platform::Draft draft(place.get(), 0600);
    if (draft.isNamed() || !writeNewText(draft)) ::_exit(3);
    const auto lastLook = [&] {
        if (!seenByName(place, draft)) ::_exit(3);
        ::raise(stop);
    };
    if (!draft.putInPlace("out.csv", lastLook)) ::_exit(4);
}

struct Moment {
    const char* label;
    RaiseWhileNamed raise;
};

const Moment namedMoments[] = {
    {"named from the start", raiseWhileNamedFromTheStart},
    {"named at the last look", raiseAtTheLastLook},
};

TEST(PosixDraft, AStopRemovesANamedDraftAndEndsTheProgramAsItWould)
{
    for (const Moment& moment : namedMoments) {
        for (const int stop : stopSignals()) {
            TempFolder folder;
            std::ofstream(folder.file("out.csv")) << formerText;
            const Ending ending = inChild([&] {
                defaultAction(stop);
                moment.raise(folder, stop);
            });
            EXPECT_EQ(ending, signalled(stop)) << moment.label << ", " << stopLabel(stop);
            EXPECT_EQ(folder.fileCount(), 1u) << moment.label << ", " << stopLabel(stop) << ": no draft is left";
            EXPECT_EQ(folder.read("out.csv"), formerText) << moment.label << ", " << stopLabel(stop);
        }
    }
}

// A program that ignores a stop signal, as a script's background job ignores SIGINT, is not
// stopped by it, and one that handles it itself is left to its handler: neither has its draft
// taken away from under it.
void handleStop(int) {}

TEST(PosixDraft, AStopTheProgramIgnoresOrHandlesStaysItsOwn)
{
    for (const auto action : {SIG_IGN, handleStop}) {
        const char* label = action == SIG_IGN ? "ignored" : "handled";
        for (const Moment& moment : namedMoments) {
            for (const int stop : stopSignals()) {
                TempFolder folder;
                std::ofstream(folder.file("out.csv")) << formerText;
                const Ending ending = inChild([&] {
                    std::signal(stop, action);
                    moment.raise(folder, stop);
                    struct sigaction after {};
                    ::sigaction(stop, nullptr, &after);
                    if (after.sa_handler != action) ::_exit(5);
                });
                const std::string where = std::string(label) + ", " + moment.label + ", " + stopLabel(stop);
                EXPECT_EQ(ending, exited(0)) << where << " (5: the program's action was not given back)";
                EXPECT_EQ(folder.fileCount(), 1u) << where << ": no draft is left";
                EXPECT_EQ(folder.read("out.csv"), newText) << where;
            }
        }
    }
}

// For each stop but SIGXFSZ (which the write ignores, to say why it fails instead): `replace`
// in a child, out.csv holding the former text, the stop raised by it; the child is ended by the
// stop, no draft is left, and out.csv holds `found`.
void expectStoppedWhileReplacing(const std::function<void(const TempFolder& folder, int stop)>& replace,
                                 const char* found)
{
    for (const int stop : stopSignals()) {
        if (stop == SIGXFSZ) continue;
        TempFolder folder;
        std::ofstream(folder.file("out.csv")) << formerText;
        const Ending ending = inChild([&] {
            defaultAction(stop);
            replace(folder, stop);
        });
        EXPECT_EQ(ending, signalled(stop)) << stopLabel(stop);
        EXPECT_EQ(folder.fileCount(), 1u) << stopLabel(stop) << ": no draft is left";
        EXPECT_EQ(folder.read("out.csv"), found) << stopLabel(stop);
    }
}

// What another program or user puts at the name a named draft is about to be made with, in the
// folder "out" beside settings.conf; and what is then read through that name.
struct TakenName {
    const char* label;
    std::function<void(const std::string& path)> take;
    const char* readThrough;
};

constexpr const char* settingsText = "the settings of another program\n";
constexpr const char* takersText = "another program's values\n";

class PosixDraftNaming : public system_calls::StandIns {};

// A name taken just before the draft is made with it, by a file or by a link to a file elsewhere,
// is left as it is: the draft is made afresh under another name, never opening what is there,
// and the write goes on. Forced to be named, as where the file system makes no files without a
// name.
TEST_F(PosixDraftNaming, ANameTakenAsTheDraftIsMadeIsLeftAndAnotherTaken)
{
    const TakenName takings[] = {
        {"by another program's file", [](const std::string& path) { std::ofstream(path) << takersText; },
         takersText},
        {"by a link to a file elsewhere",
         [](const std::string& path) { std::filesystem::create_symlink("../settings.conf", path); }, settingsText},
    };
    for (const TakenName& taking : takings) {
        TempFolder folder;
        std::filesystem::create_directory(folder.file("out"));
        std::ofstream(folder.file("settings.conf")) << settingsText;
        std::ofstream(folder.file("out/out.csv")) << formerText;
        std::string taken;
        struct stat takenStatus {};
        system_calls::opening = [&](int, const char* name, int flags) {
            if ((flags & O_TMPFILE) == O_TMPFILE) return EOPNOTSUPP;
            if ((flags & O_CREAT) != 0 && taken.empty()) {
                taken = "out/" + std::string(name);
                taking.take(folder.file(taken));
                ::lstat(folder.file(taken).c_str(), &takenStatus);
            }
            return 0;
        };
        std::string refusal;
        try {
            platform::writeWholeFile(folder.file("out/out.csv"), newText);
        }
        catch (const std::runtime_error& error) {
            refusal = error.what();
        }
        ASSERT_FALSE(taken.empty()) << taking.label << ": no named draft";
        EXPECT_EQ(refusal, "") << taking.label;
        EXPECT_EQ(folder.read("out/out.csv"), newText) << taking.label;
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder.file("out/out.csv"))))
            << taking.label;
        struct stat takenNow {};
        ::lstat(folder.file(taken).c_str(), &takenNow);
        EXPECT_EQ(std::make_pair(takenNow.st_ino, takenNow.st_mode),
                  std::make_pair(takenStatus.st_ino, takenStatus.st_mode))
            << taking.label << ": what took the name is still there";
        EXPECT_EQ(folder.read(taken), taking.readThrough) << taking.label;
        EXPECT_EQ(folder.read("settings.conf"), settingsText) << taking.label;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.file("out")), {}), 2)
            << taking.label << ": no draft is left";
    }
}

// What another program puts at a named draft's name: a file of its own, or a link to the draft
// (linked elsewhere first), which leads to the draft but is not it; and whether what it put is
// still there.
struct Taker {
    const char* label;
    std::function<void(const TempFolder& folder, const std::string& name)> put;
    std::function<bool(const TempFolder& folder, const std::string& name)> isThere;
};

const Taker takers[] = {
    {"another program's file",
     [](const TempFolder& folder, const std::string& name) {
         std::ofstream(folder.file("taker")) << takersText;
         std::filesystem::rename(folder.file("taker"), folder.file(name));
     },
     [](const TempFolder& folder, const std::string& name) { return folder.read(name) == takersText; }},
    {"a link to the draft",
     [](const TempFolder& folder, const std::string& name) {
         std::filesystem::create_hard_link(folder.file(name), folder.file("held"));
         std::filesystem::create_symlink("held", folder.file("taker"));
         std::filesystem::rename(folder.file("taker"), folder.file(name));
     },
     [](const TempFolder& folder, const std::string& name) {
         return std::filesystem::is_symlink(folder.file(name)) && folder.read(name) == newText;
     }},
};

// What another program put at a named draft's name is never removed: not by the draft's end, nor
// once the draft took a new file's name by a link (where the file system cannot rename only where
// the name is free), nor by a stop. (In a child, which a stop ends.)
TEST(PosixDraft, WhatIsPutAtTheDraftsNameIsNeverRemoved)
{
    using PutAtItsName = std::function<void()>;
    struct Case {
        const char* label;
        std::function<void(platform::Draft& draft, const PutAtItsName& putAtItsName)> end;
        Ending ending;
        const char* newFile;  // what new.csv holds afterwards
    };
    const Case cases[] = {
        {"at the draft's end", [](platform::Draft&, const PutAtItsName& putAtItsName) { putAtItsName(); }, exited(0),
         ""},
        {"as the draft takes a new file's name by a link",
         [](platform::Draft& draft, const PutAtItsName& putAtItsName) {
             system_calls::renaming = [](int, const char*, unsigned flags) {
                 return (flags & RENAME_NOREPLACE) != 0 ? EINVAL : 0;
             };
             // Just before the draft's name is removed, once the link is made.
             system_calls::lookingUp = [&, done = false](int, const char* name, int, struct statx*) mutable {
                 if (std::strcmp(name, draft.name()) == 0 && !std::exchange(done, true)) putAtItsName();
                 return 0;
             };
             if (!draft.putAsNewFile("new.csv")) ::_exit(4);
         },
         exited(0), newText},
        {"by a stop",
         [](platform::Draft&, const PutAtItsName& putAtItsName) {
             putAtItsName();
             ::raise(SIGTERM);
         },
         signalled(SIGTERM), ""},
    };
    for (const Taker& taker : takers) {
        for (const Case& c : cases) {
            const std::string label = std::string(taker.label) + ", " + c.label;
            TempFolder folder;
            const Ending ending = inChild([&] {
                defaultAction(SIGTERM);
                const platform::Descriptor place = openFolder(folder);
                platform::Draft draft(place.get(), 0600, platform::Draft::Kind::named);
                if (!seenByName(place, draft) || !writeNewText(draft)) ::_exit(3);
                c.end(draft, [&] { taker.put(folder, draft.name()); });
            });
            EXPECT_EQ(ending, c.ending) << label << " (3: no named draft, 4: not given the new name)";
            std::vector<std::string> drafts;
            for (const auto& entry : std::filesystem::directory_iterator(folder.file("")))
                if (entry.path().filename().string().rfind(".cv", 0) == 0) drafts.push_back(entry.path().filename());
            ASSERT_EQ(drafts.size(), 1u) << label;
            EXPECT_TRUE(taker.isThere(folder, drafts.front())) << label;
            EXPECT_EQ(folder.read("new.csv"), c.newFile) << label;
        }
    }
}

// A stop that comes at the very moment the draft takes the file's place waits for it: the file
// is then the new one, whole, and no draft is left.
class PosixDraftReplacing : public system_calls::StandIns {};

TEST_F(PosixDraftReplacing, AStopAtTheMomentOfReplacingComesOnceTheNewFileIsInPlace)
{
    expectStoppedWhileReplacing(
        [](const TempFolder& folder, int stop) {
            system_calls::renaming = [stop](int, const char*, unsigned) { return ::raise(stop); };
            platform::writeWholeFile(folder.file("out.csv"), newText);
        },
        newText);
}

// Where the draft takes the file's place by an exchange of names and what it displaced is put
// back, a stop that came meanwhile waits for that, then removes the draft: never the file put
// back, which held the draft's name for a moment.
TEST(PosixDraft, AStopWhileWhatWasDisplacedIsPutBackRemovesOnlyTheDraft)
{
    expectStoppedWhileReplacing(
        [](const TempFolder& folder, int stop) {
            const platform::Descriptor place = openFolder(folder);
            platform::Draft draft(place.get(), 0600);
            if (!writeNewText(draft)) ::_exit(3);
            const auto notTheFileChecked = [stop](const char*) -> platform::FileIdentity {
                ::raise(stop);
                throw std::runtime_error("put back");
            };
            try {
                draft.putInPlace("out.csv", [] {}, notTheFileChecked);
            }
            catch (const std::runtime_error&) {
                ::_exit(4);
            }
        },
        formerText);
}

}  // namespace
