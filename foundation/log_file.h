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

    // The log's path: the add-in's file name with "CorvalLb.XLL" or "CorvalLb.xll" replaced,
    // the folders untouched; empty when the file name holds neither, so the add-in itself is
    // never opened for writing.
    static std::string pathBeside(const std::string& addinPath, const std::string& operation);

private:
    std::FILE* file_ = nullptr;
};
