/*
 * Implements two back ends and holds the one in use. The console back end writes each call to
 * standard error and answers as if OK were pressed. The recording back end appends one Event per
 * call for tests to inspect. installUserInterface swaps a single pointer and hands back the old
 * one, and userInterface falls back to the default while that pointer is null.
 */
#include "platform/user_interface.h"

#include <iostream>

namespace platform {
namespace {

// Null until a back end is installed; this file never deletes what it points to.
UserInterface* current = nullptr;

}  // namespace

int ConsoleUserInterface::showTraceWindow(std::string& text, int&)
{
    std::cerr << "---- Trace ----\n" << text;
    // Puts the closing marker on its own line; an empty trace adds no blank line.
    if (!text.empty() && text.back() != '\n') std::cerr << '\n';
    std::cerr << "---- end of trace ----\n";
    return dialogOk;
}

int ConsoleUserInterface::showMessageBox(const std::string& text, const std::string& caption, unsigned)
{
    std::cerr << "[" << caption << "] " << text << '\n';
    return dialogOk;
}

void ConsoleUserInterface::showSplash(const std::string& edition, const std::string& message)
{
    std::cerr << "[splash]" << edition;
    if (!message.empty()) std::cerr << " - " << message;
    std::cerr << '\n';
}

void ConsoleUserInterface::hideSplash() { std::cerr << "[splash hidden]\n"; }

bool ConsoleUserInterface::openHelp(const std::string& file, HelpCommand command, long topic)
{
    std::cerr << "[help] would open " << file;
    if (command == HelpCommand::helpContext) std::cerr << " at topic " << topic;
    std::cerr << '\n';
    return true;
}

int RecordingUserInterface::showTraceWindow(std::string& text, int&)
{
    events.push_back({Kind::traceWindow, text, "", 0, 0});
    return dialogOk;
}

int RecordingUserInterface::showMessageBox(const std::string& text, const std::string& caption, unsigned style)
{
    events.push_back({Kind::messageBox, text, caption, static_cast<long>(style), 0});
    return dialogOk;
}

void RecordingUserInterface::showSplash(const std::string& edition, const std::string& message)
{
    events.push_back({Kind::splashShown, message, edition, 0, 0});
    splashVisible = true;
}

void RecordingUserInterface::hideSplash()
{
    events.push_back({Kind::splashHidden, "", "", 0, 0});
    splashVisible = false;
}

bool RecordingUserInterface::openHelp(const std::string& file, HelpCommand command, long topic)
{
    // number holds the command's enum value (0x00 or 0x0F), and topic holds the topic.
    events.push_back({Kind::help, file, "", static_cast<long>(command), topic});
    return helpAvailable;
}

std::vector<RecordingUserInterface::Event> RecordingUserInterface::eventsOf(Kind kind) const
{
    std::vector<Event> found;
    for (const auto& event : events)
        if (event.kind == kind) found.push_back(event);
    return found;
}

// Passing nullptr returns to the default; reinstalling the returned pointer undoes the call.
UserInterface* installUserInterface(UserInterface* ui)
{
    UserInterface* previous = current;
    current = ui;
    return previous;
}

UserInterface& userInterface() { return current != nullptr ? *current : defaultUserInterface(); }

}  // namespace platform
