#include "addin/commands.h"

#include "addin/global_settings.h"
#include "addin/splash_dialog.h"
#include "foundation/log_file.h"
#include "foundation/semi_random.h"
#include "foundation/trace.h"
#include "foundation/util.h"

short CVCMD_TraceOn()
{
    TraceWindow::switchOn();
    TraceWindow::clear();
    return 0;
}

short CVCMD_TraceShow()
{
    TraceWindow::show();
    return 0;
}

// Settings and objects are kept in the companion workbook, so these have nothing to do.
short CVCMD_WorksheetSettings() { return 0; }
short CVCMD_PermanentSettings() { return 0; }
short CVCMD_RunObjects() { return 0; }

short CVCMD_ShowSplash()
{
    SplashDialogInstance().show("");
    return 0;
}

short CVCMD_HideSplash()
{
    SplashDialogInstance().hide();
    return 0;
}

short CVCMD_SetSemiRandom()
{
    LogFile log;
    log.open("SetSemiRandom");
    log.writeLine("1. Entered Semi-Random");
    const int seed = GetGlobalLong(settingsColumn, seedRow);
    log.writeLine("2. Seed obtained=" + intToText(seed));
    seedRandom(seed);
    log.writeLine("3. Generator Initialised");
    log.close();
    return 0;
}

short CVCMD_SplashMess()
{
    std::string text;
    GetGlobalString(settingsColumn, splashTextRow, text);
    SplashDialogInstance().show(text);
    return 0;
}
