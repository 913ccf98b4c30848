// Who ran the add-in's code, as Excel describes its caller, for a routine called from C++ that
// acts on it. No command of the add-in asks: each behaves the same whoever runs it.
#pragma once

#include <string>

struct CallerRecord {
    std::string text;  // the caller as a text; empty for a menu command
    bool fromSheet = false;
    bool fromMenu = false;
};

// Asks Excel for the caller (xlfCaller). A menu command (one row of four numbers: bar, menu,
// submenu and command positions) sets fromMenu, clears fromSheet and empties the text; any other
// caller is coerced to a text, kept with fromSheet set. Excel's values are given back.
void fillCallerRecord(CallerRecord& record);
