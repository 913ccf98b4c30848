// The add-in's windows in Excel: Win32 dialogs built from the templates in the add-in's own
// resources, message boxes, and the HTML Help viewer, with nothing but Windows' own libraries.
#pragma once

#include <string>

#include "platform/user_interface.h"

namespace platform {

class Win32UserInterface final : public UserInterface {
public:
    // `helpLibrary` is the module that provides HtmlHelpW, loaded when help is first asked for.
    explicit Win32UserInterface(std::string helpLibrary = "hhctrl.ocx");
    // Destroys the modeless windows still open: none may outlive the code that runs it. Gives
    // back the rich-text library, which no window of its own then uses; the help viewer's stays
    // loaded, since its window may outlive the add-in.
    ~Win32UserInterface() override;
    Win32UserInterface(const Win32UserInterface&) = delete;
    Win32UserInterface& operator=(const Win32UserInterface&) = delete;

    // Runs the trace window modally over the window the person works in; OK reads back the text
    // and a level of 1 to 4 (another level keeps the window open), Escape changes neither.
    int showTraceWindow(std::string& text, int& level) override;
    // Loads the rich-text library whose control the trace window holds, once: the trace window
    // may be shown until the back end goes.
    void prepareTraceWindow(TraceLevelChange onLevelChange) override;
    void setTraceBoldFont() override;
    int showMessageBox(const std::string& text, const std::string& caption, unsigned style) override;
    // The modeless splash, without owner, showing `edition`: its template has no place for the
    // message.
    void showSplash(const std::string& edition, const std::string& message) override;
    // Destroys the splash window; the next showing makes it again.
    void hideSplash() override;
    // False when the help viewer's library cannot be loaded; what the viewer answers is not
    // examined.
    bool openHelp(const std::string& file, HelpCommand command, long topic) override;
    // The modeless message dialog, without owner; its caption is the template's.
    void showMessageDialog(const std::string& first, const std::string& second, const std::string& caption) override;
    // The progress dialog, made hidden as its template says, and its bar.
    void showProgress(const std::string& text) override;
    void setProgressPosition(int position) override;

    // The modeless windows now open (null when none), for those that look at them.
    void* splashWindow() const { return splash_; }
    void* messageWindow() const { return message_; }
    void* progressWindow() const { return progress_; }

private:
    void loadTraceWindowLibraries();

    std::string helpLibrary_;
    void* htmlHelp_ = nullptr;  // HtmlHelpW, once its library is loaded
    void* richText_ = nullptr;  // the library of the class "RICHEDIT"
    void* traceWindow_ = nullptr;  // while the trace window is open
    TraceLevelChange levelChange_ = nullptr;
    void* splash_ = nullptr;
    void* message_ = nullptr;
    void* progress_ = nullptr;
};

// The module whose resources hold the dialog templates: the one this code is linked into.
void* resourceModule();

}  // namespace platform
