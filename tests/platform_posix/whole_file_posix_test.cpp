// Where a whole-file write goes on a POSIX system: through a name of one of the program's open
// descriptors, and along a chain of links as long as the system follows; and what it refuses
// before anything is written.
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/posix_descriptor.h"
#include "platform/posix_given_descriptors.h"
#include "platform/whole_file.h"
#include "tests/foundation/temp_folder.h"
#include "tests/platform_posix/access_list.h"
#include "tests/platform_posix/child_process.h"
#include "tests/platform_posix/refused_with.h"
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
        platform::recordGivenDescriptors();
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
        platform::recordGivenDescriptors();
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

// Whether both the check before the work and the write refuse `path` with `reason`.
void expectRefusedBeforeWriting(const std::string& path, const std::string& reason, const std::string& shown = {})
{
    const std::string message = "cannot write " + (shown.empty() ? path : shown) + ": " + reason;
    EXPECT_TRUE(refusedWith([&] { platform::requireWritable(path); }, message)) << path << ", checked";
    EXPECT_TRUE(refusedWith([&] { platform::writeWholeFile(path, values); }, message)) << path << ", written";
}

// The names of the program's descriptors stand for those its caller gave it: one it was not given
// is not open to the caller, whatever the program holds at that number (a folder it holds open on
// the way, a file of its own), and is refused as the system refuses a descriptor not open.
TEST(WholeFilePosix, ANameOfADescriptorTheCallerDidNotGiveIsRefusedAsNotOpen)
{
    TempFolder folder;
    const Ending ending = inChild([&] {
        // Started over as a program given standard input, output and error, and 3>given.csv.
        ::close_range(3, ~0u, 0);
        if (::open(folder.file("given.csv").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) != 3) ::_exit(2);
        platform::recordGivenDescriptors();
        if (::open(folder.file("own.csv").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) != 4) ::_exit(2);
        for (const std::string name : {"/dev/fd/4", "/proc/self/fd/4", "/dev/fd/5"}) {
            const std::string message = "cannot write " + name + ": " + std::strerror(EBADF);
            const testing::AssertionResult checked = refusedWith([&] { platform::requireWritable(name); }, message);
            const testing::AssertionResult written = refusedWith([&] { platform::writeWholeFile(name, values); }, message);
            if (!checked || !written) {
                std::cerr << name << ": " << checked.message() << "; " << written.message() << "\n";
                ::_exit(3);
            }
        }
        platform::writeWholeFile("/dev/fd/3", values);
    });
    EXPECT_EQ(ending, exited(0)) << "2: not started over so, 3: not refused so, 99: the given one not written";
    EXPECT_EQ(folder.read("given.csv"), values);
    EXPECT_EQ(folder.read("own.csv"), "");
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
    // Given to the program as a caller gives it (3< tf.csv).
    platform::recordGivenDescriptors();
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

// In a child running as `user`: the check before the work and the write of `path`, each of which
// should refuse it with `reason`. Exits with 0 where both do, otherwise with 1 added where the
// check does not and 2 where the write does not; with 8 where the child cannot become the user or
// reach the path's folder.
Ending refusedBeforeWritingAs(uid_t user, const std::string& path, const std::string& reason)
{
    return inChild([&] {
        const std::string folder = path.substr(0, path.rfind('/'));
        if (!becomeUser(user) || ::access(folder.c_str(), X_OK) != 0) ::_exit(8);
        const std::string message = "cannot write " + path + ": " + reason;
        const auto checked = refusedWith([&] { platform::requireWritable(path); }, message);
        const auto written = refusedWith([&] { platform::writeWholeFile(path, values); }, message);
        if (!checked) std::cerr << path << ", checked: " << checked.message() << "\n";
        if (!written) std::cerr << path << ", written: " << written.message() << "\n";
        ::_exit((checked ? 0 : 1) + (written ? 0 : 2));
    });
}

// What the mode of a file or of its folder denies its user is refused before anything is
// written, also where the user owns them and could change the mode: a file of mode 0466 is
// read-only to its owner, though all others may write it. Root passes every such check, so root
// has the case run as another user.
TEST(WholeFilePosix, WhatItsModeDeniesTheUserIsRefusedBeforeWriting)
{
    struct Denial {
        const char* label;
        mode_t folderMode;
        mode_t fileMode;  // 0 for no file
    };
    const Denial denials[] = {
        {"the user's own file it may not write", 0755, 0466},
        {"a new file in the user's own folder it may not write in", 0555, 0},
        {"a file it may write in a folder it may not write in", 0555, 0644},
    };
    const uid_t writer = ::geteuid() == root ? nobody : ::geteuid();
    constexpr const char* former = "the values of yesterday\n";
    for (const Denial& denial : denials) {
        TempFolder folder;
        ::chmod(folder.file("").c_str(), 0755);
        const std::string mine = folder.file("mine"), out = folder.file("mine/out.csv");
        std::filesystem::create_directory(mine);
        ASSERT_EQ(::chown(mine.c_str(), writer, writer), 0) << std::strerror(errno);
        struct stat before {};
        if (denial.fileMode != 0) {
            std::ofstream(out) << former;
            ASSERT_EQ(::chown(out.c_str(), writer, writer), 0) << std::strerror(errno);
            ASSERT_EQ(::chmod(out.c_str(), denial.fileMode), 0) << std::strerror(errno);
            ::stat(out.c_str(), &before);
        }
        ::chmod(mine.c_str(), denial.folderMode);
        const Ending ending = refusedBeforeWritingAs(writer, out, std::strerror(EACCES));
        // Writable again, so that an ordinary user running the test can have it removed.
        ::chmod(mine.c_str(), 0755);
        EXPECT_EQ(ending, exited(0))
            << denial.label << " (1: taken by the check, 2: by the write, 8: out of the user's reach)";
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mine), {}), denial.fileMode == 0 ? 0 : 1)
            << denial.label << ": no draft is left, nor a new file";
        if (denial.fileMode == 0) continue;
        struct stat after {};
        ::stat(out.c_str(), &after);
        EXPECT_EQ(folder.read("mine/out.csv"), former) << denial.label;
        EXPECT_EQ(std::make_pair(after.st_ino, after.st_mode), std::make_pair(before.st_ino, before.st_mode))
            << denial.label << ": the same file, of the same mode";
    }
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

