// A host with three worksheet functions of the tests' own, written as the add-in writes them.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "host/calculation.h"
#include "tests/support/sum_through_excel.h"

namespace host_testing {

// Worksheet functions written as the add-in writes them: they read their arguments through
// Excel's coercion and give no value while an input is not calculated.
inline XLOPER result;
inline char resultText[257];

inline LPXLOPER numberResult(double number)
{
    result.xltype = xltypeNum;
    result.val.num = number;
    return &result;
}

inline LPXLOPER textResult(const std::string& text)
{
    resultText[0] = static_cast<char>(text.size());
    text.copy(resultText + 1, 255);
    result.xltype = xltypeStr;
    result.val.str = resultText;
    return &result;
}

inline std::map<std::string, std::string> typeNames = {
    {"1", "num"}, {"2", "str"}, {"4", "bool"}, {"16", "err"}, {"64", "multi"}, {"128", "missing"}, {"1024", "sref"}};

inline int totalCalls = 0;

// The sum of the numbers of every argument; no value while one is uncalculated.
inline CORVALLE_STDCALL LPXLOPER Total(LPXLOPER a, LPXLOPER b, LPXLOPER c)
{
    ++totalCalls;
    double total = 0;
    bool refused = false;
    if (!sumThroughExcel({a, b, c}, total, refused)) return nullptr;
    return numberResult(refused ? -1 : total);
}

// The type codes the function was handed.
inline CORVALLE_STDCALL LPXLOPER Kinds(LPXLOPER a, LPXLOPER b, LPXLOPER c)
{
    std::string kinds;
    for (LPXLOPER argument : {a, b, c}) kinds += typeNames[std::to_string(argument->xltype)] + " ";
    return textResult(kinds);
}

// The argument's value coerced to a text.
inline CORVALLE_STDCALL LPXLOPER AsText(LPXLOPER a)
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

// The address the host calls a function by, taken only from a function of the entry points'
// convention (stdcall on 32-bit Windows): called through it, one of another would unbalance
// the stack.
template <class... Parameters>
void* procedureAddress(LPXLOPER(CORVALLE_STDCALL* procedure)(Parameters...))
{
    return reinterpret_cast<void*>(procedure);
}

struct TestFunction {
    const char* name;
    const char* typeText;
    void* address;
};
inline const TestFunction testFunctions[] = {
    {"Total", "RRRR", procedureAddress(&Total)},
    {"Kinds", "RRRR", procedureAddress(&Kinds)},
    {"AsText", "RR", procedureAddress(&AsText)},
};

inline void* resolve(const std::string& name)
{
    for (const auto& function : testFunctions)
        if (name == function.name) return function.address;
    return nullptr;
}

inline XLOPER countedValue(std::string& storage, const std::string& text)
{
    storage = std::string(1, static_cast<char>(text.size())) + text;
    XLOPER value{};
    value.xltype = xltypeStr;
    value.val.str = storage.data();
    return value;
}

class HostTest : public ::testing::Test {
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

}  // namespace host_testing
