// Where a whole-file write goes on a POSIX system: through a name of one of the program's open
// descriptors, and along a chain of links as long as the system follows; and what it refuses
// before anything is written.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>

#include "platform/posix_descriptor.h"
#include "platform/whole_file.h"
#include "tests/foundation/temp_folder.h"
#include "tests/platform_posix/child_process.h"
#include "tests/platform_posix/system_calls.h"

namespace {

constexpr const char* values = "values\n";

// Standard output in the child that writes, made each way a caller makes it; what the caller
// finds once the child has written `values` as what it was told is standard output's name.
struct StandardOutput {
    const char* label;
    std::function<int(const TempFolder& folder)> open;  // the descriptor the child writes to
    const char* after;                                   // what the caller writes once it is done
    const char* found;
};

// What stands where the file is written: the caller's shell has written "HEADER" before the
// program, and writes "FOOTER" after it, on the descriptor they share.
int sharedWithTheCaller(const TempFolder& folder)
{
    const int file = ::open(folder.file("all.csv").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::write(file, "HEADER\n", 7);
    return file;
}

int appendedTo(const TempFolder& folder)
{
    std::ofstream(folder.file("all.csv")) << "earlier\n";
    return ::open(folder.file("all.csv").c_str(), O_WRONLY | O_APPEND);
}

// Writes `values` to `name` in a child whose standard output is `output`; exits with 3 when the
// write fails. "PID" in the name stands for the child's own process number.
Ending writeToStandardOutput(int output, const std::string& name)
{
    return inChild([&] {
        if (::dup2(output, STDOUT_FILENO) < 0) ::_exit(2);
        std::string named = name;
        if (const std::size_t pid = named.find("PID"); pid != std::string::npos)
            named.replace(pid, 3, std::to_string(::getpid()));
        try {
            platform::writeWholeFile(named, values);
        }
        catch (const std::runtime_error&) {
            ::_exit(3);
        }
    });
}

// A name of one of the program's open descriptors is written through that descriptor, as a
// device is: after what its caller wrote before, appended where it appends. The file behind it
// is never replaced.
TEST(WholeFilePosix, ANameOfAnOpenDescriptorIsWrittenThroughIt)
{
    const StandardOutput outputs[] = {
        {"shared with the caller", sharedWithTheCaller, "FOOTER\n", "HEADER\nvalues\nFOOTER\n"},
        {"appended to", appendedTo, "", "earlier\nvalues\n"},
    };
    for (const StandardOutput& output : outputs) {
        for (const std::string name : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1", "/proc/PID/fd/1", "link-to-stdout"}) {
            TempFolder folder;
            std::filesystem::create_symlink("/dev/stdout", folder.file("link-to-stdout"));
            const int descriptor = output.open(folder);
            const Ending ending =
                writeToStandardOutput(descriptor, name == "link-to-stdout" ? folder.file(name) : name);
            ::write(descriptor, output.after, std::strlen(output.after));
            ::close(descriptor);
            EXPECT_EQ(ending, exited(0)) << output.label << ", " << name;
            EXPECT_EQ(folder.read("all.csv"), output.found) << output.label << ", " << name;
        }
    }
}

// A name of one of the program's descriptors whose file is one the program reads (standard output
// opened onto the workbook: -o /dev/stdout >> book.csv) is refused as that file's own name is.
TEST(WholeFilePosix, ADescriptorOfAFileTheProgramReadsIsRefused)
{
    TempFolder folder;
    const std::string book = folder.file("book.csv");
    std::ofstream(book) << "the workbook\n";
    platform::FileIdentity read;
    platform::readWholeFile(book, &read);
    const platform::Descriptor appending(::open(book.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
    const Ending ending = inChild([&] {
        if (::dup2(appending.get(), STDOUT_FILENO) < 0) ::_exit(2);
        for (const bool writing : {false, true}) {
            try {
                if (writing) platform::writeWholeFile("/dev/stdout", values, {{book, read}});
                else platform::requireWritable("/dev/stdout", {{book, read}});
                ::_exit(3);
            }
            catch (const platform::SparedFileError&) {
            }
            catch (const std::runtime_error&) {
                ::_exit(4);
            }
        }
    });
    EXPECT_EQ(ending, exited(0)) << "3: taken, 4: refused for another reason";
    EXPECT_EQ(folder.read("book.csv"), "the workbook\n");
}

// Into a pipe the values go as they are read.
TEST(WholeFilePosix, ANameOfAPipeIsWrittenIntoIt)
{
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const Ending ending = writeToStandardOutput(pipeEnds[1], "/dev/stdout");
    ::close(pipeEnds[1]);
    char read[64] = {};
    const ssize_t size = ::read(pipeEnds[0], read, sizeof read);
    ::close(pipeEnds[0]);
    EXPECT_EQ(ending, exited(0));
    EXPECT_EQ(std::string(read, size > 0 ? static_cast<std::size_t>(size) : 0), values);
}

// Whether `call` throws exactly `message`, saying what it did otherwise.
testing::AssertionResult refusedWith(const std::function<void()>& call, const std::string& message)
{
    try {
        call();
        return testing::AssertionFailure() << "taken";
    }
    catch (const std::runtime_error& error) {
        if (error.what() == message) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "refused with " << error.what();
    }
}

// Whether both the check before the work and the write refuse `path` with `reason`.
void expectRefusedBeforeWriting(const std::string& path, const std::string& reason, const std::string& shown = {})
{
    const std::string message = "cannot write " + (shown.empty() ? path : shown) + ": " + reason;
    EXPECT_TRUE(refusedWith([&] { platform::requireWritable(path); }, message)) << path << ", checked";
    EXPECT_TRUE(refusedWith([&] { platform::writeWholeFile(path, values); }, message)) << path << ", written";
}

// A socket file of the folder, as a server leaves one.
void makeSocket(const std::string& path)
{
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    ::close(server);
}

// The write refuses what the system would, and what cannot take the values, and nothing else: a
// chain of as many links as the system follows is followed to the file at its end; one more is
// too many; a descriptor that is not open, or open only for reading, is not written, nor is a
// socket, nor a pipe without write permission (also by root), and a file where a folder is asked
// for is not one. The same refusals come before anything is written, saying why in words, with
// a name of a line feed shown as the shell would quote it.
TEST(WholeFilePosix, WhatTheSystemWouldRefuseIsRefusedBeforeWriting)
{
    TempFolder folder;
    std::filesystem::create_symlink("values.csv", folder.file("link0"));
    for (int link = 1; link <= 40; ++link)
        std::filesystem::create_symlink("link" + std::to_string(link - 1), folder.file("link" + std::to_string(link)));
    // link39 leads to values.csv by 40 links in a row.
    platform::requireWritable(folder.file("link39"));
    platform::writeWholeFile(folder.file("link39"), values);
    EXPECT_EQ(folder.read("values.csv"), values);

    std::ofstream(folder.file("tf.csv")) << "a file\n";
    const platform::Descriptor readOnly(::open(folder.file("tf.csv").c_str(), O_RDONLY | O_CLOEXEC));
    makeSocket(folder.file("sock"));
    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0444), 0);
    // A reader, without which the write would wait for one.
    const platform::Descriptor pipeReader(::open(folder.file("pipe").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));

    struct Refusal {
        std::string path;
        std::string reason;
    };
    const Refusal refusals[] = {
        {folder.file("link40"), std::strerror(ELOOP)},
        {"/dev/fd/999", std::strerror(EBADF)},
        {"/dev/fd/" + std::to_string(readOnly.get()), "it is open only for reading"},
        {folder.file("sock"), "it is a socket, not a file"},
        {folder.file("pipe"), std::strerror(EACCES)},
        {folder.file("tf.csv/"), std::strerror(ENOTDIR)},
    };
    for (const Refusal& refusal : refusals) expectRefusedBeforeWriting(refusal.path, refusal.reason);
    expectRefusedBeforeWriting(folder.file("new\nline/out.csv"), std::strerror(ENOENT),
                               "$'" + folder.file("new\\nline/out.csv'"));
    EXPECT_EQ(folder.read("tf.csv"), "a file\n");
    char piped[64];
    EXPECT_LT(::read(pipeReader.get(), piped, sizeof piped), 1) << "nothing reached the pipe";
}

// A program that holds open the descriptors it is given until the test ends.
class HoldingProgram {
public:
    explicit HoldingProgram(std::initializer_list<int> descriptors)
    {
        std::fflush(nullptr);
        process_ = ::fork();
        if (process_ == 0)
            for (;;) ::pause();
        for (const int descriptor : descriptors) ::close(descriptor);
    }
    ~HoldingProgram()
    {
        ::kill(process_, SIGKILL);
        ::waitpid(process_, nullptr, 0);
    }
    HoldingProgram(const HoldingProgram&) = delete;
    HoldingProgram& operator=(const HoldingProgram&) = delete;

    // The name /proc gives its descriptor.
    std::string descriptorName(int descriptor) const
    {
        return "/proc/" + std::to_string(process_) + "/fd/" + std::to_string(descriptor);
    }

private:
    pid_t process_;
};

// Another program's descriptor (/proc/PID/fd/N) stands for what that program holds open. Where no
// name leads to it, a file removed since or a pipe, it is refused before anything is written,
// never taken for the name /proc shows for it ("gone.csv (deleted)", "pipe:[4026]"); a file it
// holds open by a name is written by that name.
TEST(WholeFilePosix, AnotherProgramsDescriptorIsWrittenOnlyByTheNameOfItsFile)
{
    TempFolder folder;
    std::ofstream(folder.file("named.csv")) << "the values of yesterday\n";
    const int gone = ::open(folder.file("gone.csv").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    const int named = ::open(folder.file("named.csv").c_str(), O_RDONLY);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const HoldingProgram holding({gone, named, pipeEnds[0], pipeEnds[1]});
    ::unlink(folder.file("gone.csv").c_str());

    for (const int descriptor : {gone, pipeEnds[1]}) {
        const std::string name = holding.descriptorName(descriptor);
        const std::string shown = std::filesystem::read_symlink(name).string();
        expectRefusedBeforeWriting(name, name + " is a program's open descriptor, whose file no name leads to now "
                                                "(/proc shows it as " + shown + ")");
    }
    platform::writeWholeFile(holding.descriptorName(named), values);
    EXPECT_EQ(folder.read("named.csv"), values);
    EXPECT_EQ(folder.fileCount(), 1u) << "no file named after what /proc shows";
}

// /dev/tty is the terminal of the program, and a program run without one (from a service, a
// scheduler, a detached session) has none to write.
TEST(WholeFilePosix, ATerminalIsRefusedToARunWithoutOne)
{
    const Ending ending = inChild([] {
        if (::setsid() < 0) ::_exit(3);
        const bool refused = refusedWith([] { platform::requireWritable("/dev/tty"); },
                                         "cannot write /dev/tty: the run has no terminal");
        ::_exit(refused ? 0 : 4);
    });
    EXPECT_EQ(ending, exited(0)) << "3: no session of its own, 4: not refused so";
}

// A file or folder made append-only (chattr +a) for the time of a test, if its file system and
// the user allow; the flag is taken away again when the test ends, so that it can be removed.
class AppendOnly {
public:
    explicit AppendOnly(const std::string& path) : path_(path) { set_ = setFlag(true); }
    ~AppendOnly()
    {
        if (set_) setFlag(false);
    }
    AppendOnly(const AppendOnly&) = delete;
    AppendOnly& operator=(const AppendOnly&) = delete;
    bool isSet() const { return set_; }

private:
    bool setFlag(bool on) const
    {
        const platform::Descriptor file(::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        int flags = 0;
        if (::ioctl(file.get(), FS_IOC_GETFLAGS, &flags) != 0) return false;
        flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
        return ::ioctl(file.get(), FS_IOC_SETFLAGS, &flags) == 0;
    }

    std::string path_;
    bool set_ = false;
};

// An append-only file (chattr +a) can be added to and never replaced: it is refused before
// anything is written.
TEST(WholeFilePosix, AnAppendOnlyFileIsRefusedAndKept)
{
    TempFolder folder;
    const std::string out = folder.file("out.csv");
    std::ofstream(out) << "the values of yesterday\n";
    const AppendOnly appendOnly(out);
    if (!appendOnly.isSet()) GTEST_SKIP() << "no append-only file here: " << std::strerror(errno);
    expectRefusedBeforeWriting(out, "it is append-only (chattr +a): it can be added to, never replaced");
    EXPECT_EQ(folder.read("out.csv"), "the values of yesterday\n");
    EXPECT_EQ(folder.fileCount(), 1u) << "no draft is left";
}

class WholeFilePosixReplacing : public system_calls::StandIns {};

// An append-only folder takes new files and never lets one go: a file in it is refused before
// anything is written, since it cannot be replaced, and a new file is added. Made append-only at
// the moment of replacing, the folder keeps the draft, and the message says where the values are.
TEST_F(WholeFilePosixReplacing, AnAppendOnlyFolderIsRefusedOrSaysWhereTheValuesAre)
{
    TempFolder folder;
    const std::string out = folder.file("out.csv");
    std::ofstream(out) << "the values of yesterday\n";
    {
        const AppendOnly appendOnly(folder.file(""));
        if (!appendOnly.isSet()) GTEST_SKIP() << "no append-only folder here: " << std::strerror(errno);
        expectRefusedBeforeWriting(out, "its folder is append-only (chattr +a): a file in it can be added, never replaced");
        platform::writeWholeFile(folder.file("new.csv"), values);
        EXPECT_EQ(folder.read("new.csv"), values);
        EXPECT_EQ(folder.fileCount(), 2u) << "no draft is left";
    }

    std::unique_ptr<AppendOnly> madeAppendOnly;
    system_calls::renaming = [&](int, const char*, unsigned) {
        madeAppendOnly = std::make_unique<AppendOnly>(folder.file(""));
        return 0;
    };
    std::string message;
    try {
        platform::writeWholeFile(out, values);
    }
    catch (const std::runtime_error& error) {
        message = error.what();
    }
    ASSERT_TRUE(madeAppendOnly && madeAppendOnly->isSet());
    const std::string start = "cannot write " + out + ": " + std::strerror(EPERM) + "; the values are left in " +
                              folder.file(".cv");
    ASSERT_EQ(message.rfind(start, 0), 0u) << message;
    EXPECT_EQ(folder.read(message.substr(message.rfind('/') + 1)), values);
    EXPECT_EQ(folder.read("out.csv"), "the values of yesterday\n");
}

}  // namespace
