// Sheet areas: bounds limited to the sheet, their A1 texts, and the traced routines.
#include "addin/sheet_reference.h"

#include <gtest/gtest.h>

#include <vector>

#include "addin/argument_variables.h"
#include "foundation/errors.h"
#include "foundation/trace.h"
#include "platform/excel_host.h"
#include "tests/support/expected_failure.h"

namespace {

// set caps the last row at 65536 and the last column at 256. offset adds to both bounds and then
// caps only the upper ones. For example, rows 2 to 100 moved by 65530 become 65532 to 65630, which
// is cut to 65536. The later move of -70000 gives 65532 - 70000 = -4468, and the first column goes
// from 2 - 10 to -8.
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

// Column numbers become letters, as in 28 to AB and 256 to IV. A single-cell area is still written
// as a range, and text() puts the sheet name in single quotes.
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
    // A new area has an empty sheet name and zero bounds.
    EXPECT_EQ(SheetArea().text(), "''!0:0") << "a new area is empty";
}

// Tracing is switched on and emptied so each test reads only its own trace lines. TearDown puts
// the shared Rows and Cols variables back to 0, because RefPlus checks them.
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
        args::Rows() = 0;
        args::Cols() = 0;
    }
    SheetArea area;
};

// Each routine writes one line in the form "Name:  : Label=value", ending in CR LF, in call order.
TEST_F(SheetRoutinesTest, EachRoutineTracesItsResult)
{
    EXPECT_EQ(GetRef(area), "'Data'!B2:D10");
    EXPECT_EQ(Coordinates(area), "B2:D10");
    EXPECT_EQ(SheetName(area), "Data");
    EXPECT_EQ(TraceWindow::instance().text(), "GetRef:  : RefString='Data'!B2:D10\r\n"
                                              "Coordinates:  : CoordinateString=B2:D10\r\n"
                                              "SheetName:  : SheetNameString=Data\r\n");
}

// RefPlus changes the area it is given: two moves of one row each take B2:D10 to B4:D12.
TEST_F(SheetRoutinesTest, RefPlusMovesTheCallersArea)
{
    RefPlus(area, 1, 0);
    EXPECT_EQ(RefPlus(area, 1, 0), "'Data'!B4:D12");
}

TEST_F(SheetRoutinesTest, RefPlusChecksTheArgumentVariables)
{
    struct Case {
        int rows, cols;
        const char* named;
    };
    // When both variables are negative, the refusal names Cols.
    const Case cases[] = {{-1, 0, "Rows"}, {0, -1, "Cols"}, {-1, -1, "Cols"}};
    for (const Case& c : cases) {
        args::Rows() = c.rows;
        args::Cols() = c.cols;
        EXPECT_EQ(failureText<errlibmin>([&] { RefPlus(area, 5, 5); }),
                  std::string("Error LIB17: Value less than minimum allowed value RefPlus: Variable ") + c.named + ". ")
            << "Rows " << c.rows << ", Cols " << c.cols;
        // After a refused move the area is unchanged.
        EXPECT_EQ(area.firstRow(), 2) << "a refused move leaves the area";
    }
    args::Rows() = 0;
    args::Cols() = 0;
    // A negative move parameter is accepted: B2:D10 moved up one row gives B1:D9.
    EXPECT_EQ(RefPlus(area, -1, 0), "'Data'!B1:D9") << "the parameters themselves are not checked";
}

// Excel for CellToReference: a reference coerces to itself, the sheet is "[Book1]Data", and
// every value handed out must come back.
class ReferenceExcelHost : public platform::ExcelHost {
public:
    // The host installs itself for its lifetime and puts back the previous host when destroyed, so
    // each test's host covers only that test.
    ReferenceExcelHost() { previous_ = platform::installExcelHost(this); }
    ~ReferenceExcelHost() override { platform::installExcelHost(previous_); }
    ReferenceExcelHost(const ReferenceExcelHost&) = delete;
    ReferenceExcelHost& operator=(const ReferenceExcelHost&) = delete;

