// Writes the tables of docs/arguments.md from the library itself: the texts its description
// routines give each code, the dates its numbers become, the periods its bases make and the
// results its date functions give, so that the page and the library cannot drift apart. The
// texts of annual sequences and payments per year are what the worksheet functions return,
// called through the host's Excel as a cell calls them (docs/linked_worksheet.h).
// (docs/generated_parts.h says how the page is written and checked.)
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "addin/converters.h"
#include "addin/converters_annual_sequence.h"
#include "docs/generated_parts.h"
#include "docs/linked_worksheet.h"
#include "docs/spreadsheet_comparisons.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/day_count_codes.h"
#include "foundation/errors.h"
#include "functions/dates/date_difference.h"
#include "functions/dates/date_shift.h"
#include "functions/dates/option_descriptions.h"
#include "functions/discounting/annuities/level_annuities.h"
#include "functions/discounting/cashflows/dated_cashflows.h"
#include "functions/discounting/rates/rate_conversions.h"
#include "functions/projections/constant_rate/constant_rate.h"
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

// A rate as a percentage to four decimals: 0.130920 is 13.0920%.
std::string percent(double rate)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f%%", 100 * rate);
    return buffer;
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

// The dates in each year of a sequence given as `value` to the optional converter.
std::string sequenceDatesOf(const XLOPER& value)
{
    ArrayExcel excel;
    AnnSeq sequence;
    ErrorContext context;
    try {
        AssignannseqOpt(value, sequence, context);
    } catch (const cls_exception& error) {
        return "refused: " + codeText(errorTitle(error.fullText()));
    }
    return sequenceDates(sequence);
}

// The worksheet functions that describe a sequence: without its timing, and with it.
constexpr const char* sequenceDescriptions[] = {"DescribePeriods", "DescribeCashBasis"};

std::string sequenceTableHeader(const std::string& given)
{
    std::vector<std::string> titles = {given, "dates in each year"};
    for (const char* function : sequenceDescriptions) titles.push_back(codeText(function) + " gives");
    return tableHeader(titles);
}

// The row of a sequence: as it is given, its dates, and the texts the worksheet functions return
// for it, set as code so that a blank at a text's end is seen.
std::string sequenceRow(const std::string& shown, const XLOPER& value,
                        const std::function<std::string(const std::string&)>& describedBy)
{
    std::vector<std::string> row = {shown, sequenceDatesOf(value)};
    for (const char* function : sequenceDescriptions) row.push_back(codeText(describedBy(function)));
    return tableRow(row);
}

// The row of a sequence given as the number `given`.
std::string sequenceRow(LinkedWorksheet& worksheet, const std::string& given, const XLOPER& value)
{
    return sequenceRow(given, value,
                       [&](const std::string& function) { return worksheet.value(function + "(" + given + ")"); });
}

std::string dayCountCodes()
{
    std::string text = tableHeader({"code", "convention (the library's own text)"});
    for (int dayCount = 0; dayCount <= 6; ++dayCount)
        text += tableRow({std::to_string(dayCount), describeDayCount(dayCount)});
    return text + tableRow({"7, 8, 9", describeDayCount(7)});
}

std::string dayCountComposites(LinkedWorksheet& worksheet)
{
    std::string text =
        tableHeader({"code", "main periods, stub periods (the library's own text, as the trace shows it)",
                     "`DescribeDayCount` gives"});
    for (int dayCount : {10, 15, 51, 56, 65}) {
        const std::string code = std::to_string(dayCount);
        const std::string traced = describeDayCount(dayCount);
        const std::string described = worksheet.value("DescribeDayCount(" + code + ")");
        text += tableRow({code, traced, described == traced ? "the same" : described});
    }
    return text;
}

std::string argumentDefaults()
{
    std::string text = tableHeader({"argument", "when omitted", "the library's words for it"});
    // Set as code, which keeps every blank: the words for PmtsPerYearOpt hold two in a row.
    text += tableRow(
        {codeText("DayCount"), std::to_string(DayCountDefault.value), codeText(DayCountDefault.description)});
    text += tableRow({codeText("BusDaySwitch"), std::to_string(BusDaySwitchDefault.value),
                      codeText(BusDaySwitchDefault.description)});
    text += tableRow({codeText("PmtsPerYearOpt"), number(PmtsPerYearOptDefault.value),
                      codeText(PmtsPerYearOptDefault.description)});
    return text;
}

