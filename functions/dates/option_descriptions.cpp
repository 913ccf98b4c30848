/*
 * Builds the text that describes an option code or an annual sequence. Fixed codes read their
 * words from constant tables or switches through textOfCode and busDaySwitchText, while sequences
 * and holiday dates describe themselves. Most routines pass the finished text through tracedText,
 * which writes a result line and returns the text unchanged. DescribeDayCount, DescribeBD,
 * DescribeLevelSwitch and DescribeLookup return their text without a trace line.
 */
#include "functions/dates/option_descriptions.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "foundation/day_count_codes.h"
#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"

namespace {

const char* const textLabel = " : Textstring=";
// Asks a sequence for the timing word after a list of the user's own dates.
constexpr bool withTiming = true;
constexpr bool withoutTiming = false;
// Code 10 reads as its main convention alone: only codes above it name a main and a stub.
constexpr int lastSingleDayCount = 10;

// Indexed by the level switch, 0 to 5.
constexpr std::array<const char*, 6> levelSwitchTexts{
    "Level time-averaged over the time period",
    "Level as at the average of the levels at the start and finish of time period",
    "Level as at start of time period",
    "Level as at finish of time period",
    "Minimum level within the time period",
    "Maximum level within the time period",
};

// By the scan order and the test of the lookups.
constexpr std::array<const char*, 8> lookupTexts{
    "DESCEND the list, find first value LESS THAN OR EQUAL to Input Value",
    "DESCEND the list, find first value LESS THAN Input Value ",
    "ASCEND the list, find first value GREATER THAN OR EQUAL to Input Value",
    "ASCEND the list, find first value GREATER THAN Input Value",
    "ASCEND the list, find first value EQUAL to Input Value",
    "ASCEND the list, find first value NOT EQUAL to Input Value",
    "DESCEND the list, find first value EQUAL to Input Value",
    "DESCEND the list, find first value NOT EQUAL to Input Value",
};

// Any code outside 0 to N - 1 gives null, so code 6 on the six level texts falls through to the
// caller's fallback words.
template <std::size_t N>
const char* textOfCode(const std::array<const char*, N>& texts, const int& code)
{
    if (code < 0 || code >= static_cast<int>(N)) return nullptr;
    return texts[static_cast<std::size_t>(code)];
}

const char* busDaySwitchText(const int& busDaySwitch)
{
    switch (busDaySwitch) {
    case 0: return "No Business Days set by BusDaySwitch";
    case 10: return "Exclude Weekends";
    case 20: return "Exclude UK English Bank Holidays";
    // Every other switch gives the empty text, so a description from DescribeBD may then begin
    // with a comma.
    default: return "";
    }
}

// The whole part of a count, written from the double itself: a routine may be handed counts
// beyond the whole-number range that the worksheet's bounds keep out.
std::string wholePartText(const double& count)
{
    // 320 characters hold the 309 whole digits of the largest double together with the terminator.
    char text[320];
    // The sign is dropped here because the timing words carry it: -4.7 writes 4.
    std::snprintf(text, sizeof text, "%.0f", std::trunc(std::fabs(count)));
    return text;
}

std::string tracedText(const ErrorContext& context, std::string text)
{
    // traceLine receives the line as a lambda, not as finished text.
    traceLine(resultTraceLevel, [&] { return context.describe() + textLabel + text; });
    return text;
}

}  // namespace

std::string DescribeDayCount(const int& dayCount)
{
    ErrorContext context("DescribeDayCount", "");
    checkDayCountVariable(context);
    // Codes 11 to 99 name both a main and a stub convention and are described whole.
    if (dayCount > lastSingleDayCount) return describeDayCount(dayCount);
    int main = 0;
    int stub = 0;
    // Codes up to 10 are split, and only main is described; the stub part is dropped.
    splitTensUnits(dayCount, main, stub);
    return describeDayCount(main);
}

std::string DescribePeriods(const AnnSeq& periods)
{
    const ErrorContext context("DescribePeriods", "");
    return tracedText(context, periods.describe(withoutTiming));
}

std::string DescribeCashBasis(const AnnSeq& cashBasis)
{
    const ErrorContext context("DescribeCashBasis", "");
    return tracedText(context, cashBasis.describe(withTiming));
}

std::string DescribeBD(const int& busDaySwitch, const AnnSeq& holidays, const HolidayDates& holidayDates)
{
    ErrorContext context("DescribeBD", "");
    checkBusDaySwitchVariable(context);
    std::string text = busDaySwitchText(busDaySwitch);
    // A sequence that was not supplied adds nothing, not even its comma.
    if (!holidays.notSupplied()) text += "," + holidays.describe(withoutTiming);
    // Positions run from 1 to the length, so an empty range adds no dates.
    for (int position = 1; position <= holidayDates.length(); ++position)
        text += "," + holidayDates.get(position).toText();
    return text;
}

std::string DescribeLevelSwitch(const int& levelSwitch)
{
    const char* text = textOfCode(levelSwitchTexts, levelSwitch);
    return text != nullptr ? text : "Don't recognise the level switch supplied.";
}

std::string DescribePmtsPerYear(const double& pmtsPerYear)
{
    ErrorContext context("DescribePmtsPerYear", "");
    checkPmtsPerYearOptVariable(context);
    // Zero payments a year has its own words rather than a count.
    if (pmtsPerYear == 0) return tracedText(context, "Default: Annually in arrear");
    std::string text = wholePartText(pmtsPerYear) + " payments per year ";
    if (pmtsPerYear > 0) text += " in advance";
    if (pmtsPerYear < 0) text += " in arrear";
    return tracedText(context, text);
}

std::string DescribeLookup(const int& lookupSwitch)
{
    const char* text = textOfCode(lookupTexts, lookupSwitch);
    if (text != nullptr) return text;
    // The unrecognised code is quoted in the message.
    return "Don't recognise this value for LookUpSwitch (" + intToText(lookupSwitch) + ")";
}

std::string DescribeAS()
{
    const ErrorContext context("DescribeAS", "");
    return tracedText(context, "");
}
