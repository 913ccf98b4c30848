#include "addin/help_commands.h"

#include "addin/entry_point_guard.h"
#include "addin/global_settings.h"
#include "foundation/addin_path.h"
#include "foundation/error_context.h"
#include "foundation/errors.h"
#include "foundation/log_file.h"
#include "foundation/text_utils.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "platform/file_names.h"
#include "platform/user_interface.h"

namespace {

// The add-in's path as Excel gives it, logging each step; raises toolkiterror when Excel cannot
// give it, or gives it cut, and errlibstring when it cannot be read as a text.
std::string addinPathFromExcel(LogFile& log, ErrorContext& context)
{
    XLOPER name{};
    if (Excel4(xlGetName, &name, 0) != xlretSuccess) throw toolkiterror(context);
    log.writeLine("1. XLL name obtained");
    std::string path;
    try {
        xloperToString(name, path, context);
    }
    catch (...) {
        Excel4(xlFree, nullptr, 1, &name);
        throw;
    }
    Excel4(xlFree, nullptr, 1, &name);
    if (!isWholeAddinPath(path)) throw toolkiterror(context);
    path = platform::nameFromExcel(path);
    log.writeLine("2. XLL name converted to standard string=" + path);
    return path;
}

// The first three steps of both help commands; `helpPath` holds what was built when it raises.
void findHelpFile(LogFile& log, ErrorContext& context, std::string& helpPath)
{
    helpPath = helpFilePath(addinPathFromExcel(log, context));
    log.writeLine("3. XLL help file suffix installed=" + helpPath);
}

// A help viewer that cannot be started, or a help file that is not there, is a fault of the help
// system, reported as every other: the viewer itself would open nothing and say nothing.
struct HelpUnavailable {};

void openHelpFile(const std::string& helpPath, platform::HelpCommand command, long topic)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(platform::filePath(helpPath), error)) throw HelpUnavailable{};
    if (!platform::userInterface().openHelp(helpPath, command, topic)) throw HelpUnavailable{};
}

void reportHelpFailure(LogFile& log, const std::string& helpPath)
{
    log.close();
    TraceWindow::switchOn();
    TraceWindow::clear();
    TraceWindow::write(helpFailureText(helpPath), resultTraceLevel);
    TraceWindow::show();
}

}  // namespace

std::string helpFilePath(const std::string& addinPath)
{
    return platform::fileName(platform::filePath(addinPath).parent_path() / "Help" / "Corval.chm");
}

std::string helpFailureText(const std::string& helpPath)
{
    return "INTXX: Error trying to load help file.  Check the HTML Help system on your PC is functioning properly "
           "and that the file " +
           helpPath + " exists.";
}

namespace {

// Runs a help command's steps after the help file is found, with its step log open; any
// failure shows the help failure in the trace window instead.
template <typename OpenHelp>
short runHelpCommand(const char* operation, const char* routine, OpenHelp openHelp)
{
    return runCommand([&] {
        LogFile log;
        log.open(operation);
        ErrorContext context(routine, "");
        std::string helpPath;
        try {
            findHelpFile(log, context, helpPath);
            openHelp(log, helpPath);
            log.close();
        }
        catch (...) {
            reportHelpFailure(log, helpPath);
        }
    });
}

}  // namespace

short CVCMD_Help()
{
    return runHelpCommand("Help", "CVCMD_Help", [](LogFile& log, const std::string& helpPath) {
        openHelpFile(helpPath, platform::HelpCommand::displayTopic, 0);
        log.writeLine("4. HTML help called and returned");
    });
}

short CVCMD_ContextHelp()
{
    return runHelpCommand("ContextHelp", "CVCMD_ContextHelp", [](LogFile& log, const std::string& helpPath) {
        const int topic = GetGlobalLong(settingsColumn, helpTopicRow);
        log.writeLine("4. Topic Number obtained");
        log.writeLine("5. About to call HTMLHelp(" + helpPath + "," + intToText(topic) + ")");
        openHelpFile(helpPath, platform::HelpCommand::helpContext, topic);
        log.writeLine("6. HTML help called and returned");
    });
}
