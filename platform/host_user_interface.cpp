/*
 * Adapts the host's table of C functions to UserInterface: each method hands its strings over as C
 * strings and turns a hostWindowFailed answer back into a std::runtime_error, since exceptions do
 * not cross between the modules.
 */
#include "platform/host_user_interface.h"

#include <stdexcept>

namespace platform {
namespace {

int raisedAgainOnFailure(int answer)
{
    if (answer == hostWindowFailed) throw std::runtime_error("the host's window failed");
    return answer;
}

}  // namespace

int HostUserInterface::showTraceWindow(std::string& text, int& level)
{
    return raisedAgainOnFailure(calls_.showTraceWindow(text.c_str(), level));
}

int HostUserInterface::showMessageBox(const std::string& text, const std::string& caption, unsigned style)
{
    return raisedAgainOnFailure(calls_.showMessageBox(text.c_str(), caption.c_str(), style));
}

void HostUserInterface::showSplash(const std::string& edition, const std::string& message)
{
    raisedAgainOnFailure(calls_.showSplash(edition.c_str(), message.c_str()));
}

void HostUserInterface::hideSplash() { raisedAgainOnFailure(calls_.hideSplash()); }

bool HostUserInterface::openHelp(const std::string& file, HelpCommand command, long topic)
{
    // The table's openHelp answers 1 or 0, so any nonzero answer other than hostWindowFailed
    // counts as opened.
    return raisedAgainOnFailure(calls_.openHelp(file.c_str(), static_cast<int>(command), topic)) != 0;
}

}  // namespace platform
