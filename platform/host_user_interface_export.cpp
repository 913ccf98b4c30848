// The stand-in callback library's side: the table forwards to the back end in use here, the one
// the host program installed (or the console). A back end is called through its answers, built
// in the module that built it, so that none of its exceptions reaches this library's frames.
#include "platform/host_user_interface.h"

#include <string>

namespace {

// The back end's answer, or hostWindowFailed when making its arguments here throws: such an
// exception stays in this module.
template <class Answer>
int answerOf(Answer&& answer) noexcept
{
    try {
        platform::UserInterface& ui = platform::userInterface();
        return answer(ui, ui.answers());
    } catch (...) {
        return hostWindowFailed;
    }
}

// What the host's windows might read back stays here: a host's windows only show the trace.
int showTraceWindow(const char* text, int level)
{
    return answerOf([&](platform::UserInterface& ui, const platform::UserInterfaceAnswers& answers) {
        std::string shown(text);
        return answers.showTraceWindow(ui, shown, level);
    });
}

int showMessageBox(const char* text, const char* caption, unsigned style)
{
    return answerOf([&](platform::UserInterface& ui, const platform::UserInterfaceAnswers& answers) {
        return answers.showMessageBox(ui, text, caption, style);
    });
}

int showSplash(const char* edition, const char* message)
{
    return answerOf([&](platform::UserInterface& ui, const platform::UserInterfaceAnswers& answers) {
        return answers.showSplash(ui, edition, message);
    });
}

int hideSplash()
{
    return answerOf([](platform::UserInterface& ui, const platform::UserInterfaceAnswers& answers) {
        return answers.hideSplash(ui);
    });
}

int openHelp(const char* file, int command, long topic)
{
    return answerOf([&](platform::UserInterface& ui, const platform::UserInterfaceAnswers& answers) {
        return answers.openHelp(ui, file, static_cast<platform::HelpCommand>(command), topic);
    });
}

constexpr CorvalleUserInterfaceCalls calls{showTraceWindow, showMessageBox, showSplash, hideSplash, openHelp};

}  // namespace

extern "C" __declspec(dllexport) const CorvalleUserInterfaceCalls* CorvalleHostUserInterface() { return &calls; }
