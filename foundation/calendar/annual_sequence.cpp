/*
 * Holds an annual sequence: the days of the year on which payments fall each year, written as
 * month.day numbers such as 3.25 for 25 March, with a flag for timing in arrears. setType records
 * a preset code, or the custom code, and a later preset is ignored once a type is set. applyPreset
 * then fills the entries from a preset list, a regular fill or the default quarters, and only
 * validates custom entries. The next and previous searches rely on ascending entries; they find
 * the nearest entry to a date and number each period as entries times year plus index.
 * countPeriods uses those numbers to count whole and part periods between two dates.
 */
#include "foundation/calendar/annual_sequence.h"

#include <cmath>
#include <iterator>

#include "foundation/calendar/date_helpers.h"
#include "foundation/calendar/day_serial.h"
#include "foundation/calendar_names.h"
#include "foundation/errors.h"
#include "foundation/numeric_utils.h"
#include "foundation/trace.h"
#include "foundation/util.h"

namespace {

// The room the constructor gives before any fill; fills and reset resize it.
constexpr int initialEntries = 20;
constexpr int maxRollSteps = 30;  // the same bound as a plain date's roll
constexpr int monthsInYear = 12;
// 1 January in month.day form: month 1 plus day 1 times 0.01.
constexpr double firstOfJanuary = 1.01;
// The default fill: calendar quarters in advance, the very entries a fill every 3 months from
// 1 January makes. Listed, because every call that omits its sequence takes them.
constexpr double calendarQuarters[] = {1.01, 4.01, 7.01, 10.01};
constexpr int quarterlyCode = 4;  // what a zero type stands for

// A preset is a list of entries, or a regular fill every few months from 1 January; presets
// with neither (4, 999) and unknown codes take the default fill. Arrears lists are given
// negative so that setEntry records the timing from the first.
struct Preset {
    int code;
    const char* text;
    // When nonzero, the preset fills every this many months from 1 January instead of using a
    // list.
    int everyMonths;
    // The number of entries used from the list; zero for a regular fill or the default.
    int count;
    double entries[12];
};

// A negative entry marks arrears. setEntry stores the absolute value and reads the sign of entry 1
// only.
const Preset presets[] = {
    {1, "Annually in advance (1 Jan)", 0, 1, {1.01}},
    {2, "Biannually in advance (1 Jan,1 Jul)", 0, 2, {1.01, 7.01}},
    {4, "Quarterly in advance (1 Jan,1 Apr,1Jul,1 Oct)", 0, 0, {}},
    {12, "Monthly in advance (first day of month)", 1, 0, {}},
    {13, "English Quarter Days (25 Mar,24 Jun,29 Sep,25 Dec)", 0, 4, {3.25, 6.24, 9.29, 12.25}},
    {999, "Default: Quarterly in advance (1 Jan,1 Apr,1 Jul,1 Oct)", 0, 0, {}},
    {-1, "Annually in arrear (31 Dec)", 0, 1, {-12.31}},
    {-2, "Biannually in arrear (30 Jun,31 Dec)", 0, 2, {-6.30, -12.31}},
    {-4, "Quarterly in arrear (31 Mar,30 Jun,31 Sep,31 Dec)", 0, 4, {-3.31, -6.30, -9.30, -12.31}},
    {-12,
     "Monthly in arrear (last day of month)",
     0,
     12,
     {-1.31, -2.28, -3.31, -4.30, -5.31, -6.30, -7.31, -8.31, -9.30, -10.31, -11.30, -12.31}},
};

constexpr const char* unknownPresetText = "Don't recognise this type of annual sequence";

// A linear search that returns null for an unknown code; callers then take the default fill or the
// unknown text.
const Preset* findPreset(const int& code)
{
    for (const Preset& preset : presets) {
        if (preset.code == code) return &preset;
    }
    return nullptr;
}

const char* busDaySwitchText(const int& busDaySwitch)
{
    if (busDaySwitch == 10) return "(Business Days exclude Weekends only)";
    if (busDaySwitch == 20) return "(Business Days exclude Weekends and English Bank Holidays)";
    return "";
}

// An annual entry is never 29 February, so a common year's month lengths hold for every year.
int daysInCommonMonth(const int& month)
{
    return daySerial::daysInMonth(month, false);
}

}  // namespace

