// The Win32 windows at work: the trace window shows the trace and closes with OK and Escape,
// the modeless dialogs come and go, help is found or reported missing.
#include "platform/win32_user_interface.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <richedit.h>

#include <string>
#include <vector>

#include "docs/function_reference.h"
#include "resources/resource_ids.h"
#include "tests/platform_win32/dialog_script.h"
#include "tests/platform_win32/window_text.h"

namespace {

std::string itemText(HWND dialog, int id) { return textOf(GetDlgItem(dialog, id)); }

// The text of a message box: its one static control with a text.
std::string messageOf(HWND box)
{
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[16] = {};
        GetClassNameA(child, name, sizeof name);
        if (lstrcmpiA(name, "Static") == 0 && GetWindowTextLengthA(child) > 0) return textOf(child);
    }
    return "";
}

// The face of every character of the trace box, with the pitch and family asked for with it.
struct Face {
    std::string name;
    BYTE pitchAndFamily;
};

// The character format of the whole trace text; `mask` says which of its parts every character shares.
CHARFORMATA formatOfWholeText(HWND traceBox, DWORD& mask)
{
    // The selection ends before the closing paragraph mark, which is no character of the text.
    SendMessageA(traceBox, EM_SETSEL, 0, GetWindowTextLengthA(traceBox));
    CHARFORMATA format{};
    format.cbSize = sizeof format;
    mask = static_cast<DWORD>(
        SendMessageA(traceBox, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format)));
    SendMessageA(traceBox, EM_SETSEL, 0, 0);
    return format;
}

Face faceOfWholeText(HWND traceBox)
{
    DWORD mask = 0;
    const CHARFORMATA format = formatOfWholeText(traceBox, mask);
    if ((mask & CFM_FACE) == 0) return {"(mixed faces)", 0};
    return {format.szFaceName, format.bPitchAndFamily};
}

bool wholeTextIsBold(HWND traceBox)
{
    DWORD mask = 0;
    const CHARFORMATA format = formatOfWholeText(traceBox, mask);
    return (mask & CFM_BOLD) != 0 && (format.dwEffects & CFE_BOLD) != 0;
}

// A trace as the collector builds it, longer than a rich-text box holds unless told otherwise.
std::string longTrace()
{
    std::string text;
    for (int line = 1; text.size() <= 40000; ++line)
        text += "XLPVA: Period " + std::to_string(line) + " : Result=" + std::to_string(line * 1.5) + "\r\n";
    return text;
}

void pumpMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// The member the trace window's level box reports its changes to.
int levelChanges = 0;
void countLevelChange() { ++levelChanges; }

// The bitmap the splash's picture control shows.
HGDIOBJ splashPicture(HWND splash)
{
    for (HWND child = GetWindow(splash, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[16] = {};
        GetClassNameA(child, name, sizeof name);
        if (lstrcmpiA(name, "Static") == 0 && (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP)
            return reinterpret_cast<HGDIOBJ>(SendMessageA(child, STM_GETIMAGE, IMAGE_BITMAP, 0));
    }
    return nullptr;
}

class Win32UserInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override { ui.prepareTraceWindow(&countLevelChange); }
    void TearDown() override { pumpMessages(); }

    platform::Win32UserInterface ui;
};

TEST_F(Win32UserInterfaceTest, TheTraceWindowShowsTheTraceInAFixedPitchFaceAndClosesWithOk)
{
    std::string text = longTrace();
    const std::string shownText = text;
    int level = 3;
    HWND seen = nullptr;
    DialogScript person({[&] {
                             seen = DialogScript::findDialog("Trace");
                             ASSERT_NE(seen, nullptr);
                             HWND traceBox = GetDlgItem(seen, IDC_TRACE_TEXT);
                             EXPECT_EQ(textOf(traceBox), shownText) << "the whole trace, line ends and all";
                             const Face face = faceOfWholeText(traceBox);
                             EXPECT_EQ(face.name, "Courier New");
                             EXPECT_EQ(face.pitchAndFamily, FIXED_PITCH | FF_MODERN)
                                 << "where the face is missing, another of fixed pitch";
                             EXPECT_EQ(itemText(seen, IDC_TRACE_LEVEL), "3");
                             EXPECT_FALSE(IsWindowVisible(GetDlgItem(seen, IDC_TRACE_LEVEL)));
                             const auto range = SendDlgItemMessageA(seen, IDC_TRACE_LEVEL_SPIN, UDM_GETRANGE, 0, 0);
                             EXPECT_EQ(HIWORD(range), 1) << "lower";
                             EXPECT_EQ(LOWORD(range), 4) << "upper";
                             EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDOK);
                         },
                         [] { DialogScript::pressKey(VK_RETURN); }});
    EXPECT_EQ(ui.showTraceWindow(text, level), IDOK);
    EXPECT_TRUE(person.finished());
    EXPECT_NE(seen, nullptr);
    EXPECT_FALSE(IsWindow(seen)) << "the window is gone";
    EXPECT_EQ(text, shownText) << "read back unchanged";
    EXPECT_EQ(level, 3);
}

