// How a host program lends its user-interface back end to a Windows add-in it loads. Each module
// links its own C++ runtime, so the back end crosses between them as a table of C functions, and
// no exception crosses with it (32-bit MinGW code cannot unwind from one module into another):
// the host's side answers a failure of its back end with hostWindowFailed, and the add-in's side
// raises it again as an exception of its own. The
// host's stand-in callback library exports CorvalleHostUserInterface beside Excel4 and Excel4v;
// Excel's own callback library has no such export, so in Excel the add-in shows its own dialogs.
#pragma once

#include "platform/user_interface.h"

extern "C" {

inline constexpr int hostWindowFailed = platform::userInterfaceFailed;

struct CorvalleUserInterfaceCalls {
    int (*showTraceWindow)(const char* text, int level);
    int (*showMessageBox)(const char* text, const char* caption, unsigned style);
    int (*showSplash)(const char* edition, const char* message);  // 0, or hostWindowFailed
    int (*hideSplash)();                                           // 0, or hostWindowFailed
    int (*openHelp)(const char* file, int command, long topic);    // 1: opened, 0: not
};

using CorvalleHostUserInterfaceFunction = const CorvalleUserInterfaceCalls* (*)();
inline constexpr const char corvalleHostUserInterfaceName[] = "CorvalleHostUserInterface";

}  // extern "C"

namespace platform {

// The back end of the host's table, as the add-in uses it.
class HostUserInterface final : public UserInterface {
public:
    explicit HostUserInterface(const CorvalleUserInterfaceCalls& calls) : calls_(calls) {}
    int showTraceWindow(std::string& text, int& level) override;
    int showMessageBox(const std::string& text, const std::string& caption, unsigned style) override;
    void showSplash(const std::string& edition, const std::string& message) override;
    void hideSplash() override;
    bool openHelp(const std::string& file, HelpCommand command, long topic) override;

private:
    const CorvalleUserInterfaceCalls& calls_;
};

}  // namespace platform
