// The values of a workbook reach their file whole or not at all: a failed write leaves the file
// that was there as it was, and the workbook itself is never the output.
#include <algorithm>
#include <functional>

#include "corvalle_program.h"

namespace {

constexpr const char* book = "What,Value\nday,=DayName(36526)\n";
constexpr const char* bookValues = "What,Value\nday,Saturday\n";
// Rows enough for a calculation of a few seconds.
constexpr int slowRows = 5000;

std::vector<std::string> filesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(CorvalleProgram, TheWorkbookItselfIsRefusedAsTheOutput)
{
    write("book.csv", book);
    fs::create_hard_link(folder / "book.csv", folder / "linked.csv");
    for (const std::string& output :
         std::vector<std::string>{"book.csv", "./book.csv", "linked.csv", (folder / "book.csv").string()}) {
        const Outcome outcome = run({"run", "book.csv", "-o", output});
        EXPECT_EQ(outcome.status, 2) << output;
        EXPECT_NE(outcome.err.find("corvalle: the output " + output + " is the workbook book.csv itself"),
                  std::string::npos)
            << output << ": " << outcome.err;
        EXPECT_EQ(outcome.err.find("formula cell"), std::string::npos) << "refused before calculating: " << outcome.err;
        EXPECT_EQ(readFile(folder / "book.csv"), book) << output;
    }
}

// What a write leaves behind when it does not finish: the host's drafts are hidden files.
std::vector<std::string> draftsIn(const fs::path& folder)
{
    std::vector<std::string> drafts;
    for (const std::string& name : filesIn(folder))
        if (name.front() == '.') drafts.push_back(name);
    return drafts;
}

// Whether a draft holds some of its values but not yet all: it is being written.
bool writingADraft(const fs::path& folder, std::uintmax_t whole)
{
    std::error_code gone;
    for (const std::string& name : draftsIn(folder)) {
        const std::uintmax_t size = fs::file_size(folder / name, gone);
        if (!gone && size > 0 && size < whole) return true;
    }
    return false;
}

// A workbook that takes a while to calculate and says so at once: its first cell ends in an error
// value, which is reported as soon as it is calculated, and many more cells follow.
std::string slowBook()
{
    std::string text = "\"=DiffMX(37287, 37346, 100)\"\n";
    for (int row = 0; row < slowRows; ++row) text += "\"=IRRT({36526,36891,37257,37622},{-100,30,40,50})\"\n";
    return text;
}

bool waitFor(const std::function<bool()>& condition)
{
    for (int attempt = 0; attempt < 1200; ++attempt) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// The output made the workbook while the workbook is calculated: a link to it where the output
// was to be, or the output's folder made a link to the workbook's. The workbook is spared when
// its values would replace it, whatever name led there.
TEST_F(CorvalleProgram, TheWorkbookMadeTheOutputWhileItCalculatesIsKept)
{
    struct Swap {
        const char* label;
        const char* output;
        bool everywhere;  // every system here makes it; Wine makes no symbolic link
        std::function<void(const fs::path& folder)> make;
    };
    const Swap swaps[] = {
        {"a hard link", "out.csv", true,
         [](const fs::path& f) { fs::create_hard_link(f / "book.csv", f / "out.csv"); }},
        {"a symbolic link", "out.csv", false, [](const fs::path& f) { fs::create_symlink("book.csv", f / "out.csv"); }},
        {"a folder link", "values/book.csv", false,
         [](const fs::path& f) {
             fs::rename(f / "values", f / "values.old");
             fs::create_directory_symlink(".", f / "values");
         }},
    };
    const std::string book = slowBook();
    for (const Swap& swap : swaps) {
        write("book.csv", book);
        fs::remove_all(folder / "values");
        fs::remove_all(folder / "values.old");
        fs::remove(folder / "out.csv");
        fs::create_directory(folder / "values");
        const auto running = start({"run", "book.csv", "-o", swap.output});
        const bool calculating = waitFor([&] { return readFile(folder / "err.txt").find("A1: #NUM!") != std::string::npos; });
        bool swapped = calculating;
        try {
            if (calculating) swap.make(folder);
        }
        catch (const fs::filesystem_error&) {
            swapped = false;
        }
        const Outcome outcome = finish(*running);
        ASSERT_TRUE(calculating) << swap.label << ": " << outcome.err;
        ASSERT_TRUE(swapped || !swap.everywhere) << swap.label << ": made too late, once the values were written";
        if (!swapped) continue;
        ASSERT_NE(outcome.err.find("formula cell"), std::string::npos) << swap.label << ": swapped too late: " << outcome.err;
        EXPECT_EQ(outcome.status, 2) << swap.label << ": " << outcome.err;
        EXPECT_NE(outcome.err.find("corvalle: the output " + std::string(swap.output) + " is the workbook book.csv itself"),
                  std::string::npos)
            << swap.label << ": " << outcome.err;
        EXPECT_EQ(readFile(folder / "book.csv"), book) << swap.label;
        EXPECT_EQ(draftsIn(folder), std::vector<std::string>{}) << swap.label;
    }
}

TEST_F(CorvalleProgram, AWriteCutShortLeavesTheFormerOutputWhole)
{
    if (!platform::canLimitFileSize()) GTEST_SKIP() << "this system holds a program to no file size";
    // Some 1.6 kB of values, beyond a limit of 512 bytes.
    std::string longBook;
    for (int row = 0; row < 200; ++row) longBook += "=DayName(36526)\n";
    write("book.csv", longBook);
    write("out.csv", "the values of yesterday\n");
    fs::permissions(folder / "out.csv", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::perms permissions = fs::status(folder / "out.csv").permissions();
    limits.fileSizeBytes = 512;
    const Outcome cut = run({"run", "book.csv", "-o", "out.csv"});
    EXPECT_EQ(cut.status, 1) << cut.err;
    EXPECT_NE(cut.err.find("corvalle: cannot write out.csv: File too large\n"), std::string::npos) << cut.err;
    EXPECT_EQ(readFile(folder / "out.csv"), "the values of yesterday\n");
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"book.csv", "err.txt", "out.csv", "out.txt"}))
        << "no unfinished file is left";

