// What 32-bit Excel may leave the processor in when it calls the add-in: a stack aligned to 4
// bytes only (Windows' own promise, not the 16 that SSE code would like), and an x87 control word
// of its own choosing (Microsoft's compilers and a new thread start at 53-bit precision, 0x027F;
// the add-in sets 64-bit at load and leaves it). Neither may change what the add-in answers.
#include <gtest/gtest.h>

#include <float.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "host/host_excel.h"
#include "host/host_session.h"
#include "platform/loaded_module.h"
#include "tests/widths/tie_cases.h"
#include "tests/widths/workbook_agreement.h"

// Calls `function` (stdcall or cdecl, taking `count` pointer-sized arguments) with the stack
// pointer at `offset` past a 16-byte boundary at the call instruction, and answers its eax.
extern "C" std::uintptr_t callMisaligned(void* function, void* const* arguments, int count, int offset);
// Answers the stack pointer of the call instruction that reached it.
extern "C" std::uintptr_t stackAtCall();

asm(R"(
    .text
    .globl _callMisaligned
_callMisaligned:
    pushl %ebp
    movl %esp, %ebp
    pushl %esi
    pushl %edi
    movl 16(%ebp), %ecx
    movl 12(%ebp), %esi
    leal 0(,%ecx,4), %eax
    movl %esp, %edx
    subl %eax, %edx
    subl $32, %edx
    andl $-16, %edx
    addl 20(%ebp), %edx
    movl %edx, %esp
    xorl %eax, %eax
1:  cmpl %ecx, %eax
    jge 2f
    movl (%esi,%eax,4), %edi
    movl %edi, (%esp,%eax,4)
    incl %eax
    jmp 1b
2:  call *8(%ebp)
    leal -8(%ebp), %esp
    popl %edi
    popl %esi
    popl %ebp
    ret

    .globl _stackAtCall
_stackAtCall:
    leal 4(%esp), %eax
    ret
)");