AnnSeq::AnnSeq()
{
    try {
        values_.setName("AnnualSequence");
        // Any failure while setting up is reported as a constructor error through this object's
        // context.
        values_.dimension(initialEntries);
        context_.setClass("AnnSeq");
    } catch (...) {
        throw errlibconstructorerror(context_);
    }
}

AnnSeq::~AnnSeq()
{
    values_.dimension(0);
}

void AnnSeq::reset()
{
    // Clears everything that setType and the fills set, so a reused object accepts a new type and
    // starts with no entries.
    code_ = newCode;
    inArrears_ = false;
    notSupplied_ = false;
    typeSet_ = false;
    busDaySwitch_ = 0;
    values_.dimension(0);
}

void AnnSeq::dimension(const int& n)
{
    values_.dimension(n);
}

void AnnSeq::setEntry(const int& i, const double& x)
{
    // Entries are stored unsigned, and only the sign of entry 1 is kept, as inArrears_. For
    // example, -3.31 at entry 1 stores 3.31 and marks arrears.
    values_.set(i, std::fabs(x));
    if (i == 1) inArrears_ = (x < 0);
    // Any entry counts as setting the type, so a later setType with any code but the custom one is
    // ignored.
    typeSet_ = true;
}

void AnnSeq::setType(const int& n)
{
    // The custom code is always taken, even after a type or entries were set.
    if (n == customCode) {
        code_ = customCode;
        typeSet_ = true;
        return;
    }
    // Once a type is set, another preset code only logs a warning and keeps the first one.
    if (typeSet_) {
        traceLine(stepTraceLevel, [&] {
            return "Warning, attempt to reset a preset Date Sequence Value to " + intToText(n) + " ignored (remains " +
                   intToText(code_) + ")";
        });
        return;
    }
    if (n == 0) {
        traceLine(stepTraceLevel, [] {
            return "Zero value for preset date sequence found, assuming 'Quarterly in Advance'" +
                   intToText(quarterlyCode);
        });
        code_ = quarterlyCode;
        typeSet_ = true;
        return;
    }
    code_ = n;
    // code_ is set before the trace so that describe reports the new preset.
    traceLine(stepTraceLevel,
              [&] { return "Date sequence type set to " + intToText(n) + " (" + describe(true) + ")"; });
    typeSet_ = true;
}

void AnnSeq::applyPreset()
{
    // Custom entries are already in place from setEntry, so they are only checked.
    if (code_ == customCode) {
        validate();
        return;
    }
    const Preset* preset = findPreset(code_);
    if (preset != nullptr && preset->count > 0) {
        fillList(preset->entries, preset->count);
        return;
    }
    // Code 12 has no list and a step of 1, so it takes the regular fill: 1.01, 2.01 and so on to
    // 12.01.
    if (preset != nullptr && preset->everyMonths > 0) {
        fillEvery(preset->everyMonths, firstOfJanuary);
        return;
    }
    traceLine(stepTraceLevel,
              [] { return "Annual Sequence set to the default of calendar quarters (1 Jan,1 Apr,1 Jul,1 Oct"; });
    fillList(calendarQuarters, std::size(calendarQuarters));
}

void AnnSeq::fillList(const double* list, const int& count)
{
    values_.dimension(count);
    // Entries are 1-based, and setEntry on entry 1 sets the arrears flag from the sign in the
    // list.
    for (int i = 1; i <= count; ++i) setEntry(i, list[i - 1]);
}

