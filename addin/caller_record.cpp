/*
 * Asks Excel for its caller and sorts the answer into a menu command or anything else. A menu
 * command is recognised only by its shape: one row of four numbers whose middle two lie in
 * menu-position ranges. Any other caller is coerced to text. Every value Excel fills is freed
 * after use.
 */
#include "addin/caller_record.h"

#include "foundation/error_context.h"
#include "foundation/excel_release.h"
#include "foundation/text_utils.h"
#include "platform/xlcall.h"

namespace {

// Excel counts menu positions from 1 and gives a submenu position of 0 to a command on no
// submenu; no menu holds 256 items.
constexpr double firstMenuPosition = 1;
constexpr double lastMenuPosition = 255;

bool isPosition(const XLOPER& value, double first)
{
    // The submenu column passes 0 as the lower bound, because a command on no submenu gets 0. For
    // example {1, 3, 0, 2} is accepted as a menu command.
    return value.xltype == xltypeNum && value.val.num >= first && value.val.num <= lastMenuPosition;
}

bool describesMenuCommand(const XLOPER& caller)
{
    constexpr int menuAnswerLength = 4;
    if (caller.xltype != xltypeMulti || caller.val.array.rows != 1 ||
        caller.val.array.columns != menuAnswerLength || caller.val.array.lparray == nullptr)
        return false;
    const XLOPER* numbers = caller.val.array.lparray;
    return numbers[0].xltype == xltypeNum && isPosition(numbers[1], firstMenuPosition) && isPosition(numbers[2], 0) &&
           numbers[3].xltype == xltypeNum;
}

// The caller coerced to a text; empty when Excel cannot give one.
std::string callerText(XLOPER& caller, ErrorContext& context)
{
    // This value is the type argument that asks xlCoerce for a string.
    XLOPER type{};
    type.xltype = xltypeInt;
    type.val.w = xltypeStr;
    XLOPER text{};
    // When the coercion fails, Excel has filled nothing, so there is nothing to free.
    if (Excel4(xlCoerce, &text, 2, &caller, &type) != xlretSuccess) return "";
    std::string result;
    xloperToString(text, result, context);
    XLFree(text, context);
    return result;
}

}  // namespace

void fillCallerRecord(CallerRecord& record)
{
    ErrorContext context("fillCallerRecord", "");
    record.fromSheet = true;
    record.fromMenu = false;
    XLOPER caller{};
    // If xlfCaller fails, the record stays marked as from a sheet and its text is left as it was.
    if (Excel4(xlfCaller, &caller, 0) != xlretSuccess) return;
    if (describesMenuCommand(caller)) {
        record.fromMenu = true;
        record.fromSheet = false;
        record.text.clear();
    }
    else {
        record.text = callerText(caller, context);
    }
    // The caller is freed on both branches, once its text has been copied.
    XLFree(caller, context);
}
