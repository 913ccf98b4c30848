// The stand-in callback library's side: the table forwards to the back end in use here, the one
// the host program installed (or the console). A back end is called through its answers, built
// in the module that built it, so that none of its exceptions reaches this library's frames.
#include "platform/host_user_interface.h"

#include <string>

namespace {

// Each call's arguments are made here, inside answerOf, so that an exception in making them
// stays in this module and is answered hostWindowFailed, as a failure of the back end is.
int showTraceWindow(const char* text, int level)
{
    return platform::answers::answerOf([&] {
        platform::UserInterface& ui = platform::userInterface();
        // What the host's windows might read back stays here: a host's windows only show the trace.
        std::string shown(text);
        return ui.answers().showTraceWindow(ui, shown, level);
    });
}

int showMessageBox(const char* text, const char* caption, unsigned style)
{
    return platform::answers::answerOf([&] {
        platform::UserInterface& ui = platform::userInterface();
        return ui.answers().showMessageBox(ui, text, caption, style);
    });
}

int showSplash(const char* edition, const char* message)
{
    return platform::answers::answerOf([&] {
        platform::UserInterface& ui = platform::userInterface();
        return ui.answers().showSplash(ui, edition, message);
    });
}

int hideSplash()
{
    return platform::answers::answerOf([] {
        platform::UserInterface& ui = platform::userInterface();
        return ui.answers().hideSplash(ui);
    });
}

int openHelp(const char* file, int command, long topic)
{
    return platform::answers::answerOf([&] {
        platform::UserInterface& ui = platform::userInterface();
        return ui.answers().openHelp(ui, file, static_cast<platform::HelpCommand>(command), topic);
    });
}

constexpr CorvalleUserInterfaceCalls calls{showTraceWindow, showMessageBox, showSplash, hideSplash, openHelp};

}  // namespace

extern "C" __declspec(dllexport) const CorvalleUserInterfaceCalls* CorvalleHostUserInterface() { return &calls; }