// The name /proc shows for a removed file may be that of another file, made since by anyone
// ("out.csv (deleted)"): the descriptor is refused all the same, and that file is not written.
TEST(WholeFilePosix, AFileNamedAsProcShowsARemovedOneIsNotTakenForIt)
{
    TempFolder folder;
    const int removed = ::open(folder.file("out.csv").c_str(), O_WRONLY | O_CREAT, 0644);
    const HoldingProgram holding({removed});
    ::unlink(folder.file("out.csv").c_str());
    const std::string name = holding.descriptorName(removed);
    const std::string shown = std::filesystem::read_symlink(name).string();
    ASSERT_TRUE(shown.ends_with("/out.csv (deleted)")) << shown;
    constexpr const char* bystanders = "a bystander's values\n";
    std::ofstream(shown) << bystanders;
    struct stat before {};
    ::stat(shown.c_str(), &before);

    expectRefusedBeforeWriting(name, name + " is a program's open descriptor, whose file no name leads to now "
                                            "(/proc shows it as " + shown + ")");
    struct stat after {};
    ::stat(shown.c_str(), &after);
    EXPECT_EQ(folder.read("out.csv (deleted)"), bystanders);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the bystander's file, not another put at its name";
    EXPECT_EQ(folder.fileCount(), 1u) << "no draft is left";
}

// A file another program holds open and that was renamed since is written by its new name, which
// /proc shows and leads to.
TEST(WholeFilePosix, AnotherProgramsDescriptorOfARenamedFileIsWrittenByItsNewName)
{
    TempFolder folder;
    std::ofstream(folder.file("old.csv")) << "the values of yesterday\n";
    const int held = ::open(folder.file("old.csv").c_str(), O_RDONLY);
    const HoldingProgram holding({held});
    std::filesystem::rename(folder.file("old.csv"), folder.file("new.csv"));
    platform::writeWholeFile(holding.descriptorName(held), values);
    EXPECT_EQ(folder.read("new.csv"), values);
    EXPECT_EQ(folder.fileCount(), 1u) << "nothing made under the former name";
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

class WholeFilePosixReplacing : public system_calls::StandIns {};

// Whether statx tells of the append-only flag: where a file system's does not, the write asks the
// file system for the flags itself.
const bool statxTellsOfAppendOnly[] = {true, false};

void haveStatxTellOfAppendOnly(bool tells)
{
    system_calls::lookingUp = nullptr;
    if (tells) return;
    system_calls::lookingUp = [](int folder, const char* name, int flags, struct statx* status) {
        if (::statx(folder, name, flags, STATX_BASIC_STATS, status) != 0) return errno;
        status->stx_attributes_mask &= ~static_cast<std::uint64_t>(STATX_ATTR_APPEND);
        status->stx_attributes &= ~static_cast<std::uint64_t>(STATX_ATTR_APPEND);
        return system_calls::succeeded;
    };
}

std::string statxLabel(bool tells) { return tells ? "told by statx" : "not told by statx"; }

// An append-only file (chattr +a) can be added to and never replaced: it is refused before
// anything is written.
TEST_F(WholeFilePosixReplacing, AnAppendOnlyFileIsRefusedAndKept)
{
    TempFolder folder;
    const std::string out = folder.file("out.csv");
    std::ofstream(out) << "the values of yesterday\n";
    const AppendOnly appendOnly(out);
    if (!appendOnly.isSet()) GTEST_SKIP() << "no append-only file here: " << std::strerror(errno);
    for (const bool tells : statxTellsOfAppendOnly) {
        SCOPED_TRACE(statxLabel(tells));
        haveStatxTellOfAppendOnly(tells);
        expectRefusedBeforeWriting(out, "it is append-only (chattr +a): it can be added to, never replaced");
    }
    EXPECT_EQ(folder.read("out.csv"), "the values of yesterday\n");
    EXPECT_EQ(folder.fileCount(), 1u) << "no draft is left";
}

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
        for (const bool tells : statxTellsOfAppendOnly) {
            SCOPED_TRACE(statxLabel(tells));
            haveStatxTellOfAppendOnly(tells);
            expectRefusedBeforeWriting(out,
                                       "its folder is append-only (chattr +a): a file in it can be added, never replaced");
        }
        system_calls::lookingUp = nullptr;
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

// A folder the writer may write in and not read (mode 0333) shows it is append-only all the
// same: a file in it is refused before anything is written, and no draft is left there, which
// only root could remove.
TEST(WholeFilePosix, AnAppendOnlyFolderTheWriterCannotReadIsRefused)
{
    if (::geteuid() != root) GTEST_SKIP() << "only root makes a folder append-only";
    TempFolder folder;
    const std::string ap = folder.file("ap");
    std::filesystem::create_directory(ap);
    const std::string out = ap + "/out.csv";
    std::ofstream(out) << "the values of yesterday\n";
    ASSERT_EQ(::chown(out.c_str(), nobody, nobody), 0) << std::strerror(errno);
    ASSERT_EQ(::chown(ap.c_str(), nobody, nobody), 0) << std::strerror(errno);
    ASSERT_EQ(::chmod(ap.c_str(), 0333), 0) << std::strerror(errno);
    ::chmod(folder.file("").c_str(), 0755);
    const AppendOnly appendOnly(ap);
    if (!appendOnly.isSet()) GTEST_SKIP() << "no append-only folder here: " << std::strerror(errno);
    const Ending ending = inChild([&] {
        if (!becomeUser(nobody)) ::_exit(2);
        const std::string message =
            "cannot write " + out + ": its folder is append-only (chattr +a): a file in it can be added, never replaced";
        const testing::AssertionResult checked = refusedWith([&] { platform::requireWritable(out); }, message);
        const testing::AssertionResult written = refusedWith([&] { platform::writeWholeFile(out, values); }, message);
        if (!checked) std::cerr << "checked: " << checked.message() << "\n";
        if (!written) std::cerr << "written: " << written.message() << "\n";
        ::_exit(checked && written ? 0 : 3);
    });
    EXPECT_EQ(ending, exited(0)) << "2: no such user, 3: not refused so";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ap)) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"out.csv"}) << "no draft is left";
    EXPECT_EQ(folder.read("ap/out.csv"), "the values of yesterday\n");
}

// What a write says: nothing where it was done, otherwise its message, after "spared: " where
// the file is one the program reads.
std::string outcomeOf(const std::function<void()>& write)
{
    try {
        write();
        return {};
    }
    catch (const platform::SparedFileError& error) {
        return std::string("spared: ") + error.what();
    }
    catch (const std::runtime_error& error) {
        return error.what();
    }
}

