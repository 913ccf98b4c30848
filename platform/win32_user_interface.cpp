#include "platform/win32_user_interface.h"

#include <windows.h>

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/windows_text.h"
#include "resources/resource_ids.h"

namespace platform {
namespace {

constexpr int lowestLevel = 1;
constexpr int highestLevel = 4;

HWND asWindow(void* window) { return static_cast<HWND>(window); }

HMODULE thisModule() { return static_cast<HMODULE>(resourceModule()); }

// The dialogs hold an up-down control and a progress bar.
void registerCommonControls()
{
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_UPDOWN_CLASS | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
}

// A modal dialog is owned by the window the person works in, which it disables while it runs.
HWND ownerOfModal()
{
    HWND active = GetActiveWindow();
    return active == nullptr ? nullptr : GetAncestor(active, GA_ROOT);
}

std::string windowText(HWND window)
{
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The caption of the validation messages: the add-in's file name, as a program names itself.
std::string moduleName()
{
    // Kept in the ANSI code page the message box is shown in: no conversion can change a letter.
    char path[MAX_PATH] = {};
    GetModuleFileNameA(thisModule(), path, MAX_PATH);
    std::string name(path);
    name.erase(0, name.find_last_of("\\/") + 1);
    return name.substr(0, name.rfind('.'));
}

// ---- The trace window ----

struct TraceContents {
    std::string& text;
    int& level;
    void*& window;  // the dialog, while it is open
    TraceLevelChange levelChange;
};

// Effects none, the face fixed, size and colour as the control has them, for the whole text.
// The face goes with its pitch and family, so that where Courier New is missing the font mapper
// picks another fixed-pitch face, and the trace's columns stay aligned.
void setFixedFont(HWND traceBox)
{
    CHARFORMATA format{};
    format.cbSize = sizeof(format);
    SendMessageA(traceBox, EM_GETCHARFORMAT, 0, reinterpret_cast<LPARAM>(&format));
    format.dwEffects = 0;
    format.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_FACE | CFM_COLOR | CFM_SIZE;
    lstrcpynA(format.szFaceName, "Courier New", LF_FACESIZE);
    format.bPitchAndFamily = FIXED_PITCH | FF_MODERN;
    SendMessageA(traceBox, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
}

void loadTraceWindow(HWND dialog, const TraceContents& contents)
{
    HWND traceBox = GetDlgItem(dialog, IDC_TRACE_TEXT);
    // Nothing bounds the trace, but the box would keep only its first 32767 characters.
    const auto length = static_cast<LPARAM>(contents.text.size());
    SendMessageA(traceBox, EM_EXLIMITTEXT, 0, std::max<LPARAM>(length, 32767));
    SetWindowTextA(traceBox, contents.text.c_str());
    SetDlgItemInt(dialog, IDC_TRACE_LEVEL, static_cast<UINT>(contents.level), TRUE);
    setFixedFont(traceBox);
    SendDlgItemMessageA(dialog, IDC_TRACE_LEVEL_SPIN, UDM_SETRANGE, 0, MAKELPARAM(highestLevel, lowestLevel));
}

// The level the box holds, or a message naming what it must hold.
bool readLevel(HWND dialog, int& level, const char*& refusal)
{
    const std::string typed = windowText(GetDlgItem(dialog, IDC_TRACE_LEVEL));
    int value = 0;
    char rest = 0;
    if (std::sscanf(typed.c_str(), "%d %c", &value, &rest) != 1) {
        refusal = "Enter an integer.";
        return false;
    }
    if (value < lowestLevel || value > highestLevel) {
        refusal = "Enter an integer between 1 and 4.";
        return false;
    }
    level = value;
    return true;
}

// Reads back the text and the level; a level the window refuses changes neither.
bool saveTraceWindow(HWND dialog, const TraceContents& contents)
{
    int level = 0;
    const char* refusal = nullptr;
    if (!readLevel(dialog, level, refusal)) {
        MessageBoxA(dialog, refusal, moduleName().c_str(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    contents.text = windowText(GetDlgItem(dialog, IDC_TRACE_TEXT));
    contents.level = level;
    return true;
}

// Bold as the only effect; the mask, and so the rest of the format, as the control has it.
void setBoldFont(HWND traceBox)
{
    CHARFORMATA format{};
    format.cbSize = sizeof(format);
    SendMessageA(traceBox, EM_GETCHARFORMAT, 0, reinterpret_cast<LPARAM>(&format));
    format.dwEffects = CFE_BOLD;
    SendMessageA(traceBox, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
}

INT_PTR CALLBACK traceWindowProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        auto& contents = *reinterpret_cast<TraceContents*>(lParam);
        contents.window = dialog;
        loadTraceWindow(dialog, contents);
        return TRUE;
    }
    if (message != WM_COMMAND) return FALSE;
    const auto& contents = *reinterpret_cast<TraceContents*>(GetWindowLongPtrA(dialog, DWLP_USER));
    if (LOWORD(wParam) == IDC_TRACE_LEVEL && HIWORD(wParam) == EN_CHANGE) {
        if (contents.levelChange != nullptr) contents.levelChange();
        return TRUE;
    }
    switch (LOWORD(wParam)) {
    case IDOK:
        if (saveTraceWindow(dialog, contents)) EndDialog(dialog, IDOK);
        return TRUE;
    case IDCANCEL:
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

// ---- The modeless dialogs ----

// A picture that a static control loaded from the template: Windows' control destroys it with
// itself, Wine's never does, and each splash shown would leave its bitmap behind. Taken back from
// the control, it is the dialog's to destroy on both.
BOOL CALLBACK destroyLoadedPicture(HWND control, LPARAM)
{
    char className[16] = {};
    GetClassNameA(control, className, sizeof className);
    if (lstrcmpiA(className, "Static") != 0 || (GetWindowLongA(control, GWL_STYLE) & SS_TYPEMASK) != SS_BITMAP)
        return TRUE;
    const auto picture = reinterpret_cast<HGDIOBJ>(SendMessageA(control, STM_SETIMAGE, IMAGE_BITMAP, 0));
    if (picture != nullptr) DeleteObject(picture);
    return TRUE;
}

// Each modeless window forgets itself when it is destroyed, however that happens.
INT_PTR CALLBACK modelessProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL) return FALSE;
        DestroyWindow(dialog);
        return TRUE;
    case WM_DESTROY:
        EnumChildWindows(dialog, destroyLoadedPicture, 0);
        *reinterpret_cast<void**>(GetWindowLongPtrA(dialog, DWLP_USER)) = nullptr;
        return FALSE;
    default:
        return FALSE;
    }
}

// Makes the window of template `id` unless `window` is open already.
void openModeless(void*& window, int id)
{
    if (window != nullptr) return;
    registerCommonControls();
    window = CreateDialogParamA(thisModule(), MAKEINTRESOURCEA(id), nullptr, modelessProcedure,
                                reinterpret_cast<LPARAM>(&window));
}

void closeModeless(void*& window)
{
    if (window != nullptr) DestroyWindow(asWindow(window));
}

// ---- Help ----

using HtmlHelpFunction = HWND(WINAPI*)(HWND, LPCWSTR, UINT, DWORD_PTR);

HtmlHelpFunction loadHtmlHelp(const std::string& library)
{
    HMODULE module = LoadLibraryA(library.c_str());
    if (module == nullptr) return nullptr;
    auto function = reinterpret_cast<HtmlHelpFunction>(reinterpret_cast<void*>(GetProcAddress(module, "HtmlHelpW")));
    if (function == nullptr) FreeLibrary(module);
    return function;
}

}  // namespace

void* resourceModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&resourceModule), &module);
    return module;
}

Win32UserInterface::Win32UserInterface(std::string helpLibrary) : helpLibrary_(std::move(helpLibrary)) {}

Win32UserInterface::~Win32UserInterface()
{
    closeModeless(splash_);
    closeModeless(message_);
    closeModeless(progress_);
    if (richText_ != nullptr) FreeLibrary(static_cast<HMODULE>(richText_));
}

int Win32UserInterface::showTraceWindow(std::string& text, int& level)
{
    // The add-in loads the library when it opens, but a refused registration shows the window
    // before that.
    loadTraceWindowLibraries();
    TraceContents contents{text, level, traceWindow_, levelChange_};
    const auto closedWith = DialogBoxParamA(thisModule(), MAKEINTRESOURCEA(IDD_TRACE_WINDOW), ownerOfModal(),
                                            traceWindowProcedure, reinterpret_cast<LPARAM>(&contents));
    traceWindow_ = nullptr;
    return static_cast<int>(closedWith);
}

void Win32UserInterface::setTraceBoldFont()
{
    if (traceWindow_ != nullptr) setBoldFont(GetDlgItem(asWindow(traceWindow_), IDC_TRACE_TEXT));
}

void Win32UserInterface::loadTraceWindowLibraries()
{
    registerCommonControls();
    if (richText_ == nullptr) richText_ = LoadLibraryA("riched32.dll");
}

void Win32UserInterface::prepareTraceWindow(TraceLevelChange onLevelChange)
{
    loadTraceWindowLibraries();
    levelChange_ = onLevelChange;
}

int Win32UserInterface::showMessageBox(const std::string& text, const std::string& caption, unsigned style)
{
    return MessageBoxA(nullptr, text.c_str(), caption.c_str(), style);
}

void Win32UserInterface::showSplash(const std::string& edition, const std::string&)
{
    openModeless(splash_, IDD_SPLASH);
    if (splash_ != nullptr) SetDlgItemTextA(asWindow(splash_), IDC_SPLASH_EDITION, edition.c_str());
}

void Win32UserInterface::hideSplash() { closeModeless(splash_); }

bool Win32UserInterface::openHelp(const std::string& file, HelpCommand command, long topic)
{
    if (htmlHelp_ == nullptr) htmlHelp_ = reinterpret_cast<void*>(loadHtmlHelp(helpLibrary_));
    if (htmlHelp_ == nullptr) return false;
    std::wstring wideFile;
    try {
        wideFile = wideName(file);
    }
    catch (const UnrepresentableName&) {
        return false;
    }
    reinterpret_cast<HtmlHelpFunction>(htmlHelp_)(nullptr, wideFile.c_str(), static_cast<UINT>(command),
                                                  static_cast<DWORD_PTR>(topic));
    return true;
}

void Win32UserInterface::showMessageDialog(const std::string& first, const std::string& second, const std::string&)
{
    openModeless(message_, IDD_MESSAGE);
    if (message_ == nullptr) return;
    SetDlgItemTextA(asWindow(message_), IDC_MESSAGE_FIRST, first.c_str());
    SetDlgItemTextA(asWindow(message_), IDC_MESSAGE_SECOND, second.c_str());
}

void Win32UserInterface::showProgress(const std::string& text)
{
    openModeless(progress_, IDD_PROGRESS);
    if (progress_ == nullptr) return;
    SetDlgItemTextA(asWindow(progress_), IDC_PROGRESS_TEXT, text.c_str());
    SendDlgItemMessageA(asWindow(progress_), IDC_PROGRESS_BAR, PBM_SETPOS, 0, 0);
}

void Win32UserInterface::setProgressPosition(int position)
{
    if (progress_ != nullptr)
        SendDlgItemMessageA(asWindow(progress_), IDC_PROGRESS_BAR, PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

}  // namespace platform
