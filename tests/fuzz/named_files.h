// The files the fuzzer's command line names: the add-in it loads and the workbook it writes. A
// name that cannot serve is the person's mistake, not a failed check of the add-in: it ends the
// run before anything is called or drawn, with a status below 128 and a message that names the
// file once and says why.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/loaded_module.h"
#include "platform/whole_file.h"

namespace fuzz {

// A file named on the command line that cannot serve, said with its name and the reason.
class UnusableFile : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The add-in at `path`, named as a person names a file: from the working folder, never looked for
// in the system's folders of libraries. Throws UnusableFile when it cannot be loaded (with the
// system's reason) or exports no xlAutoOpen.
std::unique_ptr<platform::LoadedModule> loadAddin(const std::string& path);

// Where the workbook goes, which is never a file the run reads: the add-in, this program or the
// library of Excel's callbacks it runs with. Each is looked at again, through every link, when the
// workbook is checked and when it is written.
class WorkbookFile {
public:
    WorkbookFile(std::string path, const std::string& addin);

    // Throws what a write would throw for the reasons that can be known before the workbook is
    // drawn: UsageError where it names a file the run reads, UnusableFile where it cannot be written.
    void requireWritable() const;
    // Writes the text whole or not at all, else throws as requireWritable does.
    void write(const std::string& text) const;

private:
    template <class Call>
    void sparingInputs(Call&& call) const;
    void spare(const std::string& name, const std::string& what, const std::string& why);

    std::string path_;
    std::vector<platform::SparedFile> spared_;
    std::vector<std::string> sparedAs_;
};

}  // namespace fuzz
