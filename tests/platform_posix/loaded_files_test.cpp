// The files the program has loaded, as Linux lists them for the program itself: each file mapped
// into its memory, once, by the name it was mapped by and by what the system knew it by, which
// stays when the name goes.
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/program.h"
#include "tests/foundation/temp_folder.h"

namespace {

platform::FileIdentity statIdentity(const std::string& name)
{
    struct stat status {};
    EXPECT_EQ(::stat(name.c_str(), &status), 0) << name;
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

std::vector<platform::LoadedFile> loadedAs(const platform::FileIdentity& identity)
{
    std::vector<platform::LoadedFile> listed;
    for (const platform::LoadedFile& file : platform::loadedFiles())
        if (file.identity == identity) listed.push_back(file);
    return listed;
}

// A file of a few bytes, mapped for reading as long as this lives, as a program maps a file it reads.
class MappedFile {
public:
    explicit MappedFile(const std::string& name)
    {
        const int file = ::open(name.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
        if (file < 0 || ::write(file, "data", 4) != 4) ADD_FAILURE() << "cannot make " << name;
        address_ = ::mmap(nullptr, 4, PROT_READ, MAP_PRIVATE, file, 0);
        ::close(file);
        EXPECT_NE(address_, MAP_FAILED) << name;
    }
    ~MappedFile()
    {
        if (address_ != MAP_FAILED) ::munmap(address_, 4);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

private:
    void* address_ = MAP_FAILED;
};

// Names as the system writes them in its list, where a line feed is escaped and a space is a
// space; a file no longer mapped is no longer listed.
TEST(LoadedFiles, AFileMappedIsListedByItsNameAndIdentityWhileMapped)
{
    TempFolder folder;
    for (const std::string name : {"plain.bin", "with space.bin", "line\nfeed.bin"}) {
        platform::FileIdentity identity;
        {
            const MappedFile mapped(folder.file(name));
            const std::string path = std::filesystem::canonical(folder.file(name)).string();
            identity = statIdentity(path);
            const auto listed = loadedAs(identity);
            ASSERT_EQ(listed.size(), 1u) << name;
            EXPECT_EQ(listed[0].name, path);
            EXPECT_FALSE(listed[0].code) << name << ": read, not run";
            EXPECT_FALSE(listed[0].removed) << name;
        }
        EXPECT_TRUE(loadedAs(identity).empty()) << name << ": unmapped";
    }
}

// The file a name led to when it was mapped, once removed (or replaced by another file of that
// name), is still the one the program has loaded.
TEST(LoadedFiles, AFileRemovedIsListedAsRemovedByItsFormerName)
{
    TempFolder folder;
    const MappedFile mapped(folder.file("gone.bin"));
    const std::string path = std::filesystem::canonical(folder.file("gone.bin")).string();
    const platform::FileIdentity identity = statIdentity(path);
    ASSERT_EQ(::unlink(path.c_str()), 0);
    std::ofstream(path) << "another file";
    const auto listed = loadedAs(identity);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].name, path);
    EXPECT_TRUE(listed[0].removed);
    EXPECT_TRUE(loadedAs(statIdentity(path)).empty()) << "the new file at the name is not loaded";
}

// A library is mapped in several parts (its code, its constants, its data): one file, code.
TEST(LoadedFiles, ALibraryIsListedOnceAsCode)
{
    void* runtime = ::dlopen("libc.so.6", RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(runtime, nullptr) << "the C library, which every program here runs with";
    link_map* library = nullptr;
    ASSERT_EQ(::dlinfo(runtime, RTLD_DI_LINKMAP, &library), 0);
    const std::string path = std::filesystem::canonical(library->l_name).string();
    ::dlclose(runtime);
    const auto listed = loadedAs(statIdentity(path));
    ASSERT_EQ(listed.size(), 1u) << path;
    EXPECT_EQ(listed[0].name, path);
    EXPECT_TRUE(listed[0].code);
    EXPECT_FALSE(listed[0].removed);
}

}  // namespace
