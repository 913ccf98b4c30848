/*
 * Tests how the host answers the add-in's Excel4 calls. Registration looks up procedures through a
 * resolver function given to HostExcel, and a null answer means the procedure is absent. Other
 * calls covered are xlfCaller, xlFree with its count of values handed out, xlCoerce, and the sheet
 * calls that map sheet names and identifiers to added Sheet objects. A test may build its own
 * HostExcel; the calls that follow in that test reach the host built last. Sheets are added before
 * use and removed before the host they were added to goes away.
 */
#include "host/host_excel.h"

#include <cmath>
#include <stdexcept>

#include "tests/host/host_fixture.h"

namespace {

using HostExcelTest = host_testing::HostTest;

// The cell xlfCaller names, as "row,column" counted from 0.
LPXLOPER CallerCell()
{
    // Zeroed first, so a refused call leaves no stale type to read. A refusal and a wrong type
    // each come back as text naming what happened.
    XLOPER caller{};
    if (Excel4(xlfCaller, &caller, 0) != xlretSuccess) return host_testing::textResult("refused");
    if (caller.xltype != xltypeSRef) return host_testing::textResult("type " + std::to_string(caller.xltype));
    const XLREF& cell = caller.val.sref.ref;
    return host_testing::textResult(std::to_string(cell.rwFirst) + "," + std::to_string(cell.colFirst));
}

TEST_F(HostExcelTest, RegistrationIsRefusedForMissingProceduresAndOnRequest)
{
    // No procedure is found for Absent, so registration fails. refuseRegistration then makes
    // AsText's registration answer the code given.
    EXPECT_EQ(registerFunction("Absent", "RR"), xlretFailed);
    excel.refuseRegistration("AsText", xlretInvXloper);
    EXPECT_EQ(registerFunction("AsText", "RR"), xlretInvXloper);
    EXPECT_EQ(excel.function("Absent"), nullptr);
    ASSERT_NE(excel.function("astext"), nullptr) << "names are found whatever their letter case";
    EXPECT_EQ(excel.registered().size(), 3u) << "registering again replaces, never doubles";
}

// The add-in sees only xlretFailed; the person running the host is told why.
TEST_F(HostExcelTest, ACallTheHostCannotAnswerIsRefusedAndTheReasonReported)
{
    // The resolver throws for every name. The call must still come back to the add-in as
    // xlretFailed, with the exception's text in diagnostics.
    HostExcel failing("/tmp/CorvalLb.xll", [](const std::string&) -> void* { throw std::runtime_error("no memory left"); },
                      diagnostics);
    EXPECT_EQ(registerFunction("Total", "RRRR"), xlretFailed);
    EXPECT_EQ(diagnostics.str(), "corvalle: the host could not answer the add-in's call of Excel function 149, refused "
                                 "with xlretFailed: no memory left\n");
}

TEST_F(HostExcelTest, ARegistrationRefusedByValueAnswersSuccessWithValueErrorAsExcelDoes)
{
    XLOPER answer{};
    // On success the answer holds the register identifier as a number.
    ASSERT_EQ(registerFunction("Total", "RRRR", &answer), xlretSuccess);
    EXPECT_EQ(answer.xltype, xltypeNum) << "the register identifier";
    // refuseRegistrationByValue makes the call succeed but answer #VALUE!, while
    // refuseRegistration makes the call itself fail.
    excel.refuseRegistrationByValue("AsText");
    excel.refuseRegistration("Kinds", xlretFailed);
    EXPECT_EQ(registerFunction("AsText", "RR", &answer), xlretSuccess);
    EXPECT_EQ(cellValueOf(answer), CellValue::ofError(xlerrValue));
    // The #VALUE! answer is a handed-out value too, and must be freed for the count at the end to
    // reach 0.
    EXPECT_EQ(Excel4(xlFree, nullptr, 1, &answer), xlretSuccess);
    EXPECT_EQ(registerFunction("AsText", "RR"), xlretSuccess) << "also without a result value";
    EXPECT_EQ(registerFunction("Kinds", "RRRR", &answer), xlretFailed) << "the other way";
    EXPECT_EQ(excel.outstandingValues(), 0u);
}

TEST_F(HostExcelTest, TheCallerIsTheCallingCellDuringACallAndRefOutsideOne)
{
    // This host resolves only CallerCell, so only that name registers.
    HostExcel callerHost("/tmp/CorvalLb.xll", [](const std::string& name) {
        return name == "CallerCell" ? reinterpret_cast<void*>(&CallerCell) : nullptr;
    }, diagnostics);
    ASSERT_EQ(registerFunction("CallerCell", "R"), xlretSuccess);
    Sheet sheet("[test.csv]Sheet1", {{"=CallerCell()", ""}, {"", "=CallerCell()"}});
    callerHost.addSheet(sheet);
    Calculator(callerHost, diagnostics).calculate(sheet);
    // A1 answers "0,0" and B2 "1,1": row and column counted from 0.
    EXPECT_EQ(sheet.values(), (CsvRows{{"0,0", ""}, {"", "1,1"}}));
    // Removed while callerHost is still alive, before it goes out of scope.
    callerHost.removeSheet(sheet);

    XLOPER caller{};
    ASSERT_EQ(Excel4(xlfCaller, &caller, 0), xlretSuccess);
    EXPECT_EQ(cellValueOf(caller), CellValue::ofError(xlerrRef)) << "no cell calls: a command run by name";
}

TEST_F(HostExcelTest, FreeingWhatTheHostDidNotHandOutIsRefused)
{
    // A length-prefixed string: the first byte, 3, counts the characters that follow. The host
    // never handed it out, so freeing it is refused.
    char counted[] = "\x03" "abc";
    XLOPER foreign{};
    foreign.xltype = xltypeStr;
    foreign.val.str = counted;
    EXPECT_EQ(Excel4(xlFree, nullptr, 1, &foreign), xlretInvXloper);
    XLOPER name{};
    ASSERT_EQ(Excel4(xlGetName, &name, 0), xlretSuccess);
    // xlGetName hands out one counted value, so the count rises to 1 until it is freed.
    EXPECT_EQ(excel.outstandingValues(), 1u);
    EXPECT_EQ(Excel4(xlFree, nullptr, 1, &name), xlretSuccess);
    EXPECT_EQ(Excel4(xlFree, nullptr, 1, &name), xlretInvXloper) << "freeing twice";
    EXPECT_EQ(excel.outstandingValues(), 0u);
}

TEST_F(HostExcelTest, ACoercionToNoTypeAtAllIsRefused)
{
    XLOPER number{}, type{}, coerced{};
    number.xltype = xltypeNum;
    number.val.num = 2;
    type.xltype = xltypeNum;
    // Each code is negative, past the 16-bit type word, huge or not a number, and each is refused
    // rather than read as some type.
    for (double code : {-1.0, 65536.0, 1e300, std::nan("")}) {
        type.val.num = code;
        EXPECT_EQ(Excel4(xlCoerce, &coerced, 2, &number, &type), xlretInvXloper) << "type " << code;
    }
    type.val.num = xltypeStr;
    ASSERT_EQ(Excel4(xlCoerce, &coerced, 2, &number, &type), xlretSuccess);
    EXPECT_EQ(cellValueOf(coerced), CellValue::ofText("2"));
    EXPECT_EQ(Excel4(xlFree, nullptr, 1, &coerced), xlretSuccess);
}

TEST_F(HostExcelTest, CoercionFollowsTheTypeAsked)
{
    struct Case {
        const char* label;
        CellValue value;
        int mask;
        bool converts;
        CellValue expected;
    };
    // Text is trimmed before it reads as a number, and text that is not a number fails. Blank
    // becomes 0 and TRUE becomes 1. Any nonzero number becomes TRUE. An error converts only when
    // the mask allows xltypeErr. A mask of 0 leaves the value as it is.
    const Case cases[] = {
        {"text to number", CellValue::ofText(" 42 "), xltypeNum, true, CellValue::ofNumber(42)},
        {"word to number", CellValue::ofText("abc"), xltypeNum, false, {}},
        {"blank to number", CellValue::blankValue(), xltypeNum, true, CellValue::ofNumber(0)},
        {"true to number", CellValue::ofBoolean(true), xltypeNum, true, CellValue::ofNumber(1)},
        {"number to text", CellValue::ofNumber(2.5), xltypeStr, true, CellValue::ofText("2.5")},
        {"number to boolean", CellValue::ofNumber(-3), xltypeBool, true, CellValue::ofBoolean(true)},
        {"text to boolean", CellValue::ofText("false"), xltypeBool, true, CellValue::ofBoolean(false)},
        {"error to number", CellValue::ofError(xlerrNA), xltypeNum, false, {}},
        {"error kept", CellValue::ofError(xlerrNA), xltypeNum | xltypeErr, true, CellValue::ofError(xlerrNA)},
        {"no type", CellValue::ofText("x"), 0, true, CellValue::ofText("x")},
    };
    for (const auto& c : cases) {
        CellValue coerced;
        EXPECT_EQ(coerceValue(c.value, c.mask, coerced), c.converts) << c.label;
        // The output is compared only on success, since a failed conversion promises nothing about
        // it.
        if (c.converts) {
            EXPECT_EQ(coerced, c.expected) << c.label;
        }
    }
}

TEST_F(HostExcelTest, SheetsAreFoundByNameAndNamedByReference)
{
    Sheet globals(globalsSheetName, {{"Help topic", "7"}});
    excel.addSheet(globals);
    std::string storage;
    XLOPER name = host_testing::countedValue(storage, "[corval.xla]globals");
    XLOPER reference{};
    // The name differs from globalsSheetName only in letter case, yet the reference names the same
    // sheet.
    ASSERT_EQ(Excel4(xlSheetId, &reference, 1, &name), xlretSuccess) << "letter case does not matter";
    EXPECT_EQ(reference.xltype, xltypeRef);
    EXPECT_EQ(reference.val.mref.idSheet, globals.id());

    // One area covering row 0, column 1: cell B1, whose typed "7" reads back as the number 7.
    XLMREF area{1, {{0, 0, 1, 1}}};
    reference.val.mref.lpmref = &area;
    XLOPER value{}, sheetName{};
    ASSERT_EQ(Excel4(xlCoerce, &value, 1, &reference), xlretSuccess);
    EXPECT_EQ(value.xltype, xltypeNum);
    EXPECT_EQ(value.val.num, 7);
    ASSERT_EQ(Excel4(xlSheetNm, &sheetName, 1, &reference), xlretSuccess);
    // Skipping the first character, the count byte, leaves the sheet name itself.
    EXPECT_EQ(std::string(sheetName.val.str + 1), globalsSheetName);
    Excel4(xlFree, nullptr, 1, &sheetName);

    XLOPER unknown = host_testing::countedValue(storage, "[Other.xls]Sheet1");
    EXPECT_EQ(Excel4(xlSheetId, &reference, 1, &unknown), xlretFailed);
    // With no argument, xlSheetId asks for the sheet being calculated, and none is here.
    EXPECT_EQ(Excel4(xlSheetId, &reference, 0), xlretFailed) << "no sheet is being calculated";
    XLOPER stack{};
    ASSERT_EQ(Excel4(xlStack, &stack, 0), xlretSuccess);
    // Read as an unsigned 16-bit value, since the word may be signed.
    EXPECT_EQ(static_cast<std::uint16_t>(stack.val.w), 44000);
    excel.removeSheet(globals);
}

TEST_F(HostExcelTest, ASheetIdentifierBeyondTheLowHalfOfTheWordComesBackWhole)
{
    Sheet first(globalsSheetName, {{"Help topic", "7"}});
    Sheet second("[Book.csv]Sheet1", {{"", "8"}});
    excel.addSheet(first);
    excel.addSheet(second);
    // Half the bits of a sheet identifier: 32 when it is 8 bytes wide.
    constexpr int halfWordBits = sizeof(XlSheetId) * 4;
    if constexpr (pointersAre64Bits) {
        EXPECT_GT(first.id(), XlSheetId{0xFFFFFFFF}) << "beyond 32 bits, as 64-bit Excel's identifiers are";
    }
    EXPECT_NE(first.id() >> halfWordBits, 0u) << "bits in the high half of the word";

    std::string storage;
    XLOPER name = host_testing::countedValue(storage, globalsSheetName);
    XLOPER reference{};
    ASSERT_EQ(Excel4(xlSheetId, &reference, 1, &name), xlretSuccess);
    EXPECT_EQ(reference.val.mref.idSheet, first.id()) << "handed out whole";
    XLMREF area{1, {{0, 0, 1, 1}}};
    reference.val.mref.lpmref = &area;
    XLOPER value{};
    ASSERT_EQ(Excel4(xlCoerce, &value, 1, &reference), xlretSuccess) << "read back whole";
    EXPECT_EQ(cellValueOf(value), CellValue::ofNumber(7)) << "from the sheet the identifier names";

    // Keeps only the low half of the identifier, which names no sheet. Coercion answers
    // xlretInvXloper and xlSheetNm answers xlretFailed.
    const XlSheetId lowHalfMask = (XlSheetId{1} << halfWordBits) - 1;
    reference.val.mref.idSheet = first.id() & lowHalfMask;
    EXPECT_EQ(Excel4(xlCoerce, &value, 1, &reference), xlretInvXloper) << "the low half alone names no sheet";
    XLOPER sheetName{};
    EXPECT_EQ(Excel4(xlSheetNm, &sheetName, 1, &reference), xlretFailed);
    excel.removeSheet(second);
    excel.removeSheet(first);
}

}  // namespace
