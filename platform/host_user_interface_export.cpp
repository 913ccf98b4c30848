// The stand-in callback library's side: the table forwards to the back end in use here, the one
// the host program installed (or the console).
#include "platform/host_user_interface.h"

#include <string>

namespace {

// The back end's answer, or hostWindowFailed when it throws: the exception stays in this module.
template <class Show>
int answerOf(Show&& show) noexcept
{
    try {
        return show();
    } catch (...) {
        return hostWindowFailed;
    }
}

// What the host's windows might read back stays here: a host's windows only show the trace.
int showTraceWindow(const char* text, int level)
{
    return answerOf([&] {
        std::string shown(text);
        return platform::userInterface().showTraceWindow(shown, level);
    });
}

int showMessageBox(const char* text, const char* caption, unsigned style)
{
    return answerOf([&] { return platform::userInterface().showMessageBox(text, caption, style); });
}

int showSplash(const char* edition, const char* message)
{
    return answerOf([&] {
        platform::userInterface().showSplash(edition, message);
        return 0;
    });
}

int hideSplash()
{
    return answerOf([] {
        platform::userInterface().hideSplash();
        return 0;
    });
}

int openHelp(const char* file, int command, long topic)
{
    return answerOf([&] {
        return platform::userInterface().openHelp(file, static_cast<platform::HelpCommand>(command), topic) ? 1 : 0;
    });
}

constexpr CorvalleUserInterfaceCalls calls{showTraceWindow, showMessageBox, showSplash, hideSplash, openHelp};

}  // namespace

extern "C" __declspec(dllexport) const CorvalleUserInterfaceCalls* CorvalleHostUserInterface() { return &calls; }
