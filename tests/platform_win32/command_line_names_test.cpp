// A name on the command line is read exactly or refused: one with a lone surrogate (a Windows
// name may hold one, UTF-8 cannot) never stands for the name with U+FFFD in its place, which
// would read or replace an unrelated file.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/file_names.h"

namespace {

namespace fs = std::filesystem;

// The child's exit status, and everything it wrote to standard output and standard error, read
// back from the files they went to.
struct ProgramRun {
    DWORD status = 0;
    std::string out;
    std::string err;
};

// Read in binary so the bytes compare exactly as the program wrote them.
std::string wholeContentOf(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

class CommandLineNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps concurrent test processes out of each other's folders. Removing the
        // folder first clears whatever an earlier run left behind.
        folder = fs::temp_directory_path() / ("corvalle-command-line-" + std::to_string(GetCurrentProcessId()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        // The error_code overload keeps a folder that cannot be deleted from throwing during
        // teardown.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // Runs corvalle in the folder with `arguments` as the rest of its wide command line.
    ProgramRun run(const std::wstring& arguments)
    {
        // The last member makes the file handles inheritable; together with TRUE for inheritance
        // in CreateProcessW, this lets the child write to them.
        SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        const auto open = [&](const fs::path& path) {
            return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, &inherit,
                               CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        };
        const HANDLE out = open(folder / "out.txt");
        const HANDLE err = open(folder / "err.txt");
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = out;
        startup.hStdError = err;
        const std::wstring program = platform::filePath(CORVALLE_PROGRAM).wstring();
        // The program path is quoted so that spaces in it stay one argument. The arguments follow
        // unchanged, so a lone surrogate reaches the child as written.
        std::wstring commandLine = L"\"" + program + L"\" " + arguments;
        PROCESS_INFORMATION process{};
        ProgramRun outcome;
        // The command line is passed through data() because CreateProcessW may write into that
        // buffer. Using the folder as the working directory makes the relative names resolve
        // there.
        if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(),
                           &startup, &process)) {
            WaitForSingleObject(process.hProcess, INFINITE);
            GetExitCodeProcess(process.hProcess, &outcome.status);
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        }
        else {
            ADD_FAILURE() << "corvalle did not start";
        }
        CloseHandle(out);
        CloseHandle(err);
        // Both files are read only after the child has exited and these handles are closed.
        outcome.out = wholeContentOf(folder / "out.txt");
        outcome.err = wholeContentOf(folder / "err.txt");
        return outcome;
    }

    fs::path folder;
};

TEST_F(CommandLineNames, ANameWithALoneSurrogateIsRefusedAndItsReplacementIsLeftAlone)
{
    // This is the name a lone surrogate would become if U+FFFD replaced it; its content must
    // survive every case.
    const fs::path unrelated = folder / L"a\uFFFD.csv";
    std::ofstream(unrelated, std::ios::binary) << "What,Value\nday,=DayName(36526)\n";
    const struct {
        const char* label;
        std::wstring arguments;
    } cases[] = {
        {"a workbook", L"run \"a\xD800.csv\""},
        {"an output", L"run \"a\uFFFD.csv\" -o \"a\xD800.csv\""},
        {"an output named first", L"run -o \"a\xD800.csv\" \"a\uFFFD.csv\""},
    };
    // The lone surrogate appears as the workbook, as an output after the workbook, and as an
    // output before it. Each case must exit with 1, print nothing on standard output, and name the
    // file with U+FFFD in UTF-8.
    for (const auto& c : cases) {
        const ProgramRun refused = run(c.arguments);
        EXPECT_EQ(refused.status, 1u) << c.label << ": " << refused.err;
        EXPECT_EQ(refused.out, "") << c.label;
        EXPECT_NE(refused.err.find("corvalle: the name a\xEF\xBF\xBD.csv holds a lone half of a UTF-16 pair"),
                  std::string::npos)
            << c.label << ": " << refused.err;
        EXPECT_EQ(wholeContentOf(unrelated), "What,Value\nday,=DayName(36526)\n") << c.label;
    }
}

}  // namespace
