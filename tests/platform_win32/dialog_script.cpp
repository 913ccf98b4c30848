/*
 * Plays a scripted person at a modal dialog. The constructor makes itself the one running script
 * and starts a thread timer. Each tick, run by whatever message loop the thread is in, pops and
 * runs one step. Once the steps are spent, idle ticks are counted, and after the patience runs out
 * every tick cancels the thread's dialogs. Only one script can run at a time, since the
 * constructor overwrites `running`.
 */
#include "tests/platform_win32/dialog_script.h"

namespace {

constexpr UINT tickMilliseconds = 100;
// A script that did not close its dialogs (a step failed) gives up after this many idle ticks.
constexpr int patienceTicks = 50;

// A thread timer's procedure learns only the timer, so the one running script is kept here.
DialogScript* running = nullptr;

BOOL CALLBACK cancelDialog(HWND window, LPARAM)
{
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    // A posted IDCANCEL closes a dialog as its Cancel button would.
    if (lstrcmpA(name, "#32770") == 0) PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
}

struct OwnedSearch {
    HWND owner;
    HWND found;
};

BOOL CALLBACK matchOwned(HWND window, LPARAM lParam)
{
    auto& search = *reinterpret_cast<OwnedSearch*>(lParam);
    if (GetWindow(window, GW_OWNER) != search.owner || !IsWindowVisible(window)) return TRUE;
    search.found = window;
    return FALSE;
}

}  // namespace

DialogScript::DialogScript(std::deque<Step> steps) : steps_(std::move(steps))
{
    running = this;
    timer_ = SetTimer(nullptr, 0, tickMilliseconds, &DialogScript::tick);
}

DialogScript::~DialogScript()
{
    KillTimer(nullptr, timer_);
    running = nullptr;
}

void DialogScript::pressKey(WORD key)
{
    HWND focus = GetFocus();
    PostMessageA(focus, WM_KEYDOWN, key, 1);
    // The lParam of 1 on key down is a repeat count of one; 0xC0000001 adds the previous-state and
    // transition bits that a real key release carries.
    PostMessageA(focus, WM_KEYUP, key, 0xC0000001);
}

HWND DialogScript::findDialog(const char* caption) { return FindWindowA("#32770", caption); }

HWND DialogScript::findOwnedDialog(HWND owner)
{
    OwnedSearch search{owner, nullptr};
    // Only the thread's top-level windows are enumerated, and the first visible one that `owner`
    // owns is returned.
    EnumThreadWindows(GetCurrentThreadId(), matchOwned, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void CALLBACK DialogScript::tick(HWND, UINT, UINT_PTR, DWORD)
{
    if (running == nullptr) return;
    if (running->steps_.empty()) {
        if (++running->idleTicks_ >= patienceTicks) EnumThreadWindows(GetCurrentThreadId(), cancelDialog, 0);
        return;
    }
    // The step is popped before it runs. A step that opens a modal dialog runs a nested message
    // loop, and that loop's ticks must take the next step, not this one again.
    const Step step = std::move(running->steps_.front());
    running->steps_.pop_front();
    step();
}
