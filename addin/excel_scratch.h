// Short-lived argument values for calls into Excel, taken from one fixed pool without touching
// the heap, and the call that hands them to Excel and then empties the pool. Build the values,
// call CallExcelScratch at once: every scratch value is void when it returns.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/xlcall.h"

// Values of one call; the largest call (a registration row) takes nine texts.
inline constexpr int scratchValueCapacity = 64;
inline constexpr std::size_t scratchPoolBytes = scratchValueCapacity * sizeof(XLOPER);

// Every block starts on this boundary, so a block can hold any value record of the call layer.
inline constexpr std::size_t scratchAlignment = alignof(XLOPER);

// The block of `size` bytes, or null (the pool unchanged) when it does not fit.
void* ScratchAlloc(std::size_t size);
void ScratchReset();
// Offset of the first free byte of the pool.
std::size_t ScratchOffset();

// Calls Excel with `count` argument values, then empties the pool; returns Excel's return code.
// A null argument (a builder found the pool full) is answered with xlretInvXloper without
// calling Excel.
int CallExcelScratch(int xlfn, LPXLOPER result, int count, ...);

// Value builders: null when the pool is full.
LPXLOPER ScratchNum(double number);
// `counted` is a writable buffer: a length byte, the characters, a zero byte. The length byte
// is written here (at most 255); the value points at the buffer, which must outlive the call.
LPXLOPER ScratchStr(char* counted);
// Writes the length byte of a counted buffer (at most 255).
void writeLengthByte(char* counted);
LPXLOPER ScratchBool(int flag);
LPXLOPER ScratchInt(int number);  // keeps the low 16 bits
LPXLOPER ScratchErr(XlWord code);
LPXLOPER ScratchMissing();

// References on the current sheet, bounds counted from 0; null when the pool is full or Excel
// cannot name the current sheet.
LPXLOPER ScratchSheetRef(int firstRow, int lastRow, int firstColumn, int lastColumn);
LPXLOPER ScratchCellRef(int row, int column);
LPXLOPER ScratchRowRef(int row);
LPXLOPER ScratchColumnRef(int column);

LPXLOPER SetBoolResult(bool flag, XLOPER& value);

// A writable counted buffer over a fixed text, for ScratchStr or for a result Excel reads.
class CountedText {
public:
    explicit CountedText(std::string_view text) : bytes_(" " + std::string(text)) {}
    // The buffer with its length byte written.
    char* counted();

private:
    std::string bytes_;
};
