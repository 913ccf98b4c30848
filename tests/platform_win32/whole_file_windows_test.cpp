// What a replaced file keeps on Windows: its marks (hidden), its being read-only, its access list,
// and a link that leads to it, which stays a link as on other systems; what the name holds when
// the system refuses the replacing; what is refused before anything is written; and what a stop
// finds at each moment.
#include "platform/whole_file.h"

#include <windows.h>
#include <winternl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_names.h"
#include "platform/windows_console.h"
#include "platform/windows_file.h"
#include "platform/windows_text.h"
#include "platform/wine_linux_calls.h"
#include "platform/wine_linux_file.h"
#include "platform/wine_linux_place.h"
#include "system_calls.h"

// The process's environment block, where Windows keeps the working folder it holds.
extern "C" __declspec(dllimport) PEB* NTAPI RtlGetCurrentPeb();

namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void writeText(const std::string& name, const std::string& text)
{
    std::ofstream(platform::filePath(name), std::ios::binary) << text;
}

bool isLink(const std::string& name)
{
    const DWORD attributes = GetFileAttributesW(platform::filePath(name).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

class ReplacedFile : public system_calls::StandIns {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / platform::filePath("whole file – " + std::to_string(GetCurrentProcessId()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        for (const auto& entry : fs::directory_iterator(folder))
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        fs::remove_all(folder);
        StandIns::TearDown();
    }
    std::string name(const char* file) const { return platform::fileName(folder / platform::filePath(file)); }
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(platform::fileName(entry.path().filename()));
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
};

TEST_F(ReplacedFile, KeepsItsHiddenMark)
{
    const std::string hidden = name("hidden – values.csv");
    writeText(hidden, "yesterday\n");
    ASSERT_TRUE(SetFileAttributesW(platform::filePath(hidden).c_str(), FILE_ATTRIBUTE_HIDDEN));
    platform::writeWholeFile(hidden, "today\n");
    EXPECT_EQ(contentOf(platform::filePath(hidden)), "today\n");
    EXPECT_TRUE(GetFileAttributesW(platform::filePath(hidden).c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(ReplacedFile, ReadOnlyIsRefusedAndKept)
{
    const std::string readOnly = name("€ read-only.csv");
    writeText(readOnly, "yesterday\n");
    ASSERT_TRUE(SetFileAttributesW(platform::filePath(readOnly).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_THROW(platform::writeWholeFile(readOnly, "today\n"), std::runtime_error);
    EXPECT_EQ(contentOf(platform::filePath(readOnly)), "yesterday\n");
    EXPECT_TRUE(GetFileAttributesW(platform::filePath(readOnly).c_str()) & FILE_ATTRIBUTE_READONLY);
}

TEST_F(ReplacedFile, ALinkIsWrittenThrough)
{
    std::string target = name("Ωmega target.csv");
    std::string link = name("łink.csv");
    writeText(target, "yesterday\n");
    const bool madeHere =
        CreateSymbolicLinkW(platform::filePath(link).c_str(), platform::filePath(target).c_str(), 0) && isLink(link);
    // Wine answers that it made the link and makes none, but follows a link the host system made
    // (tests/CMakeLists.txt), which it shows as a plain file.
    const std::string hostLinks = CORVALLE_HOST_LINK_FOLDER;
    if (!madeHere) {
        if (hostLinks.empty()) {
            GTEST_SKIP() << "this system makes no symbolic link here";
        }
        target = hostLinks + "/target.csv";
        link = hostLinks + "/link.csv";
        writeText(target, "yesterday\n");
    }
    platform::writeWholeFile(link, "today\n");
    EXPECT_EQ(contentOf(platform::filePath(target)), "today\n") << "the file the link leads to is replaced";
    writeText(target, "tomorrow\n");
    EXPECT_EQ(contentOf(platform::filePath(link)), "tomorrow\n") << "the link stays, and leads to the file";
    if (madeHere) {
        EXPECT_TRUE(isLink(link)) << "a link still";
    }
}

// The system refuses to put the new file in the old one's place, or the old one goes just
// before it would: the name holds the whole former file or the whole new one, a refusal says that
// the former is as it was, and no draft is left.
TEST_F(ReplacedFile, ARefusedReplacingLeavesTheFormerFileWhole)
{
    using system_calls::Placing;
    struct Case {
        const char* label;
        bool former;  // a file is there to be replaced
        std::function<bool(Placing, const std::wstring&)> system;
        bool written;  // the new file takes the name
    };
    const auto refuses = [](Placing, const std::wstring&) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    };
    const Case cases[] = {
        {"refused", true, refuses, false},
        {"the former file removed just before", true,
         [](Placing, const std::wstring& name) { return DeleteFileW(name.c_str()) != 0; }, true},
        {"a new name refused", false, refuses, false},
        {"a volume that gives a file no second name", false,
         [](Placing call, const std::wstring&) {
             if (call != Placing::hardLink) return true;
             SetLastError(ERROR_INVALID_FUNCTION);
             return false;
         },
         true},
    };
    const std::string output = name("values – out.csv");
    for (const Case& c : cases) {
        fs::remove(platform::filePath(output));
        if (c.former) writeText(output, "yesterday\n");
        system_calls::placing = c.system;
        std::string message;
        try {
            platform::writeWholeFile(output, "today\n");
        }
        catch (const std::runtime_error& error) {
            message = error.what();
        }
        system_calls::placing = nullptr;
        if (c.written) {
            EXPECT_EQ(message, "") << c.label;
            EXPECT_EQ(contentOf(platform::filePath(output)), "today\n") << c.label;
        }
        else {
            EXPECT_EQ(message.rfind("cannot write " + output + ": ", 0), 0u) << c.label << ": " << message;
            if (c.former) {
                EXPECT_EQ(contentOf(platform::filePath(output)), "yesterday\n") << c.label;
                EXPECT_NE(message.find(output + " is as it was."), std::string::npos) << c.label << ": " << message;
            }
        }
        const bool named = c.former || c.written;
        EXPECT_EQ(files(), named ? std::vector<std::string>{"values – out.csv"} : std::vector<std::string>{})
            << c.label << ": no draft is left";
    }
}

// Nothing is made at the name of a file not there yet before the whole file takes it: no trial
// file appears there and goes again, which a program watching the folder would see. Under Wine
// the draft takes the name by a second name of its own; Windows gives none to a file marked to
// go, and the draft is renamed.
TEST_F(ReplacedFile, ANewFileIsMadeOnlyWhole)
{
    using system_calls::Placing;
    struct Case {
        const char* label;
        bool asWindows;
        std::vector<Placing> calls;
    };
    const Case cases[] = {
        {"as Wine answers", false, {Placing::hardLink}},
        {"as Windows answers", true, {Placing::hardLink, Placing::rename}},
    };
    const std::string output = name("new – values.csv");
    for (const Case& c : cases) {
        fs::remove(platform::filePath(output));
        system_calls::asWindows = c.asWindows;
        std::vector<std::wstring> made;
        std::vector<Placing> calls;
        system_calls::making = [&](const std::wstring& file) { made.push_back(file); };
        system_calls::placing = [&](Placing call, const std::wstring&) {
            calls.push_back(call);
            return true;
        };
        platform::writeWholeFile(output, "today\n");
        system_calls::making = nullptr;
        system_calls::placing = nullptr;
        EXPECT_EQ(contentOf(platform::filePath(output)), "today\n") << c.label;
        EXPECT_EQ(calls, c.calls) << c.label;
        ASSERT_FALSE(made.empty()) << c.label << ": the draft is made";
        for (const std::wstring& file : made)
            EXPECT_EQ(fs::path(file).filename().wstring().rfind(L".cv", 0), 0u)
                << c.label << ": made at " << platform::fileName(file);
        EXPECT_EQ(files(), std::vector<std::string>{"new – values.csv"}) << c.label << ": no draft is left";
    }
}

// What writeWholeFile says, or "" when it writes.
std::string writeRefusal(const std::string& path, const std::string& text)
{
    try {
        platform::writeWholeFile(path, text);
        return "";
    }
    catch (const std::runtime_error& error) {
        return error.what();
    }
}

// Something made at the name of a new output in the instant the values would take it is dealt
// with as what it now is: the write starts over once from the path, replacing a file made there,
// and writing through a link to a file, which stays a link (Wine shows a link to no file as no
// file: the file it leads to comes in that instant); a name taken so each time is refused, and
// what is there kept.
TEST_F(ReplacedFile, WhatIsMadeAtANewNameInItsLastInstantIsDealtWithAsFound)
{
    using system_calls::Placing;
    struct Case {
        const char* label;
        std::string output;
        std::string madeThere;  // the file made in that instant
        bool eachTime;          // made again each time the values are about to take the name
        std::string refusal;    // what follows "cannot write NAME: ", or "" for none
    };
    std::vector<Case> cases = {
        {"a file made there once", name("values – late.csv"), name("values – late.csv"), false, ""},
        {"a file made there each time", name("values – later.csv"), name("values – later.csv"), true,
         "files were made at its name each time the values were about to take it"},
    };
    const std::string hostLinks = CORVALLE_HOST_LINK_FOLDER;
    if (!hostLinks.empty()) {
        fs::remove(platform::filePath(hostLinks + "/new.csv"));
        cases.push_back({"the file a link there leads to", hostLinks + "/new-link.csv", hostLinks + "/new.csv", false, ""});
    }
    for (const Case& c : cases) {
        int made = 0;
        system_calls::placing = [&](Placing call, const std::wstring&) {
            if (call == Placing::hardLink && (c.eachTime || made == 0)) {
                writeText(c.madeThere, "theirs\n");
                ++made;
            }
            return true;
        };
        // Another program takes its file away again as the next draft is made.
        system_calls::making = [&](const std::wstring&) {
            if (c.eachTime && made > 0) fs::remove(platform::filePath(c.madeThere));
        };
        const std::string refusal = writeRefusal(c.output, "today\n");
        system_calls::placing = nullptr;
        system_calls::making = nullptr;
        EXPECT_EQ(refusal, c.refusal.empty() ? "" : "cannot write " + c.output + ": " + c.refusal) << c.label;
        EXPECT_EQ(contentOf(platform::filePath(c.madeThere)), c.refusal.empty() ? "today\n" : "theirs\n") << c.label;
        if (c.madeThere != c.output) {
            writeText(c.madeThere, "tomorrow\n");
            EXPECT_EQ(contentOf(platform::filePath(c.output)), "tomorrow\n") << c.label << ": the link stays";
            fs::remove(platform::filePath(c.madeThere));
        }
    }
    EXPECT_EQ(files(), (std::vector<std::string>{"values – late.csv", "values – later.csv"})) << "no draft is left";
}

// What requireWritable says, or "" when it takes the name.
std::string checkRefusal(const std::string& path)
{
    try {
        platform::requireWritable(path);
        return "";
    }
    catch (const std::runtime_error& error) {
        return error.what();
    }
}

bool isNamed(const std::wstring& file, const char* name) { return fs::path(file).filename() == platform::filePath(name); }

// The rename that replaces a file asks only for the right to remove it: the right to write the
// file itself is asked too, before the values are calculated and again before they replace it.
TEST_F(ReplacedFile, AFileTheUserMayNotWriteIsRefusedAndKept)
{
    const std::string output = name("values – kept.csv");
    writeText(output, "yesterday\n");
    system_calls::opening = [](const std::wstring& file, DWORD access, DWORD) {
        if (!isNamed(file, "values – kept.csv") || !(access & (FILE_WRITE_DATA | GENERIC_WRITE))) return true;
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    };
    const std::string refusal = "cannot write " + output + ": " + platform::systemErrorText(ERROR_ACCESS_DENIED);
    EXPECT_EQ(checkRefusal(output), refusal);
    EXPECT_EQ(writeRefusal(output, "today\n"), refusal);
    EXPECT_EQ(contentOf(platform::filePath(output)), "yesterday\n");
    EXPECT_EQ(files(), std::vector<std::string>{"values – kept.csv"}) << "no draft is left";
}

// Where the volume keeps access lists (Windows' answers, which Wine does not give), the replaced
// file's access list, owner and group are kept or the file is not replaced: a file that kept only
// some could be open to more people. What cannot be read is refused before the values are
// calculated too.
TEST_F(ReplacedFile, AnAccessListThatCannotBeKeptLeavesTheFileAsItWas)
{
    using system_calls::Securing;
    struct Case {
        const char* label;
        std::function<bool(const std::wstring&, DWORD, DWORD)> opening;
        std::function<DWORD(Securing)> securing;
        std::string refusal;  // what follows "cannot write NAME: ", or "" for none
        bool checked;         // refused before the values are calculated too
    };
    const auto refused = [](Securing refusedCall, DWORD reason) {
        return [=](Securing call) { return call == refusedCall ? reason : ERROR_SUCCESS; };
    };
    const std::string denied = platform::systemErrorText(ERROR_ACCESS_DENIED);
    const Case cases[] = {
        {"all kept", nullptr, nullptr, "", false},
        {"its security descriptor refused", nullptr, refused(Securing::reading, ERROR_ACCESS_DENIED),
         "its access list cannot be read: " + denied, true},
        {"no right to read its security",
         [](const std::wstring& file, DWORD access, DWORD) {
             if (!isNamed(file, "values – secured.csv") || !(access & READ_CONTROL)) return true;
             SetLastError(ERROR_ACCESS_DENIED);
             return false;
         },
         nullptr, "its access list cannot be read: " + denied, true},
        {"its access list refused", nullptr, refused(Securing::accessList, ERROR_ACCESS_DENIED),
         "its access list cannot be kept: " + denied, false},
        {"whether its access list is inherited unknown", nullptr,
         refused(Securing::control, ERROR_INVALID_SECURITY_DESCR),
         "its access list cannot be kept: " + platform::systemErrorText(ERROR_INVALID_SECURITY_DESCR), false},
        {"its owner refused", nullptr, refused(Securing::ownerAndGroup, ERROR_INVALID_OWNER),
         "its owner and group cannot be kept: " + platform::systemErrorText(ERROR_INVALID_OWNER), false},
    };
    const std::string output = name("values – secured.csv");
    system_calls::asWindows = true;
    for (const Case& c : cases) {
        writeText(output, "yesterday\n");
        system_calls::opening = c.opening;
        system_calls::securing = c.securing;
        const std::string refusal = "cannot write " + output + ": " + c.refusal;
        EXPECT_EQ(checkRefusal(output), c.checked ? refusal : "") << c.label;
        EXPECT_EQ(writeRefusal(output, "today\n"), c.refusal.empty() ? "" : refusal + " " + output + " is as it was.")
            << c.label;
        system_calls::opening = nullptr;
        system_calls::securing = nullptr;
        EXPECT_EQ(contentOf(platform::filePath(output)), c.refusal.empty() ? "today\n" : "yesterday\n") << c.label;
        EXPECT_EQ(files(), std::vector<std::string>{"values – secured.csv"}) << c.label << ": no draft is left";
    }
}

// A name that leads to a disk file is replaced through a draft, with every check, whatever a
// handle that writes nothing says it is: what it is, is asked of the handle written through. Here
// each such handle of the output answers that it is a device, as a name that was a device when
// asked and a file when written would.
TEST_F(ReplacedFile, ADiskFileIsReplacedThroughADraftAlone)
{
    const std::string output = name("values – disk.csv");
    writeText(output, "yesterday\n");
    system_calls::fileType = [](const std::wstring& file, DWORD access) -> DWORD {
        const bool writes = access & (GENERIC_WRITE | FILE_WRITE_DATA);
        return isNamed(file, "values – disk.csv") && !writes ? FILE_TYPE_CHAR : FILE_TYPE_UNKNOWN;
    };
    bool spared = false;
    try {
        platform::writeWholeFile(output, "today\n", {{output, std::nullopt}});
    }
    catch (const platform::SparedFileError&) {
        spared = true;
    }
    EXPECT_TRUE(spared) << "a file the program reads is no output";
    EXPECT_EQ(contentOf(platform::filePath(output)), "yesterday\n");
    std::vector<std::wstring> made;
    system_calls::making = [&](const std::wstring& file) { made.push_back(file); };
    platform::writeWholeFile(output, "today\n");
    system_calls::making = nullptr;
    EXPECT_EQ(contentOf(platform::filePath(output)), "today\n");
    EXPECT_FALSE(made.empty()) << "a draft is made";
    EXPECT_EQ(files(), std::vector<std::string>{"values – disk.csv"}) << "no draft is left";
}

// Another program moves the file away while its security is handed on, and may put another at its
// name: the name no longer leads to the file looked at, and the replacing is refused, leaving
// what is there now.
TEST_F(ReplacedFile, AFileSwappedAtTheNameBeforeTheRenameIsLeft)
{
    using system_calls::Securing;
    struct Case {
        const char* label;
        const char* swappedIn;  // what the other program puts at the name, or null
        const char* said;       // what the refusal says became of the file
    };
    const Case cases[] = {{"another file put there", "theirs\n", "replaced"}, {"the file taken away", nullptr, "removed"}};
    const std::string output = name("values – swapped.csv");
    const std::string moved = name("values – moved.csv");
    system_calls::asWindows = true;
    for (const Case& c : cases) {
        writeText(output, "yesterday\n");
        bool swapped = false;
        system_calls::securing = [&](Securing call) {
            if (call == Securing::ownerAndGroup && !swapped) {
                swapped = true;
                fs::rename(platform::filePath(output), platform::filePath(moved));
                if (c.swappedIn) writeText(output, c.swappedIn);
            }
            return DWORD{ERROR_SUCCESS};
        };
        EXPECT_EQ(writeRefusal(output, "today\n"),
                  "cannot write " + output + ": it was " + c.said + " while the values were made")
            << c.label;
        system_calls::securing = nullptr;
        EXPECT_TRUE(swapped) << c.label;
        EXPECT_EQ(contentOf(platform::filePath(moved)), "yesterday\n") << c.label;
        if (c.swappedIn) {
            EXPECT_EQ(contentOf(platform::filePath(output)), c.swappedIn) << c.label;
        }
        else {
            EXPECT_FALSE(fs::exists(platform::filePath(output))) << c.label;
        }
        fs::remove(platform::filePath(moved));
        fs::remove(platform::filePath(output));
        EXPECT_EQ(files(), std::vector<std::string>{}) << c.label << ": no draft is left";
        // The next case's files may be given the numbers of this one's draft, marked to go.
        system_calls::forgetMarks();
    }
}

// A file changed while the draft is written keeps its change, which its successor, given what the
// file had before, would undo: the time of its last change, which Windows keeps and Wine takes
// from Linux (a chmod moves it), is compared just before the rename.
TEST_F(ReplacedFile, AFileChangedWhileTheValuesAreWrittenIsKept)
{
    struct Case {
        const char* label;
        bool asWindows;
        std::function<void(const fs::path&)> change;
        const char* holds;  // what the file holds after the refusal
    };
    const auto marked = [](std::vector<DWORD> attributes) {
        return [=](const fs::path& file) {
            for (const DWORD given : attributes) EXPECT_TRUE(SetFileAttributesW(file.c_str(), given));
        };
    };
    const Case cases[] = {
        {"made read-only and writable again, under Wine by two chmods", false,
         marked({FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_NORMAL}), "yesterday\n"},
        {"hidden, on Windows", true, marked({FILE_ATTRIBUTE_HIDDEN}), "yesterday\n"},
        {"written to", false,
         [](const fs::path& file) { std::ofstream(file, std::ios::app | std::ios::binary) << "and more\n"; },
         "yesterday\nand more\n"},
    };
    const std::string output = name("values – changed.csv");
    for (const Case& c : cases) {
        writeText(output, "yesterday\n");
        system_calls::asWindows = c.asWindows;
        bool changed = false;
        system_calls::flushing = [&](const std::wstring& flushed) {
            if (!changed && !fs::is_directory(flushed)) {
                changed = true;
                c.change(platform::filePath(output));
            }
            return true;
        };
        EXPECT_EQ(writeRefusal(output, "today\n"), "cannot write " + output + ": it was changed while the values were made")
            << c.label;
        system_calls::flushing = nullptr;
        EXPECT_TRUE(changed) << c.label;
        EXPECT_EQ(contentOf(platform::filePath(output)), c.holds) << c.label;
        EXPECT_EQ(files(), std::vector<std::string>{"values – changed.csv"}) << c.label << ": no draft is left";
        SetFileAttributesW(platform::filePath(output).c_str(), FILE_ATTRIBUTE_NORMAL);
        fs::remove(platform::filePath(output));
    }
}

// Once the file is in its place, new or replaced, its folder is flushed, so that its entry lasts
// as its content does. A system that flushes no folder leaves the values standing; a failure of
// the disk is a failed write, which says that the values are in place.
TEST_F(ReplacedFile, TheFolderIsFlushedOnceTheFileIsInPlace)
{
    struct Case {
        const char* label;
        bool former;   // a file is there to be replaced
        DWORD answer;  // what the system answers the folder's flush
        bool refused;
    };
    const Case cases[] = {
        {"a new file", false, ERROR_SUCCESS, false},
        {"a replaced file", true, ERROR_SUCCESS, false},
        {"a system that flushes no folder", true, ERROR_INVALID_FUNCTION, false},
        {"a failure of the disk", false, ERROR_IO_DEVICE, true},
    };
    const std::string output = name("values – flushed.csv");
    for (const Case& c : cases) {
        fs::remove(platform::filePath(output));
        if (c.former) writeText(output, "yesterday\n");
        std::vector<std::string> heldWhenFlushed;
        system_calls::flushing = [&](const std::wstring& flushed) {
            if (!fs::is_directory(flushed)) return true;
            EXPECT_EQ(fs::path(flushed).filename(), folder.filename()) << c.label << ": " << platform::fileName(flushed);
            heldWhenFlushed.push_back(contentOf(platform::filePath(output)));
            SetLastError(c.answer);
            return c.answer == ERROR_SUCCESS;
        };
        const std::string refusal = writeRefusal(output, "today\n");
        system_calls::flushing = nullptr;
        EXPECT_EQ(refusal, c.refused ? "cannot write " + output +
                                           ": the values are in place, but its folder could not be made safe on "
                                           "disk: " +
                                           platform::systemErrorText(c.answer)
                                     : "")
            << c.label;
        EXPECT_EQ(heldWhenFlushed, std::vector<std::string>{"today\n"}) << c.label << ": flushed once, when in place";
        EXPECT_EQ(files(), std::vector<std::string>{"values – flushed.csv"}) << c.label << ": no draft is left";
    }
}

// Under Wine a replaced file's POSIX permissions are Linux's to read and set: where Wine runs
// the program on another system, a file is not replaced, before the values are calculated or
// after, and a new file is written.
TEST_F(ReplacedFile, UnderWineOnAnotherSystemAFileIsNotReplaced)
{
    if (GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") == nullptr)
        GTEST_SKIP() << "only Wine hands on POSIX permissions";
    system_calls::hostSystem = "Darwin";
    const std::string output = name("values – elsewhere.csv");
    writeText(output, "yesterday\n");
    const std::string refusal =
        "cannot write " + output + ": its permissions cannot be kept: Wine runs this program on Darwin, not Linux";
    EXPECT_EQ(checkRefusal(output), refusal);
    EXPECT_EQ(writeRefusal(output, "today\n"), refusal + ". " + output + " is as it was.");
    EXPECT_EQ(contentOf(platform::filePath(output)), "yesterday\n");
    const std::string created = name("values – new elsewhere.csv");
    EXPECT_EQ(checkRefusal(created), "");
    EXPECT_EQ(writeRefusal(created, "today\n"), "");
    EXPECT_EQ(contentOf(platform::filePath(created)), "today\n");
    EXPECT_EQ(files(), (std::vector<std::string>{"values – elsewhere.csv", "values – new elsewhere.csv"}))
        << "no draft is left";
}

bool underWineOnLinux()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr &&
           !platform::whyLinuxCannotBeAsked();
}

// Linux's calls that make what a Windows program cannot (links, names Windows cannot spell,
// pipes, devices, another user's entries), by their numbers on the processor the tests are built
// for.
struct MakingCalls {
    std::intptr_t read, fchdir, mkdirat, mknodat, fchownat, unlinkat, renameat, symlinkat, fchmodat;
};
#if defined(__x86_64__)
constexpr MakingCalls makingCalls{0, 81, 258, 259, 260, 263, 264, 266, 268};
#elif defined(__i386__)
constexpr MakingCalls makingCalls{3, 133, 296, 297, 298, 301, 302, 304, 306};
#endif

// What Linux's calls take, the same on both processors.
namespace linux_flags {
constexpr int readOnly = 0, notWaiting = 04000, folderOnly = 0200000, pathOnly = 010000000;
constexpr int linkItself = 0x100, removeFolder = 0x200;
constexpr unsigned pipe = 0010000, characterDevice = 0020000;
constexpr unsigned nullDevice = 0x103;  // 1:3, /dev/null's
}  // namespace linux_flags

std::intptr_t pointer(const std::string& text) { return reinterpret_cast<std::intptr_t>(text.c_str()); }

// A folder of the test's own where Wine runs it on Linux, in which Linux's own calls make what a
// Windows program cannot make; whatever a test made or wrote there is removed again.
class WalkedUnderWine : public system_calls::StandIns {
protected:
    void SetUp() override
    {
        if (!underWineOnLinux()) GTEST_SKIP() << "only Wine on Linux walks the path";
        windowsFolder = fs::temp_directory_path() / ("walked " + std::to_string(GetCurrentProcessId()));
        fs::remove_all(windowsFolder);
        fs::create_directories(windowsFolder);
        held = linuxDone(platform::linuxCalls.openat, -100, pointer(*platform::posixNameUnderWine(windowsFolder.wstring())),
                     linux_flags::pathOnly | linux_flags::folderOnly);
        folder = platform::linuxNameOf(static_cast<int>(held)).value_or("");
    }
    void TearDown() override
    {
        restoreWorkingFolders();
        for (auto entry = made.rbegin(); entry != made.rend(); ++entry)
            if (platform::linuxCall(makingCalls.unlinkat, held, pointer(*entry), 0) != 0)
                platform::linuxCall(makingCalls.unlinkat, held, pointer(*entry), linux_flags::removeFolder);
        if (held >= 0) platform::linuxCall(platform::linuxCalls.close, held);
        fs::remove_all(windowsFolder);
        StandIns::TearDown();
    }

    // A call that must succeed: its result.
    std::intptr_t linuxDone(std::intptr_t call, std::intptr_t a, std::intptr_t b = 0, std::intptr_t c = 0,
                            std::intptr_t d = 0, std::intptr_t e = 0)
    {
        const std::intptr_t result = platform::linuxCall(call, a, b, c, d, e);
        EXPECT_EQ(platform::errorOf(result), 0) << "Linux's call " << call;
        return result;
    }
    // Each makes `name` in the test's folder, to be removed with it.
    void makeFolder(const std::string& name, unsigned mode = 0755)
    {
        linuxDone(makingCalls.mkdirat, held, pointer(name), mode);
        linuxDone(makingCalls.fchmodat, held, pointer(name), mode);
        made.push_back(name);
    }
    void makeLink(const std::string& name, const std::string& text)
    {
        linuxDone(makingCalls.symlinkat, pointer(text), held, pointer(name));
        made.push_back(name);
    }
    void makeNode(const std::string& name, unsigned kind, unsigned device = 0)
    {
        linuxDone(makingCalls.mknodat, held, pointer(name), kind | 0666, device);
        made.push_back(name);
    }
    void makeFile(const std::string& name, const std::string& text)
    {
        writeText(windowsName(name), text);
        made.push_back(name);
    }
    // Names of what a write may have made, removed with the test's folder.
    void mayBeMade(const std::vector<std::string>& names) { made.insert(made.end(), names.begin(), names.end()); }
    void giveTo(const std::string& name, std::uint32_t owner)
    {
        linuxDone(makingCalls.fchownat, held, pointer(name), owner, -1, linux_flags::linkItself);
    }
    // The working folders set to the test's folder, or a folder in it, as when the program is
    // started there: Windows', and Linux's (which Wine sets once, as it starts the program).
    void workIn(const std::string& name = "") { startIn(name, name); }
    void restoreWorkingFolders()
    {
        if (!workingFolder.empty()) SetCurrentDirectoryW(workingFolder.c_str());
        workingFolder.clear();
        if (linuxWorkingFolder >= 0) {
            platform::linuxCall(makingCalls.fchdir, linuxWorkingFolder);
            platform::linuxCall(platform::linuxCalls.close, linuxWorkingFolder);
        }
        linuxWorkingFolder = -1;
    }
    void startIn(const std::string& linuxName, const std::string& windowsName)
    {
        workingFolder = fs::current_path().wstring();
        linuxWorkingFolder = linuxDone(platform::linuxCalls.openat, -100, pointer("."), linux_flags::pathOnly);
        ASSERT_TRUE(SetCurrentDirectoryW((windowsFolder / platform::filePath(windowsName)).c_str()));
        const std::intptr_t linuxFolder = linuxDone(platform::linuxCalls.openat, held,
                                                    pointer(linuxName.empty() ? "." : linuxName), linux_flags::pathOnly);
        linuxDone(makingCalls.fchdir, linuxFolder);
        platform::linuxCall(platform::linuxCalls.close, linuxFolder);
    }
    std::string windowsName(const std::string& name) const
    {
        return platform::fileName(windowsFolder / platform::filePath(name));
    }
    bool exists(const std::string& name) const
    {
        platform::LinuxStatus status;
        return platform::linuxStatusAt(static_cast<int>(held), name.c_str(), linux_flags::linkItself, status) == 0;
    }

    fs::path windowsFolder;
    std::intptr_t held = -1;
    std::string folder;  // the test's folder as Linux names it from the root
    std::vector<std::string> made;
    std::wstring workingFolder;
    std::intptr_t linuxWorkingFolder = -1;
};

// A relative name is walked from the folder Windows holds as its working folder, whatever is done
// to that folder's name meanwhile: another user who renames it and puts a link at its name, to a
// folder only root enters, leads the values nowhere; they go to the working folder under its new
// name, as on Linux.
TEST_F(WalkedUnderWine, ARelativeNameIsWalkedFromTheWorkingFolderHeld)
{
    makeFolder("sealed", 0700);
    makeFile("sealed/out.csv", "root's alone\n");
    makeFolder("work");
    workIn("work");
    EXPECT_EQ(checkRefusal("out.csv"), "");
    linuxDone(makingCalls.renameat, held, pointer("work"), held, pointer("work-moved"));
    makeLink("work", folder + "/sealed");
    mayBeMade({"work-moved", "work-moved/out.csv", "work-moved/drive.csv"});
    EXPECT_EQ(writeRefusal("out.csv", "today\n"), "");
    // A name from the working folder's drive alone is relative to the working folder too.
    const std::string fromDrive = platform::fileName(windowsFolder.root_name()) + "drive.csv";
    EXPECT_EQ(writeRefusal(fromDrive, "today\n"), "");
    for (const char* name : {"out.csv", "drive.csv"})
        EXPECT_EQ(contentOf(windowsFolder / "work-moved" / name), "today\n") << name;
    EXPECT_EQ(contentOf(windowsFolder / "sealed" / "out.csv"), "root's alone\n");
    EXPECT_FALSE(exists("sealed/drive.csv"));
}

// The handle Windows holds for the working folder, in RTL_USER_PROCESS_PARAMETERS' CURDIR at the
// offset Windows documents for each width.
HANDLE& workingFolderHandle()
{
    char* const parameters = reinterpret_cast<char*>(RtlGetCurrentPeb()->ProcessParameters);
    return *reinterpret_cast<HANDLE*>(parameters + (sizeof(void*) == 8 ? 0x48 : 0x2c));
}

// Where Windows holds no working folder open, a relative name has no folder to be walked from,
// and is refused for that reason.
TEST_F(WalkedUnderWine, ARelativeNameWithNoWorkingFolderHeldIsRefused)
{
    workIn();
    const HANDLE held = std::exchange(workingFolderHandle(), nullptr);
    const std::string refusal = checkRefusal("out.csv");
    workingFolderHandle() = held;
    EXPECT_EQ(refusal, "cannot write out.csv: Windows holds no working folder open, from which a relative name is walked");
}

// A relative name is walked only from the folder the program was started in, which Linux holds as
// its working folder: where Windows' is another, the name would lead elsewhere than a person
// meant, and is refused, for the reason. Wine starts a program whose folder it gives no Windows
// name in another (its own Windows folder, or one whose name it spells alike); a program may set
// another.
TEST_F(WalkedUnderWine, ARelativeNameIsRefusedWhereWindowsWorksInAnotherFolder)
{
    makeFolder("only.");
    makeFolder("plain");
    mayBeMade({"out.csv", "only./out.csv", "plain/out.csv"});
    struct Case {
        const char* linuxFolder;
        std::string refusal;  // what follows "cannot write out.csv: "
    };
    const Case cases[] = {
        {"only.", "Wine gives a Windows program no name for the folder it was started in, " + folder +
                      "/only.: a Windows name cannot end in a dot or a space, as only. does"},
        {"plain", "Windows' working folder, " + folder + ", is not the folder the program was started in, " + folder +
                      "/plain"},
    };
    for (const Case& c : cases) {
        startIn(c.linuxFolder, "");
        EXPECT_EQ(checkRefusal("out.csv"), "cannot write out.csv: " + c.refusal) << c.linuxFolder;
        EXPECT_EQ(writeRefusal("out.csv", "today\n"), "cannot write out.csv: " + c.refusal) << c.linuxFolder;
        restoreWorkingFolders();
    }
    for (const char* name : {"out.csv", "only./out.csv", "plain/out.csv"}) EXPECT_FALSE(exists(name)) << name;
}

// Names are Windows names, resolved by their text as Windows resolves them (a `..` climbs from the
// folder the text names, not from where a link leads; a last `.` goes). A place Wine gives no
// Windows name that leads there, which Wine would take for another (a name on the way that ends in
// a dot or a space or holds a backslash, a name that differs from one there only in case), is
// refused for that reason before anything is calculated, and nothing is made.
TEST_F(WalkedUnderWine, NamesAreWindowsNamesAndAPlaceWineCannotNameIsRefused)
{
    makeFolder("a");
    makeFolder("a/b");
    makeLink("l", "a/b");
    makeFolder("d");
    makeFile("d/y.csv", "yesterday\n");
    makeFolder("res.");
    makeFolder("res");
    makeFile("res/out.csv", "theirs\n");
    makeFolder("a\\b");
    makeFile("Upper.csv", "theirs\n");
    makeLink("dot.csv", "out.csv.");
    makeLink("space.csv", "out.csv ");
    makeLink("res.csv", "res./out.csv");
    makeLink("slash.csv", "a\\b/out.csv");
    makeLink("case.csv", "upper.csv");
    const std::vector<std::string> notMade = {"a/x.csv",      "out.csv",      "out.csv.",    "out.csv ",
                                              "res./out.csv", "a\\b/out.csv", "a/b/out.csv", "upper.csv"};
    mayBeMade(notMade);
    mayBeMade({"x.csv"});
    workIn();
    struct Case {
        const char* given;
        const char* written;  // the file that takes the values, or null
        std::string refusal;  // what follows "cannot write NAME: ", or "" for none
    };
    const std::string noName = "Wine gives a Windows program no name for " + folder + "/";
    const std::string endsInDot = "a Windows name cannot end in a dot or a space, as ";
    const Case cases[] = {
        {"l\\..\\x.csv", "x.csv", ""},
        {"l/../x.csv", "x.csv", ""},
        {"d\\y.csv\\.", "d/y.csv", ""},
        {"dot.csv", nullptr, noName + "out.csv.: " + endsInDot + "out.csv. does"},
        {"space.csv", nullptr, noName + "out.csv : " + endsInDot + "out.csv  does"},
        {"res.csv", nullptr, noName + "res./out.csv: " + endsInDot + "res. does"},
        {"slash.csv", nullptr, noName + "a\\b/out.csv: a Windows name cannot hold a backslash, as a\\b does"},
        {"case.csv", nullptr, noName + "upper.csv: Windows names ignore case, and Wine takes it for Upper.csv there"},
    };
    for (const Case& c : cases) {
        const std::string refusal = c.refusal.empty() ? "" : "cannot write " + std::string(c.given) + ": " + c.refusal;
        EXPECT_EQ(checkRefusal(c.given), refusal) << c.given;
        EXPECT_EQ(writeRefusal(c.given, "today\n"), refusal) << c.given;
        if (c.written) {
            EXPECT_EQ(contentOf(windowsFolder / platform::filePath(c.written)), "today\n") << c.given;
        }
    }
    for (const std::string& name : notMade) EXPECT_FALSE(exists(name)) << name << " was made";
    EXPECT_EQ(contentOf(windowsFolder / "res" / "out.csv"), "theirs\n");
    EXPECT_EQ(contentOf(windowsFolder / "Upper.csv"), "theirs\n");
}

// Run by root, another user's pipe or device in a folder all users share is neither written nor
// replaced, as the system's strictest settings refuse them (fs.protected_fifos): what root writes
// there could be theirs to read. Refused before anything is calculated.
TEST_F(WalkedUnderWine, AnotherUsersPipeOrDeviceInASharedFolderIsNotWritten)
{
    if (platform::linuxUser() != 0) GTEST_SKIP() << "only root makes another user's pipe and device";
    makeFolder("shared", 01777);
    makeNode("shared/theirs.fifo", linux_flags::pipe);
    makeNode("shared/theirs.null", linux_flags::characterDevice, linux_flags::nullDevice);
    giveTo("shared/theirs.fifo", 1);
    giveTo("shared/theirs.null", 1);
    // A reader, for whom a write would neither wait nor be lost.
    const std::intptr_t reader = linuxDone(platform::linuxCalls.openat, held, pointer("shared/theirs.fifo"),
                                           linux_flags::readOnly | linux_flags::notWaiting);
    const std::string kept = "it is another user's, in a folder all users share (sticky and writable by all, as /tmp "
                             "is), and only they may replace or write it";
    for (const char* name : {"shared/theirs.fifo", "shared/theirs.null"}) {
        const std::string output = windowsName(name);
        EXPECT_EQ(checkRefusal(output), "cannot write " + output + ": " + kept);
        EXPECT_EQ(writeRefusal(output, "today\n"), "cannot write " + output + ": " + kept);
    }
    char arrived[8];
    const std::intptr_t read =
        platform::linuxCall(makingCalls.read, reader, reinterpret_cast<std::intptr_t>(arrived), sizeof arrived);
    EXPECT_EQ(read, 0) << "nothing reached the pipe, which no writer holds";
    platform::linuxCall(platform::linuxCalls.close, reader);
}

// A folder on the way swapped for a link between the walk's look at it and its opening is not
// followed: what the walk opens as a folder it opens itself, never through a link (O_NOFOLLOW).
// Played by a stand-in that answers the look at the link as Linux answers for the folder it leads
// to.
TEST_F(WalkedUnderWine, AFolderSwappedForALinkAsItIsOpenedIsNotFollowed)
{
    makeFolder("elsewhere");
    makeLink("swapped", "elsewhere");
    mayBeMade({"elsewhere/out.csv"});
    system_calls::linuxCalling = [](std::intptr_t call, const system_calls::LinuxArguments& arguments) {
        const char* const named = reinterpret_cast<const char*>(arguments[1]);
        const bool lookAtLink = call == platform::linuxCalls.statx && named != nullptr &&
                                std::string(named) == "swapped" && (arguments[2] & linux_flags::linkItself);
        if (!lookAtLink) return std::optional<std::intptr_t>();
        return std::optional<std::intptr_t>(platform::linuxCall(call, arguments[0], arguments[1],
                                                                arguments[2] & ~linux_flags::linkItself, arguments[3],
                                                                arguments[4]));
    };
    const std::string output = windowsName("swapped/out.csv");
    const std::string refusal = "cannot write " + output + ": " + platform::systemErrorText(ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(checkRefusal(output), refusal);
    EXPECT_EQ(writeRefusal(output, "today\n"), refusal);
    system_calls::linuxCalling = nullptr;
    EXPECT_FALSE(exists("elsewhere/out.csv"));
}

// Wine's server makes a file renamed to a name ending in .exe executable wherever it may be read:
// the replaced file's mode is given again after the rename, and read back, since a volume may take
// the change without an error and keep the mode it had (vfat mounted `quiet`). The values are then
// in place, and the write says that the mode was not kept.
TEST_F(ReplacedFile, UnderWineAModeNotKeptAfterTheRenameIsSaid)
{
    if (!underWineOnLinux()) GTEST_SKIP() << "only Wine on Linux hands on POSIX modes";
    const std::string output = name("values – program.exe");
    writeText(output, "yesterday\n");
    {
        const platform::FileHandle file(platform::openForQuestions(platform::filePath(output)));
        ASSERT_EQ(platform::giveMode(file.get(), 0640), std::nullopt);
    }
    bool renamed = false;
    system_calls::placing = [&](system_calls::Placing call, const std::wstring&) {
        renamed = renamed || call == system_calls::Placing::rename;
        return true;
    };
    // The mode is set without effect once the draft has the name.
    system_calls::linuxCalling = [&](std::intptr_t call, const system_calls::LinuxArguments&) {
        return renamed && call == platform::linuxCalls.fchmod ? std::optional<std::intptr_t>(0) : std::nullopt;
    };
    EXPECT_EQ(writeRefusal(output, "today\n"), "cannot write " + output +
                                                   ": the values are in place, but its permissions cannot be kept: "
                                                   "Linux gave it the mode 0750, not 0640");
    EXPECT_TRUE(renamed);
    EXPECT_EQ(contentOf(platform::filePath(output)), "today\n");
    EXPECT_EQ(files(), std::vector<std::string>{"values – program.exe"}) << "no draft is left";
}

// Under Wine on Linux the path is walked from folders held open, and Wine then makes and opens
// files by their Windows names: what it reached by a name must be what the walk found there. A
// folder moved as the draft was made (Linux shows no draft in the folder walked to), or a name
// that holds something else just before the former file is replaced (a link put there, even to
// that file), refuses the write, the former file kept and no draft left; the name's file is held
// to the walk before anything is calculated too.
TEST_F(ReplacedFile, UnderWineOnLinuxWhatANameReachesMustBeWhatTheWalkFound)
{
    if (!underWineOnLinux()) GTEST_SKIP() << "only Wine on Linux walks the path";
    struct Case {
        const char* label;
        const char* hidden;  // the start of the name Linux shows nothing at, in the folder walked to
        const char* refusal;
    };
    const Case cases[] = {
        {"the draft's folder moved", ".cv", "its folder was moved while the values were made"},
        {"the former file's name taken", "values – walked.csv", "it was replaced while the values were made"},
    };
    const std::string output = name("values – walked.csv");
    for (const Case& c : cases) {
        writeText(output, "yesterday\n");
        bool written = false;
        system_calls::flushing = [&](const std::wstring&) {
            written = true;
            return true;
        };
        // Once the draft is made (its name) or written (the former file's). The folder walked to is
        // the one the output's name is first looked for in.
        std::intptr_t walkedTo = -1;
        system_calls::linuxCalling = [&](std::intptr_t call, const system_calls::LinuxArguments& arguments) {
            const char* const named = reinterpret_cast<const char*>(arguments[1]);
            if (call != platform::linuxCalls.statx || arguments[0] < 0 || named == nullptr) return std::optional<std::intptr_t>();
            if (walkedTo < 0 && std::string(named) == "values – walked.csv") walkedTo = arguments[0];
            const bool hidden = arguments[0] == walkedTo && std::string(named).rfind(c.hidden, 0) == 0 &&
                                (c.hidden[0] == '.' || written);
            return hidden ? std::optional<std::intptr_t>(-2) : std::nullopt;
        };
        EXPECT_EQ(writeRefusal(output, "today\n"), "cannot write " + output + ": " + c.refusal) << c.label;
        system_calls::linuxCalling = nullptr;
        system_calls::flushing = nullptr;
        EXPECT_EQ(contentOf(platform::filePath(output)), "yesterday\n") << c.label;
        EXPECT_EQ(files(), std::vector<std::string>{"values – walked.csv"}) << c.label << ": no draft is left";
    }
    // Before anything is calculated, the file a name reaches is held to the walk as well.
    system_calls::linuxCalling = [](std::intptr_t call, const system_calls::LinuxArguments& arguments) {
        const char* const named = reinterpret_cast<const char*>(arguments[1]);
        const bool hidden = call == platform::linuxCalls.statx && arguments[0] >= 0 && named != nullptr &&
                            std::string(named) == "values – walked.csv";
        return hidden ? std::optional<std::intptr_t>(-2) : std::nullopt;
    };
    EXPECT_EQ(checkRefusal(output), "cannot write " + output + ": it was replaced while the values were made");
    system_calls::linuxCalling = nullptr;
}

constexpr std::intptr_t writeOnly = 01;     // O_WRONLY
constexpr std::intptr_t interrupted = 4;  // EINTR

// The POSIX name Wine gives a file of the test's.
std::string posixName(const fs::path& path) { return platform::posixNameUnderWine(path.wstring()).value_or(""); }

// The pipe `pipe` (a POSIX name) opened to be read, by Linux's own calls: at once, whether a
// program writes it or not, or once one does.
platform::LinuxDescriptor openToRead(const std::string& pipe, bool waitForWriter)
{
    const int flags = waitForWriter ? linux_flags::readOnly : linux_flags::notWaiting;
    const std::intptr_t opened = system_calls::linuxItself(
        platform::linuxCalls.openat, {platform::linux_names::workingFolder, pointer(pipe), flags, 0, 0});
    return platform::LinuxDescriptor(platform::errorOf(opened) == 0 ? static_cast<int>(opened) : -1);
}

// What a pipe open to be read holds: all it holds now, where it was opened so, or all its writer
// wrote, once it is done.
std::string readAll(const platform::LinuxDescriptor& reading)
{
    std::string content;
    char block[4096];
    for (;;) {
        const std::intptr_t step = system_calls::linuxItself(
            makingCalls.read, {reading.get(), reinterpret_cast<std::intptr_t>(block), sizeof block, 0, 0});
        if (step == -interrupted) continue;
        if (step <= 0) return content;
        content.append(block, static_cast<std::size_t>(step));
    }
}

// Removes the names given by Linux's own calls, as it goes: Wine would open a pipe to remove it,
// and wait there for a program at its other end.
struct RemovedByLinux {
    std::vector<std::string> names;
    ~RemovedByLinux()
    {
        for (const std::string& name : names)
            system_calls::linuxItself(platform::linuxCalls.unlinkat,
                                      {platform::linux_names::workingFolder, pointer(name), 0, 0, 0});
    }
};

// writeWholeFile on a thread of its own, which a pipe no program reads keeps waiting.
struct WriteOnThread {
    std::string path;
    std::string text;
    std::string refusal;
};

DWORD WINAPI writeOnThread(void* writing)
{
    auto& write = *static_cast<WriteOnThread*>(writing);
    write.refusal = writeRefusal(write.path, write.text);
    return 0;
}

// Under Wine on Linux a pipe the walk found is opened and written by Linux's own calls, from the
// folder the walk holds: the open waits for a program to read it, as on Linux, where Wine's server
// would open a pipe no program reads and the values written into it would be lost. Written in the
// pieces Linux takes, one cut short by a signal, they lose nothing. Something else at its name by
// the time it is opened (another file, a link, even to the pipe itself) is refused, and kept. A
// pipe made at a new output's name as its draft is made is written as one found there; one put in
// the former file's place then is refused. One without write permission is refused before
// anything is calculated, whoever runs the program, as on Linux.
TEST_F(ReplacedFile, UnderWineOnLinuxAPipeIsWrittenAsOnLinux)
{
    if (!underWineOnLinux()) GTEST_SKIP() << "only Wine on Linux walks the path";
    struct Case {
        const char* label;
        const char* former;  // null: the pipe is there; otherwise what is (a file, or "" for none) until the draft is made
        bool readerFirst;    // a program reads the pipe before the values are written, or only later
        std::function<void(const std::string& pipe)> atOpen;  // what is done to the pipe as it is opened
        const char* refusal;
        const char* kept;  // what is at the name then, where it is a file
    };
    const auto moved = [](const std::string& pipe) {
        system_calls::linuxItself(makingCalls.renameat, {platform::linux_names::workingFolder, pointer(pipe),
                                                             platform::linux_names::workingFolder,
                                                             pointer(pipe + ".moved"), 0});
    };
    const Case cases[] = {
        {"read only later", nullptr, false, nullptr, nullptr, nullptr},
        {"read in pieces", nullptr, true, nullptr, nullptr, nullptr},
        {"made at a new name as the draft is made", "", true, nullptr, nullptr, nullptr},
        {"put in the former file's place as the draft is made", "yesterday\n", true, nullptr,
         "it was replaced while the values were made", nullptr},
        {"another file put there", nullptr, true,
         [&](const std::string& pipe) {
             moved(pipe);
             writeText(platform::fileName(*platform::windowsNameUnderWine(pipe)), "theirs\n");
         },
         "it was replaced while the values were made", "theirs\n"},
        {"a link to it put there", nullptr, true,
         [&](const std::string& pipe) {
             moved(pipe);
             const std::string target = pipe + ".moved";
             system_calls::linuxItself(makingCalls.symlinkat,
                                       {pointer(target), platform::linux_names::workingFolder, pointer(pipe), 0, 0});
         },
         "it was replaced while the values were made", nullptr},
    };
    const std::string output = name("values – pipe");
    const std::string pipe = posixName(platform::filePath(output));
    std::string text;
    for (int row = 0; row < 200; ++row) text += std::to_string(row) + ",the values\n";
    for (const Case& c : cases) {
        const RemovedByLinux removed{{pipe, pipe + ".moved"}};
        // Made beside the name and moved there: a file's number freed there first could be the pipe's.
        const auto makePipe = [&] {
            const std::string made = pipe + ".made";
            return system_calls::linuxItself(makingCalls.mknodat, {platform::linux_names::workingFolder, pointer(made),
                                                                      linux_flags::pipe | 0600, 0, 0}) |
                   system_calls::linuxItself(makingCalls.renameat, {platform::linux_names::workingFolder, pointer(made),
                                                                       platform::linux_names::workingFolder, pointer(pipe), 0});
        };
        platform::LinuxDescriptor reading;
        if (c.former) {
            if (*c.former) writeText(output, c.former);
            system_calls::made = [&](const std::wstring& made, const system_calls::FileKey&) {
                if (reading.isOpen() || fs::path(made).filename().wstring().rfind(L".cv", 0) != 0) return;
                makePipe();
                reading = openToRead(pipe, false);
            };
        }
        else {
            ASSERT_EQ(makePipe(), 0) << c.label;
            if (c.readerFirst) reading = openToRead(pipe, false);
        }
        int pieces = 0;
        system_calls::linuxCalling = [&](std::intptr_t call, const system_calls::LinuxArguments& arguments) {
            if (call == platform::linuxCalls.openat && (arguments[2] & 03) == writeOnly && c.atOpen) c.atOpen(pipe);
            if (call != platform::linuxCalls.write) return std::optional<std::intptr_t>();
            if (pieces++ == 1) return std::optional<std::intptr_t>(-interrupted);
            system_calls::LinuxArguments piece = arguments;
            piece[2] = std::min<std::intptr_t>(piece[2], 7);
            return std::optional<std::intptr_t>(system_calls::linuxItself(call, piece));
        };
        WriteOnThread write{output, text, ""};
        const HANDLE writer = CreateThread(nullptr, 0, writeOnThread, &write, 0, nullptr);
        ASSERT_NE(writer, nullptr);
        if (!c.readerFirst) {
            const bool waits = WaitForSingleObject(writer, 300) == WAIT_TIMEOUT;
            EXPECT_TRUE(waits) << c.label << ": the write waits for a program to read the pipe: " << write.refusal;
            reading = openToRead(pipe, waits);
        }
        WaitForSingleObject(writer, INFINITE);
        CloseHandle(writer);
        system_calls::linuxCalling = nullptr;
        system_calls::made = nullptr;
        const std::string got = readAll(reading);
        if (c.refusal) {
            EXPECT_EQ(write.refusal, "cannot write " + output + ": " + c.refusal) << c.label;
            EXPECT_EQ(got, "") << c.label;
        }
        else {
            EXPECT_EQ(write.refusal, "") << c.label;
            EXPECT_EQ(got, text) << c.label << ": the reader got " << got.size() << " bytes";
            EXPECT_GT(pieces, 2) << c.label << ": written by Linux's own calls";
        }
        if (c.kept) {
            EXPECT_EQ(contentOf(platform::filePath(output)), c.kept) << c.label << ": kept";
        }
    }
    const RemovedByLinux removed{{pipe}};
    ASSERT_EQ(system_calls::linuxItself(makingCalls.mknodat,
                                        {platform::linux_names::workingFolder, pointer(pipe), linux_flags::pipe | 0444, 0, 0}),
              0);
    const platform::LinuxDescriptor reading = openToRead(pipe, false);
    const std::string readOnlyRefusal = "cannot write " + output + ": Permission denied";
    EXPECT_EQ(checkRefusal(output), readOnlyRefusal);
    EXPECT_EQ(writeRefusal(output, text), readOnlyRefusal);
    EXPECT_EQ(readAll(reading), "");
}

// Under Wine on Linux Wine's server removes a draft only by the name it was made by, and its
// folder's name is asked again: once the folder has moved (another user's, swapped for a link as
// the draft takes the output's name), that name leads elsewhere, and the draft would stay where
// the folder went, unsaid. Linux removes it from the folder the walk holds, which went with it, and
// nothing else there: a file put at its name, the draft moved away by another program, stays. Where
// the draft stays, the message says where the values are, as its folder is named now.
TEST_F(ReplacedFile, UnderWineOnLinuxADraftGoesFromTheFolderTheWalkHolds)
{
    if (!underWineOnLinux()) GTEST_SKIP() << "only Wine on Linux walks the path";
    const fs::path inside = folder / L"inside";
    const fs::path went = folder / L"went";
    const auto folderMoved = [&](const fs::path&) {
        system_calls::linuxItself(makingCalls.renameat,
                                  {platform::linux_names::workingFolder, pointer(posixName(inside)),
                                   platform::linux_names::workingFolder, pointer(posixName(folder) + "/went"), 0});
    };
    struct Case {
        const char* label;
        std::function<void(const fs::path& draft)> meanwhile;  // done as the draft takes the output's name
        DWORD placing;        // what the system answers it then
        bool removable;       // Linux removes files from the folder
        bool goes;            // no draft is left
        std::string refusal;  // the message's start, after "cannot write NAME: "
        std::vector<std::string> left;  // what the other files left in the draft's folder hold
    };
    const std::string denied = platform::systemErrorText(ERROR_ACCESS_DENIED);
    const Case cases[] = {
        {"its folder moved, refused", folderMoved, ERROR_ACCESS_DENIED, true, true, denied, {}},
        {"its folder moved, its name taken, the path walked again", folderMoved, ERROR_ALREADY_EXISTS, true, true,
         platform::systemErrorText(ERROR_FILE_NOT_FOUND), {}},
        {"its folder moved, refused, and kept", folderMoved, ERROR_ACCESS_DENIED, false, false,
         denied + " The values are in ", {}},
        {"its folder moved, its name taken, and kept", folderMoved, ERROR_ALREADY_EXISTS, false, false,
         "its name was taken as the values were about to take it. The values are in ", {}},
        {"another file put at its name, refused",
         [](const fs::path& draft) {
             system_calls::linuxItself(makingCalls.renameat,
                                       {platform::linux_names::workingFolder, pointer(posixName(draft)),
                                        platform::linux_names::workingFolder, pointer(posixName(draft) + ".moved"), 0});
             writeText(platform::fileName(draft), "theirs\n");
         },
         ERROR_ACCESS_DENIED, true, false, denied + " The values are in ", {"theirs\n"}},
    };
    for (const Case& c : cases) {
        fs::create_directories(inside);
        const std::string output = platform::fileName(inside / L"values.csv");
        fs::path draft;
        system_calls::made = [&](const std::wstring& name, const system_calls::FileKey&) {
            if (draft.empty()) draft = name;
        };
        system_calls::placing = [&](system_calls::Placing, const std::wstring&) {
            if (!draft.empty()) c.meanwhile(std::exchange(draft, fs::path(L"done")));
            SetLastError(c.placing);
            return false;
        };
        system_calls::keepsFilesMade = !c.removable;
        const std::string refusal = writeRefusal(output, "today\n");
        system_calls::keepsFilesMade = false;
        system_calls::placing = nullptr;
        system_calls::made = nullptr;
        const std::string start = "cannot write " + output + ": " + c.refusal;
        EXPECT_EQ(refusal.substr(0, start.size()), start) << c.label << ": " << refusal;
        const fs::path where = fs::exists(went) ? went : inside;
        std::vector<fs::path> drafts;
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(where)) {
            if (contentOf(entry.path()) == "today\n") drafts.push_back(entry.path());
            else left.push_back(contentOf(entry.path()));
        }
        EXPECT_EQ(left, c.left) << c.label;
        if (c.goes) {
            EXPECT_EQ(refusal, start) << c.label;
            EXPECT_TRUE(drafts.empty()) << c.label << ": " << platform::fileName(drafts.front());
        }
        else {
            ASSERT_EQ(drafts.size(), 1u) << c.label;
            const std::string named = refusal.substr(start.size(), refusal.size() - start.size() - 1);
            EXPECT_EQ(fs::canonical(platform::filePath(named)), fs::canonical(drafts.front())) << c.label << ": " << named;
        }
        fs::remove_all(inside);
        fs::remove_all(went);
    }
}

// What the system would refuse only once the values are written is refused before they are
// calculated, in a person's words: a name Windows does not allow, a folder where no file can be
// made (a read-only volume, an access list that allows none).
TEST_F(ReplacedFile, WhatCannotBeWrittenIsRefusedBeforeAnythingIs)
{
    struct Case {
        std::string output;
        std::string refusal;  // what follows "cannot write NAME: "
    };
    const std::string notAllowed = "a name Windows does not allow: it holds ";
    std::vector<Case> cases;
    for (const char held : std::string("?*<>|\""))
        cases.push_back({name("values ") + held + ".csv", notAllowed + held});
    cases.push_back({name("values \x1b.csv"), notAllowed + "the control character U+001B"});
    cases.push_back({name("a?b/values.csv"), notAllowed + "?"});
    for (const Case& c : cases) {
        const std::string shown = platform::shownName(c.output);
        EXPECT_EQ(checkRefusal(c.output), "cannot write " + shown + ": " + c.refusal);
        EXPECT_EQ(writeRefusal(c.output, "today\n"), "cannot write " + shown + ": " + c.refusal);
    }

    const std::string output = name("values – protected.csv");
    system_calls::opening = [](const std::wstring&, DWORD, DWORD disposition) {
        if (disposition != CREATE_NEW) return true;
        SetLastError(ERROR_WRITE_PROTECT);
        return false;
    };
    EXPECT_EQ(checkRefusal(output), "cannot write " + output + ": the folder cannot be written in: " +
                                        platform::systemErrorText(ERROR_WRITE_PROTECT));
    system_calls::opening = nullptr;
    EXPECT_EQ(files(), std::vector<std::string>{}) << "nothing is made";
}

// A folder that keeps every file made in it, as a Linux folder marked append-only keeps them
// under Wine (and renames none), is refused before the values are calculated: the trial that
// finds it out stays, empty, and the message says so. When it becomes such a folder meanwhile, the
// message of the refused replacing says where the values are.
TEST_F(ReplacedFile, AFolderThatKeepsEveryFileMadeIsRefused)
{
    using system_calls::Placing;
    const std::string output = name("values – appended.csv");
    writeText(output, "yesterday\n");
    system_calls::keepsFilesMade = true;
    system_calls::placing = [](Placing call, const std::wstring&) {
        if (call == Placing::hardLink) return true;
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    };
    const std::string checked = checkRefusal(output);
    std::vector<std::string> left = files();
    ASSERT_EQ(left.size(), 2u) << checked;
    const std::string trial = left[0];
    EXPECT_EQ(trial.rfind(".cv", 0), 0u);
    EXPECT_EQ(fs::file_size(folder / platform::filePath(trial)), 0u);
    const std::string keeps = "cannot write " + output +
                              ": the folder keeps every file made in it, and a draft of the values would stay there: "
                              "the empty ";
    const std::string trialNamed = "\\" + trial + " made to find that out could not be removed";
    EXPECT_TRUE(checked.rfind(keeps, 0) == 0 && checked.size() > trialNamed.size() &&
                checked.compare(checked.size() - trialNamed.size(), trialNamed.size(), trialNamed) == 0)
        << checked;
    fs::remove(folder / platform::filePath(trial));

    const std::string written = writeRefusal(output, "today\n");
    left = files();
    ASSERT_EQ(left.size(), 2u) << written;
    const std::string draft = left[0];
    const std::string asItWas = "cannot write " + output + ": " + platform::systemErrorText(ERROR_ACCESS_DENIED) + " " +
                                output + " is as it was. The values are in ";
    const std::string draftNamed = "\\" + draft + ".";
    EXPECT_TRUE(written.rfind(asItWas, 0) == 0 && written.size() > draftNamed.size() &&
                written.compare(written.size() - draftNamed.size(), draftNamed.size(), draftNamed) == 0)
        << written;
    EXPECT_EQ(contentOf(folder / platform::filePath(draft)), "today\n");
    EXPECT_EQ(contentOf(platform::filePath(output)), "yesterday\n");
}

// A file the program reads that is found only as the values are written (a library the add-in
// loaded meanwhile) is refused then; where the draft's folder keeps the draft, the refusal says
// where the values are, as every other refusal does.
TEST_F(ReplacedFile, ADraftKeptBesideAFileTheProgramReadsIsNamed)
{
    const std::string output = name("values – read.csv");
    writeText(output, "yesterday\n");
    system_calls::keepsFilesMade = true;
    std::string refusal;
    try {
        platform::writeWholeFile(output, "today\n", {{output, std::nullopt}});
    }
    catch (const platform::SparedFileError&) {
        refusal = "refused as a file the program reads, the draft unsaid";
    }
    catch (const std::runtime_error& error) {
        refusal = error.what();
    }
    system_calls::keepsFilesMade = false;
    const std::string start = "cannot write " + output + ": the file to be written is one the program reads. " +
                              output + " is as it was. The values are in ";
    EXPECT_EQ(refusal.substr(0, start.size()), start) << refusal;
    EXPECT_EQ(contentOf(platform::filePath(output)), "yesterday\n");
}

// A console's request to stop (Ctrl+C), made at the instant each file of a write is made, ends the
// program only once the file is marked to go when closed: an end from the moment before would
// leave it there, empty. Made here on a thread of the test's own, whose end of the program goes no
// further than being told of.
struct Stop {
    std::wstring name;
    system_calls::FileKey file;
    HANDLE ended = nullptr;
    HANDLE thread = nullptr;
    bool came = false;
    bool wouldLeaveIt = false;
};

thread_local Stop* stopOfThisThread = nullptr;

DWORD WINAPI requestStop(void* stop)
{
    stopOfThisThread = static_cast<Stop*>(stop);
    platform::endWhenStepIsDone(CTRL_C_EVENT);
    return 0;
}

TEST_F(ReplacedFile, AConsoleStopWaitsUntilEachFileMadeIsMarkedToGo)
{
    struct Case {
        const char* label;
        std::string output;
        const char* former;     // the file there before, or null
        std::size_t filesMade;  // the trial of the folder, the draft, a file made through a link
        std::string system;     // the system Wine says it runs on, or empty for what it says
    };
    std::vector<Case> cases = {{"a new output", name("values – new.csv"), nullptr, 2, ""},
                               {"a replaced output", name("values – former.csv"), "yesterday\n", 2, ""}};
    // Wine makes no symbolic link of its own, but follows one the host system made, to a file not
    // there yet (tests/CMakeLists.txt). On Linux the draft is made beside the file the link leads
    // to, and takes its name; elsewhere the file is made through the link, and the draft renamed
    // over it.
    const std::string hostLinks = CORVALLE_HOST_LINK_FOLDER;
    if (!hostLinks.empty()) {
        cases.push_back({"a link to a file not there yet", hostLinks + "/new-link.csv", nullptr, 2, ""});
        cases.push_back({"a link to a file not there yet, Wine on another system", hostLinks + "/new-link.csv",
                         nullptr, 3, "Darwin"});
    }
    std::vector<std::unique_ptr<Stop>> stops;
    system_calls::ending = [] {
        Stop& stop = *stopOfThisThread;
        stop.came = true;
        stop.wouldLeaveIt = system_calls::leftIfEndedNow(stop.file);
        SetEvent(stop.ended);
    };
    system_calls::made = [&](const std::wstring& name, const system_calls::FileKey& file) {
        auto stop = std::make_unique<Stop>();
        stop->name = name;
        stop->file = file;
        stop->ended = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        stop->thread = CreateThread(nullptr, 0, requestStop, stop.get(), 0, nullptr);
        // A stop that need not wait ends the program at once.
        WaitForSingleObject(stop->ended, 200);
        stops.push_back(std::move(stop));
    };
    for (const Case& c : cases) {
        if (!hostLinks.empty()) fs::remove(platform::filePath(hostLinks + "/new.csv"));
        if (c.former) writeText(c.output, c.former);
        system_calls::hostSystem = c.system;
        platform::requireWritable(c.output);
        platform::writeWholeFile(c.output, "today\n");
        system_calls::hostSystem.clear();
        EXPECT_EQ(contentOf(platform::filePath(c.output)), "today\n") << c.label;
        for (const auto& stop : stops) {
            WaitForSingleObject(stop->thread, INFINITE);
            CloseHandle(stop->thread);
            CloseHandle(stop->ended);
            EXPECT_TRUE(stop->came) << c.label << ": " << platform::fileName(stop->name);
            EXPECT_FALSE(stop->wouldLeaveIt) << c.label << ": a stop would leave " << platform::fileName(stop->name);
        }
        EXPECT_EQ(stops.size(), c.filesMade) << c.label;
        stops.clear();
    }
    system_calls::made = nullptr;
    if (!hostLinks.empty()) fs::remove(platform::filePath(hostLinks + "/new.csv"));
}

// Under Wine a name of a POSIX descriptor is opened by Wine's server, in a process of its own: the
// names of standard output and standard error are taken for the program's own, and another
// descriptor's is refused before anything is written.
TEST(WholeFileUnderWine, StandardStreamsNamesAreTheProgramsOwn)
{
    const HMODULE system = GetModuleHandleW(L"ntdll.dll");
    if (GetProcAddress(system, "wine_get_version") == nullptr) GTEST_SKIP() << "only Wine opens POSIX names";
    const fs::path file = fs::temp_directory_path() / ("standard streams " + std::to_string(GetCurrentProcessId()));
    const HANDLE written = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                       CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(written, INVALID_HANDLE_VALUE);
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    SetStdHandle(STD_OUTPUT_HANDLE, written);
    SetStdHandle(STD_ERROR_HANDLE, written);
    std::string expected;
    for (const std::string stream : {"Z:/dev/stdout", "Z:\\proc\\self\\fd\\1", "Z:/dev/stderr", "Z:/dev/fd/2"}) {
        platform::requireWritable(stream);
        platform::writeWholeFile(stream, stream + "\n");
        expected += stream + "\n";
    }
    const std::string other = "Z:/dev/fd/3";
    const std::string refusal = "cannot write " + other +
                                ": under Wine no descriptor's name but standard output's and standard error's reaches "
                                "this program's own (/dev/stdout, /dev/stderr)";
    const std::string checked = checkRefusal(other);
    const std::string refused = writeRefusal(other, "values\n");
    // A file the program reads is no output, by its descriptor's name either.
    bool spared = false;
    try {
        platform::requireWritable("Z:/dev/stdout", {{platform::fileName(file), std::nullopt}});
    }
    catch (const platform::SparedFileError&) {
        spared = true;
    }
    SetStdHandle(STD_OUTPUT_HANDLE, output);
    SetStdHandle(STD_ERROR_HANDLE, error);
    CloseHandle(written);
    EXPECT_EQ(contentOf(file), expected);
    EXPECT_EQ(checked, refusal);
    EXPECT_EQ(refused, refusal);
    EXPECT_TRUE(spared);
    fs::remove(file);
}

}  // namespace
