/*
 * Reads an annual date sequence argument into an AnnSeq. assignSequence first resets the sequence.
 * A single number is classified by classifyAnnSeqNumber into a preset type, a business-day switch
 * or a one-entry custom sequence. A reference or array is coerced and scanned cell by cell with
 * the same classification, collecting month.day entries in order. Every accepted path ends in
 * applyPreset, and an illegal number puts its message in the context before errlibannseq is
 * thrown.
 */
#include "addin/converters_annual_sequence.h"

#include <cmath>

#include "addin/converters.h"
#include "addin/converters_coercion.h"
#include "addin/converters_range.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/errors.h"
#include "foundation/numeric_utils.h"
#include "foundation/range/range_utils.h"
#include "foundation/trace.h"
#include "foundation/util.h"

namespace {

// 12.31 is 31 December, the latest month.day value.
constexpr double latestMonthDay = 12.31;
// Business-day switches are the whole numbers 20 to 50; presets are the magnitudes 1, 2, 4 and 12
// and the codes 13 to 19.
constexpr int firstBusDaySwitch = 20;
constexpr int lastBusDaySwitch = 50;
constexpr int firstQuarterDayPreset = 13;
constexpr int lastQuarterDayPreset = 19;
constexpr int calendarQuarters = 4;
// An entry is a day of the year at most; one below the arrears form of 31 December is nonsense.
constexpr double largestEntry = 366.0;
// This makes -12.31 the smallest entry CellToAnnSeqEntry accepts.
constexpr double smallestEntry = -latestMonthDay;

enum class Requirement { mandatory, optional };

bool isWholePresetMagnitude(const int& magnitude)
{
    return magnitude == 1 || magnitude == 2 || magnitude == calendarQuarters || magnitude == 12;
}

// A setting's note: its text and the sequence as it now stands.
std::string settingNote(const AnnSeq& sequence, const std::string& text)
{
    return text + sequence.describe(true) + ")";
}

[[noreturn]] void refuseNumber(const std::string& message, ErrorContext& context)
{
    // The message is stored first so that the thrown errlibannseq carries it.
    context.setMessage(message);
    throw errlibannseq(context);
}

void assignNumber(double x, AnnSeq& sequence, Requirement requirement, ErrorContext& context)
{
    switch (classifyAnnSeqNumber(x)) {
    case annSeqPreset:
        // The classified number becomes the preset code; a 0 given here has already become 4.
        sequence.setType(static_cast<int>(x));
        traceNote(context, resultTraceLevel, [&] {
            return settingNote(sequence, "Annual Sequence Preset set to a preset option of " + doubleToText(x) + " (");
        });
        return;
    case annSeqBusDaySwitch:
        sequence.setBusDaySwitch(static_cast<int>(x));
        return;
    case annSeqMonthDay:
        // A single month.day becomes a custom sequence of exactly one entry.
        sequence.dimension(1);
        sequence.setEntry(1, x);
        sequence.setType(AnnSeq::customCode);
        traceNote(context, resultTraceLevel, [&] {
            const std::string setting = "Annual Sequence set to a single specific date sequence of " + doubleToText(x);
            // For an optional sequence the note leaves out the sequence's description.
            if (requirement == Requirement::optional) return setting;
            return settingNote(sequence, setting + "(");
        });
        return;
    default:
        refuseNumber("Illegal single figure for a Date Sequence " + doubleToText(x) + ")", context);
    }
}

void assignCells(const XLOPER& value, AnnSeq& sequence, ErrorContext& context)
{
    // An area beyond the sequence's capacity is refused by dimensioning, as its array would be,
    // before Excel builds that array.
    const long referenced = referencedCellCount(value);
    if (referenced > AnnSeq::capacity) sequence.dimension(static_cast<int>(referenced));
    const CoercedArray cells(value, context);
    sequence.dimension(cells.count());
    int count = 0;
    for (int index = 0; index < cells.count(); ++index) {
        const XLOPER& cell = cells.cell(index);
        // A blank first cell does not stop the scan. AssignCell reads it as 0, which classifies as
        // preset 4.
        if (cell.xltype == xltypeNil && index > 0) {
            traceLine(stepTraceLevel,
                      [] { return "Blank cell encountered during annual sequence, assume data stops here."; });
            break;
        }
        double x = 0.0;
        AssignCell(cell, x, context);
        switch (classifyAnnSeqNumber(x)) {
        case annSeqPreset:
            sequence.setType(static_cast<int>(x));
            break;
        case annSeqBusDaySwitch:
            sequence.setBusDaySwitch(static_cast<int>(x));
            break;
        case annSeqMonthDay:
            // Entries are numbered from 1 and only month.day cells take one. Worked example: cells
            // 12, 3.15, 6.15 set type 12, then fill entries 1 and 2.
            ++count;
            CellToAnnSeqEntry(cell, sequence, count, context);
            break;
        default:
            refuseNumber("Illegal range element for a Date Sequence (" + doubleToText(x) + ")", context);
        }
    }
    // The sequence is shrunk from the cell count to the entries actually read.
    sequence.dimension(count);
    if (count > 0) {
        sequence.setType(AnnSeq::customCode);
        traceNote(context, resultTraceLevel,
                  [&] { return settingNote(sequence, "Annual sequence set to a specific date sequence ("); });
    }
    // The list never ends in empty entries.
    trimToNonZero(sequence.values(), sequence.values());
}

void assignSequence(const XLOPER& value, AnnSeq& sequence, Requirement requirement, ErrorContext& context)
{
    // Resetting first keeps nothing from an earlier call when a path sets only part of the
    // sequence.
    sequence.reset();
    switch (value.xltype) {
    case xltypeNum:
        assignNumber(value.val.num, sequence, requirement, context);
        break;
    case xltypeStr:
    case xltypeErr:
        throw errinput(context);
    case xltypeRef:
    case xltypeSRef:
    case xltypeMulti:
        assignCells(value, sequence, context);
        break;
    case xltypeMissing:
        if (requirement == Requirement::mandatory) throw missingarg(context);
        // A missing optional sequence is marked as not supplied, and applyPreset below still runs
        // on it.
        sequence.setNotSupplied();
        break;
    default:
        throw illegalannualsequence(context);
    }
    sequence.applyPreset();
}

}  // namespace