    limits = {};
    const Outcome whole = run({"run", "book.csv", "-o", "out.csv"});
    EXPECT_EQ(whole.status, 0) << whole.err;
    std::string values;
    for (int row = 0; row < 200; ++row) values += "Saturday\n";
    EXPECT_EQ(readFile(folder / "out.csv"), values);
    EXPECT_EQ(fs::status(folder / "out.csv").permissions(), permissions) << "the file replaced keeps its permissions";
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"book.csv", "err.txt", "out.csv", "out.txt"}));
}

TEST_F(CorvalleProgram, ADeviceIsWrittenInPlace)
{
    write("book.csv", book);
    for (const std::string& device : platform::nullDeviceNames()) {
        const Outcome outcome = run({"run", "book.csv", "-o", device});
        EXPECT_EQ(outcome.status, 0) << device << ": " << outcome.err;
        EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"book.csv", "err.txt", "out.txt"}))
            << device << ": no draft is left";
    }
}

// Any name the system takes for a file is taken for the output: the longest names a folder
// holds, new and over a file of that name, whose whole path (in the test's folder) is longer
// than the old limit of Windows (260 characters).
TEST_F(CorvalleProgram, AnOutputOfAnyLengthOfNameIsWritten)
{
    write("book.csv", book);
    const std::string longer = std::string(241, 'v') + ".csv";
    const std::string longest = std::string(251, 'v') + ".csv";
    for (const std::string& output : {longer, longest, longest}) {
        const Outcome outcome = run({"run", "book.csv", "-o", output});
        EXPECT_EQ(outcome.status, 0) << output.size() << " characters: " << outcome.err;
        EXPECT_EQ(readFile(folder / output), bookValues) << output.size() << " characters";
        EXPECT_EQ(draftsIn(folder), std::vector<std::string>{});
    }
    EXPECT_GT(platform::fileName(fs::absolute(folder / longest)).size(), 260u);
}

