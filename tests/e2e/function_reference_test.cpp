// The reference of every worksheet function and command macro, as a person reads it: each worked
// example of docs/functions.md gives what the page says when the add-in calculates it, each
// command does what its entry says, and `corvalle functions NAME` prints the entry. The
// differences from a spreadsheet's own functions that docs/arguments.md shows hold against the
// spreadsheet's formulas.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <vector>

#include "docs/command_reference.h"
#include "docs/function_reference.h"
#include "docs/spreadsheet_comparisons.h"
#include "host/cell_value.h"
#include "host/csv.h"
#include "tests/e2e/corvalle_program.h"

namespace {

// A number when the whole text is one.
bool readNumber(const std::string& text, double& number)
{
    char* end = nullptr;
    number = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
}

// Whether `line` is `shown`, where each \u2026 of `shown` stands for any text.
bool lineMatches(const std::string& line, const std::string& shown)
{
    const std::string anything = "\u2026";
    std::vector<std::string> parts;
    for (std::size_t at = 0;;) {
        const auto end = shown.find(anything, at);
        parts.push_back(shown.substr(at, end == std::string::npos ? end : end - at));
        if (end == std::string::npos) break;
        at = end + anything.size();
    }
    if (parts.size() == 1) return line == shown;
    if (!line.starts_with(parts.front()) || !line.ends_with(parts.back())) return false;
    std::size_t at = parts.front().size();
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
        at = line.find(parts[i], at);
        if (at == std::string::npos) return false;
        at += parts[i].size();
    }
    return at + parts.back().size() <= line.size();
}

bool writesLine(const std::string& output, const std::string& shown)
{
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with('\r')) line.pop_back();
        if (lineMatches(line, shown)) return true;
    }
    return false;
}

class FunctionReferenceTest : public CorvalleProgram {
protected:
    // The host's answer to one call, as a number.
    double value(const std::string& call)
    {
        const Outcome outcome = run({"-q", "eval", call});
        EXPECT_EQ(outcome.status, 0) << call << ": " << outcome.err;
        double number = 0;
        EXPECT_TRUE(readNumber(outcome.out.substr(0, outcome.out.find_first_of("\r\n")), number))
            << call << " gave " << outcome.out;
        return number;
    }
    // The values of several calls, each a cell of one workbook the host calculates.
    std::vector<double> values(const std::vector<std::string>& calls)
    {
        std::string book;
        for (const auto& call : calls) book += "\"=" + call + "\"\n";
        write("calls.csv", book);
        const Outcome outcome = run({"-q", "run", "calls.csv"});
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        std::vector<double> numbers;
        std::istringstream lines(outcome.out);
        for (std::string line; std::getline(lines, line);) {
            if (line.ends_with('\r')) line.pop_back();
            double number = 0;
            EXPECT_TRUE(readNumber(line, number)) << "a cell shows " << line;
            numbers.push_back(number);
        }
        EXPECT_EQ(numbers.size(), calls.size()) << outcome.out;
        numbers.resize(calls.size());
        return numbers;
    }
};

// What docs/functions.md says the entry's example gives: the text between "Example: `CALL` gives `"
// and the next "`.", or nothing when the page has no such line.
std::optional<std::string> statedExampleValue(const std::string& page, const FunctionReference& entry)
{
    const std::string lead = "Example: `" + std::string(entry.example) + "` gives `";
    const auto at = page.find(lead);
    if (at == std::string::npos) return std::nullopt;
    const auto from = at + lead.size();
    const auto to = page.find("`.", from);
    if (to == std::string::npos) return std::nullopt;
    return page.substr(from, to - from);
}

