#include "addin/addin_menu.h"

#include "addin/excel_scratch.h"

namespace {

// Excel's menu description: one row for the menu, then one per command, each of these columns.
enum MenuColumn { name, macro, shortcut, statusText, helpReference, menuColumnCount };
constexpr int menuRowCount = 2;

CountedText AddinMenuTable[menuRowCount][menuColumnCount] = {
    {CountedText{"&Corvalle"}, CountedText{""}, CountedText{""}, CountedText{"Corvalle"}, CountedText{""}},
    {CountedText{"&Help"}, CountedText{"CVCMD_Help"}, CountedText{""}, CountedText{"Help"}, CountedText{""}},
};

// The menu the add-in's goes before.
CountedText helpMenuName{"Help"};

}  // namespace

int AddAddinMenu()
{
    // Excel reads the description during the call only.
    XLOPER texts[menuRowCount * menuColumnCount]{};
    for (int row = 0; row < menuRowCount; ++row)
        for (int column = 0; column < menuColumnCount; ++column) {
            XLOPER& text = texts[row * menuColumnCount + column];
            text.xltype = xltypeStr;
            text.val.str = AddinMenuTable[row][column].counted();
        }
    XLOPER description{};
    description.xltype = xltypeMulti;
    description.val.array.lparray = texts;
    description.val.array.rows = menuRowCount;
    description.val.array.columns = menuColumnCount;
    return CallExcelScratch(xlfAddMenu, nullptr, 3, ScratchNum(worksheetMenuBar), &description,
                            ScratchStr(helpMenuName.counted()));
}
