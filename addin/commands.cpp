#include "addin/commands.h"

#include "addin/splash_dialog.h"
#include "foundation/trace.h"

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
