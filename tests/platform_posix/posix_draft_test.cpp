// A named draft and the signals that stop a program while it has one: the draft of a file system
// that makes no files without a name, and of every file system for the moment of replacing.
#include "platform/posix_draft.h"

#include <fcntl.h>

#include <csignal>
#include <cstring>

#include "tests/foundation/temp_folder.h"
#include "tests/platform_posix/child_process.h"

namespace {

constexpr int draftStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr const char* formerText = "the values of yesterday\n";
constexpr const char* newText = "the values of today\n";

// In a child: a named draft beside out.csv holding the new text, seen to be there by its name,
// then `stop` raised, then the draft put in place of out.csv. Exits with 3 when the draft is not
// there as it should be, 4 when it cannot be put in place.
void writeNamedDraftAndRaise(const TempFolder& folder, int stop)
{
    const platform::Descriptor place(::open(folder.file("").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    platform::Draft draft(place.get(), 0644, platform::Draft::Kind::named);
    const std::size_t length = std::strlen(newText);
    if (!draft.isNamed() || ::faccessat(place.get(), draft.name(), F_OK, 0) != 0 ||
        ::write(draft.file(), newText, length) != static_cast<ssize_t>(length))
        ::_exit(3);
    ::raise(stop);
    if (!draft.putInPlace("out.csv", [] {})) ::_exit(4);
}

std::string draftStopLabel(int stop) { return strsignal(stop); }

TEST(PosixDraft, AStopRemovesANamedDraftAndEndsTheProgramAsItWould)
{
    for (const int stop : draftStopSignals) {
        TempFolder folder;
        std::ofstream(folder.file("out.csv")) << formerText;
        const Ending ending = inChild([&] { writeNamedDraftAndRaise(folder, stop); });
        EXPECT_EQ(ending, signalled(stop)) << draftStopLabel(stop);
        EXPECT_EQ(folder.fileCount(), 1u) << draftStopLabel(stop) << ": no draft is left";
        EXPECT_EQ(folder.read("out.csv"), formerText) << draftStopLabel(stop);
    }
}

// A program that ignores a stop signal, as a script's background job ignores SIGINT, is not
// stopped by it, and its draft is not taken away from under it.
TEST(PosixDraft, AStopTheProgramIgnoresStaysIgnored)
{
    for (const int stop : draftStopSignals) {
        TempFolder folder;
        std::ofstream(folder.file("out.csv")) << formerText;
        const Ending ending = inChild([&] {
            std::signal(stop, SIG_IGN);
            writeNamedDraftAndRaise(folder, stop);
        });
        EXPECT_EQ(ending, exited(0)) << draftStopLabel(stop);
        EXPECT_EQ(folder.fileCount(), 1u) << draftStopLabel(stop) << ": no draft is left";
        EXPECT_EQ(folder.read("out.csv"), newText) << draftStopLabel(stop);
    }
}

}  // namespace
