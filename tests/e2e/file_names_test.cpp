// Files whatever they are called: names with characters of Windows' ANSI code page (’ – — “ ” …
// €) and beyond it (ł Ω Cyrillic) are read, written and told apart from their look-alikes, in
// the workbook, the output, the program's own folder and the add-in's.
#include <iterator>

#include "corvalle_program.h"

namespace {

constexpr const char* dayBook = "What,Value\nday,=DayName(36526)\n";
constexpr const char* dayBookValues = "What,Value\nday,Saturday\n";

// Each name beside the plain look-alike a lossy conversion would make of it, where a file can
// have that name (none can hold a double quote or a question mark on Windows).
struct AnyName {
    const char* name;
    const char* lookAlike;
};
const AnyName anyNames[] = {
    {"Client’s model.csv", "Client's model.csv"},
    {"range – list — notes.csv", "range - list - notes.csv"},
    {"“quoted” and more….csv", nullptr},
    {"€ro.csv", nullptr},
    {"łist.csv", "list.csv"},
    {"Ωmega.csv", "Omega.csv"},
    {"книга.csv", nullptr},
};
const char* const anyFolders[] = {"é out", "Jos€ – ł Ω книга"};

// Each name in turn in the test's folder and in each folder of such a name (every start of the
// program is dear under Wine, so not each in each).
TEST_F(CorvalleProgram, WorkbooksOfAnyNameAreReadAndNeverOverwritten)
{
    for (const char* name : anyFolders) fs::create_directories(folder / platform::filePath(name));
    const std::size_t places = std::size(anyFolders) + 1;
    for (std::size_t at = 0; at < std::size(anyNames); ++at) {
        const AnyName& name = anyNames[at];
        const std::size_t place = at % places;
        const std::string prefix = place == 0 ? "" : std::string(anyFolders[place - 1]) + "/";
        const std::string workbook = prefix + name.name;
        write(workbook, dayBook);
        // A look-alike holds something else; no step may take one file for the other.
        const std::string lookAlike = prefix + (name.lookAlike != nullptr ? name.lookAlike : "");
        if (name.lookAlike != nullptr) write(lookAlike, "a different file\n");

        const Outcome read = run({"run", workbook});
        EXPECT_EQ(read.status, 0) << workbook << ": " << read.err;
        EXPECT_EQ(read.out, dayBookValues) << workbook;

        const Outcome itself = run({"run", workbook, "-o", workbook});
        EXPECT_EQ(itself.status, 2) << workbook << ": " << itself.err;
        EXPECT_NE(itself.err.find("corvalle: the output " + workbook + " is the workbook " + workbook + " itself"),
                  std::string::npos)
            << itself.err;
        EXPECT_EQ(readFile(folder / platform::filePath(workbook)), dayBook) << workbook << " is kept";

        const std::string output = prefix + "values of " + name.name;
        const Outcome written = run({"run", workbook, "-o", output});
        EXPECT_EQ(written.status, 0) << output << ": " << written.err;
        EXPECT_EQ(readFile(folder / platform::filePath(output)), dayBookValues) << output;
        if (name.lookAlike != nullptr) {
            EXPECT_EQ(readFile(folder / platform::filePath(lookAlike)), "a different file\n") << lookAlike;
        }
    }
}

// A read-only workbook stays as it was, read-only, when named as its own output.
TEST_F(CorvalleProgram, AReadOnlyWorkbookOfAnyNameIsKept)
{
    write("€ro.csv", dayBook);
    const fs::path workbook = folder / platform::filePath("€ro.csv");
    fs::permissions(workbook, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const Outcome itself = run({"run", "€ro.csv", "-o", "€ro.csv"});
    EXPECT_EQ(itself.status, 2) << itself.err;
    EXPECT_EQ(readFile(workbook), dayBook);
    EXPECT_EQ(fs::status(workbook).permissions() & fs::perms::owner_write, fs::perms::none) << "still read-only";
    fs::permissions(workbook, fs::perms::owner_write, fs::perm_options::add);
}

// The program and its add-in copied to a folder of such a name: it finds the add-in beside
// itself, and the add-in finds its help file and writes its step logs beside itself.
TEST_F(CorvalleProgram, TheProgramAndItsAddinWorkFromAFolderOfAnyName)
{
    for (const char* name : {"café dir", "Jos€ – ł Ω книга"}) {
        const fs::path installed = folder / platform::filePath(name);
        fs::create_directories(installed / "Help");
        useACopyOfTheBuild(installed);
        std::ofstream(installed / "Help" / "Corval.chm") << "a help file\n";

        const Outcome started = run({"eval", "DaysInMonth(36557)"});
        EXPECT_EQ(started.status, 0) << name << ": " << started.err;
        EXPECT_EQ(started.out, "29\n") << name;

        const Outcome help = run({"command", "CVCMD_Help"});
        EXPECT_EQ(help.status, 0) << name << ": " << help.err;
        const std::string opened = "[help] would open ";
        const std::size_t at = help.err.find(opened);
        ASSERT_NE(at, std::string::npos) << name << ": " << help.err;
        const std::string helpFile = help.err.substr(at + opened.size(), help.err.find('\n', at) - at - opened.size());
        std::error_code unknown;
        EXPECT_TRUE(fs::equivalent(platform::filePath(helpFile), installed / "Help" / "Corval.chm", unknown))
            << name << ": " << helpFile;

        const std::string log = readFile(installed / "cv_Help.txt");
        EXPECT_EQ(log.rfind("Corvalle Log File ", 0), 0u) << name << ": " << log;
        EXPECT_NE(log.find("Corval.chm"), std::string::npos) << name << ": " << log;
        program = CORVALLE_PROGRAM;
    }
}

// The 64-bit add-in kept beside the 32-bit one under a name of its own writes its step logs
// beside itself all the same, as it finds its help file there.
TEST_F(CorvalleProgram, AnAddinOfAnotherNameWritesItsStepLogsBesideIt)
{
    const fs::path installed = folder / "addins";
    fs::create_directories(installed / "Help");
    std::ofstream(installed / "Help" / "Corval.chm") << "a help file\n";
    const fs::path addin = installed / "CorvalLb64.xll";
    fs::copy_file(fs::path(CORVALLE_PROGRAM).parent_path() / "CorvalLb.xll", addin);

    const Outcome help = run({"--addin", platform::fileName(addin), "command", "CVCMD_Help"});
    EXPECT_EQ(help.status, 0) << help.err;
    std::istringstream log(readFile(installed / "cv_Help.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) lines.push_back(line.substr(0, line.find('\r')));
    ASSERT_EQ(lines.size(), 5u) << log.str();
    const std::string header = "Corvalle Log File ";
    ASSERT_EQ(lines[0].rfind(header, 0), 0u) << lines[0];
    std::error_code unknown;
    EXPECT_TRUE(fs::equivalent(platform::filePath(lines[0].substr(header.size())), installed / "cv_Help.txt", unknown))
        << lines[0];
    EXPECT_TRUE(lines[2].ends_with("CorvalLb64.xll")) << lines[2];
    EXPECT_EQ(lines[4], "4. HTML help called and returned");
}

// Excel gives the add-in's path in at most 255 bytes. From a folder so deep that the cut falls
// inside a folder's name, the cut path names the folder above (T, holding a planted help file) and
// a log "cv_Help.txt ..." there: the help command reports its failure, as without a path, and
// nothing is opened or written.
TEST_F(CorvalleProgram, AnAddinPathExcelCutIsNeverTakenForAWholeOne)
{
    const fs::path above = folder / "T";
    fs::create_directories(above / "Help");
    std::ofstream(above / "Help" / "Corval.chm") << "a decoy\n";
    // The deep folder's path one byte longer than Excel's answer (and so within Windows' limit).
    const std::size_t aboveLength = platform::fileName(above).size() + 1;
    const fs::path deep = above / ("CorvalLb.xll versions " + std::string(256 - aboveLength - 22, 'x'));
    ASSERT_EQ(platform::fileName(deep).size(), 256u);
    fs::create_directories(deep);
    const fs::path addin = deep / "CorvalLb.xll";
    fs::copy_file(fs::path(CORVALLE_PROGRAM).parent_path() / "CorvalLb.xll", addin);

    const Outcome help = run({"--addin", platform::fileName(addin), "command", "CVCMD_Help"});
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_NE(help.err.find("INTXX: Error trying to load help file."), std::string::npos) << help.err;
    EXPECT_EQ(help.err.find("[help]"), std::string::npos) << "nothing is opened: " << help.err;
    EXPECT_EQ(std::distance(fs::directory_iterator(above), {}), 2) << "only Help and the deep folder";
    // Windows' own limit on a path stops the folder's removal with the add-in in it.
    fs::remove(addin);
}

}  // namespace
