/*
 * Implements the collector's operations on its single instance and leaves the window itself to the
 * platform's user interface. Lines accumulate in the text until show() hands it over.
 */
#include "foundation/trace.h"

#include "foundation/error_context.h"
#include "foundation/util.h"
#include "platform/user_interface.h"

void TraceWindow::clear()
{
    TraceWindow& window = instance();
    if (window.on_) window.text_.clear();
}

void TraceWindow::write(const std::string& line, const int& level)
{
    TraceWindow& window = instance();
    // The initial level 3 keeps every line; at level 1 only results, errors and the bracket lines
    // pass.
    if (!window.on_ || level > window.level_) return;
    window.text_ += line;
    window.text_ += "\r\n";
}

void traceNote(const ErrorContext& context, int level, std::string_view note)
{
    traceLine(level, [&] { return context.describe() + " : " + std::string(note); });
}

int TraceWindow::show()
{
    TraceWindow& window = instance();
    if (!window.on_) return 0;
    // Switched off before the window runs, so nothing is written into the text while it is shown.
    window.on_ = false;
    return platform::userInterface().showTraceWindow(window.text_, window.level_);
}

void TraceWindow::setBoldFont() { platform::userInterface().setTraceBoldFont(); }

double TraceWindow::span()
{
    const TraceWindow& window = instance();
    return window.on_ ? static_cast<double>(window.spanEnd_ - window.spanStart_) : 0.0;
}

void traceResult(const ErrorContext& context, const std::string& label, double value, int level)
{
    // Tested first, so neither the description nor the value's text is built while tracing is off.
    if (!TraceWindow::isOn()) return;
    TraceWindow::write(context.describe() + label + doubleToText(value), level);
}

void traceResult(const ErrorContext& context, const std::string& label, const std::string& value, int level)
{
    if (!TraceWindow::isOn()) return;
    TraceWindow::write(context.describe() + label + value, level);
}