TEST_F(Win32UserInterfaceTest, TheBoldFontMakesTheOpenTraceBoldAndKeepsItsFace)
{
    ui.setTraceBoldFont();  // no trace window open: nothing to do
    std::string text = "XLPVA: Opening\r\nXLPVA: Result=2\r\n";
    int level = 3;
    DialogScript person({[&] {
                             HWND dialog = DialogScript::findDialog("Trace");
                             ASSERT_NE(dialog, nullptr);
                             HWND traceBox = GetDlgItem(dialog, IDC_TRACE_TEXT);
                             EXPECT_FALSE(wholeTextIsBold(traceBox));
                             const std::string face = faceOfWholeText(traceBox).name;
                             ui.setTraceBoldFont();
                             EXPECT_TRUE(wholeTextIsBold(traceBox));
                             EXPECT_EQ(faceOfWholeText(traceBox).name, face) << "the rest of the format as it was";
                         },
                         [] { DialogScript::pressKey(VK_RETURN); }});
    EXPECT_EQ(ui.showTraceWindow(text, level), IDOK);
    EXPECT_TRUE(person.finished());
    ui.setTraceBoldFont();  // closed again: nothing to do
}

TEST_F(Win32UserInterfaceTest, EscapeLeavesTheTextAndLevelAsTheyWere)
{
    std::string text = "XLPVA: Opening\r\n";
    int level = 3;
    DialogScript person({[] {
                             HWND dialog = DialogScript::findDialog("Trace");
                             ASSERT_NE(dialog, nullptr);
                             SetDlgItemTextA(dialog, IDC_TRACE_TEXT, "altered");
                             SetDlgItemTextA(dialog, IDC_TRACE_LEVEL, "2");
                         },
                         [] { DialogScript::pressKey(VK_ESCAPE); }});
    EXPECT_EQ(ui.showTraceWindow(text, level), IDCANCEL);
    EXPECT_TRUE(person.finished());
    EXPECT_EQ(text, "XLPVA: Opening\r\n");
    EXPECT_EQ(level, 3);
}

// The window's one message: a change of the level box goes to the member prepared for it, and
// changes no level by itself.
TEST_F(Win32UserInterfaceTest, AChangeOfTheLevelBoxGoesToItsMember)
{
    std::string text = "XLPVA: Opening\r\n";
    int level = 3;
    int changesBefore = -1;
    DialogScript person({[&] {
                             HWND dialog = DialogScript::findDialog("Trace");
                             ASSERT_NE(dialog, nullptr);
                             changesBefore = levelChanges;
                             SetDlgItemTextA(dialog, IDC_TRACE_TEXT, "altered");
                             EXPECT_EQ(levelChanges, changesBefore) << "the trace box is not the level box";
                             SetDlgItemTextA(dialog, IDC_TRACE_LEVEL, "2");
                             EXPECT_EQ(levelChanges, changesBefore + 1);
                             SetDlgItemTextA(dialog, IDC_TRACE_LEVEL, "4");
                             EXPECT_EQ(levelChanges, changesBefore + 2);
                         },
                         [] { DialogScript::pressKey(VK_ESCAPE); }});
    EXPECT_EQ(ui.showTraceWindow(text, level), IDCANCEL);
    EXPECT_TRUE(person.finished());
    EXPECT_EQ(level, 3);
}

