/*
 * Turns one worksheet argument into a C++ value of the wanted type. Each public AssignCell or
 * AssignCellOpt goes through assignSingle. It passes a plain value straight to the inner CellTo
 * converter. A reference is first coerced into an Excel-owned array that must hold exactly one
 * cell, and an array is refused. The inner converters decide, type by type, whether text, blanks
 * and error values become a zero, empty or default value with a trace note, or throw an error
 * built from the caller's ErrorContext. AssignTP chains two mandatory double conversions into a
 * TimePeriod.
 */
#include "addin/converters.h"


#include "addin/converters_coercion.h"
#include "addin/converters_whole_number.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/errors.h"
#include "foundation/numeric_utils.h"
#include "foundation/range/mini_string.h"
#include "foundation/text_utils.h"
#include "foundation/trace.h"
#include "foundation/util.h"

namespace {

// The largest range a converter takes; a single value's reference beyond it is refused uncoerced.
constexpr long largestCoercedArea = 1000;

// "Warning, the input <kind> value refers to a <source><assumption> (<variable>)"
void warnAssumed(const char* kind, const char* source, const char* assumption, const ErrorContext& context)
{
    traceLine(stepTraceLevel, [&] {
        return std::string("Warning, the input ") + kind + " value refers to a " + source + assumption + " (" +
               context.variable() + ")";
    });
}

// Source and assumption phrases shared by the warnings; CellToDate passes its own assumption text,
// and CellToBool passes none.
constexpr const char* textString = "text string";
constexpr const char* blankCell = "blank cell";
constexpr const char* assumingZero = ", assuming zero";
constexpr const char* assumingFalse = ", assuming false";

// showDefault() gives the default as the line shows it, and is called only while tracing is on.
template <class ShowDefault>
void noteDefault(ShowDefault&& showDefault, const std::string& description, const ErrorContext& context)
{
    // The note is recorded against the context; for ReviewMonthsOptDefault it reads as the
    // variable set to default value of 12 (Reviews every 12 months).
    traceNote(context, stepTraceLevel, [&] {
        return context.variable() + " set to default value of " + showDefault() + " (" +
               description + ")";
    });
}

// #N/A reads as nothing given; every other error value is an input error.
void refuseAllButNotAvailable(const XLOPER& value, const ErrorContext& context)
{
    // Callers store the type's zero, empty or false value after this returns, so #N/A yields that
    // value, while any other error value, such as #VALUE!, throws errinput.
    if (value.val.err != xlerrNA) throw errinput(context);
}

// Shared by the int and long targets; the cast is reached only after truncatesIntoInt accepts x,
// and otherwise inputerror is thrown.
int truncatedToInt(const double& x, const ErrorContext& context)
{
    if (!truncatesIntoInt(x)) throw inputerror(context);
    return static_cast<int>(x);
}

// refused is the mandatory mode, where a missing argument throws missingarg; defaulted is the
// optional mode, where a missing argument reaches the inner converter to take its fallback and a
// blank given directly throws inputerror.
enum class Omission { refused, defaulted };

// The outer routine shared by every target type: a single value is converted by `inner`
// itself, a reference of one cell through the array Excel makes of it.
template <class Inner>
void assignSingle(const XLOPER& value, Omission omission, const ErrorContext& context, Inner&& inner)
{
    // Each case either converts or throws; no case leaves the target unassigned by returning
    // early.
    switch (value.xltype) {
    case xltypeNum:
    case xltypeStr:
    case xltypeBool:
    case xltypeErr:
        inner(value);
        return;
    case xltypeNil:
        // In mandatory mode a blank goes on to the inner converter, which may read it as zero with
        // a warning; in optional mode it is refused here.
        if (omission == Omission::defaulted) throw inputerror(context);
        inner(value);
        return;
    case xltypeMissing:
        if (omission == Omission::refused) throw missingarg(context);
        inner(value);
        return;
    case xltypeRef:
    case xltypeSRef: {
        // An area too large for any converter is refused before Excel builds its array; a
        // smaller one of several cells is coerced first, so an uncalculated cell still waits.
        if (referencedCellCount(value) > largestCoercedArea) throw outofrange(context);
        const CoercedArray cells(value, context);
        if (cells.count() > 1) throw outofrange(context);
        // cells keeps Excel's array alive until this returns, so inner reads memory Excel still
        // owns, and the array is handed back by CoercedArray's destructor even when inner throws.
        inner(cells.cell(0));
        return;
    }
    case xltypeMulti: {
        // Coerced for its uncalculated answer only: an array is never one value.
        const CoercedArray cells(value, context);
        throw inputerror(context);
    }
    default:
        // Any type tag not handled above is refused.
        throw inputerror(context);
    }
}

void assignEmpty(MiniString& target)
{
    char empty[2] = {0, 0};
    MiniStringAssign(target, empty);
}

}  // namespace

