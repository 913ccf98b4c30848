// corvalle: plays Excel for the Corvalle add-in, which then runs without Excel (on Linux, and
// under Wine).
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "docs/command_reference.h"
#include "docs/function_reference.h"
#include "host/cell_reports.h"
#include "host/host_session.h"
#include "host/workbook_hints.h"
#include "platform/file_names.h"
#include "platform/program.h"
#include "platform/whole_file.h"

namespace {

constexpr const char* usage = R"(Usage: corvalle [options] COMMAND [ARGUMENT]

Plays Excel for the Corvalle add-in (CorvalLb.xll): loads it, opens it (registering its
worksheet functions and command macros) and then does one of these:

  eval 'Name(arguments)'   prints the value of one worksheet-function call, for example
                           corvalle eval 'DaysInMonth(2024.1)'; its arguments are values
                           and array constants, since it has no cells
  run BOOK.csv             calculates a workbook and writes its values as CSV
  functions [NAME]         lists the registered worksheet functions and command macros,
                           or prints the reference entry of the function or command NAME
  command NAME             runs a command macro, for example CVCMD_ShowSplash

A workbook is a CSV file. Each cell holds a value (12.5, some text, TRUE, #N/A; '0042 is the
text 0042) or a formula =Name(argument, ...) whose arguments are values, array constants
{1,2;3,4}, omitted arguments, cells (B3) and ranges (A1:C4) within A1:IV65536. The values
written are read back as the same values: a text that would read as something else starts
with '.

On standard error, as each cell is calculated, run names each formula cell whose call ends in
an error value with the add-in's error text, and each warning the add-in wrote while it
calculated a cell (a blank read as no date, a text read as 0); then a count of formula cells,
error values and warnings. eval does the same for its one call, without the count.

Exit status: 0 when the command ran (a cell may still hold an error value), 1 when it could
not (no add-in, a file that cannot be read, a formula for eval that cannot be read, values
that cannot be written), 2 for a mistake on the command line.

Options:
  --addin PATH      the add-in to load (default: CorvalLb.xll beside this program)
  --globals FILE    the companion workbook's Globals sheet as CSV (column B: help topic in
                    row 1, generator seed in row 4, splash text in row 5)
  --trace [CELLS]   run: shows on standard error the add-in's trace of every formula cell, or
                    of the CELLS named (B17 or B17,C2:C9), as each is calculated, headed by its
                    address; eval: the trace of its call; command: switches tracing on
                    (CVCMD_TraceOn) first and shows the trace at the end
  -q, --quiet       run, eval: no reason for an error value, no warnings, count or hints
                    on standard error; a formula the host cannot calculate (one it cannot
                    read, an unknown function, a circular reference), the --trace output
                    and why a command failed are still written
  -o, --output FILE run: where the values go (default: standard output): a new file that
                    takes FILE's place once complete, keeping its owner, permissions and
                    attributes; never a file the run reads (the workbook, the --globals file,
                    the add-in), the program or a library it has loaded. A device, or a name
                    of an open descriptor such as /dev/stdout, is written in place; - is a
                    file of that name, not standard output
  -h, --help        this text

What each function computes and what its arguments mean is in docs/functions.md of the
Corvalle sources; the codes that arguments such as DayCount, Periods and Base take are
explained in docs/arguments.md.
)";

struct Options {
    std::string addin;
    std::string globals;
    std::string output;
    bool trace = false;
    bool quiet = false;
    TraceSelection traced;           // the cells `run` traces
    std::vector<std::string> words;  // the command and its argument
};

constexpr const char* referencePointer =
    "What each function computes and what its arguments mean is in docs/functions.md of the Corvalle sources "
    "(corvalle functions NAME prints one entry); the codes that arguments such as DayCount, Periods and Base take "
    "are explained in docs/arguments.md.\n";

class UsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "B17" or "B17,C2:C9": the cells of a --trace; nothing when the word is not a list of cells.
std::optional<std::vector<Area>> cellList(const std::string& word)
{
    try {
        const Formula list = parseFormula("=Cells(" + word + ")");
        std::vector<Area> areas;
        for (const auto& argument : list.arguments) {
            if (argument.kind != FormulaArgument::Kind::reference) return std::nullopt;
            areas.push_back(argument.area);
        }
        return areas;
    }
    catch (const FormulaSyntaxError&) {
        return std::nullopt;
    }
}