// A preset's text holds its timing, so both functions give it: one column shows it.
std::string annualSequencePresets(LinkedWorksheet& worksheet)
{
    std::string text = tableHeader({"code", "dates in each year", "`DescribePeriods` and `DescribeCashBasis` give"});
    auto row = [&](const std::string& shown, const std::string& arguments, const XLOPER& value) {
        const std::string described = worksheet.value("DescribePeriods(" + arguments + ")");
        if (worksheet.value("DescribeCashBasis(" + arguments + ")") != described)
            throw std::runtime_error("DescribePeriods and DescribeCashBasis describe the preset " + shown + " apart");
        text += tableRow({shown, sequenceDatesOf(value), codeText(described)});
    };
    for (double preset : {1, 2, 4, 12, 13, -1, -2, -4, -12}) row(number(preset), number(preset), numberValue(preset));
    XLOPER omitted{};
    omitted.xltype = xltypeMissing;
    row("omitted", "", omitted);
    return text;
}

std::string annualSequenceNumbers(LinkedWorksheet& worksheet)
{
    std::string text = sequenceTableHeader("number given");
    for (double given : {0.0, 17.0, 3.0, 11.0, -13.0, 20.0, 25.0, 51.0, 3.25, -6.3, 12.31, 0.5, 12.32})
        text += sequenceRow(worksheet, number(given), numberValue(given));
    return text;
}