// Stopped while it writes, by a request to end or without a say, a run leaves the former output
// as it was and no draft: whenever a draft is seen half written, the program is stopped then.
// Ended without a say, a run leaves none only where nothing of it has a name yet: on Linux where
// the file system makes files without a name (those of the system's temporary folder do), and
// on Windows, which removes the draft itself.
TEST_F(CorvalleProgram, AStoppedRunLeavesNoDraft)
{
    std::string bigBook;
    const std::string text(200, 't');
    for (int row = 0; row < 100000; ++row) bigBook += text + "," + std::to_string(row) + "\n";
    write("book.csv", bigBook);
    for (const bool askedToEnd : {true, false}) {
        write("out.csv", "the values of yesterday\n");
        const auto running = start({"run", "book.csv", "-o", "out.csv"});
        waitFor([&] { return running->hasEnded() || writingADraft(folder, bigBook.size()); });
        const bool stoppedWriting = !running->hasEnded();
        if (stoppedWriting && !(askedToEnd && running->askToEnd())) running->kill();
        const Outcome outcome = finish(*running);
        // Under Wine the system lets go of what a stopped program held a moment after it ends.
        waitFor([&] { return draftsIn(folder).empty(); });
        EXPECT_EQ(draftsIn(folder), std::vector<std::string>{}) << "asked to end: " << askedToEnd;
        const std::string output = readFile(folder / "out.csv");
        if (stoppedWriting) EXPECT_EQ(output, "the values of yesterday\n");
        else EXPECT_EQ(output.size(), bigBook.size()) << outcome.err;
    }
}

// A file without write permission stays refused, whoever runs the program (CI runs as root).
TEST_F(CorvalleProgram, AReadOnlyOutputIsRefusedAndKept)
{
    write("book.csv", book);
    write("out.csv", "the values of yesterday\n");
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(folder / "out.csv", readOnly);
    const Outcome outcome = run({"run", "book.csv", "-o", "out.csv"});
    EXPECT_EQ(outcome.status, 1) << outcome.err;
    EXPECT_NE(outcome.err.find("corvalle: cannot write out.csv: "), std::string::npos) << outcome.err;
    EXPECT_EQ(readFile(folder / "out.csv"), "the values of yesterday\n");
    EXPECT_EQ(fs::status(folder / "out.csv").permissions() & fs::perms::owner_write, fs::perms::none);
    fs::permissions(folder / "out.csv", fs::perms::owner_write, fs::perm_options::add);
}

// A symbolic link as the output leads to where the values go, also to a file not there yet; a
// link into a folder that is not there is refused before anything is calculated.
TEST_F(CorvalleProgram, ALinkAsTheOutputIsFollowed)
{
    write("book.csv", book);
    fs::create_directory(folder / "values");
    try {
        fs::create_symlink("values/new.csv", folder / "new-link.csv");
        fs::create_symlink("nowhere/new.csv", folder / "lost-link.csv");
    }
    catch (const fs::filesystem_error&) {
        GTEST_SKIP() << "this system makes no symbolic link here";
    }
    const Outcome written = run({"run", "book.csv", "-o", "new-link.csv"});
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(readFile(folder / "values/new.csv"), bookValues);
    EXPECT_TRUE(fs::is_symlink(folder / "new-link.csv")) << "the link stays";

    const Outcome again = run({"run", "book.csv", "-o", "new-link.csv"});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_TRUE(fs::is_symlink(folder / "new-link.csv")) << "the link stays";

    const Outcome lost = run({"run", "book.csv", "-o", "lost-link.csv"});
    EXPECT_EQ(lost.status, 1) << lost.err;
    EXPECT_NE(lost.err.find("corvalle: cannot write lost-link.csv: "), std::string::npos) << lost.err;
    EXPECT_EQ(lost.err.find("formula cell"), std::string::npos) << "refused before calculating: " << lost.err;
    EXPECT_TRUE(fs::is_symlink(folder / "lost-link.csv"));
    EXPECT_EQ(draftsIn(folder), std::vector<std::string>{});
}

