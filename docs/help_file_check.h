// The compiled help file as chmls (of the same package as chmcmd) reads it back: completed where
// chmcmd leaves it wrong (docs/chm_tables.h), and the check that it holds what a modeller needs.
#pragma once

#include <string>

// Completes the Corval.chm that chmcmd compiled in `folder`: the topic map of the project's topics
// file, and the window's valid fields those it gives. Returns the exit status.
int finishHelpFile(const std::string& folder);
// The page of every function and command and the start page, each at its topic, the start page
// linking them all; an index and a search, in a window that shows them; one topic per page, with
// the page's title; every blank of a page shown; and no folder of the machine that built it, nor
// `builtIn` (the folder it was compiled in, when not empty), anywhere in the file. Each fault is written on standard error.
// Returns 1 when there is one.
int checkHelpFile(const std::string& chm, const std::string& builtIn);