// Entries whose day a later month lacks (an anchor on the 31st) are held at that month's last
// day, as a month-end date would be, instead of spilling into the following month.
void AnnSeq::fillEvery(const int& stepMonths, const double& start)
{
    if (stepMonths < 1) return;
    // The remainder brings the start into the year's first step. With step 3 and start 11.15, fmod
    // gives 2.15, so the first month is 2 and the fill is 2.15, 5.15, 8.15, 11.15. A remainder
    // below 1, such as 0.05 from 3.05, means month 3 itself.
    double first = std::fmod(start, stepMonths);
    if (first < 1) first += stepMonths;
    const int firstMonth = static_cast<int>(first);
    // Adding 0.5 rounds away the binary error in the fraction, so 0.15 gives day 15 rather than
    // 14.
    const int anchorDay = static_cast<int>((first - firstMonth) * 100 + 0.5);
    // Whole steps in a year: a step of 5 gives 2, and a step of 13 gives 0.
    const int n = static_cast<int>(divideOrZero(monthsInYear, stepMonths));
    // A step longer than a year fills nothing and leaves the length as it was.
    if (n == 0) return;
    values_.dimension(n);
    for (int i = 1; i <= n; ++i) {
        const int month = firstMonth + (i - 1) * stepMonths;
        const int monthLength = daysInCommonMonth(month);
        // With anchor 1.31 and step 1, February gets 2.28 and April 4.30, while March keeps 3.31.
        setEntry(i, anchorDay > monthLength ? month + monthLength * 0.01 : (i - 1) * stepMonths + first);
    }
}

void AnnSeq::setCustom()
{
    code_ = customCode;
}

void AnnSeq::setRegular(const Date& anchor, const int& busDaySwitch, const double& paymentsPerYear)
{
    busDaySwitch_ = busDaySwitch;
    // Saturating: a tiny number of payments would otherwise overflow the step.
    const int stepMonths = truncateToInt(divideOrZero(monthsInYear, std::fabs(paymentsPerYear)));
    // The anchor's month and day become a month.day number, so 15 March gives 3.15. Four payments
    // a year give a 3-month step.
    fillEvery(stepMonths, anchor.month() + anchor.day() * 0.01);
    // This comes after the fill, which set inArrears_ to false from entry 1's positive value, so
    // the sign of paymentsPerYear decides the timing.
    inArrears_ = (paymentsPerYear < 0);
}

void AnnSeq::setBusDaySwitch(const int& busDaySwitch)
{
    busDaySwitch_ = busDaySwitch;
}

void AnnSeq::setNotSupplied()
{
    notSupplied_ = true;
}

void AnnSeq::failValidation(const std::string& message)
{
    // The message goes into the context first, so the thrown error carries it.
    context_.setMessage(message);
    throw errlibannseq(context_);
}

void AnnSeq::validate()
{
    for (int i = 1; i <= entries(); ++i) {
        // Entries must not decrease: 3.25 followed by 3.24 fails.
        if (i > 1 && value(i - 1) > value(i)) failValidation("Annual Sequence values must be ascending");
        const int m = month(i);
        const int d = day(i);
        if (m < 1 || m > monthsInYear) failValidation("Month is not in the range 1 to 12");
        // 29 February is refused so that every entry exists in every year.
        if (m == 2 && d > 28) {
            failValidation("More than 28 days in month 2.  The value of 02.29 is not accepted by the program.");
        }
        if ((m == 4 || m == 6 || m == 9 || m == 11) && d > 30) {
            failValidation("More than 30 days in month 4,6, 9 or 11");
        }
        if (d > 31) failValidation("More than 31 days in a month");
    }
}

int AnnSeq::entries() const
{
    return values_.length();
}

double AnnSeq::value(const int& i) const
{
    return values_.get(i);
}

int AnnSeq::month(const int& i) const
{
    // The month is the truncated absolute value: 12.31 gives 12.
    return truncateToInt(std::fabs(value(i)));
}

int AnnSeq::day(const int& i) const
{
    const double entry = value(i);
    // The two decimal digits are the day, rounded: 12.31 gives 31.
    return truncateToInt((entry - std::trunc(entry)) * 100 + 0.5);
}

std::string AnnSeq::entryText(const int& i) const
{
    return monthName(month(i), false) + " " + intToText(day(i));
}

