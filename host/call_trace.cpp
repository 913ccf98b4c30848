/*
 * Replaces the platform user interface for its lifetime and puts back the previous one on
 * destruction, so tracers must be created and destroyed in nested order. Around each worksheet
 * call, callStarting runs the add-in's trace-on command and callEnded runs its trace-show command.
 * Trace windows shown between the two are added to the account instead of being shown, and one
 * shown during the call itself marks the call as failed. Every other user-interface request goes
 * on to the previous interface.
 */
#include "host/call_trace.h"

#include "host/procedure_call.h"

namespace {

void* commandAddress(const HostExcel& excel, const char* name)
{
    const RegisteredProcedure* command = excel.command(name);
    return command == nullptr ? nullptr : command->address;
}

}  // namespace

CallTracer::CallTracer(HostExcel& excel)
    : previous_(&platform::userInterface()),
      traceOn_(commandAddress(excel, "CVCMD_TraceOn")),
      traceShow_(commandAddress(excel, "CVCMD_TraceShow"))
{
    platform::installUserInterface(this);
}

CallTracer::~CallTracer() { platform::installUserInterface(previous_); }

void CallTracer::callStarting()
{
    // Cleared even when tracing is impossible, so a call never inherits the account of an earlier
    // one.
    account_ = CallAccount{};
    if (!canTrace()) return;
    capturing_ = true;
    callCommand(traceOn_);
    inCall_ = true;
}

CallAccount CallTracer::callEnded()
{
    if (!canTrace()) return {};
    inCall_ = false;
    // Shows what a successful call traced, and switches tracing off; after a failure the add-in
    // has done both already, and this does nothing.
    callCommand(traceShow_);
    capturing_ = false;
    return std::move(account_);
}

// Outside capturing, the window goes to the previous interface; inside, its text is kept and
// dialogOk is returned as if a user had closed it.
int CallTracer::showTraceWindow(std::string& text, int& level)
{
    if (!capturing_) return previous_->showTraceWindow(text, level);
    account_.trace += text;
    if (inCall_) account_.failed = true;
    return platform::dialogOk;
}

int CallTracer::showMessageBox(const std::string& text, const std::string& caption, unsigned style)
{
    return previous_->showMessageBox(text, caption, style);
}

void CallTracer::showSplash(const std::string& edition, const std::string& message)
{
    previous_->showSplash(edition, message);
}

void CallTracer::hideSplash() { previous_->hideSplash(); }

bool CallTracer::openHelp(const std::string& file, platform::HelpCommand command, long topic)
{
    return previous_->openHelp(file, command, topic);
}

// Splits on '\n' and drops one trailing '\r'. A final line end adds no empty line: "a\r\nb\r\n"
// gives "a" and "b", and an empty trace gives none.
std::vector<std::string> traceLines(const std::string& trace)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < trace.size()) {
        std::size_t end = trace.find('\n', start);
        if (end == std::string::npos) end = trace.size();
        std::string line = trace.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}