// A link of /proc to a program's root or working folder leads where that program sees the files:
// in another mount namespace, where a file system is mounted on mnt/ that the test's own view does
// not have, or in another working folder or root (a chroot). The file the path names there is
// written, never the one its text names in the program's own view.
TEST(WholeFilePosix, AProcLinkToAFolderLeadsWhereItsProgramSeesTheFiles)
{
    TempFolder folder;
    const std::string base = folder.file("");
    for (const char* where : {"mnt", "elsewhere/mnt", "jail/mnt"}) std::filesystem::create_directories(base + where);
    const auto inAMountNamespaceOfItsOwn = [&] {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", (base + "mnt").c_str(), "tmpfs", 0, nullptr) != 0)
            return errno;
        std::ofstream(base + "mnt/x.csv") << "its own\n";
        return ::chdir(base.c_str()) == 0 ? 0 : errno;
    };
    struct Case {
        const char* label;
        std::function<int()> setUp;
        std::string path;  // after /proc/PID/
    };
    const Case cases[] = {
        {"another mount namespace, by its root", inAMountNamespaceOfItsOwn, "root" + base + "mnt/x.csv"},
        {"another mount namespace, by its working folder", inAMountNamespaceOfItsOwn, "cwd/mnt/x.csv"},
        {"another working folder", [&] { return ::chdir((base + "elsewhere").c_str()) == 0 ? 0 : errno; },
         "cwd/mnt/x.csv"},
        {"a chroot", [&] { return ::chroot((base + "jail").c_str()) == 0 && ::chdir("/") == 0 ? 0 : errno; },
         "root/mnt/x.csv"},
    };
    std::string skipped;
    for (const Case& c : cases) {
        for (const char* named : {"mnt/x.csv", "elsewhere/mnt/x.csv", "jail/mnt/x.csv"})
            std::ofstream(base + named) << "the test's own\n";
        const ProgramElsewhere program(c.setUp);
        if (program.failed() == EPERM) {
            skipped += std::string(c.label) + ": " + std::strerror(EPERM) + "; ";
            continue;
        }
        ASSERT_EQ(program.failed(), 0) << c.label << ": " << std::strerror(program.failed());
        const std::string path = program.procName(c.path);
        EXPECT_EQ(outcomeOf([&] { platform::writeWholeFile(path, values); }), "") << c.label;
        std::ifstream named(path);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(named), {}), values) << c.label << ": the file named";
        EXPECT_EQ(folder.read("mnt/x.csv"), "the test's own\n") << c.label << ": the one its text names";
    }
    if (!skipped.empty()) GTEST_SKIP() << "not here: " << skipped;
}

std::size_t draftsLeft(const TempFolder& folder)
{
    std::size_t drafts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.file("")))
        drafts += entry.path().filename().string().rfind(".cv", 0) == 0 ? 1 : 0;
    return drafts;
}

bool isDraftsName(const char* name) { return std::strncmp(name, ".cv", 3) == 0; }

// The ways a draft takes the name of a new file, as the file system allows: linked where it was
// made without a name; otherwise renamed only where no file has the name, or, where the file
// system cannot rename so (EINVAL), linked by its name, or, where it has no links either, renamed
// once the name is seen free.
struct NewNameTaking {
    const char* label;
    bool unnamed;
    int renameRefusal;  // of a rename only where the name is free
    int linkRefusal;    // of a link by the draft's name
};

const NewNameTaking newNameTakings[] = {
    {"linked", true, 0, 0},
    {"renamed where the name is free", false, 0, 0},
    {"linked by its name", false, EINVAL, 0},
    {"renamed once the name is seen free", false, EINVAL, EPERM},
};

// What another program makes at the name of a new output in the instant the draft would take it.
struct MadeAtTheName {
    const char* label;
    mode_t folderMode;
    std::function<void(const TempFolder& folder, const std::string& name)> make;
    std::string refusal;  // empty where the values are written
    const char* found;    // at out.csv afterwards
    mode_t mode;          // of out.csv afterwards; 0 for any
};

constexpr const char* anotherProgramsValues = "another program's values\n";

void makeFile(const TempFolder& folder, const std::string& name, mode_t mode, uid_t owner)
{
    std::ofstream(folder.file(name)) << anotherProgramsValues;
    ::chmod(folder.file(name).c_str(), mode);
    if (owner != ::geteuid()) ::chown(folder.file(name).c_str(), owner, owner);
}

// A file made at a free name in the instant the draft takes it is dealt with as the file it is:
// replaced keeping its permissions, or refused, as it would have been had it been there before,
// and kept. A name taken once more is refused.
TEST_F(WholeFilePosixReplacing, AFileMadeAtAFreeNameInTheLastInstantIsDealtWithAsTheFileItIs)
{
    const MadeAtTheName made[] = {
        {"nothing", 0755, [](const TempFolder&, const std::string&) {}, "", values, 0},
        {"a file of mode 0600", 0755,
         [](const TempFolder& folder, const std::string& name) { makeFile(folder, name, 0600, ::geteuid()); }, "",
         values, 0600},
        {"another user's file, in a folder all users share", 01777,
         [](const TempFolder& folder, const std::string& name) { makeFile(folder, name, 0666, nobody); },
         "it is another user's, in a folder all users share (sticky and writable by all, as /tmp is), and only they "
         "may replace or write it",
         anotherProgramsValues, 0666},
        {"a link to a further new name, at each name", 0755,
         [](const TempFolder& folder, const std::string& name) {
             std::filesystem::create_symlink("again-" + name, folder.file(name));
         },
         "files were made at its name each time the values were about to take it", "", 0},
    };
    for (const NewNameTaking& way : newNameTakings) {
        for (const MadeAtTheName& m : made) {
            if (m.folderMode & S_ISVTX && ::geteuid() != root) continue;  // another user's file is root's to make
            TempFolder folder;
            ::chmod(folder.file("").c_str(), m.folderMode);
            const std::string out = folder.file("out.csv");
            system_calls::opening = [&](int, const char*, int flags) {
                return !way.unnamed && (flags & O_TMPFILE) == O_TMPFILE ? EOPNOTSUPP : 0;
            };
            system_calls::renaming = [&](int, const char* name, unsigned flags) {
                if ((flags & RENAME_NOREPLACE) == 0) return 0;
                m.make(folder, name);
                return way.renameRefusal;
            };
            system_calls::linking = [&](int, const char* name) {
                if (isDraftsName(name)) return 0;
                if (!way.unnamed) return way.linkRefusal;
                m.make(folder, name);
                return 0;
            };
            const std::string outcome = outcomeOf([&] { platform::writeWholeFile(out, values); });
            const std::string label = std::string(m.label) + ", " + way.label;
            EXPECT_EQ(outcome, m.refusal.empty() ? "" : "cannot write " + out + ": " + m.refusal) << label;
            EXPECT_EQ(folder.read("out.csv"), m.found) << label;
            struct stat status {};
            if (m.mode != 0 && ::stat(out.c_str(), &status) == 0) {
                EXPECT_EQ(status.st_mode & 07777, m.mode) << label;
            }
            EXPECT_EQ(draftsLeft(folder), 0u) << label;
        }
    }
}

