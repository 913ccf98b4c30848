// Calls every worksheet function an add-in registers, through the host's Excel, mostly with
// values drawn by each argument's kind (read from the function's argument text) so that the
// calls reach the computations, the rest with hostile values of every type. Every call must
// answer a number, a text, #NUM! or a null result, give back what the host handed out, answer a
// finite number unless an input held a NaN or an infinity, and answer the same when made again
// at once. Before that it drives the add-in's life cycle around worksheet calls. At the end it
// prints, per function, the share of calls that answered a value, and fails when a function
// called often enough to judge never did.
//
//   worksheet_fuzz [--calls N] [--seed S] [--xll PATH [--workbook OUT.csv]]
//
// Without --xll it fuzzes the functions linked into this program (and calls them before
// xlAutoOpen too); with it, the add-in at PATH. Functions are found as Excel finds them:
// xlAutoOpen registers them with the host. With --workbook it calls nothing: it writes the calls,
// drawn by kind, as a workbook for `corvalle run` (tests/widths compares two builds' values), and
// says so on standard error, which is never the workbook. A mistake on the command line ends it
// with status 2 and the usage (fuzz_options.h), a file it names that cannot serve with status 1
// (named_files.h), as does a folder for temporary files that cannot take the run's own.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include "host/host_excel.h"
#include "platform/file_names.h"
#include "platform/loaded_module.h"
#include "platform/private_folder.h"
#include "platform/program.h"
#include "platform/user_interface.h"
#include "tests/fuzz/call_runner.h"
#include "tests/fuzz/fuzz_options.h"
#include "tests/fuzz/lifecycle_fuzz.h"
#include "tests/fuzz/named_files.h"
#include "tests/fuzz/random_workbook.h"

namespace {

using namespace fuzz;

// Of every this many calls, one draws hostile values; the others draw by kind.
constexpr unsigned hostileEvery = 4;
constexpr unsigned tracedEvery = 4;
constexpr double aimedValueShare = 1.0 / 3.0;
// A function is judged to answer no value only after this many calls: one that answers a value in
// as few as one call in ten goes without any by chance once in some 37,000 runs (0.9^100); the
// functions' shares lie between 45% and 70% today.
constexpr long callsToJudgeValues = 100;

// Shows nothing and keeps nothing but a count of message boxes: the add-in shows one for each
// row the host refused to register. It is the installed user interface for as long as it lives.
class SilentUserInterface final : public platform::UserInterface {
public:
    SilentUserInterface() : previous_(platform::installUserInterface(this)) {}
    ~SilentUserInterface() override { platform::installUserInterface(previous_); }
    SilentUserInterface(const SilentUserInterface&) = delete;
    SilentUserInterface& operator=(const SilentUserInterface&) = delete;

    int showTraceWindow(std::string&, int&) override { return platform::dialogOk; }
    int showMessageBox(const std::string&, const std::string&, unsigned) override
    {
        ++messageBoxes;
        return platform::dialogOk;
    }
    void showSplash(const std::string&, const std::string&) override {}
    void hideSplash() override {}
    bool openHelp(const std::string&, platform::HelpCommand, long) override { return true; }

    int messageBoxes = 0;

private:
    platform::UserInterface* previous_;
};

// How a function's calls ended.
struct Tally {
    long calls = 0;
    long numbers = 0;
    long texts = 0;
    long errors = 0;
    long nulls = 0;

