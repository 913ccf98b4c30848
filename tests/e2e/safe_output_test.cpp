// The values of a workbook reach their file whole or not at all: a failed write leaves the file
// that was there as it was, and no file the run reads is ever the output.
#include <algorithm>
#include <functional>
#include <optional>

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

// Each file the run reads, by any name that leads to it, is refused as the output before anything
// is calculated, and kept as it was.
TEST_F(CorvalleProgram, AFileTheRunReadsIsRefusedAsTheOutput)
{
    struct Case {
        std::vector<std::string> words;  // the output last
        std::string refusal;
    };
    const std::string globals = "help topic,0\n";
    const std::string addin = readFile(CORVALLE_ADDIN);
    write("book.csv", book);
    write("globals.csv", globals);
    write("addin.xll", addin);
    fs::create_hard_link(folder / "book.csv", folder / "linked.csv");
    const std::string absoluteBook = (folder / "book.csv").string();
    const Case cases[] = {
        {{"run", "book.csv", "-o", "book.csv"}, "the workbook book.csv itself, whose formulas"},
        {{"run", "book.csv", "-o", "./book.csv"}, "the workbook book.csv itself"},
        {{"run", "book.csv", "-o", "linked.csv"}, "the workbook book.csv itself"},
        {{"run", "book.csv", "-o", absoluteBook}, "the workbook book.csv itself"},
        {{"run", "book.csv", "--globals", "globals.csv", "--output", "globals.csv"},
         "the --globals file globals.csv itself, which the run reads"},
        {{"--addin", "addin.xll", "run", "book.csv", "-o", "addin.xll"},
         "the add-in addin.xll itself, which the run loads"},
    };
    for (const Case& c : cases) {
        const std::string& output = c.words.back();
        const Outcome outcome = run(c.words);
        EXPECT_EQ(outcome.status, 2) << output;
        EXPECT_NE(outcome.err.find("corvalle: the output " + output + " is " + c.refusal), std::string::npos)
            << output << ": " << outcome.err;
        EXPECT_EQ(outcome.err.find("formula cell"), std::string::npos) << "refused before calculating: " << outcome.err;
    }
    EXPECT_EQ(readFile(folder / "book.csv"), book);
    EXPECT_EQ(readFile(folder / "globals.csv"), globals);
    EXPECT_EQ(readFile(folder / "addin.xll"), addin);
}

// The program and the library it runs with are spared like the inputs, by any name: written
// over, the program would not start again. They are refused before anything is calculated.
TEST_F(CorvalleProgram, TheProgramItselfIsRefusedAsTheOutput)
{
    const fs::path installed = folder / "installed";
    fs::create_directory(installed);
    const std::string programName = platform::fileName(platform::filePath(CORVALLE_PROGRAM).filename());
    std::vector<std::pair<std::string, std::string>> outputs;  // and what each is said to be
    for (const std::string& name : useACopyOfTheBuild(installed)) {
        if (fs::path(name).extension() == ".xll") continue;  // the add-in, spared as such
        outputs.emplace_back("installed/" + name, name == programName ? "the program " : "the library ");
    }
    for (const std::string& name : ownProgramNames()) outputs.emplace_back(name, "the program ");
    ASSERT_GE(outputs.size(), 2u) << "the program and its library";
    write("book.csv", book);
    for (const auto& [output, itself] : outputs) {
        const Outcome outcome = run({"run", "book.csv", "-o", output});
        EXPECT_EQ(outcome.status, 2) << output << ": " << outcome.err;
        EXPECT_NE(outcome.err.find("corvalle: the output " + output + " is " + itself), std::string::npos)
            << output << ": " << outcome.err;
        EXPECT_EQ(outcome.err.find("formula cell"), std::string::npos) << "refused before calculating: " << outcome.err;
    }
    const Outcome started = run({"eval", "DayName(36526)"});
    EXPECT_EQ(started.status, 0) << "the copy still starts: " << started.err;
    EXPECT_EQ(started.out, "Saturday\n");
}

// What a write leaves behind when it does not finish: the host's drafts are hidden files.
std::vector<std::string> draftsIn(const fs::path& folder)
{
    std::vector<std::string> drafts;
    for (const std::string& name : filesIn(folder))
        if (name.front() == '.') drafts.push_back(name);
    return drafts;
}

// Whether a run is writing its values into `folder` and has not yet put them in place of the
// former output: a file it holds open for writing holds some of them, as the system shows it
// (Linux, also a file without a name), or else a draft seen by its name holds some or all of them
// (also while they are made safe on disk, the longest of those moments).
bool writingValues(RunningProgram& running, const fs::path& folder, const std::string& former)
{
    std::error_code gone;
    bool writing = false;
    if (const auto written = running.sizesOfFilesWritten(platform::fileName(folder))) {
        writing = std::any_of(written->begin(), written->end(), [](std::uintmax_t size) { return size > 0; });
    }
    else {
        for (const std::string& name : draftsIn(folder)) {
            const std::uintmax_t size = fs::file_size(folder / name, gone);
            writing = writing || (!gone && size > 0);
        }
    }
    return writing && readFile(folder / "out.csv") == former;
}

