/*
 * Fills a range target, number, date or code, from a single value, a reference or an array.
 * assignRange sends each case to fillFromArray, which refuses an oversized reference by its
 * referenced size, coerces the value, dimensions the target to the array's shape and converts each
 * cell by its 1-based position. Range elements are more forgiving than single values: text,
 * blanks, #VALUE! and #N/A read as 0.
 */
#include "addin/converters_range.h"

#include "addin/converters_coercion.h"
#include "addin/converters_whole_number.h"
#include "foundation/errors.h"

namespace {

// The number an element stands for: text, blanks, #VALUE! and #N/A count as 0.
double elementNumber(const XLOPER& cell, const ErrorContext& context)
{
    switch (cell.xltype) {
    case xltypeNum:
        return cell.val.num;
    case xltypeStr:
    case xltypeNil:
        return 0.0;
    case xltypeErr:
        // Any other error value throws errinputrange, the range form of the single-value error.
        if (cell.val.err == xlerrValue || cell.val.err == xlerrNA) return 0.0;
        throw errinputrange(context);
    case xltypeMissing:
        throw missingarg(context);
    default:
        throw inputerrorrange(context);
    }
}

int truncatedToInt(const double& x, const ErrorContext& context)
{
    // The range form of the single-value check: it throws inputerrorrange instead of inputerror.
    if (!truncatesIntoInt(x)) throw inputerrorrange(context);
    return static_cast<int>(x);
}

// Dimensioning refuses the count just as it would refuse the array's.
template <class Target>
void refuseAreaBeyondCapacity(const XLOPER& value, Target& target)
{
    const long cells = referencedCellCount(value);
    // A multi-area reference gives -1 and passes this check; the coercion then decides.
    if (cells > Target::capacity) target.dimension(static_cast<int>(cells), referencedColumns(value));
}

template <class Target, class Element>
void fillFromArray(const XLOPER& value, Target& target, const ErrorContext& context, Element element)
{
    refuseAreaBeyondCapacity(value, target);
    const CoercedArray cells(value, context);
    target.dimension(cells.count(), cells.columns());
    // Cells are taken row after row, so index 0 fills position 1.
    for (int index = 0; index < cells.count(); ++index) element(cells.cell(index), target, index + 1, context);
}

template <class Target, class Element>
void assignRange(const XLOPER& value, Target& target, const ErrorContext& context, Element element)
{
    switch (value.xltype) {
    case xltypeNum:
    case xltypeStr:
    case xltypeErr:
        // One value is a range of one: converted at once, then again from Excel's array of it.
        target.dimension(1, 1);
        element(value, target, 1, context);
        fillFromArray(value, target, context, element);
        return;
    case xltypeRef:
    case xltypeSRef:
    case xltypeMulti:
        fillFromArray(value, target, context, element);
        return;
    case xltypeMissing:
        throw missingarg(context);
    default:
        throw inputerror(context);
    }
}

}  // namespace

void RangeToDoubles(const XLOPER& cell, NumberRange& target, const int& position,
                    const ErrorContext& context)
{
    target.set(position, elementNumber(cell, context));
}

void RangeToDates(const XLOPER& cell, DateRange& target, const int& position,
                  const ErrorContext& context)
{
    Date element;
    element.setFromNumber(elementNumber(cell, context));
    target.set(position, element);
}

void RangeToInts(const XLOPER& cell, CodeRange& target, const int& position,
                 const ErrorContext& context)
{
    target.set(position, truncatedToInt(elementNumber(cell, context), context));
}

void AssignRange(const XLOPER& value, NumberRange& target, const ErrorContext& context)
{
    assignRange(value, target, context, RangeToDoubles);
}

void AssignRange(const XLOPER& value, DateRange& target, const ErrorContext& context)
{
    assignRange(value, target, context, RangeToDates);
}

void AssignRange(const XLOPER& value, CodeRange& target, const ErrorContext& context)
{
    assignRange(value, target, context, RangeToInts);
}

void AssignRangeOpt(const XLOPER& value, DateRange& target, const ErrorContext& context)
{
    if (value.xltype == xltypeMissing) {
        // A missing optional range becomes an empty 0 by 0 range instead of an error.
        target.dimension(0, 0);
        return;
    }
    AssignRange(value, target, context);
}
