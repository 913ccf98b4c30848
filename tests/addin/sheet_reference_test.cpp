// Sheet areas: bounds limited to the sheet, their A1 texts, and the traced routines.
#include "addin/sheet_reference.h"

#include <gtest/gtest.h>

#include "addin/argument_variables.h"
#include "foundation/errors.h"
#include "foundation/trace.h"

namespace {

TEST(SheetArea, BoundsAreLimitedToTheSheet)
{
    SheetArea area;
    area.set("Data", 1, 70000, 1, 300);
    EXPECT_EQ(area.lastRow(), 65536);
    EXPECT_EQ(area.lastColumn(), 256);

    SheetArea moved;
    moved.set("Data", 2, 100, 2, 4);
    moved.offset(65530, 0);
    EXPECT_EQ(moved.firstRow(), 65532);
    EXPECT_EQ(moved.lastRow(), 65536);
    moved.offset(-70000, -10);
    EXPECT_EQ(moved.firstRow(), 65532 - 70000) << "nothing limits a bound from below";
    EXPECT_EQ(moved.firstColumn(), -8);
}

TEST(SheetArea, Texts)
{
    struct Case {
        int firstRow, lastRow, firstColumn, lastColumn;
        const char* coordinates;
    };
    const Case cases[] = {
        {2, 10, 2, 4, "B2:D10"},
        {1, 1, 28, 28, "AB1:AB1"},
        {5, 65536, 26, 256, "Z5:IV65536"},
    };
    for (const Case& c : cases) {
        SheetArea area;
        area.set("Data", c.firstRow, c.lastRow, c.firstColumn, c.lastColumn);
        EXPECT_EQ(area.coordinates(), c.coordinates);
        EXPECT_EQ(area.text(), std::string("'Data'!") + c.coordinates);
        EXPECT_EQ(area.sheetName(), "Data");
    }
    EXPECT_EQ(SheetArea().text(), "''!0:0") << "a new area is empty";
}

class SheetRoutinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TraceWindow::switchOn();
        TraceWindow::clear();
        area.set("Data", 2, 10, 2, 4);
    }
    void TearDown() override
    {
        TraceWindow::clear();
        TraceWindow::switchOff();
        Rows() = 0;
        Cols() = 0;
    }
    SheetArea area;
};

TEST_F(SheetRoutinesTest, EachRoutineTracesItsResult)
{
    EXPECT_EQ(GetRef(area), "'Data'!B2:D10");
    EXPECT_EQ(Coordinates(area), "B2:D10");
    EXPECT_EQ(SheetName(area), "Data");
    EXPECT_EQ(TraceWindow::instance().text(), "GetRef:  : RefString='Data'!B2:D10\r\n"
                                              "Coordinates:  : CoordinateString=B2:D10\r\n"
                                              "SheetName:  : SheetNameString=Data\r\n");
}

TEST_F(SheetRoutinesTest, RefPlusMovesTheCallersArea)
{
    RefPlus(area, 1, 0);
    EXPECT_EQ(RefPlus(area, 1, 0), "'Data'!B4:D12");
}

TEST_F(SheetRoutinesTest, RefPlusChecksTheArgumentVariables)
{
    Rows() = -1;
    try {
        RefPlus(area, 5, 5);
        FAIL() << "a negative Rows must be refused";
    } catch (const errlibmin& error) {
        EXPECT_EQ(error.fullText(), "Error LIB17: Value less than minimum allowed value RefPlus: Variable Rows. ");
    }
    EXPECT_EQ(area.firstRow(), 2) << "a refused move leaves the area";
    Rows() = 0;
    EXPECT_EQ(RefPlus(area, -1, 0), "'Data'!B1:D9") << "the parameters themselves are not checked";
}

}  // namespace