TEST_F(Win32UserInterfaceTest, OkRefusesALevelOutsideOneToFourAndThenReadsBackWhatTheWindowHolds)
{
    std::string text = "XLPVA: Opening\r\n";
    int level = 3;
    std::string refusal;
    DialogScript person({[] {
                             HWND dialog = DialogScript::findDialog("Trace");
                             ASSERT_NE(dialog, nullptr);
                             SetDlgItemTextA(dialog, IDC_TRACE_LEVEL, "9");
                         },
                         [] { DialogScript::pressKey(VK_RETURN); },
                         [&] {
                             HWND dialog = DialogScript::findDialog("Trace");
                             ASSERT_NE(dialog, nullptr) << "still open";
                             HWND message = DialogScript::findOwnedDialog(dialog);
                             ASSERT_NE(message, nullptr) << "a message about the level";
                             refusal = messageOf(message);
                             PostMessageA(message, WM_COMMAND, IDOK, 0);
                         },
                         [] {
                             HWND dialog = DialogScript::findDialog("Trace");
                             ASSERT_NE(dialog, nullptr) << "still open after the message";
                             SetDlgItemTextA(dialog, IDC_TRACE_TEXT, "XLPVA: Opening\r\nread back\r\n");
                             SetDlgItemTextA(dialog, IDC_TRACE_LEVEL, "2");
                             SetFocus(GetDlgItem(dialog, IDOK));
                         },
                         [] { DialogScript::pressKey(VK_RETURN); }});
    EXPECT_EQ(ui.showTraceWindow(text, level), IDOK);
    EXPECT_TRUE(person.finished());
    EXPECT_EQ(refusal, "Enter an integer between 1 and 4.");
    EXPECT_EQ(text, "XLPVA: Opening\r\nread back\r\n");
    EXPECT_EQ(level, 2);
}

TEST_F(Win32UserInterfaceTest, TheSplashShowsTheEditionWithoutOwnerAndHidingDestroysIt)
{
    ui.showSplash(" Tessel Edition", "a message of the companion workbook");
    HWND splash = static_cast<HWND>(ui.splashWindow());
    ASSERT_NE(splash, nullptr);
    pumpMessages();
    EXPECT_TRUE(IsWindowVisible(splash));
    EXPECT_EQ(GetWindow(splash, GW_OWNER), nullptr);
    EXPECT_EQ(itemText(splash, IDC_SPLASH_EDITION), " Tessel Edition");

    ui.showSplash(" Tessel Edition", "");
    EXPECT_EQ(ui.splashWindow(), splash) << "a second showing keeps the one window";
    const HGDIOBJ picture = splashPicture(splash);
    ASSERT_EQ(GetObjectType(picture), static_cast<DWORD>(OBJ_BITMAP));

    ui.hideSplash();
    EXPECT_FALSE(IsWindow(splash));
    EXPECT_EQ(GetObjectType(picture), 0u) << "the picture goes with the window";
    EXPECT_EQ(ui.splashWindow(), nullptr);
    ui.hideSplash();
    ui.showSplash(" Tessel Edition", "");
    ASSERT_NE(ui.splashWindow(), nullptr) << "shown again after hiding";
    ui.hideSplash();
}

TEST_F(Win32UserInterfaceTest, NoWindowOutlivesTheBackEnd)
{
    HWND splash = nullptr;
    HWND message = nullptr;
    {
        platform::Win32UserInterface leaving;
        leaving.showSplash(" Tessel Edition", "");
        leaving.showMessageDialog("first", "second", "Corvalle");
        splash = static_cast<HWND>(leaving.splashWindow());
        message = static_cast<HWND>(leaving.messageWindow());
        ASSERT_TRUE(IsWindow(splash));
        ASSERT_TRUE(IsWindow(message));
    }
    EXPECT_FALSE(IsWindow(splash));
    EXPECT_FALSE(IsWindow(message));
}

// An add-in unloaded leaves no library loaded on its behalf. Nothing else in this program loads
// the rich-text library, and every earlier back end has gone.
TEST(Win32UserInterfaceLibraries, TheRichTextLibraryGoesWithTheBackEnd)
{
    EXPECT_EQ(GetModuleHandleA("riched32.dll"), nullptr) << "an earlier back end kept it";
    {
        platform::Win32UserInterface dialogs;
        dialogs.prepareTraceWindow(nullptr);
        dialogs.prepareTraceWindow(nullptr);
        EXPECT_NE(GetModuleHandleA("riched32.dll"), nullptr);
    }
    EXPECT_EQ(GetModuleHandleA("riched32.dll"), nullptr);
}

TEST_F(Win32UserInterfaceTest, TheMessageDialogShowsBothTextsUntilOk)
{
    ui.showMessageDialog("Projection finished", "12 rows written", "Corvalle");
    HWND message = static_cast<HWND>(ui.messageWindow());
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(IsWindowVisible(message));
    EXPECT_EQ(GetWindow(message, GW_OWNER), nullptr);
    EXPECT_EQ(textOf(message), "Corvalle");
    EXPECT_EQ(itemText(message, IDC_MESSAGE_FIRST), "Projection finished");
    EXPECT_EQ(itemText(message, IDC_MESSAGE_SECOND), "12 rows written");
    SendMessageA(GetDlgItem(message, IDOK), BM_CLICK, 0, 0);
    pumpMessages();
    EXPECT_FALSE(IsWindow(message));
    EXPECT_EQ(ui.messageWindow(), nullptr);
}

