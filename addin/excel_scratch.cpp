/*
 * Hands out argument values for calls into Excel by moving one offset through a static,
 * XLOPER-aligned byte pool, so no value is freed on its own. Each builder takes a zeroed record
 * from the pool and fills one field; ScratchSheetRef also takes an area list and asks Excel for
 * the current sheet. CallExcelScratch passes the values to Excel4v and resets the offset on every
 * path.
 */
#include "addin/excel_scratch.h"

#include <cstdarg>
#include <cstring>

namespace {

constexpr int lastSheetColumn = 255;
constexpr int lastSheetRow = 16383;
constexpr std::size_t longestCountedText = 255;  // what one length byte can count

alignas(XLOPER) unsigned char pool[scratchPoolBytes];
std::size_t offset = 0;

std::size_t roundUpToAlignment(std::size_t bytes)
{
    // Rounds up to the next multiple: with an alignment of 8, 13 bytes become 16 and 16 stays 16.
    return (bytes + scratchAlignment - 1) / scratchAlignment * scratchAlignment;
}

LPXLOPER takeValue(XlWord type)
{
    auto* value = static_cast<LPXLOPER>(ScratchAlloc(sizeof(XLOPER)));
    if (value == nullptr) return nullptr;
    *value = XLOPER{};
    value->xltype = type;
    return value;
}

}  // namespace

void* ScratchAlloc(std::size_t size)
{
    // Compared as a difference, not as offset + size, so a huge size cannot wrap past the check;
    // the offset never exceeds the pool, so the subtraction cannot wrap either.
    if (size > scratchPoolBytes - offset) return nullptr;
    void* block = pool + offset;
    offset = roundUpToAlignment(offset + size);
    if (offset > scratchPoolBytes) offset = scratchPoolBytes;
    return block;
}

void ScratchReset() { offset = 0; }

std::size_t ScratchOffset() { return offset; }

int CallExcelScratch(int xlfn, LPXLOPER result, int count, ...)
{
    // Checked before any variadic argument is read, since the local array holds only
    // scratchValueCapacity pointers; the pool is still emptied.
    if (count < 0 || count > scratchValueCapacity) {
        ScratchReset();
        return xlretInvCount;
    }
    LPXLOPER arguments[scratchValueCapacity];
    bool complete = true;
    va_list list;
    va_start(list, count);
    for (int i = 0; i < count; ++i) {
        arguments[i] = va_arg(list, LPXLOPER);
        if (arguments[i] == nullptr) complete = false;
    }
    va_end(list);
    const int code = complete ? Excel4v(xlfn, result, count, arguments) : xlretInvXloper;
    ScratchReset();
    return code;
}

LPXLOPER ScratchNum(double number)
{
    LPXLOPER value = takeValue(xltypeNum);
    if (value != nullptr) value->val.num = number;
    return value;
}

void writeLengthByte(char* counted)
{
    const std::size_t length = std::strlen(counted + 1);
    // A text of 300 characters gets 255, so Excel reads only its first 255.
    counted[0] = static_cast<char>(length < longestCountedText ? length : longestCountedText);
}

LPXLOPER ScratchStr(char* counted)
{
    LPXLOPER value = takeValue(xltypeStr);
    if (value == nullptr) return nullptr;
    writeLengthByte(counted);
    value->val.str = counted;
    return value;
}

char* CountedText::counted()
{
    writeLengthByte(bytes_.data());
    return bytes_.data();
}

LPXLOPER ScratchBool(int flag)
{
    LPXLOPER value = takeValue(xltypeBool);
    if (value != nullptr) value->val.xbool = flag != 0 ? 1 : 0;
    return value;
}

LPXLOPER ScratchInt(int number)
{
    LPXLOPER value = takeValue(xltypeInt);
    // Keeps the low 16 bits as a signed value: 70000 becomes 4464, 40000 becomes -25536.
    if (value != nullptr) value->val.w = static_cast<std::int16_t>(static_cast<XlWord>(number & 0xFFFF));
    return value;
}

LPXLOPER ScratchErr(XlWord code)
{
    LPXLOPER value = takeValue(xltypeErr);
    if (value != nullptr) value->val.err = code;
    return value;
}

LPXLOPER ScratchMissing() { return takeValue(xltypeMissing); }

LPXLOPER ScratchSheetRef(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    LPXLOPER value = takeValue(xltypeRef);
    auto* areas = static_cast<XLMREF*>(ScratchAlloc(sizeof(XLMREF)));
    // Both blocks are taken before the check, so a failure can leave the first one taken until the
    // next reset.
    if (value == nullptr || areas == nullptr) return nullptr;
    // With no arguments, xlSheetId answers the current sheet's id in the result; the type and area
    // list are set after it.
    if (Excel4(xlSheetId, value, 0) != xlretSuccess) return nullptr;
    value->xltype = xltypeRef;
    value->val.mref.lpmref = areas;
    areas->count = 1;
    areas->reftbl[0] = XLREF{static_cast<XlWord>(firstRow), static_cast<XlWord>(lastRow),
                             static_cast<std::uint8_t>(firstColumn), static_cast<std::uint8_t>(lastColumn)};
    return value;
}

LPXLOPER ScratchCellRef(int row, int column) { return ScratchSheetRef(row, row, column, column); }

LPXLOPER ScratchRowRef(int row) { return ScratchSheetRef(row, row, 0, lastSheetColumn); }

LPXLOPER ScratchColumnRef(int column) { return ScratchSheetRef(0, lastSheetRow, column, column); }

LPXLOPER SetBoolResult(bool flag, XLOPER& value)
{
    value.xltype = xltypeBool;
    value.val.xbool = flag ? 1 : 0;
    return &value;
}
