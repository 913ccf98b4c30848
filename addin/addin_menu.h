// The add-in's menu on the worksheet menu bar: "Corvalle", with one command that opens the help.
// Nothing adds it, since the commands are run by name; xlAutoClose deletes it should it be there.
#pragma once

// xlfAddMenu's and xlfDeleteMenu's number of the worksheet menu bar.
inline constexpr double worksheetMenuBar = 1;

// Adds the menu before the Help menu; returns Excel's code.
int AddAddinMenu();
