// The Excel value record and the callback entry points, as the add-in sees them.
// On this platform Excel is played by whichever host installs itself (see excel_host.h).
#pragma once

#include <cstddef>
#include <cstdint>

// Excel calls its add-ins, and is called back through Excel4v, with the Windows API convention:
// stdcall on 32-bit Windows, the one convention of the platform elsewhere.
#if defined(_WIN32) && !defined(_WIN64)
#define CORVALLE_STDCALL __attribute__((stdcall))
#else
#define CORVALLE_STDCALL
#endif

// An entry point Excel finds by its plain name. Where stdcall decorates names, the link strips
// the decoration again (see xll/CMakeLists.txt).
#if defined(_WIN32)
#define CORVALLE_EXPORT extern "C" __declspec(dllexport) CORVALLE_STDCALL
#else
#define CORVALLE_EXPORT extern "C" __attribute__((visibility("default")))
#endif

extern "C" {

using XlWord = std::uint16_t;
// A sheet's identifier in a reference: pointer-sized (DWORD_PTR), as 64-bit Excel hands out
// identifiers beyond 32 bits.
using XlSheetId = std::uintptr_t;

// Type codes of an Excel value.
enum : XlWord {
    xltypeNum = 0x0001,
    xltypeStr = 0x0002,
    xltypeBool = 0x0004,
    xltypeRef = 0x0008,
    xltypeErr = 0x0010,
    xltypeMulti = 0x0040,
    xltypeMissing = 0x0080,
    xltypeNil = 0x0100,
    xltypeSRef = 0x0400,
    xltypeInt = 0x0800,
};

// Error codes carried by an error value.
enum : XlWord {
    xlerrNull = 0,
    xlerrDiv0 = 7,
    xlerrValue = 15,
    xlerrRef = 23,
    xlerrName = 29,
    xlerrNum = 36,
    xlerrNA = 42,
};

// Return codes of a callback; single bits.
enum : int {
    xlretSuccess = 0,
    xlretAbort = 1,
    xlretInvXlfn = 2,
    xlretInvCount = 4,
    xlretInvXloper = 8,
    xlretStackOvfl = 16,
    xlretFailed = 32,
    xlretUncalced = 64,
};

// Function numbers the add-in calls back with.
enum : int {
    xlCommandFlag = 0x8000,
    xlfCaller = 89,
    xlcAlert = 118 | xlCommandFlag,
    xlfRegister = 149,
    xlfAddMenu = 152,
    xlfDeleteMenu = 158,
    xlfUnregister = 201,
    xlfRegisterId = 267,
    xlFree = 0x4000,
    xlStack = 0x4001,
    xlCoerce = 0x4002,
    xlSheetId = 0x4004,
    xlSheetNm = 0x4005,
    xlGetName = 0x4009,
};

// One rectangular area of a sheet; rows and columns counted from 0.
struct XLREF {
    XlWord rwFirst;
    XlWord rwLast;
    std::uint8_t colFirst;
    std::uint8_t colLast;
};

// A list of areas; `count` areas follow in place (the record is allocated for all of them).
struct XLMREF {
    XlWord count;
    XLREF reftbl[1];
};

struct XLOPER {
    union {
        double num;
        char* str;  // counted: length in byte 0, then the characters
        XlWord xbool;
        XlWord err;
        std::int16_t w;
        struct {
            XlWord count;
            XLREF ref;
        } sref;
        struct {
            XLMREF* lpmref;
            XlSheetId idSheet;
        } mref;
        struct {
            XLOPER* lparray;  // rows * columns values, row after row
            XlWord rows;
            XlWord columns;
        } array;
    } val;
    XlWord xltype;
};

using LPXLOPER = XLOPER*;

// The record as Excel lays it out: the value part is as wide as its widest member (a double, or
// a reference's two pointer-sized words), aligned as a double, and the type code follows it.
constexpr bool pointersAre64Bits = sizeof(void*) == 8;
static_assert(sizeof(XLREF) == 6 && offsetof(XLREF, colFirst) == 4);
static_assert(sizeof(XLMREF) == 8 && offsetof(XLMREF, reftbl) == 2);
static_assert(alignof(XLOPER) == 8);
static_assert(sizeof(XLOPER) == (pointersAre64Bits ? 24 : 16));
static_assert(offsetof(XLOPER, xltype) == (pointersAre64Bits ? 16 : 8));
static_assert(offsetof(XLOPER, val.sref.ref) == 2);
static_assert(offsetof(XLOPER, val.mref.idSheet) == sizeof(void*));
static_assert(sizeof(XLOPER{}.val.mref.idSheet) == sizeof(void*));
static_assert(offsetof(XLOPER, val.array.rows) == sizeof(void*));
static_assert(offsetof(XLOPER, val.array.columns) == sizeof(void*) + 2);

// The most arguments Excel4 and Excel4v take; Excel answers more with xlretInvCount.
inline constexpr int excel4ArgumentLimit = 30;

// Calls Excel: the function number, where to put the result (may be null), the argument count,
// then the arguments. With no host installed the call fails with xlretFailed; a null argument
// is answered with xlretInvXloper, a count below 0 or above the limit with xlretInvCount.
// Excel4 takes a variable argument list, so it keeps the C convention everywhere.
int Excel4(int xlfn, LPXLOPER result, int count, ...);
int CORVALLE_STDCALL Excel4v(int xlfn, LPXLOPER result, int count, LPXLOPER opers[]);

}  // extern "C"