// A workbook that takes a while to calculate and says so at once: its first cell ends in an error
// value, which is reported as soon as it is calculated, and many more cells follow.
std::string slowBook(int rows = slowRows)
{
    std::string text = "\"=DiffMX(37287, 37346, 100)\"\n";
    for (int row = 0; row < rows; ++row) text += "\"=IRRT({36526,36891,37257,37622},{-100,30,40,50})\"\n";
    return text;
}

// Whether the run of a slow book writing its reports to err.txt in `folder` is calculating.
bool firstCellReported(const fs::path& folder)
{
    return readFile(folder / "err.txt").find("A1: #NUM!") != std::string::npos;
}

// Looks every `interval` for a minute.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds interval = std::chrono::milliseconds(50))
{
    for (auto waited = std::chrono::milliseconds(0); waited < std::chrono::minutes(1); waited += interval) {
        if (condition()) return true;
        std::this_thread::sleep_for(interval);
    }
    return false;
}

// The output made the workbook while the workbook is calculated: a link to it where the output
// was to be, or the output's folder made a link to the workbook's, or the workbook saved anew (a
// new file under its name) and linked. The workbook is spared when its values would replace it,
// whatever name led there.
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
        {"the workbook saved anew, then linked", "out.csv", true,
         [](const fs::path& f) {
             fs::copy_file(f / "book.csv", f / "book.new");
             fs::rename(f / "book.new", f / "book.csv");
             fs::create_hard_link(f / "book.csv", f / "out.csv");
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
        const bool calculating = waitFor([&] { return firstCellReported(folder); });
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

// Every other file the program has loaded is spared too: written over, a library would leave the
// program unable to start again. Here a copy of the C++ runtime beside a copy of the program,
// which looks there first (its run path starts at its own folder): named, refused before anything
// is calculated; and made the output while the workbook is calculated, by a hard link, its own
// name then removed, so that the system knows it by its identity alone.
TEST_F(CorvalleProgram, ALibraryTheProgramHasLoadedIsRefusedAsTheOutput)
{
    const std::optional<std::string> runtime = sharedRuntimeLibrary();
    if (!runtime) GTEST_SKIP() << "the program has its runtime linked in, and loads no library from a folder of ours";
    const fs::path installed = folder / "installed";
    fs::create_directory(installed);
    useACopyOfTheBuild(installed);
    const std::string name = fs::path(*runtime).filename().string();
    fs::copy_file(*runtime, installed / name);
    const std::string library = readFile(installed / name);
    const std::string loaded = fs::canonical(installed / name).string();
    write("book.csv", book);
    const Outcome named = run({"run", "book.csv", "-o", "installed/" + name});
    EXPECT_EQ(named.status, 2) << named.err;
    EXPECT_NE(named.err.find("corvalle: the output installed/" + name + " is the library " + loaded +
                             " itself, which the program has loaded: name another file"),
              std::string::npos)
        << named.err;
    EXPECT_EQ(named.err.find("formula cell"), std::string::npos) << "refused before calculating: " << named.err;
    EXPECT_EQ(readFile(installed / name), library);

    // A book of a fraction of a second, looked at closely: the program is held while the link is
    // made, and run again where its values were written before it was seen calculating.
    write("book.csv", slowBook(slowRows / 10));
    for (int attempt = 0; attempt < 5; ++attempt) {
        fs::remove(folder / "out.csv");
        const auto running = start({"run", "book.csv", "-o", "out.csv"});
        const bool calculating = waitFor([&] { return firstCellReported(folder); }, std::chrono::milliseconds(1));
        const bool linked = calculating && running->hold() && !fs::exists(folder / "out.csv");
        if (linked) {
            fs::create_hard_link(installed / name, folder / "out.csv");
            fs::remove(installed / name);
        }
        running->release();
        const Outcome outcome = finish(*running);
        ASSERT_TRUE(calculating) << outcome.err;
        if (!linked) continue;
        EXPECT_EQ(outcome.status, 2) << outcome.err;
        EXPECT_NE(outcome.err.find("corvalle: the output out.csv is the library once named " + loaded +
                                   ", which the program has loaded: name another file"),
                  std::string::npos)
            << outcome.err;
        EXPECT_EQ(readFile(folder / "out.csv"), library);
        return;
    }
    GTEST_SKIP() << "in five runs never seen calculating before its values were written";
}

TEST_F(CorvalleProgram, AWriteCutShortLeavesTheFormerOutputWhole)
{
    if (!canLimitFileSize()) GTEST_SKIP() << "this system holds a program to no file size";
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
    for (const std::string& device : nullDeviceNames()) {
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

// Stopped while it writes its values, asked to end in each way the system has or ended without a
// say, a run leaves the former output as it was and no draft. Ended without a say, it leaves none
// only where nothing of it has a name yet: on Linux where the file system makes files without a
// name (those of the system's temporary folder do), and on Windows, which removes the draft itself.
// The run is caught writing by the files it holds open, and held still while the test makes sure
// of it, so that a stop that would come too late is not made: the run is made again instead.
// Where the system does not show them (Windows), it is caught by its draft's name, which it may
// not be in time: after five runs not caught the test says so and checks nothing.
TEST_F(CorvalleProgram, AStoppedRunLeavesNoDraft)
{
    // Some 4 MB of values: their draft is written and made safe on disk over some milliseconds.
    std::string bigBook;
    const std::string text(200, 't');
    for (int row = 0; row < 20000; ++row) bigBook += text + "," + std::to_string(row) + "\n";
    write("book.csv", bigBook);
    const std::string former = "the values of yesterday\n";
    std::vector<std::optional<EndRequest>> stops;
    for (const EndRequest request : endRequests()) stops.push_back(request);
    stops.push_back(std::nullopt);  // ended without a say
    for (const std::optional<EndRequest>& stop : stops) {
        const int label = stop ? static_cast<int>(*stop) : -1;
        bool stoppedWriting = false;
        bool seesItsFiles = true;
        for (int attempt = 0; attempt < 5 && !stoppedWriting; ++attempt) {
            write("out.csv", former);
            const auto running = start({"run", "book.csv", "-o", "out.csv"});
            seesItsFiles = running->sizesOfFilesWritten(platform::fileName(folder)).has_value();
            const auto writing = [&] { return writingValues(*running, folder, former); };
            bool caught = false;
            for (int poll = 0; poll < 60000 && !caught && !running->hasEnded(); ++poll) {
                caught = writing();
                if (!caught) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            stoppedWriting = caught && running->hold() && writing();
            if (stoppedWriting && !(stop && running->askToEnd(*stop))) running->kill();
            running->release();
            const Outcome outcome = finish(*running);
            // Under Wine the system lets go of what a stopped program held a moment after it ends.
            waitFor([&] { return draftsIn(folder).empty(); });
            EXPECT_EQ(draftsIn(folder), std::vector<std::string>{}) << "stop " << label;
            const std::string output = readFile(folder / "out.csv");
            if (stoppedWriting) EXPECT_EQ(output, former) << "stop " << label;
            else EXPECT_EQ(output.size(), bigBook.size()) << "stop " << label << ": " << outcome.err;
        }
        if (!stoppedWriting && !seesItsFiles)
            GTEST_SKIP() << "stop " << label << ": in five runs never seen writing its values by its draft's name";
        EXPECT_TRUE(stoppedWriting) << "stop " << label << ": never seen writing its values beside the former output";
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
    EXPECT_EQ(outcome.err.find("formula cell"), std::string::npos) << "refused before calculating: " << outcome.err;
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
    if (!canLimitFileSize()) GTEST_SKIP() << "this system holds a program to no file size";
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

// An output that cannot be written is refused before anything is calculated, with the status of
// a write that fails.
TEST_F(CorvalleProgram, AnOutputThatCannotBeWrittenIsRefusedBeforeCalculating)
{
    write("book.csv", book);
    write("plain.csv", "a file, where a folder should be\n");
    fs::create_directory(folder / "taken.csv");
    for (const std::string& output : {std::string("nowhere/values.csv"), std::string("plain.csv/values.csv"),
                                      std::string("taken.csv"), std::string(252, 'v') + ".csv"}) {
        const Outcome refused = run({"run", "book.csv", "-o", output});
        EXPECT_EQ(refused.status, 1) << output << ": " << refused.err;
        EXPECT_NE(refused.err.find("corvalle: cannot write " + output + ": "), std::string::npos) << refused.err;
        EXPECT_EQ(refused.err.find("formula cell"), std::string::npos) << "refused before calculating: " << refused.err;
    }
    EXPECT_FALSE(fs::exists(folder / "nowhere"));
    EXPECT_EQ(draftsIn(folder), std::vector<std::string>{});
}

// -o belongs to run alone, and is given once, with a name.
TEST_F(CorvalleProgram, OutputOptionMistakesAreUsageErrors)
{
    struct Case {
        std::vector<std::string> words;
        const char* message;
    };
    const Case cases[] = {
        {{"eval", "DayName(1)", "-o", "values.csv"}, "corvalle: -o is for run only"},
        {{"--output", "values.csv", "functions"}, "corvalle: -o is for run only"},
        {{"command", "CVCMD_RunObjects", "-o", "values.csv"}, "corvalle: -o is for run only"},
        {{"run", "book.csv", "-o", "values.csv", "-o", "other.csv"}, "corvalle: -o is given twice"},
        {{"run", "book.csv", "-o", "values.csv", "--output", "other.csv"}, "corvalle: --output is given twice"},
        {{"--globals", "book.csv", "--globals", "book.csv", "functions"}, "corvalle: --globals is given twice"},
        {{"run", "book.csv", "-o", ""}, "corvalle: -o is given an empty name"},
        {{"eval", "DayName(1)", "--output", ""}, "corvalle: --output is given an empty name"},
    };
    write("book.csv", book);
    for (const Case& c : cases) {
        const Outcome outcome = run(c.words);
        EXPECT_EQ(outcome.status, 2) << c.message << ": " << outcome.err;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    }
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"book.csv", "err.txt", "out.txt"})) << "nothing written";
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
