// A file for a developer's own debugging output. Nothing in the add-in writes to it.
#pragma once

#include <fstream>

// The stream of "dbg.txt" in the current folder, opened and emptied on the first call; the same
// stream on every later call. It is closed when the add-in is unloaded.
std::ofstream& debugStream();