namespace {

// The number rules shared by floats and integers: text and blanks read as zero with a warning
// naming `kind`, #N/A as zero silently; `fromNumber` stores a number.
template <class Number, class FromNumber>
void cellToNumber(const XLOPER& value, Number& target, const char* kind, const ErrorContext& context,
                  FromNumber fromNumber)
{
    switch (value.xltype) {
    case xltypeNum:
        fromNumber(value.val.num);
        return;
    case xltypeStr:
        // Zero is stored before the warning is traced, so the target is set whether or not tracing
        // is on.
        target = 0;
        warnAssumed(kind, textString, assumingZero, context);
        return;
    case xltypeErr:
        refuseAllButNotAvailable(value, context);
        target = 0;
        return;
    case xltypeMissing:
        // Through AssignCellOpt a missing value never gets here, because each Opt converter
        // catches it first.
        throw missingarg(context);
    case xltypeNil:
        target = 0;
        warnAssumed(kind, blankCell, assumingZero, context);
        return;
    default:
        throw inputerror(context);
    }
}

}  // namespace

void CellToDouble(const XLOPER& value, double& target, const ErrorContext& context)
{
    // A number is stored unchanged, with no range check.
    cellToNumber(value, target, "float", context, [&](const double& given) { target = given; });
}

namespace {

// Both integer types hold 32 bits: a number is truncated toward zero, with a warning when it
// had a fraction.
template <class Whole>
void cellToWholeNumber(const XLOPER& value, Whole& target, const ErrorContext& context)
{
    // Worked example: 2.7 truncates to 2 with a warning, -2.7 to -2 with a warning, and 5.0 to 5
    // silently.
    cellToNumber(value, target, "integer", context, [&](const double& given) {
        const int whole = truncatedToInt(given, context);
        target = whole;
        if (fractionalPart(given) != 0.0)
            traceNote(context, resultTraceLevel, [&] {
                return "Warning - Floating point number (" + doubleToText(given) +
                       ") truncated to integer " + intToText(whole) + " on input.";
            });
    });
}

}  // namespace

void CellToInteger(const XLOPER& value, int& target, const ErrorContext& context)
{
    // int and long share the same rules, including the int-range check in truncatedToInt.
    cellToWholeNumber(value, target, context);
}

void CellToInt(const XLOPER& value, long& target, const ErrorContext& context)
{
    cellToWholeNumber(value, target, context);
}

void CellToDate(const XLOPER& value, Date& target, const ErrorContext& context)
{
    // Unlike the number converters, text is refused as notnumeric here instead of being read as
    // zero.
    switch (value.xltype) {
    case xltypeNum:
        // The number is taken as the date's serial value.
        target.setFromNumber(value.val.num);
        return;
    case xltypeStr:
        throw notnumeric(context);
    case xltypeErr:
        refuseAllButNotAvailable(value, context);
        target.reset();
        return;
    case xltypeMissing:
        throw missingarg(context);
    case xltypeNil:
        target.reset();
        warnAssumed("date", blankCell, ", assuming zero date (1/1/1900)", context);
        return;
    default:
        throw inputerror(context);
    }
}

