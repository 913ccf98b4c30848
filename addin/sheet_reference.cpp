#include "addin/sheet_reference.h"

#include "addin/argument_variables.h"
#include "foundation/errors.h"
#include "foundation/trace.h"

namespace {

std::string traced(const ErrorContext& context, const char* label, const std::string& text)
{
    if (TraceWindow::isOn()) TraceWindow::write(context.describe() + label + text, 1);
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
    if (Cols() < 0) {
        context.setVariable("Cols");
        throw errlibmin(context);
    }
    if (Rows() < 0) {
        context.setVariable("Rows");
        throw errlibmin(context);
    }
    area.offset(rows, columns);
    return traced(context, " : RefString=", area.text());
}
