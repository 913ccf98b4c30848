// What a test worksheet function does with its arguments: reads each through Excel's coercion
// to an array, as the add-in's range converters do, and adds up the numbers.
#pragma once

#include <initializer_list>

#include "platform/xlcall.h"

// False while an argument refers to a cell Excel has not calculated; an argument Excel cannot
// coerce counts as `refused` and adds nothing.
inline bool sumThroughExcel(std::initializer_list<LPXLOPER> arguments, double& sum, bool& refused)
{
    sum = 0;
    refused = false;
    for (LPXLOPER argument : arguments) {
        if (argument->xltype == xltypeMissing) continue;
        XLOPER wanted{}, array{};
        wanted.xltype = xltypeInt;
        wanted.val.w = xltypeMulti;
        const int code = Excel4(xlCoerce, &array, 2, argument, &wanted);
        if (code == xlretUncalced) return false;
        if (code != xlretSuccess) {
            refused = true;
            continue;
        }
        for (int i = 0; i < array.val.array.rows * array.val.array.columns; ++i)
            if (array.val.array.lparray[i].xltype == xltypeNum) sum += array.val.array.lparray[i].val.num;
        Excel4(xlFree, nullptr, 1, &array);
    }
    return true;
}