TEST_F(Win32UserInterfaceTest, TheProgressDialogIsMadeHiddenAndMovesItsBar)
{
    ui.showProgress("");
    HWND progress = static_cast<HWND>(ui.progressWindow());
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(IsWindowVisible(progress));
    EXPECT_EQ(itemText(progress, IDC_PROGRESS_TEXT), "");
    EXPECT_EQ(SendDlgItemMessageA(progress, IDC_PROGRESS_BAR, PBM_GETPOS, 0, 0), 0);
    ui.setProgressPosition(40);
    EXPECT_EQ(SendDlgItemMessageA(progress, IDC_PROGRESS_BAR, PBM_GETPOS, 0, 0), 40);
    DestroyWindow(progress);
    EXPECT_EQ(ui.progressWindow(), nullptr);
}

// The help file the build puts beside the add-in, and so beside this program in bin/.
std::string builtHelpFile()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string file = path;
    return file.substr(0, file.find_last_of('\\') + 1) + "Help\\Corval.chm";
}

// Stops the enumeration at the HTML Help viewer's window of this process, kept in *result.
BOOL CALLBACK keepHelpViewer(HWND window, LPARAM result)
{
    char name[32] = {};
    GetClassNameA(window, name, sizeof name);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId() || lstrcmpA(name, "HH Parent") != 0) return TRUE;
    *reinterpret_cast<HWND*>(result) = window;
    return FALSE;
}

// The HTML Help viewer's window, which the viewer makes in the calling process.
HWND helpViewer()
{
    HWND found = nullptr;
    EnumWindows(keepHelpViewer, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Stops the enumeration at the first tab control, kept in *result.
BOOL CALLBACK keepTabControl(HWND child, LPARAM result)
{
    char name[32] = {};
    GetClassNameA(child, name, sizeof name);
    if (lstrcmpiA(name, WC_TABCONTROLA) != 0) return TRUE;
    *reinterpret_cast<HWND*>(result) = child;
    return FALSE;
}

// The texts of the tabs of the viewer's navigation pane, in their order, without their access
// keys' marks; none without the pane.
std::vector<std::string> navigationTabs(HWND viewer)
{
    HWND tabs = nullptr;
    EnumChildWindows(viewer, keepTabControl, reinterpret_cast<LPARAM>(&tabs));
    std::vector<std::string> texts;
    const int count = tabs == nullptr ? 0 : static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[64] = {};
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessageA(tabs, TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&item));
        std::string shown = text;
        std::erase(shown, '&');  // the mark of the tab's access key
        texts.push_back(shown);
    }
    return texts;
}

// The topic a companion workbook holds by default, the start page's, in the window the help file
// defines, with its three tabs; the test of the help file (corvalle_help_complete) reads back
// every other topic. Under Wine a viewer closed in a process does not open again in it, so one
// topic is opened here.
TEST_F(Win32UserInterfaceTest, HelpOpensTheBuiltHelpFileAtTheDefaultTopic)
{
    const std::string file = builtHelpFile();
    ASSERT_NE(GetFileAttributesA(file.c_str()), INVALID_FILE_ATTRIBUTES) << file;
    platform::Win32UserInterface ui;
    ASSERT_TRUE(ui.openHelp(file, platform::HelpCommand::helpContext, startPageHelpTopic));
    pumpMessages();
    const HWND viewer = helpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(IsWindowVisible(viewer));
    EXPECT_EQ(navigationTabs(viewer), (std::vector<std::string>{"Contents", "Index", "Search"}))
        << "the window the help file defines";
    DestroyWindow(viewer);
    pumpMessages();
    EXPECT_EQ(helpViewer(), nullptr);
}

// The viewer that stays open above shows that the topic was found: a number the file does not
// map closes the viewer again.
TEST_F(Win32UserInterfaceTest, HelpAtATopicTheFileLacksLeavesNoViewer)
{
    platform::Win32UserInterface ui;
    ASSERT_TRUE(ui.openHelp(builtHelpFile(), platform::HelpCommand::helpContext, 99999));
    pumpMessages();
    const HWND viewer = helpViewer();
    EXPECT_EQ(viewer, nullptr);
    if (viewer != nullptr) DestroyWindow(viewer);
}

TEST_F(Win32UserInterfaceTest, HelpIsUnavailableWhenItsLibraryCannotBeLoaded)
{
    platform::Win32UserInterface withoutHelp("no-such-help-viewer.ocx");
    EXPECT_FALSE(withoutHelp.openHelp("C:\\Addins\\Help\\Corval.chm", platform::HelpCommand::displayTopic, 0));
}

}  // namespace
