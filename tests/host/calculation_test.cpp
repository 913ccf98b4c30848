#include "host/calculation.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "tests/support/sum_through_excel.h"

namespace {

// Worksheet functions written as the add-in writes them: they read their arguments through
// Excel's coercion and give no value while an input is not calculated.
XLOPER result;
char resultText[257];

LPXLOPER numberResult(double number)
{
    result.xltype = xltypeNum;
    result.val.num = number;
    return &result;
}

LPXLOPER textResult(const std::string& text)
{
    resultText[0] = static_cast<char>(text.size());
    text.copy(resultText + 1, 255);
    result.xltype = xltypeStr;
    result.val.str = resultText;
    return &result;
}

std::map<std::string, std::string> typeNames = {
    {"1", "num"}, {"2", "str"}, {"4", "bool"}, {"16", "err"}, {"64", "multi"}, {"128", "missing"}, {"1024", "sref"}};

// The sum of the numbers of every argument; no value while one is uncalculated.
LPXLOPER Total(LPXLOPER a, LPXLOPER b, LPXLOPER c)
{
    double total = 0;
    bool refused = false;
    if (!sumThroughExcel({a, b, c}, total, refused)) return nullptr;
    return numberResult(refused ? -1 : total);
}

// The type codes the function was handed.
LPXLOPER Kinds(LPXLOPER a, LPXLOPER b, LPXLOPER c)
{
    std::string kinds;
    for (LPXLOPER argument : {a, b, c}) kinds += typeNames[std::to_string(argument->xltype)] + " ";
    return textResult(kinds);
}

// The argument's value coerced to a text.
LPXLOPER AsText(LPXLOPER a)
{
    XLOPER wanted{}, text{};
    wanted.xltype = xltypeInt;
    wanted.val.w = xltypeStr;
    const int code = Excel4(xlCoerce, &text, 2, a, &wanted);
    if (code == xlretUncalced) return nullptr;
    if (code != xlretSuccess) return textResult("refused " + std::to_string(code));
    const std::string copy(text.val.str + 1, static_cast<unsigned char>(text.val.str[0]));
    Excel4(xlFree, nullptr, 1, &text);
    return textResult(copy);
}

struct TestFunction {
    const char* name;
    const char* typeText;
    void* address;
};
const TestFunction testFunctions[] = {
    {"Total", "RRRR", reinterpret_cast<void*>(&Total)},
    {"Kinds", "RRRR", reinterpret_cast<void*>(&Kinds)},
    {"AsText", "RR", reinterpret_cast<void*>(&AsText)},
};

void* resolve(const std::string& name)
{
    for (const auto& function : testFunctions)
        if (name == function.name) return function.address;
    return nullptr;
}

XLOPER countedValue(std::string& storage, const std::string& text)
{
    storage = std::string(1, static_cast<char>(text.size())) + text;
    XLOPER value{};
    value.xltype = xltypeStr;
    value.val.str = storage.data();
    return value;
}

class CalculationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& function : testFunctions) registerFunction(function.name, function.typeText);
    }

    int registerFunction(const std::string& name, const std::string& typeText)
    {
        std::string storage[5];
        XLOPER texts[5] = {countedValue(storage[0], "/tmp/CorvalLb.xll"), countedValue(storage[1], name),
                           countedValue(storage[2], typeText), countedValue(storage[3], name),
                           countedValue(storage[4], "")};
        XLOPER* arguments[] = {&texts[0], &texts[1], &texts[2], &texts[3], &texts[4]};
        return Excel4v(xlfRegister, nullptr, 5, arguments);
    }

    CsvRows calculate(const CsvRows& rows)
    {
        Sheet sheet("[test.csv]Sheet1", rows);
        excel.addSheet(sheet);
        Calculator(excel, diagnostics).calculate(sheet);
        excel.removeSheet(sheet);
        return sheet.values();
    }

    std::ostringstream diagnostics;
    HostExcel excel{"/tmp/CorvalLb.xll", resolve, diagnostics};
};

TEST_F(CalculationTest, CellsAreCalculatedAfterTheCellsTheyNeed)
{
    const CsvRows values = calculate({
        {"=Total(B1, C1)", "=Total(C1, 10)", "=Total(2, 3)"},
        {"=Total(A1:C1)", "4", "=Total(B2, A2)"},
    });
    const CsvRows expected{{"20", "15", "5"}, {"40", "4", "44"}};
    EXPECT_EQ(values, expected);
    EXPECT_EQ(diagnostics.str(), "");
    EXPECT_EQ(excel.outstandingValues(), 0u) << "every coerced array was given back";
}

TEST_F(CalculationTest, ALongChainOfCellsNeedingLaterCellsIsCalculated)
{
    constexpr int length = 50000;
    CsvRows rows;
    for (int row = 1; row < length; ++row) rows.push_back({"=Total(A" + std::to_string(row + 1) + ", 1)"});
    rows.push_back({"1"});
    const CsvRows values = calculate(rows);
    EXPECT_EQ(values.front().front(), std::to_string(length));
    EXPECT_EQ(diagnostics.str(), "");
}