// Swaps the file at out.csv for another, keeping it as kept.csv.
void putAnotherFileInItsPlace(const TempFolder& folder)
{
    std::filesystem::rename(folder.file("out.csv"), folder.file("kept.csv"));
    makeFile(folder, "out.csv", 0600, ::geteuid());
}

// The file about to be replaced, changed at its name just before the draft takes it: made a link
// to a file the program reads, replaced by another file, or removed, or moved and a link to it put
// at its name; or another file, or a link to none, put there while what it hands on is read, and
// it put back after. It is looked at each time, never through a link, and what is there is kept:
// it is neither an input nor other than the file whose permissions the draft took, and a link is
// said to be what replaced it.
TEST_F(WholeFilePosixReplacing, AFileChangedJustBeforeItIsReplacedIsKept)
{
    using Make = std::function<void(const TempFolder& folder)>;
    struct Change {
        const char* label;
        Make asItIsOpened;       // to hand on its permissions and the rest
        Make beforeTheLastLook;  // when the draft is made safe on disk, just before it takes the place
        std::string reason;      // after "cannot write OUT: "
        const char* found;       // at out.csv afterwards
    };
    const Make unchanged = [](const TempFolder&) {};
    const Change changes[] = {
        {"made a link to the workbook", unchanged,
         [](const TempFolder& folder) {
             std::filesystem::remove(folder.file("out.csv"));
             std::filesystem::create_hard_link(folder.file("book.csv"), folder.file("out.csv"));
         },
         "spared: the file to be written is one the program reads", "the workbook\n"},
        {"replaced by another file", unchanged, putAnotherFileInItsPlace, "it was replaced while the values were made",
         anotherProgramsValues},
        {"removed", unchanged, [](const TempFolder& folder) { std::filesystem::remove(folder.file("out.csv")); },
         "it was removed while the values were made", ""},
        {"another file while it is opened, then itself again", putAnotherFileInItsPlace,
         [](const TempFolder& folder) {
             std::filesystem::rename(folder.file("kept.csv"), folder.file("out.csv"));
         },
         "it was replaced while the values were made", anotherProgramsValues},
        {"a link to no file while it is opened",
         [](const TempFolder& folder) {
             std::filesystem::remove(folder.file("out.csv"));
             std::filesystem::create_symlink("gone.csv", folder.file("out.csv"));
         },
         unchanged, "it was replaced while the values were made", ""},
        {"moved, a link to it put at its name",
         unchanged,
         [](const TempFolder& folder) {
             std::filesystem::rename(folder.file("out.csv"), folder.file("kept.csv"));
             std::filesystem::create_symlink("kept.csv", folder.file("out.csv"));
         },
         "it was replaced while the values were made", "the values of yesterday\n"},
    };
    for (const Change& change : changes) {
        TempFolder folder;
        const std::string out = folder.file("out.csv");
        std::ofstream(out) << "the values of yesterday\n";
        std::ofstream(folder.file("book.csv")) << "the workbook\n";
        bool opened = false, synced = false;
        system_calls::opening = [&](int, const char* name, int flags) {
            if (std::strcmp(name, "out.csv") == 0 && (flags & O_ACCMODE) == O_RDONLY && !std::exchange(opened, true))
                change.asItIsOpened(folder);
            return 0;
        };
        system_calls::syncing = [&](system_calls::Sync, int) {
            if (!std::exchange(synced, true)) change.beforeTheLastLook(folder);
            return 0;
        };
        const std::string outcome =
            outcomeOf([&] { platform::writeWholeFile(out, values, {{folder.file("book.csv"), std::nullopt}}); });
        const std::string expected = change.reason.rfind("spared: ", 0) == 0
                                         ? change.reason
                                         : "cannot write " + out + ": " + change.reason;
        EXPECT_EQ(outcome, expected) << change.label;
        EXPECT_EQ(folder.read("out.csv"), change.found) << change.label;
        EXPECT_EQ(folder.read("book.csv"), "the workbook\n") << change.label;
        EXPECT_EQ(draftsLeft(folder), 0u) << change.label;
    }
}

// The instants between reading what the file to be replaced hands on and its replacing: as the
// draft is made safe on disk, as it is linked beside the file, as it takes the file's place (just
// after the last look by name), and once it has, as what it displaced is looked at.
enum class Instant { draftSynced, draftLinked, draftTakesThePlace, displacedLookedAt };

struct InstantBeforeReplacing {
    const char* label;
    Instant instant;
};

const InstantBeforeReplacing instantsBeforeReplacing[] = {
    {"as the draft is synced", Instant::draftSynced},
    {"as the draft is linked beside it", Instant::draftLinked},
    {"as the draft takes its place", Instant::draftTakesThePlace},
    {"as what the draft displaced is looked at", Instant::displacedLookedAt},
};

// Sets the stand-in of the instant to call `act` the first time, letting every call go on. `act`
// is given the path the file to be replaced has then: out.csv, or once displaced the draft's name.
void actAt(Instant instant, const TempFolder& folder, const std::function<void(const std::string& file)>& act)
{
    const auto done = std::make_shared<bool>(false);
    const auto once = [act, done, out = folder.file("out.csv")](const std::string& file = {}) {
        if (!std::exchange(*done, true)) act(file.empty() ? out : file);
        return 0;
    };
    switch (instant) {
    case Instant::draftSynced: system_calls::syncing = [once](system_calls::Sync, int) { return once(); }; break;
    case Instant::draftLinked:
        system_calls::linking = [once](int, const char* name) { return isDraftsName(name) ? once() : 0; };
        break;
    case Instant::draftTakesThePlace:
        system_calls::renaming = [once](int, const char*, unsigned) { return once(); };
        break;
    case Instant::displacedLookedAt:
        system_calls::lookingUp = [once, in = folder.file("")](int, const char* name, int, struct statx*) {
            return isDraftsName(name) ? once(in + name) : 0;
        };
        break;
    }
}

// What a test sees of a file: all it hands on, and its content.
struct FileSeen {
    struct stat status {};
    std::string accessList;
    std::string origin;  // its attribute user.origin
    std::string content;

    explicit FileSeen(const std::string& path)
    {
        ::stat(path.c_str(), &status);
        accessList = attributeOf(path, accessListName);
        origin = attributeOf(path, "user.origin");
        std::ifstream file(path);
        content.assign(std::istreambuf_iterator<char>(file), {});
    }
    friend bool operator==(const FileSeen& one, const FileSeen& other)
    {
        const auto handedOn = [](const FileSeen& seen) {
            return std::tie(seen.status.st_ino, seen.status.st_mode, seen.status.st_uid, seen.status.st_gid,
                            seen.accessList, seen.origin, seen.content);
        };
        return handedOn(one) == handedOn(other);
    }
    friend std::ostream& operator<<(std::ostream& out, const FileSeen& seen)
    {
        return out << std::oct << seen.status.st_mode << std::dec << " " << seen.status.st_uid << ":"
                   << seen.status.st_gid << ", " << seen.accessList.size() << " bytes of access list, origin "
                   << seen.origin << ", " << seen.content;
    }
};

