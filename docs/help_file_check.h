// The compiled help file as chmls (of the same package as chmcmd) reads it back: its topic map
// made to name the pages inside it, and the check that it holds what a modeller needs.
#pragma once

#include <string>

// Rewrites the topic map of the Corval.chm that chmcmd compiled in `folder` (docs/chm_topic_map.h).
// Returns the exit status.
int mapHelpTopicsInsideTheFile(const std::string& folder);
// The page of every function and command and the start page, each at its topic, the start page
// linking them all, an index and a search, and no page stored under a folder of the machine
// that built it; each fault is written on standard error. Returns 1 when there is one.
int checkHelpFile(const std::string& chm);
