// The windows an Excel user sees: the add-in's own Win32 dialogs and message boxes.
#pragma once

#include "platform/user_interface.h"

namespace platform {

class Win32UserInterface final : public UserInterface {
public:
    int showTraceWindow(const std::string& text) override;
    int showMessageBox(const std::string& text, const std::string& caption, unsigned style) override;
    void showSplash(const std::string& edition, const std::string& message) override;
    void hideSplash() override;
    bool openHelp(const std::string& file, HelpCommand command, long topic) override;
};

}  // namespace platform
