/*
 * Exercises the scratch pool that builds temporary XLOPER arguments for Excel calls. The tests
 * cover block alignment and the refusal of a request past the end, the fixed value capacity, what
 * each value builder writes, how counted texts get their length byte, and how CallExcelScratch
 * passes its arguments and then empties the pool. The pool is shared state, so ScratchReset in
 * SetUp and TearDown gives every test an empty one. Reference builders ask Excel for the current
 * sheet, so those tests install a RecordingExcelHost.
 */
#include "addin/excel_scratch.h"

#include <gtest/gtest.h>

#include "tests/addin/recording_excel_host.h"

namespace {

using testing_excel::RecordingExcelHost;

class ScratchTest : public ::testing::Test {
protected:
    void SetUp() override { ScratchReset(); }
    void TearDown() override { ScratchReset(); }
};

TEST_F(ScratchTest, BlocksStartAlignedAndAFullRequestFails)
{
    struct Case {
        const char* label;
        std::size_t firstSize, secondSize;
        std::ptrdiff_t secondOffset;  // -1: refused
        std::size_t offsetAfter;
    };
    // With 3 then 2 bytes, the first block is rounded up to one alignment unit, so the second
    // starts at scratchAlignment and the offset ends at two units. With 16 bytes left, a 17-byte
    // request is refused and leaves the offset unchanged, while exactly 16 fits and fills the
    // pool.
    const Case cases[] = {
        {"3 then 2 bytes", 3, 2, static_cast<std::ptrdiff_t>(scratchAlignment), 2 * scratchAlignment},
        {"whole pool then 1 byte", scratchPoolBytes, 1, -1, scratchPoolBytes},
        {"17 bytes past the end", scratchPoolBytes - 16, 17, -1, scratchPoolBytes - 16},
        {"exactly the rest", scratchPoolBytes - 16, 16, static_cast<std::ptrdiff_t>(scratchPoolBytes - 16),
         scratchPoolBytes},
    };
    for (const auto& c : cases) {
        ScratchReset();
        // The first request always fits in the freshly reset pool; only the second varies between
        // refusal and success.
        auto* base = static_cast<unsigned char*>(ScratchAlloc(c.firstSize));
        ASSERT_NE(base, nullptr) << c.label;
        auto* second = static_cast<unsigned char*>(ScratchAlloc(c.secondSize));
        if (c.secondOffset < 0)
            EXPECT_EQ(second, nullptr) << c.label;
        else
            EXPECT_EQ(second - base, c.secondOffset) << c.label;
        EXPECT_EQ(ScratchOffset(), c.offsetAfter) << c.label;
    }
}

TEST_F(ScratchTest, HoldsExactlyItsCapacityOfValues)
{
    // Each value must sit on an XLOPER boundary, since a misaligned XLOPER could not be used
    // through the returned pointer.
    for (int i = 0; i < scratchValueCapacity; ++i) {
        LPXLOPER value = ScratchNum(i);
        ASSERT_NE(value, nullptr) << "value " << i;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(value) % alignof(XLOPER), 0u) << "value " << i;
    }
    // One value past capacity gives nullptr, whatever number is asked for.
    EXPECT_EQ(ScratchNum(1), nullptr);
}

TEST_F(ScratchTest, ValueBuildersWriteTypeAndValue)
{
    // Any nonzero input is stored as 1.
    EXPECT_EQ(ScratchBool(5)->val.xbool, 1);
    EXPECT_EQ(ScratchBool(0)->val.xbool, 0);
    // 70000 minus 65536 leaves 4464, the low 16 bits that remain after the narrowing.
    EXPECT_EQ(static_cast<XlWord>(ScratchInt(70000)->val.w), 4464) << "low 16 bits of 70000";
    EXPECT_EQ(ScratchInt(-2)->val.w, -2);
    EXPECT_EQ(ScratchErr(xlerrNA)->val.err, xlerrNA);
    EXPECT_EQ(ScratchMissing()->xltype, xltypeMissing);
    EXPECT_EQ(ScratchNum(2.5)->xltype, xltypeNum);

    // The leading space reserves the length byte, which ScratchStr overwrites in place with the
    // count of the three characters after it.
    char counted[] = " abc";
    LPXLOPER text = ScratchStr(counted);
    EXPECT_EQ(text->xltype, xltypeStr);
    EXPECT_EQ(text->val.str, counted) << "the value points at the caller's buffer";
    EXPECT_EQ(counted[0], 3);
}

