#include "foundation/trace.h"

#include "platform/user_interface.h"

TraceWindow& TraceWindow::instance()
{
    static TraceWindow window;
    return window;
}

void TraceWindow::clear()
{
    TraceWindow& window = instance();
    if (window.on_) window.text_.clear();
}

void TraceWindow::write(const std::string& line, const int& level)
{
    TraceWindow& window = instance();
    if (!window.on_ || level > window.level_) return;
    window.text_ += line;
    window.text_ += "\r\n";
}

int TraceWindow::show()
{
    TraceWindow& window = instance();
    if (!window.on_) return 0;
    window.on_ = false;
    return platform::userInterface().showTraceWindow(window.text_);
}
