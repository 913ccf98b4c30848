// A first back end made of message boxes only; the dialogs from resources/ replace it.
#include "platform/win32_user_interface.h"

#include <windows.h>

namespace platform {

int Win32UserInterface::showTraceWindow(const std::string& text)
{
    return MessageBoxA(nullptr, text.c_str(), "Trace", MB_OK | MB_SETFOREGROUND);
}

int Win32UserInterface::showMessageBox(const std::string& text, const std::string& caption, unsigned style)
{
    return MessageBoxA(nullptr, text.c_str(), caption.c_str(), style);
}

void Win32UserInterface::showSplash(const std::string&, const std::string&) {}

void Win32UserInterface::hideSplash() {}

bool Win32UserInterface::openHelp(const std::string&, HelpCommand, long) { return false; }

}  // namespace platform
