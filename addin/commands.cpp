/*
 * Defines command macros, each run through runCommand. They switch on and show the trace window,
 * show or hide the splash dialog, and seed the random generator or show a splash text read from
 * the global settings.
 */
#include "addin/commands.h"

#include "addin/entry_point_guard.h"
#include "addin/global_settings.h"
#include "addin/splash_dialog.h"
#include "foundation/log_file.h"
#include "foundation/semi_random.h"
#include "foundation/trace.h"
#include "foundation/util.h"

short CVCMD_TraceOn()
{
    return runCommand([] {
        // The trace is switched on before it is cleared.
        TraceWindow::switchOn();
        TraceWindow::clear();
    });
}

short CVCMD_TraceShow()
{
    return runCommand([] { TraceWindow::show(); });
}

// Settings and objects are kept in the companion workbook, so these have nothing to do.
short CVCMD_WorksheetSettings() { return runCommand([] {}); }
short CVCMD_PermanentSettings() { return runCommand([] {}); }
short CVCMD_RunObjects() { return runCommand([] {}); }

short CVCMD_ShowSplash()
{
    return runCommand([] { SplashDialogInstance().show(""); });
}

short CVCMD_HideSplash()
{
    return runCommand([] { SplashDialogInstance().hide(); });
}

short CVCMD_SetSemiRandom()
{
    return runCommand([] {
        // Each step writes a numbered line, so the log shows how far the seeding got.
        LogFile log;
        log.open("SetSemiRandom");
        log.writeLine("1. Entered Semi-Random");
        const int seed = GetGlobalLong(settingsColumn, seedRow);
        log.writeLine("2. Seed obtained=" + intToText(seed));
        seedRandom(seed);
        log.writeLine("3. Generator Initialised");
        log.close();
    });
}

short CVCMD_SplashMess()
{
    return runCommand([] {
        std::string text;
        // The splash text is read from the settings column before the dialog is shown.
        GetGlobalString(settingsColumn, splashTextRow, text);
        SplashDialogInstance().show(text);
    });
}

void noOperation() {}

const std::string& emptyText()
{
    // A reference to it stays valid after the call.
    static const std::string empty;
    return empty;
}
