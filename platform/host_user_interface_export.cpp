// The stand-in callback library's side: the table forwards to the back end in use here, the one
// the host program installed (or the console).
#include "platform/host_user_interface.h"

#include <string>

namespace {

// What the host's windows might read back stays here: a host's windows only show the trace.
int showTraceWindow(const char* text, int level)
{
    std::string shown(text);
    return platform::userInterface().showTraceWindow(shown, level);
}

int showMessageBox(const char* text, const char* caption, unsigned style)
{
    return platform::userInterface().showMessageBox(text, caption, style);
}

void showSplash(const char* edition, const char* message) { platform::userInterface().showSplash(edition, message); }

void hideSplash() { platform::userInterface().hideSplash(); }

int openHelp(const char* file, int command, long topic)
{
    return platform::userInterface().openHelp(file, static_cast<platform::HelpCommand>(command), topic) ? 1 : 0;
}

constexpr CorvalleUserInterfaceCalls calls{showTraceWindow, showMessageBox, showSplash, hideSplash, openHelp};

}  // namespace

extern "C" __declspec(dllexport) const CorvalleUserInterfaceCalls* CorvalleHostUserInterface() { return &calls; }