std::string AnnSeq::describe(const bool& withTiming) const
{
    std::string text;
    if (code_ == customCode) {
        text.clear();
        for (int i = 1; i <= entries(); ++i) text += entryText(i) + " ";
        if (withTiming) text += inArrears_ ? " in arrears" : " in advance";
        return text;
    }
    const Preset* preset = findPreset(code_);
    // A code with no preset is described by the unknown-sequence text.
    text = preset != nullptr ? preset->text : unknownPresetText;
    text += busDaySwitchText(busDaySwitch_);
    return text;
}

// The first entry on or after (inclusive) or after d's day of the year; entry 1 when none.
int AnnSeq::nextEntry(const Date& d, const bool& inclusive) const
{
    // Entries ascend, so the first later month, or later day in the same month, is the nearest.
    // With entries 3.25, 6.24, 9.29 and 12.25, 30 June gives entry 3.
    for (int i = 1; i <= entries(); ++i) {
        const int m = month(i);
        if (m > d.month()) return i;
        if (m == d.month() && (inclusive ? day(i) >= d.day() : day(i) > d.day())) return i;
    }
    // Entry 1 is returned when d falls after every entry, and the callers move that date into the
    // next year.
    return 1;
}

// The last entry before (strict) or on or before d's day of the year; the last entry when none.
int AnnSeq::previousEntry(const Date& d, const bool& strict) const
{
    for (int i = entries(); i >= 1; --i) {
        const int m = month(i);
        if (m < d.month()) return i;
        if (m == d.month() && (strict ? day(i) < d.day() : day(i) <= d.day())) return i;
    }
    // The last entry is returned when d falls before every entry, and the callers move that date
    // into the previous year.
    return entries();
}

Date AnnSeq::entryDateInYearOf(const Date& d, const int& i) const
{
    Date date;
    // The date is built in d's year; callers move it by a year when it falls on the wrong side of
    // d.
    date.setYMD(d.year(), month(i), day(i));
    return date;
}

Date AnnSeq::rolled(const Date& d) const
{
    if (busDaySwitch_ == 0) return d;
    Date result;
    d.rollToBusinessDay(result, busDaySwitch_);
    return result;
}

Date AnnSeq::asBoundary(const Date& d) const
{
    // In arrears, an entry date is the last day of its period, so the boundary is the day after:
    // 31 December gives 1 January.
    return inArrears_ ? d.plusDays(1) : d;
}

Date AnnSeq::nextDateNumbered(const Date& d, const bool& inclusive, int& index, int& periodNumber) const
{
    index = nextEntry(d, inclusive);
    Date date = entryDateInYearOf(d, index);
    // An entry earlier in the year than d belongs to next year. From 30 December with the quarter
    // days, entry 1 (25 March) is found and moved a year on.
    if (date < d) date.addYears(1, context_);
    // With one entry, a search that is not inclusive and starts on that day wraps to entry 1,
    // which is d itself rather than an earlier date, so it needs its own move.
    if (entries() == 1 && date == d && !inclusive) date.addYears(1, context_);
    // Period numbers rise by 1 across a year end: with four entries, entry 4 of 2002 is 8012 and
    // entry 1 of 2003 is 8013.
    periodNumber = entries() * date.year() + index;
    // The number comes from the date before rolling; only the returned date is rolled to a
    // business day.
    return rolled(date);
}

Date AnnSeq::previousDateNumbered(const Date& d, const bool& strict, int& index, int& periodNumber) const
{
    index = previousEntry(d, strict);
    Date date = entryDateInYearOf(d, index);
    if (date > d) date.addYears(-1, context_);
    if (entries() == 1 && date == d && strict) date.addYears(-1, context_);
    periodNumber = entries() * date.year() + index;
    return rolled(date);
}

Date AnnSeq::nextBoundaryNumbered(const Date& d, const bool& inclusive, int& index, int& periodNumber) const
{
    return asBoundary(nextDateNumbered(d, inclusive, index, periodNumber));
}

Date AnnSeq::previousBoundaryNumbered(const Date& d, const bool& strict, int& index, int& periodNumber) const
{
    return asBoundary(previousDateNumbered(d, strict, index, periodNumber));
}

Date AnnSeq::nextDate(const Date& d, const bool& inclusive) const
{
    int index = 0;
    int periodNumber = 0;
    return nextDateNumbered(d, inclusive, index, periodNumber);
}