void CellToBool(const XLOPER& value, bool& target, const ErrorContext& context)
{
    switch (value.xltype) {
    case xltypeBool:
        // Only an xbool of exactly 1 gives true.
        target = value.val.xbool == 1;
        return;
    case xltypeNum:
    case xltypeStr:
        // Numbers are refused even when they are 0 or 1; only CellToBoolOpt accepts those.
        throw notbool(context);
    case xltypeErr:
        throw errinput(context);
    case xltypeMissing:
        throw missingarg(context);
    case xltypeNil:
        // The warning is traced and the blank is still refused.
        warnAssumed("boolean", blankCell, "", context);
        throw notbool(context);
    default:
        throw inputerror(context);
    }
}

void CellToString(const XLOPER& value, std::string& target, const ErrorContext& context)
{
    switch (value.xltype) {
    // A number gives an empty string, not its digits.
    case xltypeNum:
    case xltypeNil:
        target.clear();
        return;
    case xltypeStr:
        xloperToString(value, target, context);
        return;
    case xltypeErr:
        refuseAllButNotAvailable(value, context);
        target.clear();
        return;
    case xltypeMissing:
        throw missingarg(context);
    default:
        throw inputerror(context);
    }
}

void CellToCountedString(const XLOPER& value, MiniString& target, const ErrorContext& context)
{
    switch (value.xltype) {
    // As in CellToString, a number or a blank gives an empty counted string.
    case xltypeNum:
    case xltypeNil:
        assignEmpty(target);
        return;
    case xltypeStr:
        MiniStringAssign(target, value.val.str);
        return;
    case xltypeErr:
        refuseAllButNotAvailable(value, context);
        assignEmpty(target);
        return;
    case xltypeMissing:
        throw missingarg(context);
    default:
        throw inputerror(context);
    }
}

void CellToDoubleOpt(const XLOPER& value, double& target, const double& fallback, const std::string& description,
                     const ErrorContext& context)
{
    // Only a missing value takes the fallback; every other type follows CellToDouble's rules.
    if (value.xltype != xltypeMissing) return CellToDouble(value, target, context);
    target = fallback;
    // The default is shown through an int, so PmtsPerYearOptDefault's -1.0 appears as -1.
    noteDefault([&] { return intToText(static_cast<int>(fallback)); }, description, context);
}

void CellToIntOpt(const XLOPER& value, int& target, const int& fallback, const std::string& description,
                  const ErrorContext& context)
{
    if (value.xltype != xltypeMissing) return CellToInteger(value, target, context);
    target = fallback;
    noteDefault([&] { return intToText(fallback); }, description, context);
}

void CellToBoolOpt(const XLOPER& value, bool& target, const bool& fallback, const std::string& description,
                   const ErrorContext& context)
{
    // More lenient than CellToBool: the numbers 0 and 1 are accepted, and text and blanks read as
    // false with a warning instead of being refused.
    switch (value.xltype) {
    case xltypeNum: {
        const double given = value.val.num;
        // Worked example: 1.0 gives true and 0.0 false; 0.5 leaves target as it was and only
        // traces a note.
        if (given == 0.0 || given == 1.0)
            target = given == 1.0;
        else
            traceNote(context, resultTraceLevel, [&] {
                return "Warning - Boolean value (" + doubleToText(given) +
                       ") not understood on input.";
            });
        return;
    }
    case xltypeBool:
        target = value.val.xbool != 0;
        return;
    case xltypeStr:
        target = false;
        warnAssumed("boolean", textString, assumingFalse, context);
        return;
    case xltypeNil:
        target = false;
        warnAssumed("boolean", blankCell, assumingFalse, context);
        return;
    case xltypeErr:
        refuseAllButNotAvailable(value, context);
        target = false;
        return;
    case xltypeMissing:
        // The default is shown as 1 or 0.
        target = fallback;
        noteDefault([&] { return intToText(fallback ? 1 : 0); }, description, context);
        return;
    default:
        throw inputerror(context);
    }
}

