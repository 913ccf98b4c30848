// A dialog template read back from the module's resources as the resource compiler wrote it:
// the styles a window is given, before its controls adjust them to what they draw.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct TemplateItem {
    int id = 0;
    std::string className;  // the predefined classes by name: "Button", "Edit", "Static", ...
    std::string text;       // a resource number as "#5031"
    DWORD style = 0;
    DWORD exStyle = 0;
    short left = 0, top = 0, width = 0, height = 0;
};

struct DialogTemplate {
    bool extended = false;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string caption;
    int pointSize = 0;
    std::string font;
    short left = 0, top = 0, width = 0, height = 0;
    std::vector<TemplateItem> items;
};

// The template of `id` in `language`; false when the module has none.
bool readDialogTemplate(HMODULE module, int id, LANGID language, DialogTemplate& dialog);
