// Writes the tables of docs/arguments.md from the library itself: the texts its description
// routines give each code, the dates its numbers become, the periods its bases make and the
// results its date functions give, so that the page and the library cannot drift apart.
// (docs/generated_parts.h says how the page is written and checked.)
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "addin/converters.h"
#include "addin/converters_annual_sequence.h"
#include "docs/generated_parts.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/day_count_codes.h"
#include "foundation/errors.h"
#include "functions/dates/date_difference.h"
#include "functions/dates/date_shift.h"
#include "functions/dates/option_descriptions.h"
#include "platform/excel_host.h"

namespace {

constexpr const char* regenerate = "cmake --build --preset default --target argument_docs";

// "Error LIB18: Bad Base" of an error's full text: its code and title, without the longer
// explanation, message and class that follow.
std::string errorTitle(const std::string& fullText)
{
    std::string title = fullText;
    for (const char* tail : {" - ", " Message: ", " Class '"})
        if (const auto at = title.find(tail); at != std::string::npos) title.erase(at);
    title.erase(title.find_last_not_of(' ') + 1);
    return title;
}

// A number as a table shows it: at most four decimals, no trailing zeros.
std::string number(double x)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", x);
    std::string text = buffer;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string dateText(const Date& date) { return date.toText() + " (" + std::to_string(date.serial()) + ")"; }

// What a conversion gave, or the code text of what it threw.
std::string outcome(const std::function<std::string()>& make)
{
    try {
        return make();
    } catch (const cls_exception& error) {
        return "refused: " + codeText(errorTitle(error.fullText()));
    }
}

std::string sequenceDates(AnnSeq& sequence)
{
    std::string dates;
    for (int i = 1; i <= sequence.entries(); ++i) dates += (i > 1 ? ", " : "") + sequence.entryText(i);
    return dates + (sequence.inArrears() ? ", in arrears" : "");
}

// Plays Excel for the annual-sequence converters: an array constant is coerced to itself and
// needs no freeing, so the converters read lists of cells as they read a worksheet's.
class ArrayExcel final : public platform::ExcelHost {
public:
    ArrayExcel() : previous_(platform::installExcelHost(this)) {}
    ~ArrayExcel() override { platform::installExcelHost(previous_); }
    ArrayExcel(const ArrayExcel&) = delete;
    ArrayExcel& operator=(const ArrayExcel&) = delete;