// Each worked example of the page, calculated as a cell of one workbook, gives what the page
// states: a text to the character, a number to the last digits (a Windows build may differ from
// the page, written on Linux, by a few units in the last place: docs/windows32.md).
TEST_F(FunctionReferenceTest, EveryWorkedExampleOfThePageGivesTheValueItStates)
{
    const std::string page = readFile(fs::path(CORVALLE_SOURCE_DIR) / "docs" / "functions.md");
    CsvRows book;
    std::vector<std::string> stated;
    for (const auto& entry : functionReferences()) {
        const std::string example(entry.example);
        ASSERT_TRUE(example.starts_with(std::string(entry.name) + "(")) << example << ": calls its own function";
        const auto value = statedExampleValue(page, entry);
        ASSERT_TRUE(value.has_value()) << "docs/functions.md shows no example of " << entry.name;
        book.push_back({"=" + example});
        stated.push_back(*value);
    }
    write("examples.csv", writeCsv(book));
    const Outcome outcome = run({"-q", "run", "examples.csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const CsvRows values = parseCsv(outcome.out);
    ASSERT_EQ(values.size(), book.size()) << outcome.out;
    for (std::size_t i = 0; i < book.size(); ++i) {
        const CellValue value = parseTypedValue(values[i].at(0));
        const CellValue expected = parseTypedValue(stated[i]);
        if (value.kind == CellValue::Kind::number && expected.kind == CellValue::Kind::number)
            EXPECT_NEAR(value.number, expected.number, 1e-12 * std::fabs(expected.number)) << book[i][0];
        else
            EXPECT_EQ(value.display(), stated[i]) << book[i][0];
    }
}

TEST_F(FunctionReferenceTest, FunctionsWithANamePrintsItsEntryUnderItsRegisteredCategory)
{
    const Outcome outcome = run({"functions", "grow"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_TRUE(outcome.out.starts_with("# Grow\n\n    Grow(TheDate, StartingValue, GrowthDates, GrowthRates, "
                                        "[ReviewMonthsOpt])\n"))
        << outcome.out;
    EXPECT_NE(outcome.out.find("Category CV - Instantaneous Level Projections; help topic 131."), std::string::npos);
    EXPECT_NE(outcome.out.find("Omitted: 12, yearly reviews."), std::string::npos) << "the default that changes results";

    // A terminal shows no Markdown link: the text and the file a reader opens.
    const Outcome linked = run({"functions", "DiffMX"});
    EXPECT_EQ(linked.status, 0) << linked.err;
    EXPECT_NE(linked.out.find("(Day counts, docs/arguments.md)"), std::string::npos) << linked.out;
    EXPECT_EQ(linked.out.find("]("), std::string::npos) << linked.out;

    const Outcome unknown = run({"functions", "Growth"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err, "corvalle: no worksheet function is called Growth\n");
    EXPECT_EQ(run({"functions", "Grow", "Con"}).status, 2);
}

TEST_F(FunctionReferenceTest, FunctionsSaysWhereTheReferenceIs)
{
    const Outcome outcome = run({"functions"});
    EXPECT_NE(outcome.out.find("docs/functions.md"), std::string::npos);
    EXPECT_NE(outcome.out.find("corvalle functions NAME"), std::string::npos);
}

TEST_F(FunctionReferenceTest, EveryCommandHasAnEntryAndShowsWhatItSays)
{
    // The add-in in a folder of its own with a help file beside it, so the help commands find one.
    const fs::path addin = folder / "addin";
    fs::create_directories(addin / "Help");
    fs::copy_file(fs::path(CORVALLE_PROGRAM).parent_path() / "CorvalLb.xll", addin / "CorvalLb.xll");
    std::ofstream(addin / "Help" / "Corval.chm") << "a help file";
    const std::string addinFile = (addin / "CorvalLb.xll").string();
    for (const auto& entry : commandReferences()) {
        const std::string name(entry.name);
        SCOPED_TRACE(name);
        const Outcome printed = run({"--addin", addinFile, "functions", name});
        EXPECT_EQ(printed.status, 0) << printed.err;
        EXPECT_EQ(printed.out, terminalText(commandEntryText(entry, 1, EntryReaders::excelAndHostUsers)));

        const Outcome ran = run({"--addin", addinFile, "command", name});
        EXPECT_EQ(ran.status, 0) << ran.err;
        if (entry.hostWrites.empty()) EXPECT_EQ(ran.err, "");
        else EXPECT_TRUE(writesLine(ran.err, std::string(entry.hostWrites))) << ran.err;
    }
    const Outcome lowerCase = run({"--addin", addinFile, "functions", "cvcmd_contexthelp"});
    EXPECT_NE(lowerCase.out.find("Reads from the companion workbook: cell B1 of its sheet Globals"), std::string::npos)
        << lowerCase.out;

    // Without the help file the help commands say which file they looked for.
    fs::remove(addin / "Help" / "Corval.chm");
    for (const char* command : {"CVCMD_Help", "CVCMD_ContextHelp"}) {
        const Outcome missing = run({"--addin", addinFile, "command", command});
        EXPECT_EQ(missing.status, 0) << command;
        EXPECT_NE(missing.err.find("INTXX: Error trying to load help file."), std::string::npos) << missing.err;
        EXPECT_NE(missing.err.find((addin / "Help" / "Corval.chm").string() + " exists."), std::string::npos)
            << missing.err;
        EXPECT_EQ(missing.err.find("[help]"), std::string::npos) << command << ": nothing is opened";
    }
}

TEST_F(FunctionReferenceTest, TheDifferencesFromASpreadsheetHoldAgainstItsFormulas)
{
    namespace cmp = spreadsheet_comparisons;
    auto list = [](const auto& values) {
        std::string text = "{";
        for (const auto& v : values) text += (text.size() > 1 ? ", " : "") + std::to_string(v);
        return text + "}";
    };
    const std::string dates = list(cmp::flowDates);
    const std::string flows = list(cmp::flows);

    // XNPV and XIRR: years are days / 365, which day count 3 counts and the default does not.
    auto xnpv = [&](double rate) {
        double sum = 0;
        for (std::size_t i = 0; i < cmp::flows.size(); ++i)
            sum += cmp::flows[i] / std::pow(1 + rate, (cmp::flowDates[i] - cmp::flowDates[0]) / 365.0);
        return sum;
    };
    const std::string first = std::to_string(cmp::flowDates[0]);
    const double pvDays = value("PVT(" + first + ", 0.1, " + dates + ", " + flows + ", 3)");
    EXPECT_NEAR(pvDays, xnpv(cmp::discountRate), 1e-9);
    EXPECT_GT(std::fabs(value("PVT(" + first + ", 0.1, " + dates + ", " + flows + ")") - pvDays), 0.05);
    const double irrDays = value("IRRT(" + dates + ", " + flows + ", 3)");
    EXPECT_NEAR(xnpv(irrDays), 0, 1e-9) << "XIRR's rate";
    EXPECT_GT(std::fabs(value("IRRT(" + dates + ", " + flows + ")") - irrDays), 1e-5);

    // EDATE keeps the day; DpMX under day count 5 keeps the share of the month: from 15 Jan
    // (14/31 of January) 14/31 of February's 28 days is 12.6, rounded to 14 Feb.
    const int fifteenthOfJanuary = cmp::monthStarts[0];
    const int firstOfFebruary = 37288;
    EXPECT_EQ(value("DpM(" + std::to_string(fifteenthOfJanuary) + ", 1)"), firstOfFebruary + 14);
    EXPECT_EQ(value("DpMX(" + std::to_string(fifteenthOfJanuary) + ", 1, 5)"),
              firstOfFebruary + std::round(14.0 / 31 * 28));

    // A rent on quarter days: day count 6 pays a quarter of it on each; day count 5 pays for the
    // calendar months to the next quarter day, each day the fraction of its own month.
    auto monthsBetween = [](int fromDay, int fromLength, int toDay, int toLength, int wholeMonths) {
        return wholeMonths + double(toDay - 1) / toLength - double(fromDay - 1) / fromLength;
    };
    const struct {
        int day;
        double monthsToNext;
    } quarters[] = {{cmp::rentDays[0], monthsBetween(25, 31, 24, 30, 3)},
                    {cmp::rentDays[1], monthsBetween(24, 30, 29, 30, 3)},
                    {cmp::rentDays[2], monthsBetween(29, 30, 25, 31, 3)}};
    for (const auto& quarter : quarters) {
        const std::string head = "ConC(" + std::to_string(quarter.day) + ", 1, " + std::to_string(cmp::rentDays[0]) +
                                 ", 40179, " + std::to_string(cmp::annualRent) + ", ";
        EXPECT_NEAR(value(head + "6, " + std::to_string(cmp::quarterDays) + ")"), cmp::annualRent / 4, 1e-9);
        EXPECT_NEAR(value(head + "5, " + std::to_string(cmp::quarterDays) + ")"),
                    cmp::annualRent * quarter.monthsToNext / 12, 1e-6);
    }
}

TEST_F(FunctionReferenceTest, ABalloonStillOwedTakesTheSignOppositeToTheLoan)
{
    // A year's payments of a loan of 1,000,000 at 6% over 10 years, monthly in arrears: 12 times
    // a spreadsheet's PMT at the monthly rate equivalent to 6% a year, its FV the balloon.
    const double monthly = std::pow(1.06, 1.0 / 12) - 1;
    const double growth = std::pow(1 + monthly, 120);
    auto pmt = [&](double fv) { return -12 * (1e6 * growth + fv) * monthly / (growth - 1); };
    EXPECT_NEAR(value("PmtM(1000000, 0.06, 10, -12, -200000)"), pmt(-200000), 1e-6);
    EXPECT_NEAR(value("PmtM(1000000, 0.06, 10, -12)"), pmt(0), 1e-6);
    EXPECT_NEAR(value("PmtM(1000000, 0.06, 10, -12, 200000)"), pmt(200000), 1e-6);
    EXPECT_NEAR(pmt(-200000), -117497.19, 0.005) << "the figures the entry states";
    EXPECT_NEAR(pmt(0), -132268.83, 0.005);
    EXPECT_NEAR(pmt(200000), -147040.48, 0.005);
}

TEST_F(FunctionReferenceTest, RatesOfReturnOfFlowsThatAreAll0AreTheSearchsLowEnd)
{
    for (const char* call : {"IRRA({0, 0, 0})", "IRRA({\"1,650,000\", 0})", "IRRM({0, 0}, -1)", "IRRE({0, 0}, 12)",
                             "IRRT({37257, 37622}, {0, 0})"}) {
        const Outcome outcome = run({"-q", "eval", call});
        EXPECT_EQ(outcome.out.substr(0, outcome.out.find_first_of("\r\n")), "-0.99999") << call;
    }
}

namespace cmp = spreadsheet_comparisons;

std::string listOf(const std::vector<std::string>& items)
{
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "{" : ", ") + item;
    return text + "}";
}

// The flows of the comparisons in another order, the cells of `order` by their place; after a
// flow of 0 on `zeroOn`, when given.
std::string datedFlows(const std::vector<std::size_t>& order, int zeroOn = 0)
{
    std::vector<std::string> dates;
    std::vector<std::string> flows;
    if (zeroOn != 0) {
        dates.push_back(std::to_string(zeroOn));
        flows.push_back("0");
    }
    for (std::size_t i : order) {
        dates.push_back(std::to_string(cmp::flowDates[i]));
        flows.push_back(std::to_string(cmp::flows[i]));
    }
    return listOf(dates) + ", " + listOf(flows);
}

TEST_F(FunctionReferenceTest, DatedFlowsAreMeasuredFromTheFirstCell)
{
    // Each flow's days from the first cell's date over 365 (day count 3), the sum moved to
    // 1 Jan 2002 in calendar months: from 15 Mar 2002 2 + 14/31 months, from 1 Feb 2005 37.
    auto presentValue = [](std::size_t firstCell, double monthsToFirst) {
        double sum = 0;
        for (std::size_t i = 0; i < cmp::flows.size(); ++i)
            sum += cmp::flows[i] / std::pow(1.1, (cmp::flowDates[i] - cmp::flowDates[firstCell]) / 365.0);
        return sum / std::pow(1.1, monthsToFirst / 12);
    };
    const std::vector<std::vector<std::size_t>> orders = {{0, 1, 2, 3}, {1, 0, 2, 3}, {3, 1, 2, 0}};
    const std::string npvDate = std::to_string(cmp::flowDates[0]);
    const std::string earlier = std::to_string(cmp::earlierNpvDate);
    std::vector<std::string> calls;
    for (const auto& order : orders)
        for (const char* dayCount : {"3", "5"})
            calls.push_back("PVT(" + npvDate + ", 0.1, " + datedFlows(order) + ", " + dayCount + ")");
    calls.push_back("PVT(" + earlier + ", 0.1, " + datedFlows({0, 1, 2, 3}) + ", 3)");
    calls.push_back("PVT(" + earlier + ", 0.1, " + datedFlows({0, 1, 2, 3}, cmp::earlierNpvDate) + ", 3)");
    const auto pv = values(calls);

    const double stated[] = {59.1363, 59.1120, 59.1607};
    const double monthsToFirst[] = {0, 2 + 14.0 / 31, 37};
    for (std::size_t k = 0; k < orders.size(); ++k) {
        EXPECT_NEAR(pv[2 * k], presentValue(orders[k][0], monthsToFirst[k]), 1e-9) << "order " << k;
        EXPECT_NEAR(pv[2 * k], stated[k], 5e-5) << "the figures the entry states";
        EXPECT_NEAR(pv[2 * k + 1], pv[1], 1e-9) << "day count 5 measures as the move does: any order";
    }
    // Half a year from 1 Jul 2001 where a spreadsheet's XNPV counts 184 days; a flow of 0 on the
    // valuation date put first makes the two agree.
    EXPECT_NEAR(pv[6], presentValue(0, 0) / std::pow(1.1, 0.5), 1e-9);
    double xnpv = 0;
    for (std::size_t i = 0; i < cmp::flows.size(); ++i)
        xnpv += cmp::flows[i] / std::pow(1.1, (cmp::flowDates[i] - cmp::earlierNpvDate) / 365.0);
    EXPECT_NEAR(pv[7], xnpv, 1e-9);
    EXPECT_GT(pv[6] - pv[7], 0.02);
}

TEST_F(FunctionReferenceTest, TheRateOfDatedFlowsDependsOnTheirOrderOnlyWhereTimesDoNotAdd)
{
    const std::vector<std::vector<std::size_t>> orders = {{0, 1, 2, 3}, {3, 1, 2, 0}, {2, 1, 0, 3}};
    const std::vector<std::string> dayCounts = {"0", "1", "2", "3", "4", "5", "6", "9", "15"};
    std::vector<std::string> calls;
    for (const auto& dayCount : dayCounts)
        for (const auto& order : orders) calls.push_back("IRRT(" + datedFlows(order) + ", " + dayCount + ", 12)");
    const auto rate = values(calls);
    for (std::size_t d = 0; d < dayCounts.size(); ++d) {
        const bool adds = dayCounts[d] != "0" && dayCounts[d] != "15";
        for (std::size_t k = 1; k < orders.size(); ++k) {
            const double difference = std::fabs(rate[d * orders.size() + k] - rate[d * orders.size()]);
            if (adds) EXPECT_LT(difference, 1e-12) << "day count " << dayCounts[d] << ", order " << k;
            else EXPECT_GT(difference, 1e-5) << "day count " << dayCounts[d] << ", order " << k;
        }
    }
    EXPECT_NEAR(rate[0], 0.130845, 5e-7) << "the figures the entry states";
    EXPECT_NEAR(rate[1], 0.130906, 5e-7);
}

TEST_F(FunctionReferenceTest, InstalmentsEarnTheRateThatCompoundsToTheAnnualRate)
{
    // A spreadsheet's PMT and PV at a monthly rate, in arrears.
    auto pmt = [](double rate, double periods, double presentValue) {
        return -presentValue * rate / (1 - std::pow(1 + rate, -periods));
    };
    auto pv = [](double rate, double periods, double payment) {
        return -payment * (1 - std::pow(1 + rate, -periods)) / rate;
    };
    const double equivalentMonthly = std::pow(1.06, 1.0 / 12) - 1;
    // 1.005^12 - 1 written out: 0.061677811864499568789707617431640625.
    const double compounded = 0.061677811864499568789707617431640625;
    const auto apr = values({"SimpleToAPR(0.06, -12)"});
    EXPECT_NEAR(apr[0], compounded, 1e-15);
    char rate[32];
    std::snprintf(rate, sizeof rate, "%.17g", apr[0]);
    const auto v = values({"PmtM(1000000, 0.06, 10, -12)", "PVM(-12000, 0.06, 10, -12)",
                           std::string("PmtM(1000000, ") + rate + ", 10, -12)",
                           std::string("PVM(-12000, ") + rate + ", 10, -12)"});
    EXPECT_NEAR(v[0], 12 * pmt(equivalentMonthly, 120, 1e6), 1e-6);
    EXPECT_NEAR(v[1], pv(equivalentMonthly, 120, -1000), 1e-6);
    EXPECT_NEAR(v[2], 12 * pmt(0.005, 120, 1e6), 1e-6) << "at SimpleToAPR the spreadsheet's PMT(rate/12, ...)";
    EXPECT_NEAR(v[3], pv(0.005, 120, -1000), 1e-6) << "and PV(rate/12, ...)";
    // The figures the entries state.
    EXPECT_NEAR(v[0], -132268.83, 0.005);
    EXPECT_NEAR(12 * pmt(0.005, 120, 1e6), -133224.60, 0.005);
    EXPECT_NEAR(v[1], 90724.32, 0.005);
    EXPECT_NEAR(pv(0.005, 120, -1000), 90073.45, 0.005);
    EXPECT_NEAR(100 * compounded, 6.1678, 5e-5);
}

TEST_F(FunctionReferenceTest, ActualYearsDivideEachYearsPartByItsOwnLength)
{
    // 1 Jul 2004 to 1 Jan 2005: 184 days of the leap year 2004, where YEARFRAC's basis 1 divides by
    // 365; 1 Jul 2002 to 1 Jul 2005: 184/365 + 1 + 1 + 181/365, where it divides 1096 days by 365.25.
    const auto years = values({"DiffYX(38169, 38353, 1)", "DiffYX(37438, 38534, 1)"});
    EXPECT_NEAR(years[0], 184.0 / 366, 1e-12);
    EXPECT_NEAR(years[1], 3, 1e-12);
    EXPECT_GT(std::fabs(years[0] - 184.0 / 365), 1e-3);
}

TEST_F(FunctionReferenceTest, TheBankHolidaysAreTheRegularOnesAndTheSpringOf2002)
{
    // Rolled to a business day excluding the bank holidays, a holiday moves on; a working day stays.
    const struct {
        int serial;
        bool holiday;
    } days[] = {{34820, true},  {34827, false}, {36525, false}, {37403, false}, {37410, false}, {37411, true},
                {40662, false}, {41057, true},  {41064, false}, {41065, false}, {43955, true},  {43959, false},
                {44711, true},  {44714, false}, {44715, false}, {44823, false}, {45054, false}};
    std::vector<std::string> calls;
    for (const auto& day : days) calls.push_back("DpMBD(" + std::to_string(day.serial) + ", 0, 20)");
    // The Platinum Jubilee, Friday 3 Jun 2022, given as a holiday of the user's, rolls to Monday.
    calls.push_back("DpMBDX(44715, 0, 20, , {44715})");
    const auto rolled = values(calls);
    for (std::size_t i = 0; i < std::size(days); ++i)
        EXPECT_EQ(rolled[i] != days[i].serial, days[i].holiday) << "day serial " << days[i].serial;
    EXPECT_EQ(rolled.back(), 44718);
}

}  // namespace
