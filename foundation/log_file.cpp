/*
 * Finds the add-in's file through Excel's xlGetName and opens a per-operation log in the same
 * folder. open asks Excel for the path, while openBeside takes a known path and builds the log
 * path with pathBeside. Both close any open file first and swallow every failure, leaving the log
 * closed. writeLine flushes each line, and the destructor closes the file.
 */
#include "foundation/log_file.h"

#include "foundation/addin_path.h"
#include "foundation/error_context.h"
#include "foundation/text_utils.h"
#include "platform/file_names.h"
#include "platform/xlcall.h"

namespace {

constexpr const char* firstLinePrefix = "Corvalle Log File ";

// Excel's path of the add-in file, or empty when Excel does not give it whole.
std::string addinPathFromExcel()
{
    // Excel's string must go back through xlFree on both the normal and the throwing path; the
    // rethrow ends in open, which swallows it.
    XLOPER name{};
    if (Excel4(xlGetName, &name, 0) != xlretSuccess) return "";
    std::string path;
    try {
        xloperToString(name, path, ErrorContext());
    } catch (...) {
        Excel4(xlFree, nullptr, 1, &name);
        throw;
    }
    Excel4(xlFree, nullptr, 1, &name);
    if (!isWholeAddinPath(path)) return "";
    return platform::nameFromExcel(path);
}

}  // namespace

LogFile::~LogFile() { close(); }

std::string LogFile::pathBeside(const std::string& addinPath, const std::string& operation)
{
    // When there is no separator, npos + 1 wraps to 0, so the folder is empty and the log path is
    // the bare log name.
    const std::size_t folderEnd = addinPath.find_last_of("\\/") + 1;  // 0 when there is no folder
    const std::string addinName = addinPath.substr(folderEnd);
    const std::string logName = "cv_" + operation + ".txt";
    // Letter case aside, as Windows compares names.
    if (addinName.empty() || toUpperText(addinName) == toUpperText(logName)) return "";
    return addinPath.substr(0, folderEnd) + logName;
}

void LogFile::open(const std::string& operation)
{
    close();
    try {
        openBeside(addinPathFromExcel(), operation);
    } catch (...) {
        close();
    }
}

void LogFile::openBeside(const std::string& addinPath, const std::string& operation)
{
    close();
    try {
        const std::string path = pathBeside(addinPath, operation);
        if (path.empty()) return;
        file_ = platform::openFile(path, "w");
        // The first line records the full path the log was opened at.
        writeLine(firstLinePrefix + path);
    } catch (...) {
        close();
    }
}

void LogFile::writeLine(const std::string& line)
{
    if (file_ == nullptr) return;
    std::fprintf(file_, "%s\n", line.c_str());
    std::fflush(file_);
}

void LogFile::close()
{
    if (file_ == nullptr) return;
    std::fclose(file_);
    file_ = nullptr;
}
