// Every dialog template holds its controls with their ids, classes, texts, styles and sizes:
// as the resource compiler wrote them, and as the windows made from them stand.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/win32_user_interface.h"
#include "resources/resource_ids.h"
#include "tests/platform_win32/dialog_template.h"
#include "tests/platform_win32/window_text.h"

namespace {

// Resources are looked up in this language only, so a template in any other language reads as
// missing.
const LANGID englishUk = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK);
// -1 matches the picture's id, because readItem reads a plain template's 0xFFFF id as a short.
constexpr int noId = -1;  // the splash picture's

// Every template and the splash bitmap are read from this module.
HMODULE resources() { return static_cast<HMODULE>(platform::resourceModule()); }

// Returning TRUE for WM_INITDIALOG lets the system focus the first control. Returning FALSE for
// every other message leaves it to default handling, so the dialog acts on nothing itself.
INT_PTR CALLBACK inertDialog(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// A dialog made from its template and destroyed with the test.
class TemplateWindow {
public:
    // With no owner the dialog is modeless. The handle is null when the template cannot be made,
    // which the tests assert on.
    explicit TemplateWindow(int id)
        : window_(CreateDialogParamA(resources(), MAKEINTRESOURCEA(id), nullptr, inertDialog, 0))
    {
    }
    ~TemplateWindow() { DestroyWindow(window_); }
    TemplateWindow(const TemplateWindow&) = delete;
    TemplateWindow& operator=(const TemplateWindow&) = delete;
    HWND get() const { return window_; }

private:
    HWND window_;
};

bool sameClass(const std::string& name, const char* expected)
{
    // Class names are matched without regard to case, so a table's spelling need not match the
    // case a class was registered with.
    return CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, name.c_str(), -1, expected, -1) == CSTR_EQUAL;
}

std::string classOf(HWND window)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// Dialog units in pixels: a place and a size are converted each on its own, as windows are made.
RECT pixelsOf(HWND dialog, int left, int top, int width, int height)
{
    // Right and bottom carry the width and height, so MapDialogRect converts the size as a length.
    // For example, left 7 and width 50 are converted as 7 and 50, not as the edge 57, whose
    // rounding can differ by a pixel.
    RECT place{left, top, width, height};
    MapDialogRect(dialog, &place);
    // Converts back to edges: right is left plus the width in pixels.
    return RECT{place.left, place.top, place.left + place.right, place.top + place.bottom};
}

RECT placeOf(HWND dialog, HWND control)
{
    RECT place{};
    GetWindowRect(control, &place);
    // The RECT's two POINTs are mapped from screen coordinates to the dialog's client coordinates,
    // the frame that pixelsOf works in.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// Returns the first item with the id, or null if there is none.
const TemplateItem* itemOf(const DialogTemplate& dialog, int id)
{
    for (const auto& item : dialog.items)
        if (item.id == id) return &item;
    return nullptr;
}

// The child of `dialog` with the id: the picture has none, and is found by its style.
HWND controlOf(HWND dialog, int id)
{
    if (id != noId) return GetDlgItem(dialog, id);
    // Children are walked in z order, and the first whose static type is SS_BITMAP is taken; the
    // splash template has only one such item.
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP) return child;
    return nullptr;
}

// The expected header of one template: its layout, caption, style, size in dialog units and number
// of controls.
struct DialogCase {
    int id;
    bool extended;
    const char* caption;
    DWORD style;
    int width;
    int height;
    std::size_t controls;
};

// The expected item for one control: its template, id, class, text, styles and place in dialog
// units.
struct ControlCase {
    int dialog;
    int id;
    const char* className;
    const char* text;
    DWORD style;
    DWORD exStyle;
    short left, top, width, height;
};

// Hidden controls lack WS_VISIBLE, and popup is the style every template here shares.
constexpr DWORD hidden = WS_CHILD;
constexpr DWORD shown = WS_CHILD | WS_VISIBLE;
constexpr DWORD popup = WS_POPUP | DS_SETFONT;

// Each template's control count equals its number of rows in the controls table, so together the
// tables cover every item.
const DialogCase dialogs[] = {
    {IDD_TRACE_WINDOW, false, "Trace", popup | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 469, 229, 5},
    {IDD_SPLASH, false, "", popup | WS_VISIBLE | WS_BORDER | DS_CENTER, 172, 84, 3},
    {IDD_MESSAGE, true, "Corvalle", popup | WS_VISIBLE | WS_CAPTION | DS_CENTER, 186, 114, 3},
    {IDD_PROGRESS, false, "", popup | DS_MODALFRAME, 135, 66, 3},
    {IDD_RUNNING, false, "", popup | WS_VISIBLE | DS_CENTER, 162, 54, 3},
};