TEST_F(ScratchTest, ALongTextIsCountedUpToWhatOneByteHolds)
{
    // 300 characters exceed what one byte can count, so the length byte is capped at 255 instead
    // of wrapping to 44.
    std::string buffer(" " + std::string(300, 'x'));
    ScratchStr(buffer.data());
    EXPECT_EQ(static_cast<unsigned char>(buffer[0]), 255);
}

TEST_F(ScratchTest, CallPassesTheArgumentsAndEmptiesThePool)
{
    RecordingExcelHost excel;
    char text[] = " Corvalle removed.";
    // The host records the text without its length byte and the integer as int:2, and the pool is
    // empty once the call returns.
    const int code = CallExcelScratch(xlcAlert, nullptr, 2, ScratchStr(text), ScratchInt(2));
    EXPECT_EQ(code, xlretSuccess);
    ASSERT_EQ(excel.calls.size(), 1u);
    EXPECT_EQ(excel.calls[0].arguments, (std::vector<std::string>{"Corvalle removed.", "int:2"}));
    EXPECT_EQ(ScratchOffset(), 0u);
}

TEST_F(ScratchTest, AFullPoolReachesTheCallerAsAReturnCodeNotAsANullArgument)
{
    RecordingExcelHost excel;
    // Fills the pool until a builder refuses, so the argument built below is nullptr.
    while (ScratchNum(0) != nullptr) {}
    // The null argument is turned into xlretInvXloper before Excel is reached, and the pool is
    // still emptied.
    EXPECT_EQ(CallExcelScratch(xlcAlert, nullptr, 1, ScratchNum(1)), xlretInvXloper);
    EXPECT_TRUE(excel.calls.empty()) << "Excel must not be called";
    EXPECT_EQ(ScratchOffset(), 0u);
}

TEST_F(ScratchTest, ReferencesCarryTheCurrentSheetAndTheirRectangle)
{
    RecordingExcelHost excel;
    struct Case {
        const char* label;
        LPXLOPER value;
        XLREF expected;
    };
    // Row references span columns 0 to 255 and column references span rows 0 to 16383, the full
    // ranges these builders write.
    const Case cases[] = {
        {"cell", ScratchCellRef(3, 2), {3, 3, 2, 2}},
        {"row 4", ScratchRowRef(4), {4, 4, 0, 255}},
        {"column 2", ScratchColumnRef(2), {0, 16383, 2, 2}},
        {"rectangle", ScratchSheetRef(1, 9, 0, 3), {1, 9, 0, 3}},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.value, nullptr) << c.label;
        EXPECT_EQ(c.value->xltype, xltypeRef) << c.label;
        // idSheet comes from the host's answer to xlSheetId with no arguments, which is
        // currentSheetId.
        EXPECT_EQ(c.value->val.mref.idSheet, RecordingExcelHost::currentSheetId) << c.label;
        ASSERT_EQ(c.value->val.mref.lpmref->count, 1) << c.label;
        const XLREF& area = c.value->val.mref.lpmref->reftbl[0];
        EXPECT_EQ(area.rwFirst, c.expected.rwFirst) << c.label;
        EXPECT_EQ(area.rwLast, c.expected.rwLast) << c.label;
        EXPECT_EQ(area.colFirst, c.expected.colFirst) << c.label;
        EXPECT_EQ(area.colLast, c.expected.colLast) << c.label;
    }
    // When xlSheetId fails, the builder gives nullptr instead of a reference without a sheet.
    excel.sheetIdCode = xlretFailed;
    EXPECT_EQ(ScratchCellRef(0, 0), nullptr) << "no sheet, no reference";
}

}  // namespace
