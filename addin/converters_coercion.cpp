/*
 * Wraps Excel's xlCoerce-to-array call. The constructor either owns a non-empty Excel array or
 * throws, and the Excel memory is freed by xlFree in the destructor. referencedCellCount and
 * referencedColumns read a reference's single area without asking Excel to build anything.
 */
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
    // filled is set only after Excel succeeds, so a failed coercion is never passed to xlFree; the
    // later throw still frees it.
    owned_.filled = true;
    const bool isArray = owned_.value.xltype == xltypeMulti && owned_.value.val.array.lparray != nullptr;
    if (!isArray || count() == 0) throw inputerror(context);
}

namespace {

// The one area of a reference, or null.
const XLREF* referencedArea(const XLOPER& value)
{
    if (value.xltype == xltypeSRef) return &value.val.sref.ref;
    if (value.xltype == xltypeRef && value.val.mref.lpmref != nullptr && value.val.mref.lpmref->count == 1)
        return &value.val.mref.lpmref->reftbl[0];
    return nullptr;
}

}  // namespace

int referencedColumns(const XLOPER& value)
{
    const XLREF* area = referencedArea(value);
    return area == nullptr ? 0 : area->colLast - area->colFirst + 1;
}

long referencedCellCount(const XLOPER& value)
{
    const XLREF* area = referencedArea(value);
    // A multi-area or inverted reference gives -1. Worked example: A1:C4 gives 4 rows times 3
    // columns, 12, multiplied in long.
    if (area == nullptr || area->rwLast < area->rwFirst || area->colLast < area->colFirst) return -1;
    return static_cast<long>(area->rwLast - area->rwFirst + 1) * (area->colLast - area->colFirst + 1);
}