// A text such as "#5031" is a resource number, written as nameOrNumber gives it.
const ControlCase controls[] = {
    {IDD_TRACE_WINDOW, IDOK, "Button", "OK", shown | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 209, 208, 50, 14},
    {IDD_TRACE_WINDOW, IDC_TRACE_TEXT, "RICHEDIT", "",
     shown | ES_MULTILINE | ES_READONLY | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 0, 7, 7, 455, 199},
    {IDD_TRACE_WINDOW, IDC_TRACE_LEVEL_LABEL, "Static", "Level", hidden | SS_LEFT | WS_GROUP, 0, 13, 210, 27, 12},
    {IDD_TRACE_WINDOW, IDC_TRACE_LEVEL, "Edit", "",
     hidden | ES_NUMBER | ES_CENTER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0, 45, 209, 20, 13},
    {IDD_TRACE_WINDOW, IDC_TRACE_LEVEL_SPIN, UPDOWN_CLASSA, "Spin1",
     hidden | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, 63, 209, 15, 13},
    {IDD_SPLASH, IDC_SPLASH_NOTICE, "Static", "Calendar and cash-flow functions",
     shown | SS_CENTER | WS_GROUP, 0, 7, 67, 158, 10},
    {IDD_SPLASH, noId, "Static", "#5031", shown | SS_BITMAP | SS_CENTERIMAGE, 0, 7, 7, 155, 37},
    {IDD_SPLASH, IDC_SPLASH_EDITION, "Static", "", shown | SS_CENTER | WS_GROUP, 0, 7, 47, 158, 10},
    {IDD_MESSAGE, IDOK, "Button", "OK", shown | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 66, 93, 50, 14},
    {IDD_MESSAGE, IDC_MESSAGE_FIRST, "Static", "", shown | SS_LEFT, WS_EX_TRANSPARENT, 7, 7, 172, 14},
    {IDD_MESSAGE, IDC_MESSAGE_SECOND, "Static", "", shown | SS_LEFT, WS_EX_TRANSPARENT, 7, 28, 172, 64},
    {IDD_PROGRESS, IDOK, "Button", "OK", shown | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 41, 44, 50, 14},
    {IDD_PROGRESS, IDC_PROGRESS_BAR, PROGRESS_CLASSA, "Progress1", shown | WS_BORDER, 0, 7, 32, 121, 10},
    {IDD_PROGRESS, IDC_PROGRESS_TEXT, "Static", "Static", shown | SS_CENTER | WS_GROUP, 0, 7, 7, 121, 18},
    {IDD_RUNNING, IDC_PROGRESS_BAR, PROGRESS_CLASSA, "Progress1", shown | WS_BORDER, 0, 7, 20, 148, 10},
    {IDD_RUNNING, IDC_PROGRESS_TEXT, "Static", "Morvex - Running ...Press Esc to Cancel",
     shown | SS_CENTER | WS_GROUP, 0, 7, 7, 148, 12},
    {IDD_RUNNING, IDC_RUNNING_OK, "Button", "OK", shown | BS_DEFPUSHBUTTON | BS_CENTER | WS_TABSTOP, 0, 54, 33, 47,
     12},
};

// Identifies a row in failure messages.
std::string labelOf(const ControlCase& c)
{
    return "template " + std::to_string(c.dialog) + ", control " + std::to_string(c.id);
}

class DialogTemplates : public ::testing::Test {
protected:
    // The trace window's rich-text control, whose library a back end holds while it lives.
    void SetUp() override { dialogs_.prepareTraceWindow(nullptr); }

private:
    platform::Win32UserInterface dialogs_;
};

TEST_F(DialogTemplates, EachIsEnglishUkInEightPointMsSansSerifWithItsCaptionStyleAndSize)
{
    // Each header field read from the resource is compared with the table. A template that cannot
    // be read stops the test, since nothing else can be checked.
    for (const auto& d : dialogs) {
        DialogTemplate dialog;
        ASSERT_TRUE(readDialogTemplate(resources(), d.id, englishUk, dialog)) << "template " << d.id;
        EXPECT_EQ(dialog.extended, d.extended) << "template " << d.id;
        EXPECT_EQ(dialog.caption, d.caption) << "template " << d.id;
        EXPECT_EQ(dialog.style, d.style) << "template " << d.id << std::hex << " style " << dialog.style;
        EXPECT_EQ(dialog.font, "MS Sans Serif") << "template " << d.id;
        EXPECT_EQ(dialog.pointSize, 8) << "template " << d.id;
        EXPECT_EQ(dialog.left, 0) << "template " << d.id;
        EXPECT_EQ(dialog.top, 0) << "template " << d.id;
        EXPECT_EQ(dialog.width, d.width) << "template " << d.id;
        EXPECT_EQ(dialog.height, d.height) << "template " << d.id;
        EXPECT_EQ(dialog.items.size(), d.controls) << "template " << d.id;
    }
}