Date AnnSeq::previousDate(const Date& d, const bool& strict) const
{
    int index = 0;
    int periodNumber = 0;
    return previousDateNumbered(d, strict, index, periodNumber);
}

Date AnnSeq::nextBoundary(const Date& d, const bool& inclusive) const
{
    return asBoundary(nextDate(d, inclusive));
}

Date AnnSeq::previousBoundary(const Date& d, const bool& strict) const
{
    return asBoundary(previousDate(d, strict));
}

double AnnSeq::countPeriods(const Date& d1, const Date& d2, ErrorContext& context) const
{
    // No periods when d2 is not after d1.
    if (d2 <= d1) return 0.0;
    Date a1, a2, p1, n1, p2, n2;
    d1.rollToBusinessDay(a1, busDaySwitch_);
    d2.rollToBusinessDay(a2, busDaySwitch_);
    int index = 0;
    int p1Number = 0, n1Number = 0, p2Number = 0, n2Number = 0;
    p1 = previousBoundaryNumbered(d1, false, index, p1Number);
    n1 = nextBoundaryNumbered(d1, false, index, n1Number);
    p2 = previousBoundaryNumbered(d2, false, index, p2Number);
    n2 = nextBoundaryNumbered(d2, false, index, n2Number);
    // The whole periods lie between the boundary after d1 and the boundary before d2.
    const int core = p2Number - n1Number;
    const int firstLength = n1.serial() - p1.serial();
    // Example for quarterly in advance, taking a1 as d1 and a2 as d2, with 1 Feb to 1 Jun 2002. n1
    // is 1 Apr and p1 is 1 Jan, so the first stub is 59/90. p2 is 1 Apr and n2 is 1 Jul, so the
    // last stub is 61/91. The core is 0, which gives about 1.326 periods.
    const int firstPart = n1.serial() - a1.serial();
    const int lastPart = a2.serial() - p2.serial();
    const int lastLength = n2.serial() - p2.serial();
    const double total = core + safeDivide(firstPart, firstLength) + safeDivide(lastPart, lastLength);
    traceNote(context, stepTraceLevel, [&] {
        return "Number of periods during which cash flows=" + intToText(firstPart) + "/" +
               intToText(firstLength) + "+" + intToText(core) + "+" + intToText(lastPart) + "/" +
               intToText(lastLength) + "=" + doubleToText(total) + "(Stub+Core+Stub)";
    });
    return total;
}

double AnnSeq::monthsBetween(const Date& d1, const Date& d2, ErrorContext& context) const
{
    // Periods times 12, over the entries per year: 6 quarterly periods give 18 months.
    return divideOrZero(countPeriods(d1, d2, context) * monthsInYear, entries());
}

double AnnSeq::yearsBetween(const Date& d1, const Date& d2, ErrorContext& context) const
{
    // With four entries a year, 6 periods give 1.5 years.
    return divideOrZero(countPeriods(d1, d2, context), entries());
}

bool AnnSeq::isBusinessDay(const Date& d, const int& busDaySwitch, const HolidayDates& holidays) const
{
    if (!d.isBusinessDay(busDaySwitch)) return false;
    for (int i = 1; i <= holidays.length(); ++i) {
        if (holidays.get(i) == d) return false;
    }
    // When a sequence was supplied, its own entry days are not business days. nextDate with
    // inclusive equals d when an entry, as rolled by this sequence's switch, lands on d.
    if (!notSupplied_ && nextDate(d, true) == d) return false;
    return true;
}

void AnnSeq::rollToBusinessDay(const Date& d, Date& result, const int& busDaySwitch,
                               const HolidayDates& holidays) const
{
    result = d;
    // A zero switch returns d unchanged, without looking at the holidays.
    if (busDaySwitch == 0) return;
    // At most maxRollSteps days forward; after 30 failing days, the result is d plus 30 days
    // without a further check.
    for (int step = 0; step < maxRollSteps; ++step) {
        if (isBusinessDay(result, busDaySwitch, holidays)) return;
        result.addDays(1);
    }
}
