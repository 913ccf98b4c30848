#include "tests/fuzz/named_files.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/file_names.h"
#include "platform/program.h"
#include "tests/fuzz/fuzz_options.h"

namespace fuzz {

std::unique_ptr<platform::LoadedModule> loadAddin(const std::string& path)
{
    // A name without a folder would be looked for among the system's libraries, not beside the person.
    std::error_code noWorkingFolder;
    std::filesystem::path file = std::filesystem::absolute(platform::filePath(path), noWorkingFolder);
    if (noWorkingFolder) file = platform::filePath(path);
    const std::string shown = platform::shownName(path);
    // The systems' own words for it differ, and Windows' say only that no module is there.
    if (std::error_code unknown; std::filesystem::is_directory(file, unknown))
        throw UnusableFile("cannot load the add-in " + shown + ": it is a folder");
    std::unique_ptr<platform::LoadedModule> addin;
    try {
        addin = std::make_unique<platform::LoadedModule>(platform::fileName(file));
    }
    catch (const std::runtime_error& error) {
        throw UnusableFile("cannot load the add-in " + shown + ": " + error.what());
    }
    // Excel opens an add-in by this entry point; a library without it is none.
    if (addin->symbol("xlAutoOpen") == nullptr) throw UnusableFile(shown + " is not an add-in: it exports no xlAutoOpen");
    return addin;
}

WorkbookFile::WorkbookFile(std::string path, const std::string& addin) : path_(std::move(path))
{
    spare(addin, "the add-in", "which the run loads");
    // Written over, the program would not start again.
    if (const std::string program = platform::programPath(); !program.empty())
        spare(program, "the program", "which is running");
    if (const std::string library = platform::callbackLibraryPath(); !library.empty())
        spare(library, "the library", "which the program runs with");
}

// A file named as the workbook is, is not named again.
void WorkbookFile::spare(const std::string& name, const std::string& what, const std::string& why)
{
    spared_.push_back({name, std::nullopt});
    sparedAs_.push_back(what + (name == path_ ? "" : " " + platform::shownName(name)) + " itself, " + why);
}

template <class Call>
void WorkbookFile::sparingInputs(Call&& call) const
{
    try {
        call();
    }
    catch (const platform::SparedFileError& spared) {
        throw UsageError("the workbook " + platform::shownName(path_) + " is " + sparedAs_[spared.index] +
                         ": name another file");
    }
    catch (const std::runtime_error& failure) {
        throw UnusableFile(failure.what());
    }
}

void WorkbookFile::requireWritable() const
{
    sparingInputs([&] { platform::requireWritable(path_, spared_); });
}

void WorkbookFile::write(const std::string& text) const
{
    sparingInputs([&] { platform::writeWholeFile(path_, text, spared_); });
}

}  // namespace fuzz
