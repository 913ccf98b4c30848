// The command macros Excel runs by name (the command rows of the registration table). Each
// returns 0, also when it fails (no exception leaves a command); CVCMD_xlAutoClose is with the
// add-in's life cycle, the help commands with the help.
#pragma once

#include <string>

#include "platform/xlcall.h"

CORVALLE_EXPORT short CVCMD_TraceOn();
CORVALLE_EXPORT short CVCMD_TraceShow();
CORVALLE_EXPORT short CVCMD_WorksheetSettings();
CORVALLE_EXPORT short CVCMD_PermanentSettings();
CORVALLE_EXPORT short CVCMD_RunObjects();
CORVALLE_EXPORT short CVCMD_ShowSplash();
CORVALLE_EXPORT short CVCMD_HideSplash();
CORVALLE_EXPORT short CVCMD_SetSemiRandom();
CORVALLE_EXPORT short CVCMD_SplashMess();

// Kept beside the commands; nothing calls them.
// Does nothing.
void noOperation();
// An empty text that lives as long as the add-in.
const std::string& emptyText();