Options parseOptions(const std::vector<std::string>& arguments, bool& helpAsked)
{
    Options options;
    std::set<const std::string*> given;  // the options of one value given so far
    const std::size_t count = arguments.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& word = arguments[i];
        // A second value would silently take the first one's place; each value names a file, and
        // an empty name names none.
        auto setOnce = [&](std::string& option) {
            if (!given.insert(&option).second) throw UsageError(word + " is given twice");
            if (i + 1 >= count) throw UsageError(word + " needs a value");
            option = arguments[++i];
            if (option.empty()) throw UsageError(word + " is given an empty name");
        };
        if (word == "-h" || word == "--help") helpAsked = true;
        else if (word == "--addin") setOnce(options.addin);
        else if (word == "--globals") setOnce(options.globals);
        else if (word == "-o" || word == "--output") setOnce(options.output);
        else if (word == "--trace") {
            options.trace = true;
            const auto cells = i + 1 < count ? cellList(arguments[i + 1]) : std::nullopt;
            if (cells) {
                options.traced.areas.insert(options.traced.areas.end(), cells->begin(), cells->end());
                ++i;
            }
            else {
                options.traced.all = true;
            }
        }
        else if (word == "-q" || word == "--quiet") options.quiet = true;
        else if (word.size() > 1 && word.front() == '-') throw UsageError("unknown option " + word);
        else options.words.push_back(word);
    }
    return options;
}

CsvRows readCsvFile(const std::string& path, platform::FileIdentity* identity = nullptr)
{
    const std::string content = platform::readWholeFile(path, identity);
    try {
        return parseCsv(content);
    }
    catch (const CsvError& error) {
        throw std::runtime_error("cannot read " + platform::shownName(path) + ": " + error.what());
    }
}

std::string defaultAddinPath()
{
    const std::string program = platform::programPath();
    if (program.empty()) return "CorvalLb.xll";
    return platform::fileName(platform::filePath(program).parent_path() / "CorvalLb.xll");
}

void requireArgumentCount(const Options& options, std::size_t count)
{
    if (options.words.size() != count)
        throw UsageError(options.words[0] + (count == 1 ? " takes no argument" : " takes one argument"));
}

// The text of what failed in the last call of the system, for a message; callers clear errno
// before the calls whose failure they report.
std::string systemReason()
{
    return errno == 0 ? std::string() : std::string(": ") + std::strerror(errno);
}

// A write that failed before keeps the reason it left in errno; otherwise the flush gives one.
// The stream's buffer may be another module's too (the add-in's runtime on Windows), which
// flushes it when it unloads: a write that failed there leaves its mark on the C stream.
void flushStandardOutput()
{
    if (std::cout && !std::ferror(stdout)) errno = 0;
    if (!std::cout.flush() || std::ferror(stdout))
        throw std::runtime_error("cannot write to standard output" + systemReason());
}

// Files `run`'s values must not replace, each with what a refusal says of it.
struct SparedFiles {
    std::vector<platform::SparedFile> files;
    std::vector<std::string> as;

    void add(const std::string& name, std::optional<platform::FileIdentity> read, const std::string& said)
    {
        files.push_back({name, read});
        as.push_back(said);
    }
    bool names(const std::string& name) const
    {
        return std::any_of(files.begin(), files.end(), [&](const platform::SparedFile& file) { return file.name == name; });
    }
};

// What a command reads before the add-in is loaded: the Globals sheet and, for `run`, the
// workbook; and the files the command reads, the add-in and the program too, which `run`'s values
// must not replace.
struct Inputs {
    CsvRows globals;
    CsvRows book;
    SparedFiles spared;
};