namespace {

constexpr unsigned short precision53 = 0x027F;
constexpr unsigned short precision64 = 0x037F;

unsigned short controlWord()
{
    unsigned short word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

void setControlWord(unsigned short word) { asm volatile("fldcw %0" : : "m"(word)); }

XLOPER number(double x)
{
    XLOPER value{};
    value.xltype = xltypeNum;
    value.val.num = x;
    return value;
}

// The call's answer as `corvalle` writes it, so that two answers compare bit for bit.
std::string answerText(const XLOPER* answer)
{
    if (answer == nullptr) return "(null)";
    if (answer->xltype == xltypeNum) {
        std::ostringstream text;
        text.precision(17);
        text << answer->val.num;
        return text.str();
    }
    if (answer->xltype == xltypeErr) return "#error " + std::to_string(answer->val.err);
    return "type " + std::to_string(answer->xltype);
}

class CallerStateTest : public ::testing::Test {
protected:
    CallerStateTest()
        : addin_(CORVALLE_ADDIN),
          excel_(CORVALLE_ADDIN, [this](const std::string& name) { return addin_.symbol(name); }, messages_)
    {
    }

    // Calls a worksheet function with numbers and arrays of numbers as Excel passes them, and the
    // arguments left out as Excel leaves them: missing.
    std::string call(const std::string& name, const std::vector<std::vector<double>>& arguments, int offset)
    {
        const RegisteredProcedure* function = excel_.function(name);
        if (function == nullptr) return "not registered";
        std::vector<std::vector<XLOPER>> arrays;
        std::vector<XLOPER> values;
        arrays.reserve(arguments.size());
        values.reserve(arguments.size());
        for (const std::vector<double>& argument : arguments) {
            if (argument.size() == 1) {
                values.push_back(number(argument[0]));
                continue;
            }
            arrays.emplace_back();
            for (double x : argument) arrays.back().push_back(number(x));
            XLOPER array{};
            array.xltype = xltypeMulti;
            array.val.array.lparray = arrays.back().data();
            array.val.array.rows = 1;
            array.val.array.columns = static_cast<XlWord>(argument.size());
            values.push_back(array);
        }
        XLOPER missing{};
        missing.xltype = xltypeMissing;
        while (static_cast<int>(values.size()) < function->argumentCount()) values.push_back(missing);
        std::vector<void*> pointers;
        for (XLOPER& value : values) pointers.push_back(&value);
        const auto answer = callMisaligned(function->address, pointers.data(), static_cast<int>(pointers.size()), offset);
        return answerText(reinterpret_cast<const XLOPER*>(answer));
    }

    int entry(const char* name, int offset)
    {
        void* procedure = addin_.symbol(name);
        EXPECT_NE(procedure, nullptr) << name;
        return procedure == nullptr ? -1 : static_cast<int>(callMisaligned(procedure, nullptr, 0, offset));
    }

    std::ostringstream messages_;
    platform::LoadedModule addin_;
    HostExcel excel_;
};

struct WorksheetCall {
    const char* name;
    std::vector<std::vector<double>> arguments;
};

// Calls that reach the runtime's maths routines (pow, exp, log and their kin), the root finder,
// and a date found by a day count.
const WorksheetCall calls[] = {
    {"PmtM", {{100000}, {0.05}, {25}, {12}}},
    {"SimpleToAPR", {{0.12}, {12}}},
    {"APRToSimple", {{0.12}, {12}}},
    {"CorrectionM", {{0.1}, {12}}},
    {"PVOne", {{40000}, {36526}, {0.07}, {1}}},
    {"NPVM", {{36526}, {0.08}, {-100, 50, 60, 70}, {36526}, {12}}},
    {"IRRA", {{-100, 30, 40, 50.5}}},
    {"IRRT", {{36892, 37257, 37622}, {-100, 230, -132}, {3}}},
    {"DpMX", {{37510}, {-234}, {1}}},
    {"DiffYX", {{36526}, {45000.5}, {1}}},
};

TEST_F(CallerStateTest, TheHarnessCallsWithTheStackMisalignedAsAsked)
{
    for (int offset : {0, 4, 8, 12})
        EXPECT_EQ(callMisaligned(reinterpret_cast<void*>(stackAtCall), nullptr, 0, offset) % 16, static_cast<unsigned>(offset));
}

TEST_F(CallerStateTest, EntryPointsAndWorksheetCallsTakeAStackAlignedTo4Bytes)
{
    ASSERT_EQ(entry("xlAutoOpen", 0), 1) << messages_.str();
    std::vector<std::string> aligned;
    for (const WorksheetCall& c : calls) aligned.push_back(call(c.name, c.arguments, 0));
    for (int offset : {4, 8, 12}) {
        for (std::size_t i = 0; i < std::size(calls); ++i)
            EXPECT_EQ(call(calls[i].name, calls[i].arguments, offset), aligned[i]) << calls[i].name << ", offset " << offset;
        EXPECT_EQ(entry("CVCMD_TraceOn", offset), 0);
        EXPECT_EQ(entry("xlAutoClose", offset), 1);
        EXPECT_EQ(entry("xlAutoOpen", offset), 1) << messages_.str();
    }
    EXPECT_EQ(entry("xlAutoClose", 4), 1);
}

// The add-in's own arithmetic is SSE2's, which the x87 control word does not reach; the runtime's
// maths routines (pow, exp, log ...) still run on the x87 unit, and at 53-bit precision their
// results may move in the last places. Every date, count, text and error of the tie-prone calls
// stays the same, and every number within what workbook_agreement.h allows between builds.
TEST(CallerPrecision, TieProneCallsDecideAlikeAtTheCallersPrecision)
{
    const unsigned short atStart = controlWord();
    std::ostringstream diagnostics;
    HostSession session(CORVALLE_ADDIN, defaultGlobals(), diagnostics);
    EXPECT_EQ(controlWord() & 0x0300, 0x0300) << "the add-in set 64-bit precision when it loaded";
    CsvRows book;
    for (const TieCase& c : tieCases()) book.push_back({c.label, c.formula});
    setControlWord(precision64);
    const CsvRows at64 = session.calculate("ties.csv", book);
    setControlWord(precision53);
    const CsvRows at53 = session.calculate("ties.csv", book);
    EXPECT_EQ(controlWord(), precision53) << "the add-in leaves the caller's control word as it found it";
    setControlWord(atStart);
    const Agreement agreement = compareWorkbooks(book, at64, at53);
    EXPECT_TRUE(agreement.disagreements.empty()) << describe(agreement, 20);
    std::printf("64-bit against 53-bit precision: %s", describe(agreement, 0).c_str());
}

}  // namespace