    // Records every function number it is asked for, in call order; it answers only coerce, sheet
    // name, alert and free.
    int call(int xlfn, XLOPER* result, int, XLOPER* const* args) noexcept override
    {
        functions.push_back(xlfn);
        switch (xlfn) {
        case xlCoerce:
            // A non-success code fails the coercion before anything is handed out, so outstanding
            // stays unchanged.
            if (coerceCode != xlretSuccess) return coerceCode;
            requestedType = args[1]->val.w;
            coerced_.count = 1;
            // Answers with the first area of the given reference, so the coerced reference covers
            // the same cells.
            coerced_.reftbl[0] = args[0]->val.mref.lpmref->reftbl[0];
            result->xltype = xltypeRef;
            result->val.mref.lpmref = &coerced_;
            // Counts values handed out; xlFree takes one off, so 0 at the end means each one was
            // handed back.
            ++outstanding;
            return xlretSuccess;
        case xlSheetNm:
            result->xltype = xltypeStr;
            result->val.str = sheetName_;
            ++outstanding;
            return xlretSuccess;
        case xlcAlert:
            // The alert text is counted: its first byte gives the number of characters that
            // follow.
            alerted = std::string(args[0]->val.str + 1, static_cast<unsigned char>(args[0]->val.str[0]));
            return xlretSuccess;
        case xlFree:
            --outstanding;
            return xlretSuccess;
        default:
            return xlretFailed;
        }
    }

    int coerceCode = xlretSuccess;
    int requestedType = 0;
    int outstanding = 0;
    std::string alerted;
    std::vector<int> functions;

private:
    platform::ExcelHost* previous_;
    XLMREF coerced_{};
    // A counted text whose first byte gives the length of the sheet name after it.
    char sheetName_[13] = "\x0b[Book1]Data";
};

XLOPER ofType(XlWord type)
{
    XLOPER value{};
    value.xltype = type;
    return value;
}

// The XLREF holds rows 4 to 9 and columns 1 to 3, counted from zero. Counted from one these are
// rows 5 to 10 and columns 2 to 4, which gives B5:D10. The sheet name comes from xlSheetNm.
TEST(CellToReference, FillsTheAreaCountedFromOne)
{
    ReferenceExcelHost excel;
    XLMREF list{1, {{4, 9, 1, 3}}};
    XLOPER given = ofType(xltypeRef);
    given.val.mref.lpmref = &list;
    SheetArea area;
    CellToReference(given, area, ErrorContext("CellToReference", "Area"));
    EXPECT_EQ(area.text(), "'[Book1]Data'!B5:D10");
    EXPECT_EQ(excel.requestedType, xltypeRef);
    EXPECT_EQ(excel.alerted, "[Book1]Data") << "the sheet name is shown in an alert";
    EXPECT_EQ(excel.outstanding, 0) << "the reference and the sheet name are handed back";
}

TEST(CellToReference, Refusals)
{
    struct Case {
        const char* label;
        XLOPER given;
        int coerceCode;
        std::string expected;
    };
    // Only the uncalculated case uses this reference, and there the coercion fails before the area
    // is read.
    XLMREF list{1, {{0, 0, 0, 0}}};
    XLOPER reference = ofType(xltypeRef);
    reference.val.mref.lpmref = &list;
    const Case cases[] = {
        {"number", ofType(xltypeNum), xlretSuccess, notaref::codeText},
        {"text", ofType(xltypeStr), xlretSuccess, notaref::codeText},
        {"error", ofType(xltypeErr), xlretSuccess, notaref::codeText},
        {"missing", ofType(xltypeMissing), xlretSuccess, missingarg::codeText},
        {"boolean", ofType(xltypeBool), xlretSuccess, inputerror::codeText},
        {"blank", ofType(xltypeNil), xlretSuccess, inputerror::codeText},
        {"type 0", ofType(0), xlretSuccess, inputerror::codeText},
        {"uncalculated", reference, xlretUncalced, uncalc::codeText},
    };
    // A new host for each case, so the coerce code and the counts start afresh.
    for (const Case& c : cases) {
        ReferenceExcelHost excel;
        excel.coerceCode = c.coerceCode;
        SheetArea area;
        const std::string got =
            failureText([&] { CellToReference(c.given, area, ErrorContext("CellToReference", "Area")); });
        // rfind with position 0 checks that the failure text starts with the expected code text.
        // Numbers, texts and errors are not references; booleans, blanks and type 0 are input
        // errors.
        EXPECT_EQ(got.rfind(c.expected, 0), 0u) << c.label << ": got " << got;
        EXPECT_EQ(excel.outstanding, 0) << c.label;
        EXPECT_EQ(area.text(), "''!0:0") << c.label << ": a refusal leaves the area";
    }
}

}  // namespace