TEST_F(DialogTemplates, EachControlIsWrittenWithItsClassTextStylesAndPlace)
{
    // The template is read again for each control, and itemOf finds the control by its id, which
    // is -1 for the picture.
    for (const auto& c : controls) {
        DialogTemplate dialog;
        ASSERT_TRUE(readDialogTemplate(resources(), c.dialog, englishUk, dialog)) << labelOf(c);
        const TemplateItem* item = itemOf(dialog, c.id);
        ASSERT_NE(item, nullptr) << labelOf(c);
        EXPECT_TRUE(sameClass(item->className, c.className)) << labelOf(c) << ": " << item->className;
        EXPECT_EQ(item->text, c.text) << labelOf(c);
        // The style is printed in hex on failure so the differing bits show.
        EXPECT_EQ(item->style, c.style) << labelOf(c) << std::hex << " style " << item->style;
        EXPECT_EQ(item->exStyle, c.exStyle) << labelOf(c);
        EXPECT_EQ(item->left, c.left) << labelOf(c);
        EXPECT_EQ(item->top, c.top) << labelOf(c);
        EXPECT_EQ(item->width, c.width) << labelOf(c);
        EXPECT_EQ(item->height, c.height) << labelOf(c);
    }
}

void expectMadeAsWritten(HWND dialog, const ControlCase& c)
{
    HWND control = controlOf(dialog, c.id);
    ASSERT_NE(control, nullptr) << labelOf(c);
    EXPECT_TRUE(sameClass(classOf(control), c.className)) << labelOf(c) << ": " << classOf(control);
    // The picture's template text is a resource number, so its window text is not compared.
    if (c.id != noId) {
        EXPECT_EQ(textOf(control), c.text) << labelOf(c);
    }
    // A child reports itself visible only when it and its parent both are, so a shown control in a
    // hidden dialog is expected to be invisible.
    EXPECT_EQ(IsWindowVisible(control) != FALSE, (c.style & WS_VISIBLE) != 0 && IsWindowVisible(dialog))
        << labelOf(c);
    const RECT place = placeOf(dialog, control);
    const RECT expected = pixelsOf(dialog, c.left, c.top, c.width, c.height);
    EXPECT_EQ(place.left, expected.left) << labelOf(c);
    EXPECT_EQ(place.top, expected.top) << labelOf(c);
    EXPECT_EQ(place.bottom, expected.bottom) << labelOf(c);
    // An up-down control takes the width of its arrows, whatever the template gives it.
    if (!sameClass(c.className, UPDOWN_CLASSA)) {
        EXPECT_EQ(place.right, expected.right) << labelOf(c);
    }
}

// Made once for all its controls: a visible window takes a while to appear.
TEST_F(DialogTemplates, EachDialogIsMadeWithItsControlsAtTheirPlacesInDialogUnits)
{
    // One window is made per template and destroyed at the end of each pass.
    for (const auto& d : dialogs) {
        TemplateWindow dialog(d.id);
        ASSERT_NE(dialog.get(), nullptr) << "template " << d.id;
        EXPECT_EQ(textOf(dialog.get()), d.caption) << "template " << d.id;
        RECT client{};
        GetClientRect(dialog.get(), &client);
        // The client area is compared with the template size, converted through the window's own
        // dialog units.
        const RECT expected = pixelsOf(dialog.get(), 0, 0, d.width, d.height);
        EXPECT_EQ(client.right, expected.right) << "template " << d.id;
        EXPECT_EQ(client.bottom, expected.bottom) << "template " << d.id;
        // Only the rows of the controls table that belong to this template are checked.
        for (const auto& c : controls)
            if (c.dialog == d.id) expectMadeAsWritten(dialog.get(), c);
    }
}

TEST_F(DialogTemplates, TheSplashPictureIsTheBitmapOfItsStatedSize)
{
    // LR_CREATEDIBSECTION keeps the bitmap's own colour depth, so bmBitsPixel reports the stored
    // 24 bits.
    HANDLE picture =
        LoadImageA(resources(), MAKEINTRESOURCEA(IDB_SPLASH), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    ASSERT_NE(picture, nullptr);
    BITMAP bitmap{};
    GetObjectA(picture, sizeof bitmap, &bitmap);
    EXPECT_EQ(bitmap.bmWidth, 180);
    EXPECT_EQ(bitmap.bmHeight, 52);
    EXPECT_EQ(bitmap.bmBitsPixel, 24);
    DeleteObject(picture);

    TemplateWindow splash(IDD_SPLASH);
    // STM_GETIMAGE returns the bitmap handle the static holds, or zero if it holds none.
    EXPECT_NE(SendMessageA(controlOf(splash.get(), noId), STM_GETIMAGE, IMAGE_BITMAP, 0), 0) << "the picture is shown";
}

}  // namespace
