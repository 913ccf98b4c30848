/*
 * Implements the traced routines on a SheetArea and the conversion of an Excel argument into one.
 * The four routines each build an ErrorContext named after themselves, read or move the area, and
 * pass the text through traced, which writes one trace line and returns the text unchanged.
 * CellToReference asks Excel to coerce the argument to a reference and for its sheet name. Each
 * answer is held in an ExcelAnswer so that it is freed on every path, and the area is filled from
 * the first rectangle of the reference.
 */
#include "addin/sheet_reference.h"

#include "addin/argument_variables.h"
#include "foundation/errors.h"
#include "foundation/excel_release.h"
#include "foundation/trace.h"

namespace {

std::string traced(const ErrorContext& context, const char* label, const std::string& text)
{
    traceLine(resultTraceLevel, [&] { return context.describe() + label + text; });
    return text;
}

}  // namespace

std::string GetRef(SheetArea& area)
{
    const ErrorContext context("GetRef", "");
    return traced(context, " : RefString=", area.text());
}

std::string Coordinates(SheetArea& area)
{
    const ErrorContext context("Coordinates", "");
    return traced(context, " : CoordinateString=", area.coordinates());
}

std::string SheetName(SheetArea& area)
{
    const ErrorContext context("SheetName", "");
    return traced(context, " : SheetNameString=", area.sheetName());
}

std::string RefPlus(SheetArea& area, const int& rows, const int& columns)
{
    ErrorContext context("RefPlus", "");
    // Rejects negative values of the argument variables Cols and Rows, naming the one at fault in
    // the context; the rows and columns parameters are then applied as given.
    if (args::Cols() < 0) {
        context.setVariable("Cols");
        throw errlibmin(context);
    }
    if (args::Rows() < 0) {
        context.setVariable("Rows");
        throw errlibmin(context);
    }
    // offset caps the moved bounds at the sheet's last row and column, e.g. a first row of 65530
    // moved by 10 becomes 65536.
    area.offset(rows, columns);
    return traced(context, " : RefString=", area.text());
}

namespace {

// A value Excel filled for this converter alone, handed back when it goes.
struct ExcelAnswer {
    XLOPER value{};
    bool filled = false;
    ErrorContext context;
    explicit ExcelAnswer(const ErrorContext& caller) : context(caller) {}
    ExcelAnswer(const ExcelAnswer&) = delete;
    ExcelAnswer& operator=(const ExcelAnswer&) = delete;
    // Frees only an answer that Excel actually filled; a failed call left nothing to free.
    ~ExcelAnswer()
    {
        if (!filled) return;
        try {
            XLFree(value, context);
        } catch (const cls_exception&) {
            // Already logged by XLFree; a value that cannot be freed must not end the call.
        }
    }
};

}  // namespace

void CellToReference(const XLOPER& value, SheetArea& area, const ErrorContext& context)
{
    // Numbers, texts and errors are not references, and a missing argument has its own error; only
    // references and arrays go on to coercion.
    switch (value.xltype) {
    case xltypeNum:
    case xltypeStr:
    case xltypeErr:
        throw notaref(context);
    case xltypeMissing:
        throw missingarg(context);
    case xltypeRef:
    case xltypeSRef:
    case xltypeMulti:
        break;
    default:
        throw inputerror(context);
    }
    // Excel reads the value only; its interface just lacks const.
    LPXLOPER given = const_cast<LPXLOPER>(&value);
    XLOPER referenceType{};
    referenceType.xltype = xltypeInt;
    // With a type of xltypeRef, xlCoerce returns the argument as a multiple-area reference.
    referenceType.val.w = xltypeRef;
    ExcelAnswer reference(context);
    const int code = Excel4(xlCoerce, &reference.value, 2, given, &referenceType);
    // An input that has not been calculated yet gets its own uncalc error, separate from every
    // other failure.
    if (code == xlretUncalced) throw uncalc(context);
    if (code != xlretSuccess) throw inputerror(context);
    // Set only after success, so that the destructor frees the answer exactly when Excel filled
    // it.
    reference.filled = true;
    const bool hasArea = reference.value.xltype == xltypeRef && reference.value.val.mref.lpmref != nullptr &&
                         reference.value.val.mref.lpmref->count > 0;
    if (!hasArea) throw inputerror(context);

    ExcelAnswer sheet(context);
    std::string sheetName;
    // If the sheet name cannot be got, the area keeps an empty sheet name.
    if (Excel4(xlSheetNm, &sheet.value, 1, given) == xlretSuccess) {
        sheet.filled = true;
        xloperToString(sheet.value, sheetName, context);
        Excel4(xlcAlert, nullptr, 1, &sheet.value);
    }
    const XLREF& first = reference.value.val.mref.lpmref->reftbl[0];
    // Only the first area counts, and Excel's bounds count from 0: row 0 and column 1 become row 1
    // and column 2, which is B1.
    area.set(sheetName, first.rwFirst + 1, first.rwLast + 1, first.colFirst + 1, first.colLast + 1);
}
