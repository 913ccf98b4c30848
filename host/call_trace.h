// The add-in's own account of one worksheet call: tracing is switched on for the call alone
// (its trace-on command empties the text), and the trace window, which the add-in shows itself
// when the call fails and the host shows after the call otherwise, is read rather than shown.
// Tracing only adds lines to the text, so the call computes what it computes untraced.
#pragma once

#include <string>
#include <vector>

#include "host/host_excel.h"
#include "platform/user_interface.h"

struct CallAccount {
    std::string trace;    // lines ended by "\r\n", as the add-in collects them
    bool failed = false;  // the add-in showed the trace itself: the call ended in its failure
};

// Installs itself as the user interface while it lives; everything but the trace window goes
// on to the interface it replaced.
class CallTracer final : public platform::UserInterface {
public:
    explicit CallTracer(HostExcel& excel);
    ~CallTracer() override;
    CallTracer(const CallTracer&) = delete;
    CallTracer& operator=(const CallTracer&) = delete;

    // False when the add-in has no trace commands: its calls then tell nothing.
    bool canTrace() const { return traceOn_ != nullptr && traceShow_ != nullptr; }
    void callStarting();
    CallAccount callEnded();

    int showTraceWindow(std::string& text, int& level) override;
    int showMessageBox(const std::string& text, const std::string& caption, unsigned style) override;
    void showSplash(const std::string& edition, const std::string& message) override;
    void hideSplash() override;
    bool openHelp(const std::string& file, platform::HelpCommand command, long topic) override;

private:
    platform::UserInterface* previous_;
    void* traceOn_ = nullptr;
    void* traceShow_ = nullptr;
    bool capturing_ = false;  // from the trace-on command to the trace-show command
    bool inCall_ = false;
    CallAccount account_;
};

// The lines of a trace text, without their line ends.
std::vector<std::string> traceLines(const std::string& trace);