int classifyAnnSeqNumber(double& x)
{
    // Worked examples: 3.15 is month.day, -0.5 is illegal, 25 is a switch, -25 is illegal, -12 is
    // a preset by magnitude, -13 is illegal, 3 is illegal, and 0 becomes 4 as a preset.
    const double magnitude = std::fabs(x);
    if (fractionalPart(x) != 0.0)
        return magnitude > 1.0 && magnitude <= latestMonthDay ? annSeqMonthDay : annSeqIllegal;
    if (magnitude >= firstBusDaySwitch)
        return x >= firstBusDaySwitch && x <= lastBusDaySwitch ? annSeqBusDaySwitch : annSeqIllegal;
    if (x == 0.0) {
        x = calendarQuarters;
        return annSeqPreset;
    }
    const bool preset = isWholePresetMagnitude(static_cast<int>(magnitude)) ||
                        (x >= firstQuarterDayPreset && x <= lastQuarterDayPreset);
    return preset ? annSeqPreset : annSeqIllegal;
}

void Assignannseq(const XLOPER& value, AnnSeq& sequence, ErrorContext& context)
{
    assignSequence(value, sequence, Requirement::mandatory, context);
}

void AssignannseqOpt(const XLOPER& value, AnnSeq& sequence, ErrorContext& context)
{
    assignSequence(value, sequence, Requirement::optional, context);
}

void CellToAnnSeqEntry(const XLOPER& cell, AnnSeq& sequence, const int& position, const ErrorContext& context)
{
    switch (cell.xltype) {
    case xltypeNum:
        // The largest and smallest entries are refused with errlibmax and errlibmin; a text or
        // blank cell becomes entry 0.
        if (cell.val.num > largestEntry) throw errlibmax(context);
        if (cell.val.num < smallestEntry) throw errlibmin(context);
        sequence.setEntry(position, cell.val.num);
        return;
    case xltypeStr:
    case xltypeNil:
        sequence.setEntry(position, 0.0);
        return;
    case xltypeMissing:
        throw missingarg(context);
    default:
        throw illegalannualsequence(context);
    }
}

void rectifyAnnSeqEntry(double& x)
{
    constexpr double beyondMonths = 13.0;
    constexpr double daysInAYear = 365.0;
    constexpr double monthsPerYear = 12.0;
    // Worked example: 100 becomes 100 mod 12 = 4; 13 and 365 fall outside the open bounds and are
    // left unchanged.
    if (!(x > beyondMonths && x < daysInAYear)) return;
    x = std::fmod(x, monthsPerYear);
    traceLine(resultTraceLevel, [&] { return "Warning: Annual Sequence entry rectified: " + doubleToText(x); });
}