constexpr const char* formerValues = "the values of yesterday\n";

// Gives the file the access list of mode rw-r--r-- with one more user, whose permissions it
// names; false, with errno set, where it cannot.
bool letSomeoneElse(const std::string& file, std::uint16_t permissions)
{
    const std::string list = accessList({{ownerEntry, readWrite, noId},
                                         {userEntry, permissions, someoneElse},
                                         {groupEntry, readOnly, noId},
                                         {maskEntry, readOnly, noId},
                                         {otherEntry, readOnly, noId}});
    return ::setxattr(file.c_str(), accessListName, list.data(), list.size(), 0) == 0;
}

// out.csv as a change finds it: rw-r--r--, one more user allowed to read it by its access list,
// and an attribute of its user, where the file system keeps them.
void makeFormerFile(const TempFolder& folder)
{
    const std::string out = folder.file("out.csv");
    std::ofstream(out) << formerValues;
    ::chmod(out.c_str(), 0644);
    letSomeoneElse(out, readOnly);
    ::setxattr(out.c_str(), "user.origin", "ledger", 6, 0);
}

// A change of out.csv made by its owner while the values are made; false, with errno set, where it
// could not be made.
struct Change {
    const char* label;
    std::function<bool(const std::string& file)> make;
    bool rootOnly = false;       // another owner or group is root's to give
    bool shownByItsTime = false;  // alone, by the time of its last change of content
};

// Whether the file system keeps the times of a file to the second (ext2, ext3, ext4 made with
// 128-byte inodes), where a change within the second the file was read shows in no time.
bool keepsWholeSeconds(const std::string& path)
{
    const timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 1}};
    struct stat status {};
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0 && ::stat(path.c_str(), &status) == 0 &&
           status.st_mtim.tv_nsec == 0;
}

// A file its owner changes while the values are made, in what it hands on (chmod 600, chown,
// chgrp, an access list narrowed as the mode stays, an attribute) or in its content, is refused
// and kept as changed: replaced, it would come back with what it had when the write read it, open
// again to those just shut out, or lose what was added. So at every instant up to the look at
// what the draft displaced, whatever the file system's clock: what it hands on is compared itself.
// Content written anew at its size shows only by the time of its last change of content, which a
// file system that keeps whole seconds does not show within the second.
TEST_F(WholeFilePosixReplacing, AFileChangedWhileTheValuesAreMadeIsKeptAsChanged)
{
    const Change changes[] = {
        {"chmod 600", [](const std::string& file) { return ::chmod(file.c_str(), 0600) == 0; }},
        {"chown", [](const std::string& file) { return ::chown(file.c_str(), someoneElse, -1) == 0; }, true},
        {"chgrp", [](const std::string& file) { return ::chown(file.c_str(), -1, someoneElse) == 0; }, true},
        {"an access list narrowed, the mode kept",
         [](const std::string& file) { return letSomeoneElse(file, noAccess); }},
        {"an attribute of its user changed",
         [](const std::string& file) { return ::setxattr(file.c_str(), "user.origin", "audit", 5, 0) == 0; }},
        {"values added to its content",
         [](const std::string& file) {
             return static_cast<bool>(std::ofstream(file, std::ios::app) << "the values of today\n");
         }},
        {"its content written anew, of the same size",
         [](const std::string& file) { return static_cast<bool>(std::ofstream(file) << "THE VALUES OF YESTERDAY\n"); },
         false, true},
    };
    for (const InstantBeforeReplacing& moment : instantsBeforeReplacing) {
        for (const Change& change : changes) {
            if (change.rootOnly && ::geteuid() != root) continue;
            const std::string label = std::string(change.label) + ", " + moment.label;
            TempFolder folder;
            makeFormerFile(folder);
            const std::string out = folder.file("out.csv");
            if (change.shownByItsTime && keepsWholeSeconds(out)) continue;
            putAllBack();
            std::optional<int> failure;  // 0 where the change was made
            std::optional<FileSeen> changed;
            actAt(moment.instant, folder, [&](const std::string& file) {
                failure = change.make(file) ? 0 : errno;
                changed.emplace(file);
            });
            const std::string outcome = outcomeOf([&] { platform::writeWholeFile(out, values); });
            // A file system that makes no draft without a name links none; one without access
            // lists or attributes takes none.
            if (!failure || *failure == ENOTSUP) continue;
            ASSERT_EQ(*failure, 0) << label << ": " << std::strerror(*failure);
            EXPECT_EQ(outcome, "cannot write " + out + ": it was changed while the values were made") << label;
            EXPECT_EQ(FileSeen(out), *changed) << label;
            EXPECT_EQ(draftsLeft(folder), 0u) << label;
        }
    }
}

// What hands nothing on to the file that replaces it, and leaves its content as it was, is no
// change: another hard link to it (as a copy by links or a snapshot makes), its access time set
// back (as a backup restores it), chmod to the mode it has. Each moves its status-change time,
// which is not compared; the values take its place, handing on all it has.
TEST_F(WholeFilePosixReplacing, WhatHandsNothingOnIsNoChange)
{
    const Change nothingHandedOn[] = {
        {"a further hard link",
         [](const std::string& file) {
             return ::link(file.c_str(), (std::filesystem::path(file).parent_path() / "linked.csv").c_str()) == 0;
         }},
        {"its access time set back",
         [](const std::string& file) {
             const timespec times[2] = {{1, 0}, {0, UTIME_OMIT}};
             return ::utimensat(AT_FDCWD, file.c_str(), times, 0) == 0;
         }},
        {"chmod to the mode it has", [](const std::string& file) { return ::chmod(file.c_str(), 0644) == 0; }},
    };
    for (const InstantBeforeReplacing& moment : instantsBeforeReplacing) {
        for (const Change& change : nothingHandedOn) {
            const std::string label = std::string(change.label) + ", " + moment.label;
            TempFolder folder;
            makeFormerFile(folder);
            const std::string out = folder.file("out.csv");
            const FileSeen former(out);
            putAllBack();
            std::optional<int> failure;
            actAt(moment.instant, folder, [&](const std::string& file) { failure = change.make(file) ? 0 : errno; });
            const std::string outcome = outcomeOf([&] { platform::writeWholeFile(out, values); });
            if (!failure) continue;
            ASSERT_EQ(*failure, 0) << label << ": " << std::strerror(*failure);
            EXPECT_EQ(outcome, "") << label;
            FileSeen written(out);
            EXPECT_EQ(written.content, values) << label;
            written.content = former.content;
            written.status.st_ino = former.status.st_ino;
            EXPECT_EQ(written, former) << label << ": all it hands on";
            EXPECT_EQ(draftsLeft(folder), 0u) << label;
        }
    }
}