std::string annualSequenceLists(LinkedWorksheet& worksheet)
{
    constexpr double blank = std::numeric_limits<double>::quiet_NaN();
    std::string text = sequenceTableHeader("cells of the range");
    const std::vector<std::vector<double>> lists = {
        {3.25, 6.24, 9.29, 12.25}, {-6.3, 12.31}, {13, 3.25, 9.29}, {3.25, 9.29, blank, 6.24}, {9.29, 3.25}, {2.29}};
    for (const auto& list : lists) {
        std::vector<XLOPER> cells;
        std::vector<std::string> typed;
        std::string shown;
        for (double entry : list) {
            cells.push_back(cellValue(entry));
            typed.push_back(entry == entry ? number(entry) : "");
            shown += (shown.empty() ? "" : ", ") + (entry == entry ? number(entry) : "(blank)");
        }
        XLOPER column{};
        column.xltype = xltypeMulti;
        column.val.array.lparray = cells.data();
        column.val.array.rows = static_cast<XlWord>(cells.size());
        column.val.array.columns = 1;
        text += sequenceRow(shown, column,
                            [&](const std::string& function) { return worksheet.valueOnColumn(function, typed); });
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

// The days on which England's bank holidays departed from the regular rules since 1995, with
// what each was; the library's column says whether it counts the day as a holiday.
std::string bankHolidays()
{
    const struct {
        Date date;
        const char* inEngland;
    } days[] = {
        {Date(1995, 5, 1), "a working day: the early May holiday moved to 8 May"},
        {Date(1995, 5, 8), "the early May holiday, moved for VE Day"},
        {Date(1999, 12, 31), "a one-off holiday (the millennium)"},
        {Date(2002, 5, 27), "a working day: the spring holiday moved to 4 June"},
        {Date(2002, 6, 3), "a one-off holiday (the Golden Jubilee)"},
        {Date(2002, 6, 4), "the spring holiday, moved for the Golden Jubilee"},
        {Date(2011, 4, 29), "a one-off holiday (the royal wedding)"},
        {Date(2012, 5, 28), "a working day: the spring holiday moved to 4 June"},
        {Date(2012, 6, 4), "the spring holiday, moved for the Diamond Jubilee"},
        {Date(2012, 6, 5), "a one-off holiday (the Diamond Jubilee)"},
        {Date(2020, 5, 4), "a working day: the early May holiday moved to 8 May"},
        {Date(2020, 5, 8), "the early May holiday, moved for VE Day"},
        {Date(2022, 5, 30), "a working day: the spring holiday moved to 2 June"},
        {Date(2022, 6, 2), "the spring holiday, moved for the Platinum Jubilee"},
        {Date(2022, 6, 3), "a one-off holiday (the Platinum Jubilee)"},
        {Date(2022, 9, 19), "a one-off holiday (the state funeral of Queen Elizabeth II)"},
        {Date(2023, 5, 8), "a one-off holiday (the coronation of King Charles III)"},
    };
    constexpr int bankHolidaysExcluded = 20;
    std::string text = tableHeader({"date", "in England", "the library (`BusDaySwitch` 20)"});
    for (const auto& day : days)
        text += tableRow({day.date.dayName() + " " + day.date.toText(), day.inEngland,
                          day.date.isBusinessDay(bankHolidaysExcluded) ? "a working day" : "a holiday"});
    return text;
}

std::string paymentsPerYear(LinkedWorksheet& worksheet)
{
    std::string text = tableHeader({"payments per year", "`DescribePmtsPerYear` gives"});
    for (double count : {1.0, 4.0, 12.0, -1.0, -2.0, -12.0, 0.0})
        text += tableRow({number(count), codeText(worksheet.value("DescribePmtsPerYear(" + number(count) + ")"))});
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

namespace comparisons = spreadsheet_comparisons;

Date dateOf(int serial)
{
    Date date;
    date.setFromNumber(serial);
    return date;
}

bool gregorianLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// A spreadsheet's YEARFRAC with basis 1: a span of a year or less is divided by 366 when it holds
// a 29 February or lies within one leap year, else by 365; a longer span by the average length
// of the calendar years it touches.
double spreadsheetYearFraction(const Date& from, const Date& to)
{
    const double days = to.serial() - from.serial();
    const bool withinAYear = to.serial() <= Date(from.year() + 1, from.month(), from.day()).serial();
    if (!withinAYear) {
        const int years = to.year() - from.year() + 1;
        return days / ((Date(to.year() + 1, 1, 1).serial() - Date(from.year(), 1, 1).serial()) / double(years));
    }
    bool holdsLeapDay = from.year() == to.year() && gregorianLeapYear(from.year());
    for (int year : {from.year(), to.year()}) {
        if (!gregorianLeapYear(year)) continue;
        const int leapDay = Date(year, 2, 29).serial();
        holdsLeapDay = holdsLeapDay || (from.serial() <= leapDay && leapDay <= to.serial());
    }
    return days / (holdsLeapDay ? 366 : 365);
}

std::string actualYears()
{
    std::string text =
        tableHeader({"from", "to", "`DiffYX` code 1", "a spreadsheet's YEARFRAC basis 1", "code 3 (actual/365)"});
    AnnSeq sequence;
    for (const auto& [fromSerial, toSerial] : comparisons::yearSpans) {
        const Date from = dateOf(fromSerial);
        const Date to = dateOf(toSerial);
        text += tableRow({from.toText(), to.toText(), number(DiffYX(from, to, 1, sequence)),
                          number(spreadsheetYearFraction(from, to)), number(DiffYX(from, to, 3, sequence))});
    }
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

// A spreadsheet's XNPV: each flow discounted over its days from `origin`, the date of the first
// flow given (a flow of 0 on an earlier date values the others there), divided by 365.
double spreadsheetXnpv(double rate, int origin = comparisons::flowDates[0])
{
    double sum = 0;
    for (std::size_t i = 0; i < comparisons::flows.size(); ++i)
        sum += comparisons::flows[i] / std::pow(1 + rate, (comparisons::flowDates[i] - origin) / 365.0);
    return sum;
}

// A spreadsheet's XIRR: the rate at which XNPV is 0, by halving an interval over which it changes sign.
double spreadsheetXirr()
{
    double low = -0.9;
    double high = 10;
    for (int step = 0; step < 200; ++step) {
        const double middle = (low + high) / 2;
        (spreadsheetXnpv(low) * spreadsheetXnpv(middle) <= 0 ? high : low) = middle;
    }
    return (low + high) / 2;
}

std::string datedDiscounting()
{
    DateRange dates;
    NumberRange flows;
    dates.dimension(static_cast<int>(comparisons::flows.size()));
    flows.dimension(static_cast<int>(comparisons::flows.size()));
    for (std::size_t i = 0; i < comparisons::flows.size(); ++i) {
        dates.set(static_cast<int>(i + 1), dateOf(comparisons::flowDates[i]));
        flows.set(static_cast<int>(i + 1), comparisons::flows[i]);
    }
    const Date first = dateOf(comparisons::flowDates[0]);
    const Date earlier = dateOf(comparisons::earlierNpvDate);
    std::string text = tableHeader({"years measured by", "`PVT` at 10% on " + first.toText(), "on " + earlier.toText(),
                                    "`IRRT`"});
    AnnSeq periods;
    for (const auto& [label, dayCount] : {std::pair<std::string, int>{"day count 5 (omitted)", 5},
                                          std::pair<std::string, int>{"day count 3 (actual/365)", 3}})
        text += tableRow({label, number(PVT(first, comparisons::discountRate, dates, flows, dayCount, periods)),
                          number(PVT(earlier, comparisons::discountRate, dates, flows, dayCount, periods)),
                          percent(IRRT(dates, flows, dayCount, periods))});
    return text + tableRow({"a spreadsheet's XNPV and XIRR", number(spreadsheetXnpv(comparisons::discountRate)),
                            number(spreadsheetXnpv(comparisons::discountRate, comparisons::earlierNpvDate)) +
                                " (a flow of 0 on " + earlier.toText() + " first)",
                            percent(spreadsheetXirr())});
}

std::string monthSteps()
{
    std::string text = tableHeader({"from", "`DpM` (as EDATE) of 1 month", "`DpMX` day count 5", "day count 0"});
    AnnSeq sequence;
    for (int serial : comparisons::monthStarts) {
        const Date from = dateOf(serial);
        text += tableRow({from.toText(), DpM(from, 1).toText(), DpMX(from, 1, 5, sequence).toText(),
                          DpMX(from, 1, 0, sequence).toText()});
    }
    return text;
}

std::string quarterDayRent()
{
    // Made as the worksheet functions make a sequence given as a number.
    AnnSeq cashBasis;
    ErrorContext context;
    AssignannseqOpt(numberValue(comparisons::quarterDays), cashBasis, context);
    const Date start = dateOf(comparisons::rentDays[0]);
    const Date finish = dateOf(start.serial() + 3650);
    std::string text = tableHeader({"month from", "`ConC` day count 5", "day count 6"});
    double totals[2] = {0, 0};
    for (int serial : comparisons::rentDays) {
        TimePeriod month;
        month.setFromNumbers(serial, 1);
        std::vector<std::string> row = {dateOf(serial).toText()};
        for (int i : {0, 1}) {
            const double paid = ConC(month, start, finish, comparisons::annualRent, i == 0 ? 5 : 6, cashBasis);
            totals[i] += paid;
            row.push_back(number(paid));
        }
        text += tableRow(row);
    }
    return text + tableRow({"the four together", number(totals[0]), number(totals[1])});
}

// A spreadsheet's PMT and PV at a rate per period, with no future value, paid in arrears.
double spreadsheetPmt(double rate, double periods, double presentValue)
{
    return -presentValue * rate / (1 - std::pow(1 + rate, -periods));
}

double spreadsheetPv(double rate, double periods, double payment)
{
    return -payment * (1 - std::pow(1 + rate, -periods)) / rate;
}

std::string instalmentRates()
{
    const double perYear = -comparisons::monthlyInArrears;
    const double months = comparisons::loanYears * perYear;
    const double monthlyRate = comparisons::loanRate / perYear;
    const double equivalentRate = SimpleToAPR(comparisons::loanRate, comparisons::monthlyInArrears);
    auto library = [&](double rate) {
        return std::vector<std::string>{
            number(PmtM(comparisons::loan, rate, comparisons::loanYears, comparisons::monthlyInArrears, 0)),
            number(PVM(comparisons::yearsPayments, rate, comparisons::loanYears, comparisons::monthlyInArrears, 0))};
    };
    std::string text = tableHeader({"", "`PmtM`: a year's payments", "`PVM` of -12,000 a year"});
    auto row = [&](const std::string& label, const std::vector<std::string>& values) {
        text += tableRow({label, values[0], values[1]});
    };
    row("the library at " + number(100 * comparisons::loanRate) + "%", library(comparisons::loanRate));
    row("a spreadsheet's `PMT(0.06/12, 120, 1000000)*12`, `PV(0.06/12, 120, -1000)`",
        {number(perYear * spreadsheetPmt(monthlyRate, months, comparisons::loan)),
         number(spreadsheetPv(monthlyRate, months, comparisons::yearsPayments / perYear))});
    row("the library at `SimpleToAPR(0.06, -12)`, " + number(100 * equivalentRate) + "%", library(equivalentRate));
    return text;
}

GeneratedParts sections(LinkedWorksheet& worksheet)
{
    auto calculating = [&worksheet](std::string (*part)(LinkedWorksheet&)) {
        return [&worksheet, part] { return part(worksheet); };
    };
    return {
        {"day-count-codes", dayCountCodes},
        {"day-count-composites", calculating(dayCountComposites)},
        {"argument-defaults", argumentDefaults},
        {"annual-sequence-presets", calculating(annualSequencePresets)},
        {"annual-sequence-numbers", calculating(annualSequenceNumbers)},
        {"annual-sequence-lists", calculating(annualSequenceLists)},
        {"business-day-switches", businessDaySwitches},
        {"bank-holidays", bankHolidays},
        {"payments-per-year", calculating(paymentsPerYear)},
        {"numbers-as-dates", numbersAsDates},
        {"bases", bases},
        {"month-ends", monthEnds},
        {"thirty-day-months", thirtyDayMonths},
        {"actual-years", actualYears},
        {"leap-centuries", leapCenturies},
        {"dated-discounting", datedDiscounting},
        {"month-steps", monthSteps},
        {"quarter-day-rent", quarterDayRent},
        {"instalment-rates", instalmentRates},
    };
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        LinkedWorksheet worksheet;
        return runPageGenerator("generate_arguments", argc, argv, sections(worksheet), regenerate);
    } catch (const std::exception& error) {
        std::cerr << "generate_arguments: " << error.what() << '\n';
        return 2;
    }
}
