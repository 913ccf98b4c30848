// A value Excel passes, as a workbook's formula gives it: a literal, an array constant, nothing,
// or the cells of a block the formula references when the values hold a blank; a type Excel
// never passes is left out rather than stopping the workbook.
#include "tests/fuzz/workbook_arguments.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

XLOPER ofType(XlWord type)
{
    XLOPER value{};
    value.xltype = type;
    return value;
}

XLOPER number(double x)
{
    XLOPER value = ofType(xltypeNum);
    value.val.num = x;
    return value;
}

XLOPER blank() { return ofType(xltypeNil); }

TEST(WorkbookArgument, EachValueExcelPassesAsAFormulaGivesIt)
{
    char quotedText[] = "\x03" "a\"b";
    XLOPER text = ofType(xltypeStr);
    text.val.str = quotedText;
    XLOPER boolean = ofType(xltypeBool);
    boolean.val.xbool = 1;
    XLOPER error = ofType(xltypeErr);
    error.val.err = xlerrNA;
    XLOPER numbers[] = {number(1), number(2), number(3), number(4)};
    XLOPER grid = ofType(xltypeMulti);
    grid.val.array = {numbers, 2, 2};
    XLOPER withBlank[] = {number(1), blank()};
    XLOPER gridWithBlank = ofType(xltypeMulti);
    gridWithBlank.val.array = {withBlank, 1, 2};
    // A reference reads these cells: a blank among them, unless the case is a reference to one.
    const ValueGrid cells = {{CellValue::ofNumber(5), CellValue::blankValue()}};
    const ValueGrid oneCell = {{CellValue::ofText("x")}};
    XLOPER reference = ofType(xltypeSRef);
    XLOPER referenceToOne = ofType(xltypeRef);

    struct Case {
        const char* label;
        XLOPER value;
        std::string text;
        ValueGrid block;
    };
    const Case cases[] = {
        {"a number", number(12.5), "12.5", {}},
        {"a text, its quotes doubled", text, "\"a\"\"b\"", {}},
        {"a boolean", boolean, "TRUE", {}},
        {"an error value", error, "#N/A", {}},
        {"a left-out argument", ofType(xltypeMissing), "", {}},
        {"a blank cell", blank(), "", {{CellValue::blankValue()}}},
        {"an array", grid, "{1,2;3,4}", {}},
        {"an array with a blank", gridWithBlank, "", {{CellValue::ofNumber(1), CellValue::blankValue()}}},
        {"a reference to cells with a blank", reference, "", cells},
        {"a reference to one cell", referenceToOne, "\"x\"", {}},
        {"a whole number of Excel's own", ofType(xltypeInt), "", {}},
        {"a number of a type Excel never passes", ofType(0x1000 | xltypeNum), "", {}},
        {"a type code Excel never uses", ofType(0xFFFF), "", {}},
    };
    for (const Case& c : cases) {
        const fuzz::WorkbookArgument argument = fuzz::workbookArgument(
            c.value, [&](const XLOPER& read) { return read.xltype == xltypeSRef ? cells : oneCell; });
        EXPECT_EQ(argument.text, c.text) << c.label;
        EXPECT_EQ(argument.block.value_or(ValueGrid{}), c.block) << c.label;
    }
}

}  // namespace