// Where what the draft displaced is not the file checked and cannot be put back (its folder made
// append-only, a file system gone read-only), the values are in place, and the file they took the
// place of stays at the draft's name, which the message gives: neither the draft's end nor a stop
// removes it.
TEST_F(WholeFilePosixReplacing, ADisplacedFileThatCannotBePutBackIsSaidToBeAtTheDraftsName)
{
    TempFolder folder;
    makeFormerFile(folder);
    const std::string out = folder.file("out.csv");
    int renames = 0;
    system_calls::renaming = [&](int, const char*, unsigned) {
        // Changed after the last look, then not to be put back.
        if (++renames == 1) ::chmod(out.c_str(), 0600);
        return renames == 1 ? 0 : EPERM;
    };
    const std::string outcome = outcomeOf([&] { platform::writeWholeFile(out, values); });
    const std::string shownAt = "and is now " + folder.file("");
    const std::size_t at = outcome.find(shownAt);
    ASSERT_NE(at, std::string::npos) << outcome;
    const std::string displaced = outcome.substr(at + shownAt.size(), std::strlen(".cv12345678"));
    EXPECT_EQ(outcome, "cannot write " + out +
                           ": it was changed while the values were made; the values are in place, but the file they "
                           "took the place of could not be put back, and is now " +
                           folder.file(displaced) + ": " + std::strerror(EPERM));
    EXPECT_EQ(folder.read("out.csv"), values);
    EXPECT_EQ(folder.read(displaced), formerValues) << displaced;
    struct stat status {};
    EXPECT_EQ(::stat(folder.file(displaced).c_str(), &status), 0) << displaced;
    EXPECT_EQ(status.st_mode & 07777, 0600u) << displaced << ": as changed";
}

// The instants after the draft took the file's place by an exchange of names, where the draft's
// name holds what it displaced: as that is looked at, as it is put back (where it was changed after
// the last look), and as it is looked at once more just before it goes (where it was not).
enum class AfterTheExchange { displacedLookedAt, displacedPutBack, draftsNameLookedAtAgain };

// Sets the stand-ins to call `act` once at the instant, given the draft's name; the draft's name
// is also what `draftsName` holds afterwards.
void actAfterTheExchange(AfterTheExchange instant, std::string& draftsName,
                         const std::function<void(const std::string& draftsName)>& act)
{
    const auto looks = std::make_shared<int>(0);
    system_calls::lookingUp = [instant, looks, act, &draftsName](int, const char* name, int, struct statx*) {
        if (!isDraftsName(name)) return 0;
        draftsName = name;
        ++*looks;
        if ((instant == AfterTheExchange::displacedLookedAt && *looks == 1) ||
            (instant == AfterTheExchange::draftsNameLookedAtAgain && *looks == 2))
            act(draftsName);
        return 0;
    };
    if (instant != AfterTheExchange::displacedPutBack) return;
    system_calls::renaming = [renames = 0, act, &draftsName](int, const char*, unsigned) mutable {
        if (++renames == 2) act(draftsName);
        return 0;
    };
}

// Once the draft took the file's place, only the draft and what it displaced are removed, each
// known by what the system knows it by and looked at just before; anything else left at the
// draft's name is said to be there, and "the values are in place" only where the file's name
// holds them. A file put at the file's name as what the draft displaced (changed after the last
// look) is put back is taken to the draft's name, and kept there; one put there before is kept
// at the name, what was displaced then at the draft's; where the name was removed, what was
// displaced is put back there. Where the folder keeps the draft (made append-only then), the
// message says where the values are. Where the values are in place and the file they took the
// place of cannot be removed, it is said to be at the draft's name, and the write fails; a file
// put at the draft's name just before that is removed stays, and the write is done.
TEST_F(WholeFilePosixReplacing, OnlyTheDraftAndWhatItDisplacedAreRemovedAndAnythingLeftIsSaid)
{
    const auto putAnother = [](const TempFolder& folder, const std::string& name) {
        makeFile(folder, "another.csv", 0644, ::geteuid());
        std::filesystem::rename(folder.file("another.csv"), folder.file(name));
    };
    const std::string changed = "it was changed while the values were made";
    const std::string unsafe = std::string("its folder could not be made safe on disk: ") + std::strerror(EIO);
    struct Case {
        const char* label;
        bool changedAfterTheLastLook;
        AfterTheExchange at;
        std::function<void(const TempFolder& folder, const std::string& draftsName)> act;
        int removalRefusal;        // of anything at the draft's name
        int folderSyncRefusal;
        std::string reason;        // after "cannot write OUT: ", DRAFT the draft's name shown; empty where done
        const char* found;         // at out.csv afterwards
        const char* atDraftsName;  // nullptr for nothing
    };
    const auto nothing = [](const TempFolder&, const std::string&) {};
    const Case cases[] = {
        {"nothing", false, AfterTheExchange::displacedLookedAt, nothing, 0, 0, "", values, nullptr},
        {"a file put at its name as the changed one is put back", true, AfterTheExchange::displacedPutBack,
         [&](const TempFolder& folder, const std::string&) { putAnother(folder, "out.csv"); }, 0, 0,
         changed + "; a file put at its name meanwhile is now DRAFT", formerValues, anotherProgramsValues},
        {"a file put at its name before the changed one is put back", true, AfterTheExchange::displacedLookedAt,
         [&](const TempFolder& folder, const std::string&) { putAnother(folder, "out.csv"); }, 0, 0,
         changed + "; the values were taken from its name meanwhile, and the file they took the place of could not "
                   "be put back, and is now DRAFT: " + std::strerror(EEXIST),
         anotherProgramsValues, formerValues},
        {"its name removed as the changed one is put back", true, AfterTheExchange::displacedPutBack,
         [](const TempFolder& folder, const std::string&) { std::filesystem::remove(folder.file("out.csv")); }, 0, 0,
         changed, formerValues, nullptr},
        {"the draft put back not to be removed", true, AfterTheExchange::displacedLookedAt, nothing, EPERM, 0,
         changed + "; the values are left in DRAFT", formerValues, values},
        {"what the draft displaced not to be removed", false, AfterTheExchange::displacedLookedAt, nothing, EPERM, 0,
         "the values are in place, but the file they took the place of could not be removed, and is now DRAFT: " +
             std::string(std::strerror(EPERM)),
         values, formerValues},
        {"what the draft displaced not to be removed, nor the folder synced", false,
         AfterTheExchange::displacedLookedAt, nothing, EPERM, EIO,
         "the values are in place, but the file they took the place of could not be removed, and is now DRAFT: " +
             std::string(std::strerror(EPERM)) + ", and " + unsafe,
         values, formerValues},
        {"a file put at the draft's name as what it displaced would go", false,
         AfterTheExchange::draftsNameLookedAtAgain, putAnother, 0, 0, "", values, anotherProgramsValues},
        {"a link to what the draft displaced (linked elsewhere) put at the draft's name as that would go", false,
         AfterTheExchange::draftsNameLookedAtAgain,
         [](const TempFolder& folder, const std::string& draftsName) {
             std::filesystem::create_hard_link(folder.file(draftsName), folder.file("linked.csv"));
             std::filesystem::create_symlink("linked.csv", folder.file("link"));
             std::filesystem::rename(folder.file("link"), folder.file(draftsName));
         },
         0, 0, "", values, formerValues},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        makeFormerFile(folder);
        const std::string out = folder.file("out.csv");
        std::string draftsName;
        actAfterTheExchange(c.at, draftsName, [&](const std::string& name) { c.act(folder, name); });
        if (c.changedAfterTheLastLook) {
            const auto exchange = system_calls::renaming;
            system_calls::renaming = [exchange, renames = 0, &out](int at, const char* name, unsigned flags) mutable {
                if (++renames == 1) ::chmod(out.c_str(), 0600);
                return exchange ? exchange(at, name, flags) : 0;
            };
        }
        system_calls::unlinking = [&](int, const char* name) { return isDraftsName(name) ? c.removalRefusal : 0; };
        system_calls::syncing = [&](system_calls::Sync, int file) {
            struct stat status {};
            return ::fstat(file, &status) == 0 && S_ISDIR(status.st_mode) ? c.folderSyncRefusal : 0;
        };
        const std::string outcome = outcomeOf([&] { platform::writeWholeFile(out, values); });
        putAllBack();
        std::string expected = c.reason.empty() ? "" : "cannot write " + out + ": " + c.reason;
        if (const std::size_t at = expected.find("DRAFT"); at != std::string::npos)
            expected.replace(at, 5, folder.file(draftsName));
        EXPECT_EQ(outcome, expected) << c.label;
        EXPECT_EQ(folder.read("out.csv"), c.found) << c.label;
        if (c.atDraftsName != nullptr) {
            EXPECT_EQ(folder.read(draftsName), c.atDraftsName) << c.label;
        }
        EXPECT_EQ(draftsLeft(folder), c.atDraftsName == nullptr ? 0u : 1u) << c.label;
    }
}