Inputs readInputs(const Options& options, const std::string& addin)
{
    Inputs inputs;
    platform::FileIdentity read;
    if (options.words[0] == "run") {
        inputs.book = readCsvFile(options.words[1], &read);
        inputs.spared.add(options.words[1], read,
                          "the workbook " + platform::shownName(options.words[1]) +
                              " itself, whose formulas its values would replace");
    }
    if (options.globals.empty()) {
        inputs.globals = defaultGlobals();
    }
    else {
        inputs.globals = readCsvFile(options.globals, &read);
        inputs.spared.add(options.globals, read,
                          "the --globals file " + platform::shownName(options.globals) + " itself, which the run reads");
    }
    const std::string& addinNamed = options.addin.empty() ? addin : options.addin;
    inputs.spared.add(addin, std::nullopt,
                      "the add-in " + platform::shownName(addinNamed) + " itself, which the run loads");
    // Written over, the program would not start again.
    if (const std::string program = platform::programPath(); !program.empty())
        inputs.spared.add(program, std::nullopt,
                          "the program " + platform::shownName(program) + " itself, which is running");
    if (const std::string library = platform::callbackLibraryPath(); !library.empty())
        inputs.spared.add(library, std::nullopt,
                          "the library " + platform::shownName(library) + " itself, which the program runs with");
    return inputs;
}

// What a refusal says of a file the program has loaded.
std::string loadedFileSaid(const platform::LoadedFile& file)
{
    const std::string kind = file.code ? "the library " : "the file ";
    if (file.removed) return kind + "once named " + platform::shownName(file.name) + ", which the program has loaded";
    return kind + platform::shownName(file.name) + " itself, which the program has loaded";
}

// The inputs and every file the program has loaded as things stand: written over, a library
// would leave the program, or its next run, unable to start. A file spared already by the same
// name is not listed again, and one spared by another name is found first, in its own words. A
// file removed since it was loaded is known by its identity alone: another file may have its name.
SparedFiles withLoadedFiles(const SparedFiles& inputs)
{
    SparedFiles spared = inputs;
    for (const platform::LoadedFile& file : platform::loadedFiles())
        if (file.removed || !inputs.names(file.name))
            spared.add(file.removed ? std::string() : file.name, file.identity, loadedFileSaid(file));
    return spared;
}

// Checks or writes the output, refusing it where it is a file the run reads or the program has
// loaded, by what the system knows that file by, whatever name or link leads there.
template <class Call>
void sparing(const Options& options, const SparedFiles& spared, Call&& call)
{
    try {
        call(spared.files);
    }
    catch (const platform::SparedFileError& refused) {
        throw UsageError("the output " + platform::shownName(options.output) + " is " + spared.as[refused.index] +
                         ": name another file");
    }
}

// The inputs are looked at again just before the output's place would be taken: a link made to
// one while the workbook was calculated, or a workbook saved anew, is refused like one before. The
// files loaded are listed again, since the add-in has loaded its own libraries since the check.
void writeValues(const std::string& values, const Options& options, const Inputs& inputs)
{
    errno = 0;
    if (options.output.empty()) {
        std::cout << values;
        flushStandardOutput();
        return;
    }
    sparing(options, withLoadedFiles(inputs.spared),
            [&](const auto& spared) { platform::writeWholeFile(options.output, values, spared); });
}

// An output that would replace an input, or that cannot be written, is refused before the
// workbook is calculated, not once it is.
void checkOutput(const Options& options, const Inputs& inputs)
{
    if (options.output.empty()) return;
    sparing(options, withLoadedFiles(inputs.spared),
            [&](const auto& spared) { platform::requireWritable(options.output, spared); });
}

// What the host tells of each formula cell, unless the person asked for quiet.
std::optional<CellReports> cellReports(HostSession& session, const Options& options, bool lone)
{
    if (options.quiet && !options.trace) return std::nullopt;
    ReportOptions reports;
    reports.reasons = !options.quiet;
    if (options.trace) reports.traced = lone ? TraceSelection{true, {}} : options.traced;
    return std::optional<CellReports>(std::in_place, session.excel(), std::cerr, reports);
}

void runWorkbook(HostSession& session, const Options& options, const Inputs& inputs)
{
    const CsvRows& book = inputs.book;
    const std::string name = platform::fileName(platform::filePath(options.words[1]).filename());
    if (!options.quiet) {
        if (auto hint = workbookHint(name, book)) std::cerr << "corvalle: " << *hint << '\n';
        for (const std::string& hint : traceHints(book, options.traced.areas))
            std::cerr << "corvalle: " << hint << '\n';
    }
    std::optional<CellReports> reports = cellReports(session, options, false);
    const std::string values = writeCsv(session.calculate(name, book, reports ? &*reports : nullptr));
    if (reports && !options.quiet) reports->writeSummary();
    writeValues(values, options, inputs);
}