void CellToStringOpt(const XLOPER& value, std::string& target, const std::string& fallback,
                     const std::string& description, const ErrorContext& context)
{
    // Only a missing value takes the fallback, so a number here still gives an empty string
    // through CellToString.
    if (value.xltype != xltypeMissing) return CellToString(value, target, context);
    target = fallback;
    noteDefault([&] { return fallback; }, description, context);
}

// The outer routines, one per target type.
#define CORVALLE_ASSIGN_CELL(Target, Inner)                                                        \
    void AssignCell(const XLOPER& value, Target& target, const ErrorContext& context)             \
    {                                                                                              \
        assignSingle(value, Omission::refused, context,                                            \
                     [&](const XLOPER& cell) { Inner(cell, target, context); });                   \
    }
// Every mandatory converter uses refused mode, so a missing argument throws missingarg before its
// inner converter runs.
CORVALLE_ASSIGN_CELL(double, CellToDouble)
CORVALLE_ASSIGN_CELL(int, CellToInteger)
CORVALLE_ASSIGN_CELL(long, CellToInt)
CORVALLE_ASSIGN_CELL(Date, CellToDate)
CORVALLE_ASSIGN_CELL(bool, CellToBool)
CORVALLE_ASSIGN_CELL(std::string, CellToString)
CORVALLE_ASSIGN_CELL(MiniString, CellToCountedString)
#undef CORVALLE_ASSIGN_CELL

#define CORVALLE_ASSIGN_CELL_OPT(Target, Inner)                                                           \
    void AssignCellOpt(const XLOPER& value, Target& target, const Target& fallback,                       \
                       const std::string& description, const ErrorContext& context)                       \
    {                                                                                                     \
        assignSingle(value, Omission::defaulted, context,                                                 \
                     [&](const XLOPER& cell) { Inner(cell, target, fallback, description, context); });   \
    }
CORVALLE_ASSIGN_CELL_OPT(double, CellToDoubleOpt)
CORVALLE_ASSIGN_CELL_OPT(int, CellToIntOpt)
CORVALLE_ASSIGN_CELL_OPT(bool, CellToBoolOpt)
CORVALLE_ASSIGN_CELL_OPT(std::string, CellToStringOpt)
#undef CORVALLE_ASSIGN_CELL_OPT

namespace {

// The user gave Base in years; a large one was probably meant as months or as a date.
void warnOfBaseInYears(const double& base, const ErrorContext& context)
{
    constexpr double longestLikelyYears = 24.0;
    // Worked example: a Base of 30 draws the very-large warning, 2 the months warning, and 1 or
    // less no warning at all.
    if (base > longestLikelyYears)
        traceNote(context, stepTraceLevel, [&] {
            return "Warning - Your Base (" + doubleToText(base) +
                   "), which should be in years, a decimal year or a date number, looks very large.  "
                   "Are you sure you intended a timeperiod this long?";
        });
    else if (base > 1.0)
        traceNote(context, stepTraceLevel, [&] {
            return "Warning - You have specified a Base (" + doubleToText(base) +
                   ") of more than 1 year and you may have meant to specify months.  Are you sure you "
                   "meant years?";
        });
}

}  // namespace

void AssignTP(const XLOPER& time, TimePeriod& period, const XLOPER& base, const bool& years,
              const ErrorContext& context)
{
    // A Base from 1900 up is a decimal year or a day serial, never a length.
    constexpr double firstDateNumber = 1900.0;
    constexpr double monthsPerYear = 12.0;

    double start = 0.0;
    double length = 0.0;
    // Time gives the start and Base the length; both are mandatory doubles, so a missing one
    // throws missingarg.
    AssignCell(time, start, context);
    AssignCell(base, length, context);
    // The warning checks the Base before it is scaled. Worked example: 2 years becomes 24 months,
    // 30 becomes 360, and 2023.5 stays unchanged because it is at least 1900.
    if (years) {
        warnOfBaseInYears(length, context);
        if (length < firstDateNumber) length *= monthsPerYear;
    }
    period.setFromNumbers(start, length);
}
