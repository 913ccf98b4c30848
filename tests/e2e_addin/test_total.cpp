// TestTotal(A, [B], [C]): the sum of the numbers in its arguments, read as the add-in's
// converters read them (coerced to arrays, no value while an input is uncalculated).
#include "addin/registration_table.h"
#include "platform/xlcall.h"
#include "tests/support/sum_through_excel.h"

CORVALLE_EXPORT LPXLOPER XLTestTotal(LPXLOPER a, LPXLOPER b, LPXLOPER c);

namespace {

XLOPER total;

const bool registered = RegistrationTable::instance().declareForTest(12, CV_PROCEDURE(XLTestTotal), "A, [B], [C]",
                                                                     "CV - End-to-end Tests");

}  // namespace

LPXLOPER XLTestTotal(LPXLOPER a, LPXLOPER b, LPXLOPER c)
{
    double sum = 0;
    bool refused = false;
    if (!sumThroughExcel({a, b, c}, sum, refused)) return nullptr;
    total.xltype = xltypeNum;
    total.val.num = sum;
    return &total;
}