// The reference entry of a registered worksheet function, under the category it is registered in
// and with what the add-in gives for its example, or of a registered command macro.
int printReferenceEntry(HostSession& session, const std::string& name)
{
    const CommandReference* command = findCommandReference(name);
    if (command != nullptr && session.excel().command(std::string(command->name)) != nullptr) {
        std::cout << terminalText(commandEntryText(*command, 1, EntryReaders::excelAndHostUsers));
        return 0;
    }
    const RegisteredProcedure* function = session.excel().function(name);
    const FunctionReference* entry = findFunctionReference(name);
    if (function == nullptr || entry == nullptr) {
        std::cerr << "corvalle: no worksheet function is called " << name << "\n";
        return 1;
    }
    const std::string exampleValue = session.evaluate(std::string(entry->example)).display();
    std::cout << terminalText(functionEntryText(*entry, function->category, 1, exampleValue));
    return 0;
}

// Runs the command the words name in an opened session; returns the exit status.
int runOperation(HostSession& session, const Options& options, const Inputs& inputs)
{
    const std::string& command = options.words[0];
    if (command == "functions" && options.words.size() == 2) {
        return printReferenceEntry(session, options.words[1]);
    }
    else if (command == "functions") {
        std::cout << session.describeRegistrations() << referencePointer;
    }
    else if (command == "command") {
        if (!session.runCommand(options.words[1])) {
            std::cerr << "corvalle: no command macro is called " << options.words[1] << "\n";
            return 1;
        }
    }
    else if (command == "eval") {
        std::optional<CellReports> reports = cellReports(session, options, true);
        std::cout << session.evaluate(options.words[1], reports ? &*reports : nullptr).display() << '\n';
    }
    else {
        runWorkbook(session, options, inputs);
    }
    return 0;
}

// What a command wrote must reach standard output while the add-in is still loaded, since its
// unloading flushes a buffer it may share with the program.
int runAndFlush(HostSession& session, const Options& options, const Inputs& inputs)
{
    const int status = runOperation(session, options, inputs);
    flushStandardOutput();
    return status;
}

int runCommandLine(const Options& options)
{
    if (options.words.empty()) throw UsageError("no command given");
    const std::string& command = options.words[0];
    if (command != "eval" && command != "run" && command != "functions" && command != "command")
        throw UsageError("unknown command " + command);
    if (command != "functions") requireArgumentCount(options, 2);
    else if (options.words.size() > 2) throw UsageError("functions takes at most one argument");
    if (command != "run" && !options.output.empty()) throw UsageError("-o is for run only");

    const std::string addin = platform::fileName(
        std::filesystem::absolute(platform::filePath(options.addin.empty() ? defaultAddinPath() : options.addin)));
    if (!std::filesystem::exists(platform::filePath(addin)))
        throw std::runtime_error("there is no add-in at " + platform::shownName(addin));
    const Inputs inputs = readInputs(options, addin);
    if (command == "run") checkOutput(options, inputs);

    HostSession session(addin, inputs.globals, std::cerr);
    // Formula cells are traced one call at a time; other commands trace from start to end.
    const bool traceThroughout = options.trace && command != "run" && command != "eval";
    if (traceThroughout && !session.runCommand("CVCMD_TraceOn"))
        throw std::runtime_error("the add-in has no command CVCMD_TraceOn");

    if (!traceThroughout) return runAndFlush(session, options, inputs);
    // The trace is the add-in's account of what went wrong, so it is shown however the command ends.
    int status = 0;
    try {
        status = runOperation(session, options, inputs);
    }
    catch (...) {
        session.runCommand("CVCMD_TraceShow");
        throw;
    }
    session.runCommand("CVCMD_TraceShow");
    flushStandardOutput();
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    // The values, reports and traces are the same bytes on every system: a line feed stays one,
    // and the trace window's text keeps the "\r\n" the add-in ends its lines with.
    platform::prepareStandardStreams();
    platform::endWhenAskedToStop();
    try {
        bool helpAsked = false;
        const Options options = parseOptions(platform::commandLineArguments(argc, argv), helpAsked);
        if (helpAsked) {
            std::cout << usage;
            flushStandardOutput();
            return 0;
        }
        const int status = runCommandLine(options);
        flushStandardOutput();
        return status;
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