    int call(int xlfn, XLOPER* result, int count, XLOPER* const* args) noexcept override
    {
        if (xlfn == xlFree) return xlretSuccess;
        if (xlfn != xlCoerce || count < 1 || result == nullptr || args[0]->xltype != xltypeMulti) return xlretFailed;
        *result = *args[0];
        return xlretSuccess;
    }

private:
    platform::ExcelHost* previous_;
};

XLOPER numberValue(double x)
{
    XLOPER value{};
    value.xltype = xltypeNum;
    value.val.num = x;
    return value;
}

// A cell of a list: a number, or a blank cell where the number is NaN.
XLOPER cellValue(double x)
{
    if (x == x) return numberValue(x);
    XLOPER blank{};
    blank.xltype = xltypeNil;
    return blank;
}

// The row of a sequence given as `value` to the optional converter: its dates and its text.
std::vector<std::string> sequenceRow(const std::string& given, const XLOPER& value)
{
    ArrayExcel excel;
    AnnSeq sequence;
    ErrorContext context;
    try {
        AssignannseqOpt(value, sequence, context);
    } catch (const cls_exception& error) {
        return {given, "refused: " + codeText(errorTitle(error.fullText())), ""};
    }
    return {given, sequenceDates(sequence), sequence.describe(true)};
}

std::string dayCountCodes()
{
    std::string text = tableHeader({"code", "convention (the library's own text)"});
    for (int dayCount = 0; dayCount <= 6; ++dayCount)
        text += tableRow({std::to_string(dayCount), describeDayCount(dayCount)});
    return text + tableRow({"7, 8, 9", describeDayCount(7)});
}

std::string dayCountComposites()
{
    std::string text = tableHeader({"code", "main periods, stub periods (the library's own text)"});
    for (int dayCount : {10, 15, 51, 56, 65}) text += tableRow({std::to_string(dayCount), describeDayCount(dayCount)});
    return text;
}

std::string argumentDefaults()
{
    std::string text = tableHeader({"argument", "when omitted", "the library's words for it"});
    text += tableRow({codeText("DayCount"), std::to_string(DayCountDefault.value), DayCountDefault.description});
    text += tableRow(
        {codeText("BusDaySwitch"), std::to_string(BusDaySwitchDefault.value), BusDaySwitchDefault.description});
    text += tableRow(
        {codeText("PmtsPerYearOpt"), number(PmtsPerYearOptDefault.value), PmtsPerYearOptDefault.description});
    return text;
}

std::string annualSequencePresets()
{
    std::string text = tableHeader({"code", "dates in each year", "the library's own text"});
    for (double preset : {1, 2, 4, 12, 13, -1, -2, -4, -12})
        text += tableRow(sequenceRow(number(preset), numberValue(preset)));
    XLOPER omitted{};
    omitted.xltype = xltypeMissing;
    return text + tableRow(sequenceRow("omitted", omitted));
}

std::string annualSequenceNumbers()
{
    std::string text = tableHeader({"number given", "dates in each year", "the library's own text"});
    for (double given : {0.0, 17.0, 3.0, 11.0, -13.0, 20.0, 25.0, 51.0, 3.25, -6.3, 12.31, 0.5, 12.32})
        text += tableRow(sequenceRow(number(given), numberValue(given)));
    return text;
}

std::string annualSequenceLists()
{
    constexpr double blank = std::numeric_limits<double>::quiet_NaN();
    std::string text = tableHeader({"cells of the range", "dates in each year", "the library's own text"});
    const std::vector<std::vector<double>> lists = {
        {3.25, 6.24, 9.29, 12.25}, {-6.3, 12.31}, {13, 3.25, 9.29}, {3.25, 9.29, blank, 6.24}, {9.29, 3.25}, {2.29}};
    for (const auto& list : lists) {
        std::vector<XLOPER> cells;
        std::string shown;
        for (double entry : list) {
            cells.push_back(cellValue(entry));
            shown += (shown.empty() ? "" : ", ") + (entry == entry ? number(entry) : "(blank)");
        }
        XLOPER column{};
        column.xltype = xltypeMulti;
        column.val.array.lparray = cells.data();
        column.val.array.rows = static_cast<XlWord>(cells.size());
        column.val.array.columns = 1;
        text += tableRow(sequenceRow(shown, column));
    }
    return text;
}

std::string businessDaySwitches()
{
    // Christmas Day 2004 fell on a Saturday, Boxing Day on the Sunday.
    const Date christmas(2004, 12, 25);
    std::string text = tableHeader({"switch", "the library's own text", "in a sequence's text",
                               christmas.dayName() + " " + christmas.toText() + " rolls to"});
    for (int busDaySwitch : {0, 10, 20, 30}) {
        AnnSeq sequence;
        sequence.reset();
        sequence.setType(1);
        const std::string plain = sequence.describe(true);
        sequence.setBusDaySwitch(busDaySwitch);
        const std::string switchText = sequence.describe(true).substr(plain.size());
        Date rolled;
        christmas.rollToBusinessDay(rolled, busDaySwitch);
        AnnSeq noHolidays;
        noHolidays.setNotSupplied();
        const std::string described = DescribeBD(busDaySwitch, noHolidays, HolidayDates());
        text += tableRow({std::to_string(busDaySwitch), described.empty() ? "(none)" : described,
                     switchText.empty() ? "(none)" : switchText, rolled.dayName() + " " + rolled.toText()});
    }
    return text;
}

std::string paymentsPerYear()
{
    std::string text = tableHeader({"payments per year", "the library's own text"});
    for (double count : {1.0, 4.0, 12.0, -1.0, -2.0, -12.0, 0.0})
        text += tableRow({number(count), DescribePmtsPerYear(count)});
    return text;
}

std::string numbersAsDates()
{
    std::string text = tableHeader({"number", "date (day serial)"});
    for (double given : {0.0, -5.0, 1899.99, 1900.0, 2002.1, 2002.5, 3000.0, 3000.5, 3001.0, 37340.0, 73110.0}) {
        text += tableRow({number(given), outcome([&] {
                         Date date;
                         date.setFromNumber(given);
                         return dateText(date);
                     })});
    }
    return text;
}

std::string bases()
{
    const Date start(2002, 1, 31);
    std::string text = tableHeader({"`Base` with `Time` " + start.toText(), "the period"});
    for (double base : {0.0, 1.0, 12.0, 2003.5, 37652.0, 2001.0, -1.0, 0.5, 1.5}) {
        text += tableRow({number(base), outcome([&] {
                         TimePeriod period;
                         period.setFromNumbers(start.serial(), base);
                         return period.toText();
                     })});
    }
    return text;
}

std::string monthEnds()
{
    std::string text = tableHeader({"`DpM` of", "months", "gives"});
    const struct {
        Date date;
        double months;
    } moves[] = {{Date(2002, 4, 30), 1}, {Date(2003, 2, 28), 1}, {Date(2003, 1, 31), 1}, {Date(2003, 1, 30), 1}};
    for (const auto& move : moves)
        text += tableRow({move.date.toText(), number(move.months), DpM(move.date, move.months).toText()});
    return text;
}

std::string thirtyDayMonths()
{
    std::string text = tableHeader({"from", "to", "`DiffMX` code 0", "code 4"});
    const Date spans[][2] = {{Date(2002, 1, 30), Date(2002, 3, 31)},
                             {Date(2002, 1, 31), Date(2002, 3, 31)},
                             {Date(2002, 2, 28), Date(2002, 3, 31)}};
    AnnSeq sequence;
    for (const auto& span : spans)
        text += tableRow({span[0].toText(), span[1].toText(), number(DiffMX(span[0], span[1], 0, sequence)),
                     number(DiffMX(span[0], span[1], 4, sequence))});
    return text;
}

std::string actualYears()
{
    std::string text = tableHeader({"from", "to", "`DiffYX` code 1", "code 3 (actual/365)"});
    const Date spans[][2] = {{Date(2002, 7, 1), Date(2003, 1, 1)}, {Date(2004, 7, 1), Date(2005, 1, 1)}};
    AnnSeq sequence;
    for (const auto& span : spans)
        text += tableRow({span[0].toText(), span[1].toText(), number(DiffYX(span[0], span[1], 1, sequence)),
                     number(DiffYX(span[0], span[1], 3, sequence))});
    return text;
}

std::string leapCenturies()
{
    std::string text = tableHeader({"date", "day serial"});
    for (const Date& date : {Date(1900, 2, 29), Date(1900, 3, 1), Date(2100, 2, 28), Date(2100, 2, 29),
                             Date(2100, 3, 1)})
        text += tableRow({date.toText(), std::to_string(date.serial())});
    return text;
}

const GeneratedParts sections = {
    {"day-count-codes", dayCountCodes},
    {"day-count-composites", dayCountComposites},
    {"argument-defaults", argumentDefaults},
    {"annual-sequence-presets", annualSequencePresets},
    {"annual-sequence-numbers", annualSequenceNumbers},
    {"annual-sequence-lists", annualSequenceLists},
    {"business-day-switches", businessDaySwitches},
    {"payments-per-year", paymentsPerYear},
    {"numbers-as-dates", numbersAsDates},
    {"bases", bases},
    {"month-ends", monthEnds},
    {"thirty-day-months", thirtyDayMonths},
    {"actual-years", actualYears},
    {"leap-centuries", leapCenturies},
};

}  // namespace

int main(int argc, char** argv) { return runPageGenerator("generate_arguments", argc, argv, sections, regenerate); }
