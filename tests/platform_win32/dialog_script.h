// Plays a person at a modal dialog: a thread timer, which the dialog's own message loop runs,
// takes one step of a script on each tick. Keys are posted to the window with the focus, as the
// keyboard would deliver them, so the dialog manager decides what they do. A script whose steps
// are spent while dialogs are still open cancels them after a while, so a failure cannot hang.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>

class DialogScript {
public:
    using Step = std::function<void()>;

    explicit DialogScript(std::deque<Step> steps);
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    bool finished() const { return steps_.empty(); }

    static void pressKey(WORD key);
    // The top-level window of the dialog class with this caption, or null.
    static HWND findDialog(const char* caption);
    // A visible window that `owner` owns, such as a message box over it, or null.
    static HWND findOwnedDialog(HWND owner);

private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD);

    std::deque<Step> steps_;
    UINT_PTR timer_ = 0;
    int idleTicks_ = 0;
};
