// TestTotal(A, [B], [C]): the sum of the numbers in its arguments, read as the add-in's
// converters read them (coerced to arrays, no value while an input is uncalculated).
#include "addin/registration_table.h"
#include "platform/xlcall.h"

namespace {

XLOPER total;

const bool registered =
    addRegistrationRow({12, "XLTestTotal", "RRRR", "TestTotal", "A, [B], [C]", "1", "CV - End-to-end Tests"});

}  // namespace

CORVALLE_EXPORT LPXLOPER XLTestTotal(LPXLOPER a, LPXLOPER b, LPXLOPER c)
{
    double sum = 0;
    for (LPXLOPER argument : {a, b, c}) {
        if (argument->xltype == xltypeMissing) continue;
        XLOPER wanted{}, array{};
        wanted.xltype = xltypeInt;
        wanted.val.w = xltypeMulti;
        const int code = Excel4(xlCoerce, &array, 2, argument, &wanted);
        if (code == xlretUncalced) return nullptr;
        if (code != xlretSuccess) continue;
        for (int i = 0; i < array.val.array.rows * array.val.array.columns; ++i)
            if (array.val.array.lparray[i].xltype == xltypeNum) sum += array.val.array.lparray[i].val.num;
        Excel4(xlFree, nullptr, 1, &array);
    }
    total.xltype = xltypeNum;
    total.val.num = sum;
    return &total;
}
