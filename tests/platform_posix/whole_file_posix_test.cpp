// Where a whole-file write goes on a POSIX system: through a name of one of the program's open
// descriptors, and along a chain of links as long as the system follows.
#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "platform/whole_file.h"
#include "tests/foundation/temp_folder.h"
#include "tests/platform_posix/child_process.h"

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
// write fails.
Ending writeToStandardOutput(int output, const std::string& name)
{
    return inChild([&] {
        if (::dup2(output, STDOUT_FILENO) < 0) ::_exit(2);
        try {
            platform::writeWholeFile(name, values);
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
        for (const std::string name : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1", "link-to-stdout"}) {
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

// The write refuses what the system would, and nothing else: a chain of as many links as the
// system follows is followed to the file at its end; one more is too many; a descriptor that is
// not open is not written. The same refusals come before anything is written.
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

    struct Refusal {
        std::string path;
        int reason;
    };
    const Refusal refusals[] = {
        {folder.file("link40"), ELOOP},
        {"/dev/fd/999", EBADF},
    };
    for (const Refusal& refusal : refusals) {
        const std::string message = "cannot write " + refusal.path + ": " + std::strerror(refusal.reason);
        for (const bool writing : {false, true}) {
            try {
                if (writing) platform::writeWholeFile(refusal.path, values);
                else platform::requireWritable(refusal.path);
                ADD_FAILURE() << refusal.path << " was taken";
            }
            catch (const std::runtime_error& error) {
                EXPECT_EQ(error.what(), message) << (writing ? "written" : "checked");
            }
        }
    }
}

}  // namespace
