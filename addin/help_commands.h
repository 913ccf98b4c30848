// The help commands: the compiled help file Help/Corval.chm in the add-in's folder, opened at
// its start or at the topic the companion workbook names.
#pragma once

#include <string>

#include "platform/xlcall.h"

CORVALLE_EXPORT short CVCMD_Help();
CORVALLE_EXPORT short CVCMD_ContextHelp();

// The help file for an add-in file: its folder, then Help/Corval.chm.
std::string helpFilePath(const std::string& addinPath);
// What the trace window shows when the help cannot be opened; `helpPath` as far as it was built.
std::string helpFailureText(const std::string& helpPath);
