// The reference of every worksheet function and command macro, as a person reads it: each worked
// example gives what its entry says when the add-in calculates it, each command does what its
// entry says, and `corvalle functions NAME` prints the entry. The differences from a
// spreadsheet's own functions that docs/arguments.md shows hold against the spreadsheet's formulas.
#include <cmath>
#include <cstdlib>

#include "docs/command_reference.h"
#include "docs/function_reference.h"
#include "docs/spreadsheet_comparisons.h"
#include "tests/e2e/corvalle_program.h"

namespace {

// A number when the whole text is one.
bool readNumber(const std::string& text, double& number)
{
    char* end = nullptr;
    number = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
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
};

TEST_F(FunctionReferenceTest, EveryWorkedExampleGivesTheValueItsEntryStates)
{
    for (const auto& entry : functionReferences()) {
        const std::string example(entry.example);
        SCOPED_TRACE(example);
        ASSERT_TRUE(example.starts_with(std::string(entry.name) + "(")) << "the example calls its own function";
        const Outcome outcome = run({"-q", "eval", example});
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        std::string shown = outcome.out;
        if (!shown.empty() && shown.back() == '\n') shown.pop_back();
        const std::string stated(entry.exampleValue);
        double expected = 0;
        double actual = 0;
        if (readNumber(stated, expected)) {
            ASSERT_TRUE(readNumber(shown, actual)) << "gave " << shown;
            EXPECT_NEAR(actual, expected, 1e-6 * std::max(1.0, std::fabs(expected)));
        }
        else {
            EXPECT_EQ(shown, stated);
        }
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
        EXPECT_EQ(printed.out, terminalText(commandEntryText(entry, 1)));

        const Outcome ran = run({"--addin", addinFile, "command", name});
        EXPECT_EQ(ran.status, 0) << ran.err;
        if (entry.hostShows.empty()) EXPECT_EQ(ran.err, "");
        else EXPECT_NE(ran.err.find(std::string(entry.hostShows)), std::string::npos) << ran.err;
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

}  // namespace