    void count(const Outcome& outcome)
    {
        ++calls;
        switch (outcome.form) {
        case Outcome::Form::number: ++numbers; break;
        case Outcome::Form::text: ++texts; break;
        case Outcome::Form::error: ++errors; break;
        case Outcome::Form::null: ++nulls; break;
        }
    }
    double share(long part) const { return calls == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(calls); }
    long values() const { return numbers + texts; }
};

// The table CI prints: per function the share of calls that answered a value, #NUM! or null.
void printShares(const std::map<std::string, Tally>& tallies)
{
    std::printf("%-26s %9s %8s %8s %8s\n", "function", "calls", "values", "#NUM!", "null");
    for (const auto& [procedure, tally] : tallies)
        std::printf("%-26s %9ld %7.1f%% %7.1f%% %7.1f%%%s\n", procedure.c_str(), tally.calls,
                    100 * tally.share(tally.values()), 100 * tally.share(tally.errors), 100 * tally.share(tally.nulls),
                    tally.share(tally.values()) < aimedValueShare ? "  below a third" : "");
}

// Arguments drawn as hostile values only, because no argument variable bears their name, or as
// plain numbers, because the fuzzer knows no meaning for them.
void printUnknownArguments(const std::vector<Target>& targets)
{
    std::set<std::string> noVariable;
    std::set<std::string> noMeaning;
    for (const Target& target : targets)
        for (const ArgumentKind& argument : target.arguments) {
            if (argument.shape == Shape::unknown) noVariable.insert(argument.name);
            else if (argument.profile != nullptr && !hasOwnMeaning(argument.name)) noMeaning.insert(argument.name);
        }
    const auto list = [](const char* heading, const std::set<std::string>& names) {
        if (names.empty()) return;
        std::printf("%s", heading);
        for (const std::string& name : names) std::printf(" %s", name.c_str());
        std::printf("\n");
    };
    list("worksheet_fuzz: arguments of no argument variable (hostile values only):", noVariable);
    list("worksheet_fuzz: arguments drawn as plain numbers of their type:", noMeaning);
}

// The run's own folder, made afresh and private so that no one can plant a file or a link where
// the add-in's commands write their step logs. It is removed however the run ends that the
// program sees: at its end, at a failed check, at a sanitizer's report, or when the run is stopped
// from outside (platform/private_folder.h).
std::filesystem::path runFolder;

void removeRunFolder()
{
    std::error_code ignored;
    if (!runFolder.empty()) std::filesystem::remove_all(runFolder, ignored);
}

// Where the host says the add-in lives: inside the run's folder, so that the step logs its
// commands write beside it stay out of the build and the working folder. The linked functions
// come from no add-in file and are given a name of none there.
class AddinFolder {
public:
    explicit AddinFolder(const std::string& xll)
    {
        try {
            runFolder = platform::filePath(platform::makePrivateFolder("worksheet_fuzz"));
        } catch (const std::runtime_error& failure) {
            throw UnusableFile(failure.what());
        }
        setFailureCleanup(removeRunFolder);
        platform::removeWhenInterrupted(platform::fileName(runFolder));
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(removeRunFolder);
#endif
        path_ = platform::fileName(runFolder / (xll.empty() ? platform::filePath("worksheet_fuzz")
                                                            : platform::filePath(xll).filename()));
    }
    ~AddinFolder() { removeRunFolder(); }
    AddinFolder(const AddinFolder&) = delete;
    AddinFolder& operator=(const AddinFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// "1 call", "2 calls".
std::string counted(std::size_t count, const std::string& noun)
{
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// The calls, each function chosen and its values drawn as the fuzzing run would.
void writeWorkbook(HostExcel& excel, const std::vector<Target>& targets, const Options& options,
                   const WorkbookFile& file)
{
    RandomWorkbook workbook(excel);
    std::mt19937 choose(options.seed);
    for (long call = 0; call < options.calls; ++call) {
        const Target& target = targets[choose() % targets.size()];
        workbook.addCall(target, static_cast<unsigned>(choose()));
    }
    file.write(writeCsv(workbook.rows()));
    // Not on standard output, which may be the workbook itself.
    std::fprintf(stderr, "worksheet_fuzz: %s written to %s\n",
                 counted(static_cast<std::size_t>(options.calls), "call").c_str(),
                 platform::shownName(options.workbook).c_str());
}

// As UTF-8, the names of files among them, which on Windows `argv` holds in the ANSI code page.
std::vector<std::string> arguments(int argc, char** argv)
{
    try {
        return platform::commandLineArguments(argc, argv);
    }
    catch (const std::runtime_error& unreadable) {
        throw UsageError(unreadable.what());
    }
}

int runFuzzer(const Options& options)
{
    // A workbook that cannot be written is refused before anything is loaded or drawn.
    std::optional<WorkbookFile> workbookFile;
    if (!options.workbook.empty()) {
        workbookFile.emplace(options.workbook, options.xll);
        workbookFile->requireWritable();
    }
    // So is a folder for temporary files that cannot take the run's own.
    const AddinFolder folder(options.xll);
    SilentUserInterface silent;
    const bool fuzzingSelf = options.xll.empty();
    const std::unique_ptr<platform::LoadedModule> addin =
        fuzzingSelf ? std::make_unique<platform::LoadedModule>() : loadAddin(options.xll);
    const Lifecycle::Lookup lookup = [&addin](const std::string& name) { return addin->symbol(name); };
    std::ostream discarded(nullptr);
    HostExcel excel(folder.path(), lookup, discarded);
    CallRunner runner(excel, reinterpret_cast<CallRunner::Command>(lookup("CVCMD_TraceOn")),
                      reinterpret_cast<CallRunner::Command>(lookup("CVCMD_TraceShow")));

    // Only the functions linked into this program are known before the add-in registers them.
    Lifecycle lifecycle(excel, lookup, runner, silent.messageBoxes);
    lifecycle.beforeOpen(fuzzingSelf ? declaredFunctions(lookup) : std::vector<Target>{});
    const std::vector<Target> targets = lifecycle.open();
    if (targets.empty()) {
        if (fuzzingSelf) fail("this program", "registers no worksheet function");
        std::fprintf(workbookFile ? stderr : stdout, "worksheet_fuzz: %s registers no worksheet function yet\n",
                     platform::shownName(options.xll).c_str());
        return 0;
    }
    if (workbookFile) {
        writeWorkbook(excel, targets, options, *workbookFile);
        return 0;
    }
    lifecycle.closeAndReopen(targets);
    printUnknownArguments(targets);

    std::mt19937 choose(options.seed);
    std::map<std::string, Tally> tallies;
    for (const Target& target : targets) tallies[target.procedure];
    for (long call = 0; call < options.calls; ++call) {
        const Target& target = targets[choose() % targets.size()];
        CallPlan plan;
        plan.seed = static_cast<unsigned>(choose());
        plan.tracing = choose() % tracedEvery == 0;
        if (choose() % hostileEvery == 0)
            plan.draw = choose() % 2 == 0 ? CallPlan::Draw::modest : CallPlan::Draw::anything;
        tallies[target.procedure].count(runner.call(target, plan, "call " + std::to_string(call)));
    }

    std::printf("worksheet_fuzz: %s over %s, clean\n", counted(static_cast<std::size_t>(options.calls), "call").c_str(),
                counted(targets.size(), "worksheet function").c_str());
    printShares(tallies);
    for (const auto& [procedure, tally] : tallies)
        if (tally.calls >= callsToJudgeValues && tally.values() == 0) fail(procedure, "never answered a value");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const Options options = parseOptions(arguments(argc, argv));
        if (!options.helpAsked) return runFuzzer(options);
        std::printf("%s", usage().c_str());
        return 0;
    }
    catch (const UsageError& mistake) {
        std::fprintf(stderr, "worksheet_fuzz: %s\n\n%s", mistake.what(), usage().c_str());
        return 2;
    }
    catch (const UnusableFile& refusal) {
        std::fprintf(stderr, "worksheet_fuzz: %s\n", refusal.what());
        return 1;
    }
}