// The draft takes the file's place by exchanging the two names, and looks at what it displaced
// before that goes: a file or a link to an input put at the name after the last look is put back
// and kept, and the run refused, as it is where the file was removed then; so is the file itself
// where what was displaced cannot be looked at, never removed unseen. Where the file system
// cannot exchange names, the draft is renamed over the name.
TEST_F(WholeFilePosixReplacing, WhatIsPutAtTheNameAfterTheLastLookIsPutBack)
{
    struct Case {
        const char* label;
        std::function<int(const TempFolder& folder, unsigned flags)> atTheRename;
        std::string refusal;  // empty where the values are written
        const char* found;    // in out.csv afterwards
    };
    const Case cases[] = {
        {"another file",
         [](const TempFolder& folder, unsigned) {
             putAnotherFileInItsPlace(folder);
             return 0;
         },
         "cannot write OUT: it was replaced while the values were made", anotherProgramsValues},
        {"a link to the workbook",
         [](const TempFolder& folder, unsigned) {
             std::filesystem::remove(folder.file("out.csv"));
             std::filesystem::create_hard_link(folder.file("book.csv"), folder.file("out.csv"));
             return 0;
         },
         "spared: the file to be written is one the program reads", "the workbook\n"},
        {"nothing: the file removed",
         [](const TempFolder& folder, unsigned) {
             std::filesystem::remove(folder.file("out.csv"));
             return 0;
         },
         "cannot write OUT: it was removed while the values were made", ""},
        {"the file, where what the draft displaced cannot be looked at",
         [](const TempFolder&, unsigned) {
             // The look at it alone: the draft it puts back is looked at again before it goes.
             system_calls::lookingUp = [looked = false](int, const char* name, int, struct statx*) mutable {
                 return isDraftsName(name) && !std::exchange(looked, true) ? EIO : 0;
             };
             return 0;
         },
         "cannot write OUT: " + std::string(std::strerror(EIO)), "the values of yesterday\n"},
        {"nothing, on a file system that cannot exchange names",
         [](const TempFolder&, unsigned flags) { return (flags & RENAME_EXCHANGE) != 0 ? EINVAL : 0; }, "", values},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string out = folder.file("out.csv");
        std::ofstream(out) << "the values of yesterday\n";
        ::chmod(out.c_str(), 0640);
        std::ofstream(folder.file("book.csv")) << "the workbook\n";
        bool first = true;
        system_calls::renaming = [&](int, const char*, unsigned flags) {
            return std::exchange(first, false) ? c.atTheRename(folder, flags) : 0;
        };
        const std::string outcome =
            outcomeOf([&] { platform::writeWholeFile(out, values, {{folder.file("book.csv"), std::nullopt}}); });
        std::string expected = c.refusal;
        if (const std::size_t at = expected.find("OUT"); at != std::string::npos) expected.replace(at, 3, out);
        EXPECT_EQ(outcome, expected) << c.label;
        EXPECT_EQ(folder.read("out.csv"), c.found) << c.label;
        EXPECT_EQ(folder.read("book.csv"), "the workbook\n") << c.label;
        EXPECT_EQ(draftsLeft(folder), 0u) << c.label;
        struct stat status {};
        if (c.refusal.empty() && ::stat(out.c_str(), &status) == 0) {
            EXPECT_EQ(status.st_mode & 07777, 0640u) << c.label;
        }
    }
}

