#include "tests/widths/tie_cases.h"

#include <random>

#include "host/number_text.h"

namespace {

constexpr unsigned tieSeed = 40;
// Day serials of 1 January 1990 and 31 December 2040.
constexpr int firstDay = 32874;
constexpr int lastDay = 51501;
constexpr int monthShiftsPerCount = 24;
constexpr int yearShiftsPerCount = 10;
// Actual/actual, the count a model most often names, and where a whole-month shift most often
// lands between two days (some 3 in 100): many more of its shifts.
constexpr int actualActual = 1;
constexpr int moreMonthShifts = 200;
constexpr int moreYearShifts = 60;
// Annual sequences the day counts measure across: presets in advance and in arrears.
const int sequences[] = {1, 2, 4, 12, -1, -4, -12, 13, 17};

bool countsActualDays(int digit) { return digit == 1 || digit == 2 || digit == 3 || digit == 6; }

std::string text(double x) { return numberText(x); }

std::string call(const std::string& name, const std::vector<std::string>& arguments)
{
    std::string formula = "=" + name + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) formula += (i > 0 ? "," : "") + arguments[i];
    return formula + ")";
}

std::string array(const std::vector<double>& values)
{
    std::string list = "{";
    for (std::size_t i = 0; i < values.size(); ++i) list += (i > 0 ? "," : "") + text(values[i]);
    return list + "}";
}

// Whole months and whole or half years from random days, with and without an annual sequence.
void dayCountShifts(std::vector<TieCase>& cases, std::mt19937& random)
{
    std::uniform_int_distribution<int> day(firstDay, lastDay);
    std::uniform_int_distribution<int> months(-300, 300);
    std::uniform_int_distribution<int> halfYears(-60, 60);
    std::uniform_int_distribution<int> sequence(0, 2 * static_cast<int>(std::size(sequences)) - 1);
    const auto withSequence = [&](std::vector<std::string> arguments) {
        const int pick = sequence(random);
        if (pick < static_cast<int>(std::size(sequences))) arguments.push_back(text(sequences[pick]));
        return arguments;
    };
    for (const int code : actualDayCounts()) {
        const std::string label = "day count " + std::to_string(code);
        const bool more = code == actualActual;
        for (int i = 0; i < monthShiftsPerCount + (more ? moreMonthShifts : 0); ++i)
            cases.push_back({label + ", whole months",
                             call("DpMX", withSequence({text(day(random)), text(months(random)), text(code)}))});
        for (int i = 0; i < yearShiftsPerCount + (more ? moreYearShifts : 0); ++i)
            cases.push_back({label + ", years",
                             call("DpYX", withSequence({text(day(random)), text(halfYears(random) / 2.0), text(code)}))});
    }
}

// Flows -100, 100 (a + b) and -100 a b a year apart: with y one plus a rate, the present value
// times y^2 is -100 (y - a)(y - b), so the rates of return are a - 1, a point the root finder's
// searches try, and b - 1. Which of the two it finds, or whether it finds none, is decided where
// the present value at the grid point is 0 or a hair beside it.
void returnsOnTheSearchGrid(std::vector<TieCase>& cases)
{
    std::vector<double> grid;
    for (int k = 1; k <= 10; ++k) {
        grid.push_back(0.2 * k);
        grid.push_back(-0.09090909090909091 * k);
    }
    const double others[] = {0.03, 0.1, 0.15, 0.35, -0.05, -0.3};
    const std::string yearly[] = {"36892", "37257", "37622"};  // 1 January 2001, 2002, 2003
    for (const double onGrid : grid)
        for (const double other : others) {
            if (onGrid == other) continue;
            const double a = 1 + onGrid, b = 1 + other;
            for (const double scale : {1.0, -7.0}) {
                const std::string flows = array({-100 * scale, 100 * (a + b) * scale, -100 * a * b * scale});
                const std::string label = "returns " + text(onGrid) + " and " + text(other);
                cases.push_back({label, call("IRRA", {flows})});
                cases.push_back({label + ", monthly", call("IRRM", {flows, "12"})});
                cases.push_back({label + ", in advance", call("IRRM", {flows, "-1"})});
                cases.push_back({label + ", yearly intervals", call("IRRE", {flows, "12"})});
                cases.push_back({label + ", dated", call("IRRT", {"{" + yearly[0] + "," + yearly[1] + "," + yearly[2] + "}", flows})});
            }
        }
}

