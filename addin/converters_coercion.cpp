#include "addin/converters_coercion.h"

#include "addin/excel_scratch.h"
#include "foundation/errors.h"

CoercedArray::ExcelOwned::~ExcelOwned()
{
    if (filled) CallExcelScratch(xlFree, nullptr, 1, &value);
}

CoercedArray::CoercedArray(const XLOPER& source, const ErrorContext& context)
{
    // Excel reads the source only; its interface just lacks const.
    const int code = CallExcelScratch(xlCoerce, &owned_.value, 2, const_cast<LPXLOPER>(&source),
                                      ScratchInt(xltypeMulti));
    if (code == xlretUncalced) throw uncalc(context);
    if (code != xlretSuccess) throw inputerror(context);
    owned_.filled = true;
    const bool isArray = owned_.value.xltype == xltypeMulti && owned_.value.val.array.lparray != nullptr;
    if (!isArray || count() == 0) throw inputerror(context);
}
