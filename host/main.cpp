// corvalle: plays Excel for the Corvalle add-in on this machine.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/host_session.h"

namespace {

constexpr const char* usage = R"(Usage: corvalle [options] COMMAND [ARGUMENT]

Plays Excel for the Corvalle add-in (CorvalLb.xll): loads it, opens it (registering its
worksheet functions and command macros) and then does one of these:

  eval 'Name(arguments)'   prints the value of one worksheet-function call, for example
                           corvalle eval 'DaysInMonth(2024.1)'; its arguments are values
                           and array constants, since it has no cells
  run BOOK.csv             calculates a workbook and writes its values as CSV
  functions                lists the registered worksheet functions and command macros
  command NAME             runs a command macro, for example CVCMD_ShowSplash

A workbook is a CSV file. Each cell holds a value (12.5, some text, TRUE, #N/A) or a formula
=Name(argument, ...) whose arguments are values, array constants {1,2;3,4}, omitted
arguments, cells (B3) and ranges (A1:C4) within A1:IV65536.

Exit status: 0 when the command ran (a cell may still hold an error value), 1 when it could
not (no add-in, a file that cannot be read, a formula for eval that cannot be read), 2 for a
mistake on the command line.

Options:
  --addin PATH      the add-in to load (default: CorvalLb.xll beside this program)
  --globals FILE    the companion workbook's Globals sheet as CSV (column B: help topic in
                    row 1, generator seed in row 4, splash text in row 5)
  --trace           switch tracing on (CVCMD_TraceOn) first; the trace is shown on
                    standard error
  -o, --output FILE where `run` writes its values (default: standard output)
  -h, --help        this text
)";

struct Options {
    std::string addin;
    std::string globals;
    std::string output;
    bool trace = false;
    std::vector<std::string> words;  // the command and its argument
};

class UsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

Options parseOptions(int argc, char** argv, bool& helpAsked)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        auto value = [&](const std::string& option) {
            if (i + 1 >= argc) throw UsageError(option + " needs a value");
            return std::string(argv[++i]);
        };
        if (word == "-h" || word == "--help") helpAsked = true;
        else if (word == "--addin") options.addin = value(word);
        else if (word == "--globals") options.globals = value(word);
        else if (word == "-o" || word == "--output") options.output = value(word);
        else if (word == "--trace") options.trace = true;
        else if (word.size() > 1 && word.front() == '-') throw UsageError("unknown option " + word);
        else options.words.push_back(word);
    }
    return options;
}

std::string readFile(const std::string& path)
{
    // A folder opens like a file here and then reads as empty.
    if (std::filesystem::is_directory(path)) throw std::runtime_error("cannot read " + path + ": it is a folder");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

CsvRows readCsvFile(const std::string& path)
{
    try {
        return parseCsv(readFile(path));
    }
    catch (const CsvError& error) {
        throw std::runtime_error("cannot read " + path + ": " + error.what());
    }
}

std::string defaultAddinPath()
{
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "CorvalLb.xll";
    return (program.parent_path() / "CorvalLb.xll").string();
}

void requireArgumentCount(const Options& options, std::size_t count)
{
    if (options.words.size() != count)
        throw UsageError(options.words[0] + (count == 1 ? " takes no argument" : " takes one argument"));
}

// Runs the command the words name in an opened session; returns the exit status.
int runOperation(HostSession& session, const Options& options, const CsvRows& book)
{
    const std::string& command = options.words[0];
    if (command == "functions") {
        std::cout << session.describeRegistrations();
    }
    else if (command == "command") {
        if (!session.runCommand(options.words[1])) {
            std::cerr << "corvalle: no command macro is called " << options.words[1] << "\n";
            return 1;
        }
    }
    else if (command == "eval") {
        std::cout << session.evaluate(options.words[1]).display() << '\n';
    }
    else {
        const std::string values =
            writeCsv(session.calculate(std::filesystem::path(options.words[1]).filename().string(), book));
        if (options.output.empty()) {
            std::cout << values;
        }
        else {
            std::ofstream file(options.output, std::ios::binary);
            if (!(file << values)) throw std::runtime_error("cannot write " + options.output);
        }
    }
    return 0;
}

int runCommandLine(const Options& options)
{
    if (options.words.empty()) throw UsageError("no command given");
    const std::string& command = options.words[0];
    if (command != "eval" && command != "run" && command != "functions" && command != "command")
        throw UsageError("unknown command " + command);
    requireArgumentCount(options, command == "functions" ? 1 : 2);

    const std::string addin = std::filesystem::absolute(options.addin.empty() ? defaultAddinPath() : options.addin);
    if (!std::filesystem::exists(addin)) throw std::runtime_error("there is no add-in at " + addin);
    const CsvRows globals = options.globals.empty() ? defaultGlobals() : readCsvFile(options.globals);
    const CsvRows book = command == "run" ? readCsvFile(options.words[1]) : CsvRows{};

    HostSession session(addin, globals, std::cerr);
    if (options.trace && !session.runCommand("CVCMD_TraceOn"))
        throw std::runtime_error("the add-in has no command CVCMD_TraceOn");

    if (!options.trace) return runOperation(session, options, book);
    // The trace is the add-in's account of what went wrong, so it is shown however the command ends.
    int status = 0;
    try {
        status = runOperation(session, options, book);
    }
    catch (...) {
        session.runCommand("CVCMD_TraceShow");
        throw;
    }
    session.runCommand("CVCMD_TraceShow");
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        bool helpAsked = false;
        const Options options = parseOptions(argc, argv, helpAsked);
        if (helpAsked) {
            std::cout << usage;
            return 0;
        }
        return runCommandLine(options);
    }
    catch (const UsageError& error) {
        std::cerr << "corvalle: " << error.what() << "\n(corvalle --help shows how to use it)\n";
        return 2;
    }
    catch (const std::exception& error) {
        std::cerr << "corvalle: " << error.what() << '\n';
        return 1;
    }
}