// Amounts near the largest double (about 1.798e308), whose sums or products overflow between
// terms whose result would fit, or fit only in a wider exponent.
void overflowsBetweenTerms(std::vector<TieCase>& cases)
{
    const double amounts[] = {8e307, 1e308, 1.5e308, 1.7e308, 1.79e308};
    for (const double big : amounts) {
        const std::string b = text(big), m = text(-big);
        cases.push_back({"category sum", call("SumCat", {array({big, big, -big}), "{1,1,1}", "1"})});
        cases.push_back({"category sum, reordered", call("SumCat", {array({big, -big, big}), "{1,1,1}", "1"})});
        cases.push_back({"categories' sum", call("SumCats", {array({big, big, -big, 1}), "{1,2,1,3}", "{1,2}"})});
        cases.push_back({"weighted average", call("WeightAv", {array({big, big}), "{1,1}"})});
        cases.push_back({"weighted average, opposite", call("WeightAv", {array({big, -big}), "{2,1}"})});
        for (const double rate : {0.5, 1.976, 10.0})
            for (const double term : {3.0, 50.0, 1000.0})
                for (const double payments : {-3.0, 1.0, 12.0}) {
                    cases.push_back({"present value", call("PVM", {b, text(rate), text(term), text(payments)})});
                    cases.push_back({"payment", call("PmtM", {m, text(rate), text(term), text(payments)})});
                }
        for (const double growth : {-0.1, 0.01, 0.1})
            for (const double time : {36892.0, 37622.0, 40179.0}) {
                cases.push_back({"grown and paid",
                                 call("AnnGrowC", {text(time), "12", "36526", "47484", b, "36526", text(growth), "5", "1"})});
                cases.push_back({"grown and accrued",
                                 call("AnnGrow", {text(time), "12", "36526", "47484", b, "36526", text(growth), "1"})});
            }
        cases.push_back({"net present value", call("NPVM", {"36526", "0.05", array({big, big, -big}), "36526", "1"})});
        cases.push_back({"dated present value",
                         call("PVT", {"36526", "-0.5", "{36526,36892,37257}", array({big, big, -big})})});
        cases.push_back({"forecast rise", call("Fcst", {"37000", array({big, -big}), "36526", "12", "1"})});
    }
}

}  // namespace

std::vector<int> actualDayCounts()
{
    std::vector<int> codes;
    for (int code = 0; code <= 99; ++code)
        if (code < 10 ? countsActualDays(code) : countsActualDays(code / 10) || countsActualDays(code % 10))
            codes.push_back(code);
    return codes;
}

std::vector<TieCase> tieCases()
{
    std::mt19937 random(tieSeed);
    std::vector<TieCase> cases = {
        {"reported: a whole-month shift under actual/actual", "=DpMX(37510,-234,1)"},
        {"reported: a year and a half back", "=DpYX(41933,-1.5,1)"},
        {"reported: monthly in arrears", "=DpMX(35255,197,1,-12)"},
        {"reported: the second return on the grid", "=IRRA({-100,230,-132})"},
        {"reported: dated", "=IRRT({36892,37257,37622},{-100,230,-132},3)"},
        {"reported: a sum past the largest", "=SumCat({1e308,1e308,-1e308},{1,1,1},1)"},
        {"reported: a present value past the largest", "=PVM(1.7e308,1.976,1000,-3)"},
    };
    dayCountShifts(cases, random);
    returnsOnTheSearchGrid(cases);
    overflowsBetweenTerms(cases);
    return cases;
}
