// The files the program has loaded, as Windows lists them: its modules, by their names, each file
// as long as it is loaded.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/file_names.h"
#include "platform/loaded_module.h"
#include "platform/program.h"
#include "platform/windows_file.h"
#include "platform/windows_text.h"

namespace {

std::optional<platform::FileIdentity> fileIdentity(const std::wstring& name)
{
    const platform::FileHandle file(platform::openForQuestions(name));
    return file.isOpen() ? platform::identityOf(file.get()) : std::nullopt;
}

// Whether a file listed is the one `name` leads to, by whatever name it is listed.
bool isListed(const std::wstring& name)
{
    const std::optional<platform::FileIdentity> identity = fileIdentity(name);
    EXPECT_TRUE(identity.has_value()) << platform::utf8Text(name);
    for (const platform::LoadedFile& file : platform::loadedFiles())
        if (fileIdentity(platform::wideName(file.name)) == identity) return true;
    return false;
}

TEST(LoadedFiles, AModuleIsListedWhileItIsLoaded)
{
    const std::wstring probe = platform::wideName(CORVALLE_UNLOAD_PROBE);
    EXPECT_FALSE(isListed(probe)) << "before it is loaded";
    auto loaded = std::make_unique<platform::LoadedModule>(CORVALLE_UNLOAD_PROBE);
    EXPECT_TRUE(isListed(probe));
    loaded.reset();
    EXPECT_FALSE(isListed(probe)) << "once unloaded";
}

// Under Wine the system's own files are those of its prefix.
TEST(LoadedFiles, TheSystemsLibrariesAreListed)
{
    std::wstring system(MAX_PATH, L'\0');
    system.resize(GetSystemDirectoryW(system.data(), MAX_PATH));
    EXPECT_TRUE(isListed(system + L"\\kernel32.dll"));
}

}  // namespace
