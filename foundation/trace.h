// The one collector of trace lines, shown as the modal "Trace" window.
// Callers test isOn() before they build a line: building it is the costly part.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

class ErrorContext;

// The levels of trace lines; the collector keeps the lines up to its own level.
// Results, errors and the bracket lines of a worksheet call.
inline constexpr int resultTraceLevel = 1;
// Notes on how a routine read or assumed its arguments.
inline constexpr int noteTraceLevel = 2;
// Intermediate steps of a calculation.
inline constexpr int stepTraceLevel = 3;

class TraceWindow {
public:
    static constexpr int initialLevel = stepTraceLevel;  // every line is kept

    // Inline: every routine asks isOn() on every call.
    static TraceWindow& instance()
    {
        static TraceWindow window;
        return window;
    }

    static bool isOn() { return instance().on_; }
    static void switchOn() { instance().on_ = true; }
    static void switchOff() { instance().on_ = false; }
    // Empties the text, but only while tracing is on.
    static void clear();
    // Appends the line and "\r\n" while on, when its level does not exceed the collector's.
    static void write(const std::string& line, const int& level);
    // While on: switches off, then runs the window modally and returns how it closed; else 0.
    // Closing with OK keeps the text and level the window read back.
    static int show();
    // Makes the open window's text bold, keeping the rest of its format; nothing calls it.
    static void setBoldFont();
    // While on, the span the window was given, which nothing sets: 0. While off, 0.
    static double span();
    // Does nothing; nothing calls it.
    static void noOperation() {}
    // What the window does when the text of its level box changes: nothing, since the level is
    // read back only when the window closes with OK.
    static void onLevelChange() {}

    const std::string& text() const { return text_; }
    int level() const { return level_; }

private:
    TraceWindow() = default;

    std::int32_t spanStart_ = 0;  // never set
    std::int32_t spanEnd_ = 0;    // never set
    bool on_ = false;
    std::string text_;
    int level_ = initialLevel;
};

// A line of the routine's own: makeText() builds it, and is called only while tracing is on.
template <class MakeText>
inline void traceLine(const int& level, MakeText&& makeText)
{
    if (TraceWindow::isOn()) TraceWindow::write(makeText(), level);
}

// The routines' usual line: the context's description, a label such as " : Result=" and the
// value, written only while tracing is on (nothing is built otherwise).
void traceResult(const ErrorContext& context, const std::string& label, double value, int level);
// The same for a value that is text already (build it only after TraceWindow::isOn()).
void traceResult(const ErrorContext& context, const std::string& label, const std::string& value, int level);

// A routine's note on how it went on: the context's description, " : " and the note.
void traceNote(const ErrorContext& context, int level, std::string_view note);
// The same for a note that makeNote() builds, called only while tracing is on.
template <class MakeNote>
    requires std::invocable<MakeNote&>
inline void traceNote(const ErrorContext& context, int level, MakeNote&& makeNote)
{
    if (!TraceWindow::isOn()) return;
    const std::string note = makeNote();
    traceNote(context, level, note);
}