TEST_F(CalculationTest, ArgumentsReachTheFunctionAsExcelPassesThem)
{
    const CsvRows values = calculate({{"=Kinds(B1, {1,2}, )", "=Kinds(\"a\")", "=AsText(A2)"}, {"12.5"}});
    EXPECT_EQ(values[0][0], "sref multi missing ");
    EXPECT_EQ(values[0][1], "str missing missing ") << "arguments left out at the end are missing too";
    EXPECT_EQ(values[0][2], "12.5");
}

TEST_F(CalculationTest, ProblemsNameTheirCellAndTheRestIsStillCalculated)
{
    const CsvRows values = calculate({
        {"=Total(B1)", "=Total(A1)", "=Nowhere(1)", "=Total(1,", "=Total(1, 2)"},
        {"=Total(1, 2, 3, 4)", "=Total(B2)", "=AsText(#N/A)"},
    });
    EXPECT_EQ(values[0][0], "#REF!") << "every cell of the cycle";
    EXPECT_EQ(values[0][1], "#REF!");
    EXPECT_EQ(values[0][2], "#NAME?");
    EXPECT_EQ(values[0][3], "#VALUE!");
    EXPECT_EQ(values[0][4], "3");
    EXPECT_EQ(values[1][0], "#VALUE!");
    EXPECT_EQ(values[1][1], "#REF!") << "a cell that needs itself";
    EXPECT_EQ(values[1][2], "refused 32");
    const std::string report = diagnostics.str();
    EXPECT_NE(report.find("B1: circular reference A1 -> B1 -> A1"), std::string::npos) << report;
    EXPECT_NE(report.find("C1: no worksheet function is called Nowhere"), std::string::npos) << report;
    EXPECT_NE(report.find("D1: cannot read the formula at position 10: expected a value"), std::string::npos) << report;
    EXPECT_NE(report.find("A2: Total takes at most 3 arguments"), std::string::npos) << report;
    EXPECT_NE(report.find("B2: circular reference B2 -> B2"), std::string::npos) << report;
}

TEST_F(CalculationTest, RegistrationIsRefusedForMissingProceduresAndOnRequest)
{
    EXPECT_EQ(registerFunction("Absent", "RR"), xlretFailed);
    excel.refuseRegistration("AsText", xlretInvXloper);
    EXPECT_EQ(registerFunction("AsText", "RR"), xlretInvXloper);
    EXPECT_EQ(excel.function("Absent"), nullptr);
    ASSERT_NE(excel.function("astext"), nullptr) << "names are found whatever their letter case";
    EXPECT_EQ(excel.registered().size(), 3u) << "registering again replaces, never doubles";
}

TEST_F(CalculationTest, FreeingWhatTheHostDidNotHandOutIsRefused)
{
    char counted[] = "\x03" "abc";
    XLOPER foreign{};
    foreign.xltype = xltypeStr;
    foreign.val.str = counted;
    EXPECT_EQ(Excel4(xlFree, nullptr, 1, &foreign), xlretInvXloper);
    XLOPER name{};
    ASSERT_EQ(Excel4(xlGetName, &name, 0), xlretSuccess);
    EXPECT_EQ(excel.outstandingValues(), 1u);
    EXPECT_EQ(Excel4(xlFree, nullptr, 1, &name), xlretSuccess);
    EXPECT_EQ(Excel4(xlFree, nullptr, 1, &name), xlretInvXloper) << "freeing twice";
    EXPECT_EQ(excel.outstandingValues(), 0u);
}

TEST_F(CalculationTest, CoercionFollowsTheTypeAsked)
{
    struct Case {
        const char* label;
        CellValue value;
        int mask;
        bool converts;
        CellValue expected;
    };
    const Case cases[] = {
        {"text to number", CellValue::ofText(" 42 "), xltypeNum, true, CellValue::ofNumber(42)},
        {"word to number", CellValue::ofText("abc"), xltypeNum, false, {}},
        {"blank to number", CellValue::blankValue(), xltypeNum, true, CellValue::ofNumber(0)},
        {"true to number", CellValue::ofBoolean(true), xltypeNum, true, CellValue::ofNumber(1)},
        {"number to text", CellValue::ofNumber(2.5), xltypeStr, true, CellValue::ofText("2.5")},
        {"number to boolean", CellValue::ofNumber(-3), xltypeBool, true, CellValue::ofBoolean(true)},
        {"text to boolean", CellValue::ofText("false"), xltypeBool, true, CellValue::ofBoolean(false)},
        {"error to number", CellValue::ofError(xlerrNA), xltypeNum, false, {}},
        {"error kept", CellValue::ofError(xlerrNA), xltypeNum | xltypeErr, true, CellValue::ofError(xlerrNA)},
        {"no type", CellValue::ofText("x"), 0, true, CellValue::ofText("x")},
    };
    for (const auto& c : cases) {
        CellValue coerced;
        EXPECT_EQ(coerceValue(c.value, c.mask, coerced), c.converts) << c.label;
        if (c.converts) {
            EXPECT_EQ(coerced, c.expected) << c.label;
        }
    }
}

}  // namespace
