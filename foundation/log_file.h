// A step log: a small text file beside the add-in file, named "cv_" + operation + ".txt",
// emptied when opened and flushed after every line, so that it shows how far an operation got
// even when the next step brings Excel down.
#pragma once

#include <cstdio>
#include <string>

class LogFile {
public:
    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Asks Excel for the add-in's path and opens the operation's log beside it. Any failure
    // leaves the log without a file; the operation goes on all the same.
    void open(const std::string& operation);
    // The same, for an add-in file whose path is known.
    void openBeside(const std::string& addinPath, const std::string& operation);
    // Writes the line and a line feed, then flushes; nothing when no file is open.
    void writeLine(const std::string& line);
    void close();
    bool isOpen() const { return file_ != nullptr; }

    // The log's path: "cv_" + operation + ".txt" in the add-in's folder, whatever the add-in's
    // file is called; empty when the path names no file, or names the log itself, so that the
    // add-in is never opened for writing.
    static std::string pathBeside(const std::string& addinPath, const std::string& operation);

private:
    std::FILE* file_ = nullptr;
};