// In a folder all users share, a user other than root may not take the place of another user's
// file: one put at the name in the instant the draft would take it is said to be put there, and
// kept, not a permission the system denies. (Run by root, who plants it as another user's from
// the writer's own program.)
TEST_F(WholeFilePosixReplacing, AnotherUsersFilePutAtTheNameInASharedFolderIsSaidToBePutThere)
{
    if (::geteuid() != root) GTEST_SKIP() << "only root can plant another user's file";
    TempFolder folder;
    ::chmod(folder.file("").c_str(), 01777);
    const std::string out = folder.file("out.csv"), planted = folder.file("planted.csv");
    makeFile(folder, "out.csv", 0644, nobody);
    makeFile(folder, "planted.csv", 0644, someoneElse);
    const Ending ending = inChild([&] {
        // Writing as nobody, and able to plant as root.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, root) != 0 ||
            ::setresuid(nobody, nobody, root) != 0)
            ::_exit(2);
        bool done = false;
        system_calls::renaming = [&](int, const char*, unsigned flags) {
            if ((flags & RENAME_EXCHANGE) == 0 || std::exchange(done, true)) return 0;
            if (::seteuid(root) != 0 || ::rename(planted.c_str(), out.c_str()) != 0 || ::seteuid(nobody) != 0)
                ::_exit(2);
            return 0;
        };
        const std::string outcome = outcomeOf([&] { platform::writeWholeFile(out, values); });
        if (outcome == "cannot write " + out + ": it was replaced while the values were made") ::_exit(0);
        std::cerr << outcome << "\n";
        ::_exit(3);
    });
    EXPECT_EQ(ending, exited(0)) << "2: not set up, 3: another outcome";
    EXPECT_EQ(folder.read("out.csv"), anotherProgramsValues);
    EXPECT_EQ(draftsLeft(folder), 0u);
}

// A pipe is written in place only if it is still the one found at the name when it is opened:
// not another pipe put there, nor a link, even to the same pipe.
TEST_F(WholeFilePosixReplacing, APipeReplacedAtItsNameIsNotWritten)
{
    struct Swap {
        const char* label;
        std::function<void(const TempFolder& folder)> make;
    };
    const Swap swaps[] = {
        {"by another pipe",
         [](const TempFolder& folder) { std::filesystem::rename(folder.file("other.pipe"), folder.file("pipe")); }},
        {"by a link to it",
         [](const TempFolder& folder) {
             std::filesystem::rename(folder.file("pipe"), folder.file("pipe.real"));
             std::filesystem::create_symlink("pipe.real", folder.file("pipe"));
         }},
        {"by a link to a file",
         [](const TempFolder& folder) {
             std::filesystem::remove(folder.file("pipe"));
             std::filesystem::create_symlink("file.csv", folder.file("pipe"));
         }},
    };
    for (const Swap& swap : swaps) {
        TempFolder folder;
        std::ofstream(folder.file("file.csv")) << "a file\n";
        // Each with a reader, so that an open for writing does not wait for one.
        std::vector<platform::Descriptor> readers;
        for (const char* name : {"pipe", "other.pipe"}) {
            ASSERT_EQ(::mkfifo(folder.file(name).c_str(), 0666), 0);
            readers.emplace_back(::open(folder.file(name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        }
        bool swapped = false;
        system_calls::opening = [&](int, const char* name, int flags) {
            if (std::strcmp(name, "pipe") == 0 && (flags & O_ACCMODE) == O_WRONLY && !std::exchange(swapped, true))
                swap.make(folder);
            return 0;
        };
        const std::string outcome = outcomeOf([&] { platform::writeWholeFile(folder.file("pipe"), values); });
        EXPECT_EQ(outcome, "cannot write " + folder.file("pipe") + ": it was replaced while the values were made")
            << swap.label;
        for (const platform::Descriptor& reader : readers) {
            char read[64];
            EXPECT_LT(::read(reader.get(), read, sizeof read), 1) << swap.label << ": nothing reached a pipe";
        }
        EXPECT_EQ(folder.read("file.csv"), "a file\n") << swap.label;
    }
}

// Once the file is in place, new or replaced, its folder is made safe on disk, so that a power
// cut after a finished run brings back neither the former file nor none. Where the folder cannot
// be synced itself (a file system that syncs no folders, a folder the writer may not read), its
// whole file system is. A sync that fails is a write that fails, saying so.
TEST_F(WholeFilePosixReplacing, TheFolderIsSyncedOnceTheFileIsInPlace)
{
    struct Case {
        const char* label;
        bool replacing;
        mode_t folderMode;
        bool byAnotherUser;
        int folderSync;      // what the folder's sync says
        int fileSystemSync;  // what the file system's says (`succeeded`: the test syncs no whole file system)
        const char* synced;  // what was synced, in order, with the values in place
        std::string reason;  // after "cannot write OUT: "; empty where the write is done
    };
    constexpr int succeeded = system_calls::succeeded;
    const std::string unsafe = "the values are in place, but its folder could not be made safe on disk: ";
    const Case cases[] = {
        {"a new file", false, 0755, false, 0, succeeded, "folder;", ""},
        {"a file replaced", true, 0755, false, 0, succeeded, "folder;", ""},
        {"a folder its file system cannot sync", true, 0755, false, EINVAL, succeeded, "folder;file system;", ""},
        {"a folder the writer may not read", false, 0333, true, 0, succeeded, "file system;", ""},
        {"a folder whose sync fails", true, 0755, false, EIO, succeeded, "folder;", unsafe + std::strerror(EIO)},
        {"a file system whose sync fails", false, 0755, false, EINVAL, EIO, "folder;file system;",
         unsafe + std::strerror(EIO)},
    };
    for (const Case& c : cases) {
        if (c.byAnotherUser && ::geteuid() != root) continue;  // root reads every folder
        TempFolder folder;
        const std::string out = folder.file("out.csv");
        if (c.replacing) std::ofstream(out) << "the values of yesterday\n";
        ::chmod(folder.file("").c_str(), c.folderMode);
        const Ending ending = inChild([&] {
            if (c.byAnotherUser && !becomeUser(nobody)) ::_exit(2);
            std::string synced;
            system_calls::syncing = [&](system_calls::Sync sync, int file) {
                struct stat status {};
                ::fstat(file, &status);
                const bool ofTheFolder = sync == system_calls::Sync::file && S_ISDIR(status.st_mode);
                if (sync == system_calls::Sync::file && !ofTheFolder) return 0;
                synced += ofTheFolder ? "folder" : "file system";
                synced += folder.read("out.csv") == values ? ";" : " before the values were in place;";
                return ofTheFolder ? c.folderSync : c.fileSystemSync;
            };
            const std::string outcome = outcomeOf([&] { platform::writeWholeFile(out, values); });
            const std::string expected = c.reason.empty() ? "" : "cannot write " + out + ": " + c.reason;
            if (outcome != expected) std::cerr << c.label << ": " << outcome << "\n";
            if (synced != c.synced) std::cerr << c.label << ": synced " << synced << "\n";
            ::_exit(outcome != expected ? 3 : synced != c.synced ? 4 : 0);
        });
        EXPECT_EQ(ending, exited(0)) << c.label << " (2: no such user, 3: another outcome, 4: synced otherwise)";
        EXPECT_EQ(folder.read("out.csv"), values) << c.label;
    }
}

}  // namespace