TEST_F(CorvalleProgram, StandardOutputCutShortSaysWhy)
{
    if (!platform::canLimitFileSize()) GTEST_SKIP() << "this system holds a program to no file size";
    std::string longBook;
    for (int row = 0; row < 200; ++row) longBook += "=DayName(36526)\n";
    write("book.csv", longBook);
    limits.fileSizeBytes = 512;
    const Outcome cut = run({"run", "book.csv"});
    EXPECT_EQ(cut.status, 1) << "a failed write, not the end the system gives a program past its limit";
    EXPECT_NE(cut.err.find("corvalle: cannot write to standard output: File too large\n"), std::string::npos) << cut.err;
}

// The system's own words for a file that is not there: POSIX systems', Windows' and Wine's.
bool saysTheFileIsNotThere(const std::string& message, const std::string& start)
{
    for (const char* words : {"No such file or directory", "The system cannot find the file specified.", "File not found."})
        if (message == start + words + "\n") return true;
    return false;
}

TEST_F(CorvalleProgram, AWorkbookThatCannotBeReadIsReportedWithTheSystemsReason)
{
    const Outcome missing = run({"run", "missing.csv"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(saysTheFileIsNotThere(missing.err, "corvalle: cannot read missing.csv: ")) << missing.err;
}

TEST_F(CorvalleProgram, AnOutputFolderThatIsNotThereIsRefusedBeforeCalculating)
{
    write("book.csv", book);
    const Outcome refused = run({"run", "book.csv", "-o", "nowhere/values.csv"});
    EXPECT_NE(refused.err.find("corvalle: cannot write nowhere/values.csv: "), std::string::npos) << refused.err;
    EXPECT_EQ(refused.err.find("formula cell"), std::string::npos) << "refused before calculating: " << refused.err;
    EXPECT_FALSE(fs::exists(folder / "nowhere"));

    // The status is that of a write that fails once the workbook is calculated.
    fs::create_directory(folder / "taken.csv");
    const Outcome late = run({"run", "book.csv", "-o", "taken.csv"});
    EXPECT_NE(late.err.find("formula cell"), std::string::npos) << "calculated first: " << late.err;
    EXPECT_NE(late.err.find("corvalle: cannot write taken.csv: "), std::string::npos) << late.err;
    EXPECT_EQ(late.status, 1);
    EXPECT_EQ(refused.status, late.status);

    write("plain.csv", "a file, where a folder should be\n");
    const Outcome notAFolder = run({"run", "book.csv", "-o", "plain.csv/values.csv"});
    EXPECT_EQ(notAFolder.status, 1);
    EXPECT_EQ(notAFolder.err.find("formula cell"), std::string::npos) << notAFolder.err;
}

TEST_F(CorvalleProgram, NonFiniteNumbersAreNoLiterals)
{
    // Excel passes no NaN or infinity, so a formula cannot hold one, with a sign or without.
    for (const std::string formula : {"DpM(-nan,1)", "DpM(nan,1)", "DiffMX(37257,+nan)", "PVOne(-NaN,37257,0.1)",
                                      "DpM(+inf,1)", "DpM(-Infinity,1)"}) {
        const Outcome outcome = run({"eval", formula});
        EXPECT_EQ(outcome.status, 1) << formula << ": " << outcome.out;
        EXPECT_NE(outcome.err.find("unknown name '"), std::string::npos) << formula << ": " << outcome.err;
    }
    write("book.csv", "\"=DpM(-nan,1)\"\n");
    const Outcome outcome = run({"run", "book.csv"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "#VALUE!\n");
    EXPECT_NE(outcome.err.find("A1: cannot read the formula at position 7: unknown name 'nan'"), std::string::npos)
        << outcome.err;
}

}  // namespace
