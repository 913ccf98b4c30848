/*
 * Tests parseFormula, which reads one =Name(arguments) call into a name and a list of
 * FormulaArgument. Each argument has a kind and, by kind, an area, a value or a grid. Errors are
 * FormulaSyntaxError, carrying a message and a position counted from 1. Formulas that are not a
 * single call are refused with a message saying what the host calculates. parseNumber, cellName
 * and areaName are tested alongside, since they share the reader's A1 cell style and number rules.
 */
#include "host/formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/xlcall.h"

namespace {

using Kind = FormulaArgument::Kind;

TEST(Formula, ReadsEveryKindOfArgument)
{
    // Spaces around arguments are skipped, and an empty argument between commas is kept as
    // missing. In the array constant, commas separate columns and semicolons separate rows.
    const Formula formula = parseFormula("=Con( B3, A1:C4, , 12.5, -2, \"say \"\"hi\"\"\", TRUE, #N/A, {1,2;3,\"x\"}, $D$7 )");
    EXPECT_EQ(formula.name, "Con");
    ASSERT_EQ(formula.arguments.size(), 10u);
    const Kind kinds[] = {Kind::reference, Kind::reference, Kind::missing, Kind::value, Kind::value,
                          Kind::value,     Kind::value,     Kind::value,   Kind::array, Kind::reference};
    for (std::size_t i = 0; i < formula.arguments.size(); ++i)
        EXPECT_EQ(formula.arguments[i].kind, kinds[i]) << "argument " << i;
    // An Area is first row, last row, first column, last column, counted from 0: B3 is row 2,
    // column 1. In $D$7 the dollar signs change nothing.
    EXPECT_EQ(formula.arguments[0].area, (Area{2, 2, 1, 1}));
    EXPECT_EQ(formula.arguments[1].area, (Area{0, 3, 0, 2}));
    EXPECT_EQ(formula.arguments[3].value, CellValue::ofNumber(12.5));
    EXPECT_EQ(formula.arguments[4].value, CellValue::ofNumber(-2));
    EXPECT_EQ(formula.arguments[5].value, CellValue::ofText("say \"hi\""));
    EXPECT_EQ(formula.arguments[6].value, CellValue::ofBoolean(true));
    EXPECT_EQ(formula.arguments[7].value, CellValue::ofError(xlerrNA));
    const ValueGrid expectedArray{{CellValue::ofNumber(1), CellValue::ofNumber(2)},
                                  {CellValue::ofNumber(3), CellValue::ofText("x")}};
    EXPECT_EQ(formula.arguments[8].array, expectedArray);
    EXPECT_EQ(formula.arguments[9].area, (Area{6, 6, 3, 3}));
}

TEST(Formula, OmittedArgumentsKeepTheirPlaces)
{
    struct Case {
        const char* text;
        std::size_t count;
    };
    // "=F()" has no arguments, while "=F(,)" has two missing ones. A blank after the last comma
    // still counts, and a text without the leading = is read too.
    const Case cases[] = {{"=F()", 0}, {"=F(,)", 2}, {"=F(1,,3)", 3}, {"F(1, )", 2}, {"=f(C4:A1)", 1}};
    for (const auto& c : cases) EXPECT_EQ(parseFormula(c.text).arguments.size(), c.count) << c.text;
    EXPECT_EQ(parseFormula("=f(C4:A1)").arguments[0].area, (Area{0, 3, 0, 2})) << "corners in any order";
    // Lowercase letters are read, and IV65536 is the last cell of the sheet.
    EXPECT_EQ(parseFormula("=f($a$1:iv65536)").arguments[0].area, (Area{0, 65535, 0, 255})) << "the whole sheet";
}

TEST(Formula, ReportsWhereAFormulaStopsReading)
{
    struct Case {
        std::string text;
        std::size_t position;
        const char* message;
    };
    // One row plus 65535 more makes a single column of 65536 rows.
    std::string tallColumn = "=Con({1";
    for (int row = 1; row <= 65535; ++row) tallColumn += ";1";
    tallColumn += "})";
    // In "=Con(1) x" the x is the 9th character. A position one past the end, as 10 for "=Con(1,
    // 2", means the text ran out. A number out of range points at its sign: 9 in "=Con(2,
    // -1e+400)". nan or inf after a sign points past the sign: 7 in "=Con(-nan, 1)". The array
    // cases point just after the closing brace: 13 in "=Con({1,2;3})". The 1 followed by 400 zeros
    // and e-80 is 1e320, beyond a double.
    const Case cases[] = {
        {"=Con(1, 2", 10, "expected ')'"},
        {"=(1)", 2, "expected a function name"},
        {"=Con(1) x", 9, "unexpected text after the closing bracket"},
        {"=Con(\"open)", 12, "the text has no closing quote"},
        {"=Con({1,2;3})", 13, "the rows of the array constant differ in length"},
        {"=Con(Rate)", 6, "unknown name 'Rate'"},
        {"=Con(#BAD)", 6, "unknown error value"},
        {"=Con(A1:)", 9, "expected a cell after ':'"},
        {"=Con(A0)", 6, "A0 lies outside the sheet, which runs from A1 to IV65536"},
        {"=Con(IW1)", 6, "IW1 lies outside the sheet, which runs from A1 to IV65536"},
        {"=Con(A70000)", 6, "A70000 lies outside the sheet, which runs from A1 to IV65536"},
        {"=Con(A1:$Z$100000)", 9, "$Z$100000 lies outside the sheet, which runs from A1 to IV65536"},
        {"=Con(A1:B2x)", 9, "expected a cell after ':'"},
        {"=Con(ABCD1)", 6, "unknown name 'ABCD1'"},
        {"=Con(1e400)", 6, "the number is beyond what a cell can hold"},
        {"=Con(2, -1e+400)", 9, "the number is beyond what a cell can hold"},
        {"=Con(1" + std::string(400, '0') + "e-80)", 6, "the number is beyond what a cell can hold"},
        {"=Con(nan)", 6, "unknown name 'nan'"},
        {"=Con(-nan, 1)", 7, "unknown name 'nan'"},
        {"=Con(1, +NaN)", 10, "unknown name 'NaN'"},
        {"=Con(-inf)", 7, "unknown name 'inf'"},
        {"=Con({1,+Infinity})", 10, "unknown name 'Infinity'"},
        {"=Con(-INF)", 7, "unknown name 'INF'"},
        {tallColumn, tallColumn.size(), "the array constant has more rows or columns than Excel can count"},
    };
    for (const auto& c : cases) {
        try {
            parseFormula(c.text);
            ADD_FAILURE() << c.text << " was read";
        }
        catch (const FormulaSyntaxError& error) {
            EXPECT_EQ(error.position(), c.position) << c.text;
            EXPECT_STREQ(error.what(), c.message) << c.text;
        }
    }
}

// A double holds nothing nearer zero than 4.9e-324: a number below half of that rounds to zero,
// as Excel reads it, where one beyond the largest double is refused above.
TEST(Formula, NumbersTooNearZeroForADoubleReadAsZero)
{
    struct Case {
        std::string text;
        double value;
    };
    // -1e-400 must keep its negative sign on zero. 2.4e-324 lies below half the smallest double
    // and 2.5e-324 above it. 1e21 times 1e-341 gives the subnormal 1e-320.
    const Case cases[] = {
        {"1e-400", 0},
        {"-1e-400", -0.0},
        {"0.000001e-320", 0},
        {"1e-4000000000000", 0},
        {"2.4e-324", 0},
        {"2.5e-324", 4.9406564584124654e-324},  // the smallest double, by rounding
        {"4e-320", 4e-320},                     // a subnormal, kept
        {"1000000000000000000000e-341", 1e-320},
    };
    for (const auto& c : cases) {
        const Formula formula = parseFormula("=Con(" + c.text + ")");
        ASSERT_EQ(formula.arguments.size(), 1u) << c.text;
        const double read = formula.arguments[0].value.number;
        EXPECT_EQ(read, c.value) << c.text;
        // EXPECT_EQ treats -0.0 and 0 as equal, so the sign is compared on its own.
        EXPECT_EQ(std::signbit(read), std::signbit(c.value)) << c.text;
        // parseNumber reads each case exactly as the formula reader does.
        EXPECT_EQ(parseNumber(c.text), std::optional<double>(read)) << "a typed cell reads the same: " << c.text;
    }
}

TEST(Formula, SpreadsheetFormulasBeyondACallSayWhatTheHostCalculates)
{
    struct Case {
        const char* text;
        std::size_t position;
        const char* refused;
    };
    // A plain reference is named back in upper case without dollar signs. The position points at
    // what is refused: 2 at the B of "=B2", 4 at the + of "=B2+1", 6 at the inner name in
    // "=Con(DpM(B2, 1), 2)".
    const Case cases[] = {
        {"=B2", 2, "a plain reference (B2) is not calculated: "},
        {" = $b$2:C3 ", 4, "a plain reference (B2:C3) is not calculated: "},
        {"=B2+1", 4, "arithmetic ('+') is not calculated: "},
        {"=Rate*2", 6, "arithmetic ('*') is not calculated: "},
        {"=Con(1) + 2", 9, "arithmetic ('+') is not calculated: "},
        {"=Con(B2-1, 2)", 8, "arithmetic ('-') is not calculated: "},
        {"=Con(1, 2 ^ 3)", 11, "arithmetic ('^') is not calculated: "},
        {"=Con(DpM(B2, 1), 2)", 6, "a call inside a call (DpM) is not calculated: "},
    };
    const std::string language =
        "corvalle calculates =Name(arguments) calls of the add-in, with values, cells and ranges as arguments";
    for (const auto& c : cases) {
        try {
            parseFormula(c.text);
            ADD_FAILURE() << c.text << " was read";
        }
        catch (const FormulaSyntaxError& error) {
            EXPECT_EQ(error.position(), c.position) << c.text;
            const std::string message = error.what();
            // The message must begin with what was refused and also contain the line stating what
            // the host calculates.
            EXPECT_EQ(message.substr(0, std::string(c.refused).size()), c.refused) << c.text;
            EXPECT_NE(message.find(language), std::string::npos) << c.text << ": " << message;
        }
    }
    EXPECT_EQ(parseFormula("=B2(1)").name, "B2") << "a name shaped like a cell is a function when it is called";
}

TEST(Formula, NamesCellsAndAreasInA1Style)
{
    // cellName takes row then column, counted from 0. Row 9 is 10, and column 27 is AB, since A to
    // Z are 0 to 25 and AA is 26.
    EXPECT_EQ(cellName(0, 0), "A1");
    EXPECT_EQ(cellName(9, 27), "AB10");
    EXPECT_EQ(cellName(65535, 255), "IV65536");
    EXPECT_EQ(areaName({0, 3, 0, 2}), "A1:C4");
    EXPECT_EQ(areaName({2, 2, 1, 1}), "B3");
}

}  // namespace
