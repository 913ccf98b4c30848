/*
 * Reads one cell of the companion workbook's Globals sheet through the C API. GlobalCell turns the
 * sheet name into an id, builds a one-area reference to the cell, then asks Excel to coerce that
 * reference to its value. Each getter frees what Excel returned only after a successful read, and
 * answers 0 or empty text on any failure; GetGlobalLong also logs every step.
 */
#include "addin/global_settings.h"

#include <limits>

#include "foundation/error_context.h"
#include "foundation/excel_release.h"
#include "foundation/log_file.h"
#include "foundation/text_utils.h"
#include "foundation/util.h"
#include "platform/xlcall.h"

namespace {

// An Excel counted string: the leading byte counts the characters that follow.
char globalsSheetName[] = "\x13[Corval.xla]Globals";

// A reference to one cell of the Globals sheet, in an area list of its own.
class GlobalCell {
public:
    // False when Excel cannot name the sheet.
    bool locate(const int& column, const int& row)
    {
        XLOPER sheetName{};
        sheetName.xltype = xltypeStr;
        sheetName.val.str = globalsSheetName;
        if (Excel4(xlSheetId, &reference_, 1, &sheetName) != xlretSuccess) return false;
        reference_.xltype = xltypeRef;
        // The reference points at this object's own area_, so it stays valid only while this
        // GlobalCell lives and is not copied.
        reference_.val.mref.lpmref = &area_;
        area_.count = 1;
        // Rows and columns arrive counted from 1 and are stored counted from 0.
        area_.reftbl[0] = XLREF{static_cast<XlWord>(row - 1), static_cast<XlWord>(row - 1),
                                static_cast<std::uint8_t>(column - 1), static_cast<std::uint8_t>(column - 1)};
        return true;
    }
    // The cell's value, coerced by Excel; false when Excel cannot give it.
    bool read(XLOPER& value) { return Excel4(xlCoerce, &value, 1, &reference_) == xlretSuccess; }

private:
    XLOPER reference_{};
    XLMREF area_{};
};

bool fitsInt(double number)
{
    // The bounds lie one beyond the int range and are exclusive, so whatever truncates into an int
    // passes: -2147483648.7 gives INT_MIN, 2147483648.0 is refused, and NaN fails both
    // comparisons.
    return number > std::numeric_limits<int>::min() - 1.0 && number < std::numeric_limits<int>::max() + 1.0;
}

// The cell's number truncated toward zero; 0, and a line in the log saying why, when the cell
// holds no number or one no 32-bit integer can hold.
int wholeNumberOf(const XLOPER& value, LogFile& log)
{
    if (value.xltype != xltypeNum) {
        log.writeLine("   The cell holds no number: 0 is used");
        return 0;
    }
    if (!fitsInt(value.val.num)) {
        log.writeLine("   The number is beyond a 32-bit integer: 0 is used");
        return 0;
    }
    return static_cast<int>(value.val.num);
}

}  // namespace

int GetGlobalLong(const int& column, const int& row)
{
    LogFile log;
    log.open("GetGlobalLong");
    log.writeLine("1. About to get SheetID from Excel");
    GlobalCell cell;
    const bool located = cell.locate(column, row);
    log.writeLine(located ? "   Establishing reference to required cell" : "   Error obtaining SheetID");
    log.writeLine("2. About to get value from the cell at " + intToText(column) + "," + intToText(row));
    XLOPER value{};
    const bool read = located && cell.read(value);
    if (read) log.writeLine("3. Got a number from that cell");
    else log.writeLine("3. Could not get a value from that cell");
    const int result = read ? wholeNumberOf(value, log) : 0;
    log.writeLine("4. Shall be returning the value " + intToText(result));
    log.writeLine("5. Just freeing up some resources now...");
    // Only a successful coerce left Excel-owned memory to free.
    if (read) Excel4(xlFree, nullptr, 1, &value);
    log.writeLine("6. All finished, just shutting this file");
    log.close();
    return result;
}

void GetGlobalString(const int& column, const int& row, std::string& text)
{
    ErrorContext context("GetGlobalString", "");
    // Cleared first, so every early return leaves the text empty.
    text.clear();
    GlobalCell cell;
    XLOPER value{};
    if (!cell.locate(column, row) || !cell.read(value)) return;
    if (value.xltype == xltypeStr) xloperToString(value, text, context);
    XLFree(value, context);
}

double GetGlobalDouble(const int& column, const int& row)
{
    GlobalCell cell;
    XLOPER value{};
    if (!cell.locate(column, row) || !cell.read(value)) return 0;
    // Text, an error or an empty cell all give 0.
    const double number = value.xltype == xltypeNum ? value.val.num : 0;
    Excel4(xlFree, nullptr, 1, &value);
    return number;
}
