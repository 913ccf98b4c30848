// The windows the add-in shows a person: the trace window, message boxes, the splash, message
// and progress dialogs and the help viewer. The back ends here are the console (standard error,
// for the host) and a recorder (for tests), neither of which ever waits for a person; a Windows
// add-in has a third, its Win32 dialogs (win32_user_interface.h).
#pragma once

#include <string>
#include <vector>

namespace platform {

constexpr int dialogOk = 1;  // what a modal dialog closed with OK returns

enum class HelpCommand { displayTopic = 0x00, helpContext = 0x0F };

// What the trace window calls whenever the text of its level box changes.
using TraceLevelChange = void (*)();

class UserInterface;

// What a call answers when its back end failed (threw).
inline constexpr int userInterfaceFailed = -1;

// The calls of a back end as functions that answer with codes and never throw. Each module links
// its own C++ runtime, and on 32-bit Windows an exception cannot unwind through another module's
// frames; so a module that calls a back end another module built (the stand-in callback library
// calling the program's) calls it through these, which are built where the back end is built
// and catch its exceptions there.
struct UserInterfaceAnswers {
    int (*showTraceWindow)(UserInterface& ui, std::string& text, int& level);
    int (*showMessageBox)(UserInterface& ui, const std::string& text, const std::string& caption, unsigned style);
    int (*showSplash)(UserInterface& ui, const std::string& edition, const std::string& message);  // 0
    int (*hideSplash)(UserInterface& ui);                                                          // 0
    int (*openHelp)(UserInterface& ui, const std::string& file, HelpCommand command, long topic);  // 1: opened
};

class UserInterface {
public:
    UserInterface();
    virtual ~UserInterface() = default;
    // This back end's calls as answers built in the module that built it.
    const UserInterfaceAnswers& answers() const { return *answers_; }

    // Runs the trace window modally over the whole trace text, the level in its level box;
    // closing it with OK writes back what the window holds. Returns how it was closed.
    virtual int showTraceWindow(std::string& text, int& level) = 0;
    // Loads what the trace window's controls need before it is first shown; from then on a
    // change of its level box calls `onLevelChange`, where it is not null.
    virtual void prepareTraceWindow(TraceLevelChange) {}
    // Makes the open trace window's text bold, the rest of its format kept; with no trace window
    // open, or where there are no dialogs, nothing.
    virtual void setTraceBoldFont() {}
    // A message box with an OK button; returns the button pressed.
    virtual int showMessageBox(const std::string& text, const std::string& caption, unsigned style) = 0;
    // Creates (or, while shown, updates) the modeless splash dialog.
    virtual void showSplash(const std::string& edition, const std::string& message) = 0;
    virtual void hideSplash() = 0;
    // Opens the help file at its start or at a topic; returns false when it could not.
    virtual bool openHelp(const std::string& file, HelpCommand command, long topic) = 0;
    // The modeless dialog of two texts; where there are no dialogs, a message box of both.
    virtual void showMessageDialog(const std::string& first, const std::string& second, const std::string& caption)
    {
        showMessageBox(first + "\r\n" + second, caption, 0);
    }
    // The progress dialog with its text, and the position of its bar (0 to 100); where there are
    // no dialogs, nothing.
    virtual void showProgress(const std::string&) {}
    virtual void setProgressPosition(int) {}

private:
    const UserInterfaceAnswers* answers_;
};

namespace answers {

// Inline, and so built into each module that builds a back end.
template <class Call>
int answerOf(Call&& call) noexcept
{
    try {
        return call();
    } catch (...) {
        return userInterfaceFailed;
    }
}

inline int showTraceWindow(UserInterface& ui, std::string& text, int& level)
{
    return answerOf([&] { return ui.showTraceWindow(text, level); });
}

inline int showMessageBox(UserInterface& ui, const std::string& text, const std::string& caption, unsigned style)
{
    return answerOf([&] { return ui.showMessageBox(text, caption, style); });
}

inline int showSplash(UserInterface& ui, const std::string& edition, const std::string& message)
{
    return answerOf([&] {
        ui.showSplash(edition, message);
        return 0;
    });
}

inline int hideSplash(UserInterface& ui)
{
    return answerOf([&] {
        ui.hideSplash();
        return 0;
    });
}

inline int openHelp(UserInterface& ui, const std::string& file, HelpCommand command, long topic)
{
    return answerOf([&] { return ui.openHelp(file, command, topic) ? 1 : 0; });
}

inline constexpr UserInterfaceAnswers ofThisModule{showTraceWindow, showMessageBox, showSplash, hideSplash, openHelp};

}  // namespace answers

inline UserInterface::UserInterface() : answers_(&answers::ofThisModule) {}

// Writes everything to standard error.
class ConsoleUserInterface final : public UserInterface {
public:
    int showTraceWindow(std::string& text, int& level) override;
    int showMessageBox(const std::string& text, const std::string& caption, unsigned style) override;
    void showSplash(const std::string& edition, const std::string& message) override;
    void hideSplash() override;
    bool openHelp(const std::string& file, HelpCommand command, long topic) override;
};

// Keeps what was shown, in order.
class RecordingUserInterface final : public UserInterface {
public:
    enum class Kind { traceWindow, messageBox, splashShown, splashHidden, help };
    struct Event {
        Kind kind;
        std::string text;     // trace text, message, splash message, help file
        std::string caption;  // message-box caption, splash edition
        long number = 0;      // message-box style, help command and topic
        long topic = 0;
    };

    int showTraceWindow(std::string& text, int& level) override;
    int showMessageBox(const std::string& text, const std::string& caption, unsigned style) override;
    void showSplash(const std::string& edition, const std::string& message) override;
    void hideSplash() override;
    bool openHelp(const std::string& file, HelpCommand command, long topic) override;
    void prepareTraceWindow(TraceLevelChange onLevelChange) override
    {
        ++traceWindowPreparations;
        levelChange = onLevelChange;
    }
    void setTraceBoldFont() override { ++traceBoldFontRequests; }

    std::vector<Event> events;
    bool splashVisible = false;
    bool helpAvailable = true;  // what openHelp answers
    int traceWindowPreparations = 0;
    TraceLevelChange levelChange = nullptr;  // as the last preparation gave it
    int traceBoldFontRequests = 0;
    std::vector<Event> eventsOf(Kind kind) const;
};

// The back end in use: the installed one, else the default. Returns the previous one.
UserInterface* installUserInterface(UserInterface* ui);
UserInterface& userInterface();
// The back end used while none is installed. In a host program, and in an add-in on a system
// without dialogs, the console one; in a Windows add-in, the host's when a host program loaded
// it (see host_user_interface.h), else the Win32 dialogs that Excel users see.
UserInterface& defaultUserInterface();

}  // namespace platform
