// A user-interface back end that throws from the windows named, as a window that cannot be made
// would, and records the rest.
#pragma once

#include <set>
#include <stdexcept>
#include <string>

#include "platform/user_interface.h"

// Each show method checks `throwing` before forwarding, so a window made to throw leaves no record
// in `recorder`, while every other call is recorded there.
class ThrowingUserInterface final : public platform::UserInterface {
public:
    using Kind = platform::RecordingUserInterface::Kind;

    int showTraceWindow(std::string& text, int& level) override
    {
        raiseFor(Kind::traceWindow);
        return recorder.showTraceWindow(text, level);
    }
    int showMessageBox(const std::string& text, const std::string& caption, unsigned style) override
    {
        raiseFor(Kind::messageBox);
        return recorder.showMessageBox(text, caption, style);
    }
    void showSplash(const std::string& edition, const std::string& message) override
    {
        raiseFor(Kind::splashShown);
        recorder.showSplash(edition, message);
    }
    void hideSplash() override
    {
        raiseFor(Kind::splashHidden);
        recorder.hideSplash();
    }
    bool openHelp(const std::string& file, platform::HelpCommand command, long topic) override
    {
        raiseFor(Kind::help);
        return recorder.openHelp(file, command, topic);
    }

    // Empty by default, so nothing throws until a test adds the kinds it wants to fail.
    std::set<Kind> throwing;
    platform::RecordingUserInterface recorder;

private:
    void raiseFor(Kind kind)
    {
        // A kind in `throwing` throws on every call, not only the first.
        if (throwing.count(kind) != 0) throw std::runtime_error("the window could not be made");
    }
};
