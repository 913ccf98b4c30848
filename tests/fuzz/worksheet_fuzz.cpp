// Calls every worksheet function an add-in registers with arbitrary Excel values in every
// argument, playing Excel for it, and checks what comes back: a number, a text, #NUM! or a null
// result, with every array Excel handed out given back.
//
//   worksheet_fuzz [--calls N] [--seed S] [--xll PATH]
//
// Without --xll it fuzzes the functions linked into this program; with it, the add-in at PATH.
// Functions are found as Excel finds them: xlAutoOpen registers them, and each registered
// procedure with macro type "1" is looked up by name.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/user_interface.h"
#include "tests/addin/sheet_excel_host.h"

namespace {

constexpr int mostArguments = 30;  // Excel passes at most 30 arguments
constexpr int mostCells = 1001;    // one more than any range variable holds
constexpr int longestText = 255;

struct Options {
    long calls = 20000;
    unsigned seed = 20261214;
    std::string xll;
};

// Shows nothing and keeps nothing: the fuzzer only needs the calls not to fail.
class SilentUserInterface final : public platform::UserInterface {
public:
    int showTraceWindow(const std::string&) override { return platform::dialogOk; }
    int showMessageBox(const std::string&, const std::string&, unsigned) override { return platform::dialogOk; }
    void showSplash(const std::string&, const std::string&) override {}
    void hideSplash() override {}
    bool openHelp(const std::string&, platform::HelpCommand, long) override { return true; }
};

struct WorksheetEntry {
    std::string procedure;
    int arguments = 0;
};

// The sheet stand-in, which also answers what xlAutoOpen asks and notes the rows it registers.
class FuzzExcel : public testing_excel::SheetExcelHost {
public:
    int call(int xlfn, XLOPER* result, int count, XLOPER* const* args) override
    {
        switch (xlfn) {
        case xlGetName:
            result->xltype = xltypeStr;
            result->val.str = path_;
            return xlretSuccess;
        case xlfRegister:
            noteRegistration(count, args);
            return xlretSuccess;
        case xlFree:
        case xlCoerce:
            return SheetExcelHost::call(xlfn, result, count, args);
        default:
            return xlretSuccess;
        }
    }
    std::vector<WorksheetEntry> functions;

private:
    static std::string counted(const XLOPER& value)
    {
        if (value.xltype != xltypeStr || value.val.str == nullptr) return "";
        return std::string(value.val.str + 1, static_cast<unsigned char>(value.val.str[0]));
    }
    void noteRegistration(int count, XLOPER* const* args)
    {
        constexpr int macroTypeArgument = 5;
        if (count <= macroTypeArgument || counted(*args[macroTypeArgument]) != "1") return;
        const std::string typeText = counted(*args[2]);
        functions.push_back({counted(*args[1]), static_cast<int>(typeText.size()) - 1});
    }
    char path_[8] = {6, 'f', 'u', 'z', 'z', 'e', 'r', 0};
};

using Procedure = void*;
template <std::size_t>
using Argument = LPXLOPER;

// Calls a procedure of exactly N value arguments.
template <std::size_t... Index>
LPXLOPER callWith(Procedure procedure, LPXLOPER* values, std::index_sequence<Index...>)
{
    using Function = LPXLOPER (*)(Argument<Index>...);
    return reinterpret_cast<Function>(procedure)(values[Index]...);
}

template <std::size_t... Arity>
LPXLOPER callAnyArity(Procedure procedure, int arity, LPXLOPER* values, std::index_sequence<Arity...>)
{
    using Caller = LPXLOPER (*)(Procedure, LPXLOPER*);
    static constexpr Caller callers[] = {[](Procedure p, LPXLOPER* v) {
        return callWith(p, v, std::make_index_sequence<Arity>{});
    }...};
    return callers[arity](procedure, values);
}

class ValueMaker {
public:
    ValueMaker(FuzzExcel& excel, unsigned seed) : excel_(excel), random_(seed) {}

    XLOPER any()
    {
        switch (pick(12)) {
        case 0:
        case 1:
        case 2: return excel_.number(number());
        case 3: return excel_.text(text());
        case 4: return testing_excel::SheetExcelHost::boolean(pick(2) == 1);
        case 5: return testing_excel::SheetExcelHost::error(errorCode());
        case 6: return testing_excel::SheetExcelHost::missing();
        case 7: return testing_excel::SheetExcelHost::blank();
        case 8:
        case 9: return reference();
        case 10: return arrayConstant();
        default: return oddType();
        }
    }

    // Mostly what a modeller would type, so that calls also get past the converters.
    XLOPER plausible()
    {
        switch (pick(20)) {
        case 0: return any();
        case 1:
        case 2: return testing_excel::SheetExcelHost::missing();
        case 3:
        case 4:
        case 5: {
            std::vector<XLOPER> made;
            for (int i = 0, count = 1 + pick(5); i < count; ++i) made.push_back(excel_.number(modest()));
            return excel_.reference(made, 1);
        }
        default: return excel_.number(modest());
        }
    }

private:
    double modest()
    {
        static const double typical[] = {0, 1, 2, 4, 5, 12, 13, 3.25, 0.05, 37257, 37438, 45000, 2003.5};
        return typical[pick(static_cast<int>(std::size(typical)))];
    }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    double number()
    {
        static const double specials[] = {0.0, -0.0, 1.0, -1.0, 0.5, 2.7, -2.7, 3.25, -6.3, 12.31, 12.32, 13,
                                          20, 25, 50, 51, 99, 100, 150, 1899.5, 1900, 2003.5, 3000, 3001, 37257,
                                          45000, 2958465, 1e9, 2147483648.0, -2147483649.0, 1e308, -1e308,
                                          1.0 / 0.0, -1.0 / 0.0, 0.0 / 0.0, 4.9e-324};
        switch (pick(3)) {
        case 0: return specials[pick(static_cast<int>(std::size(specials)))];
        case 1: return std::uniform_int_distribution<int>(-30, 80000)(random_);
        default: return std::uniform_real_distribution<double>(-1e5, 1e5)(random_);
        }
    }
    std::string text()
    {
        std::string characters(static_cast<std::size_t>(pick(longestText + 1)), ' ');
        for (char& c : characters) c = static_cast<char>(pick(256));
        return characters;
    }
    XlWord errorCode()
    {
        static const XlWord codes[] = {xlerrNull, xlerrDiv0, xlerrValue, xlerrRef, xlerrName, xlerrNum, xlerrNA, 99};
        return codes[pick(static_cast<int>(std::size(codes)))];
    }
    XLOPER cell()
    {
        switch (pick(8)) {
        case 0: return excel_.text(text());
        case 1: return testing_excel::SheetExcelHost::blank();
        case 2: return testing_excel::SheetExcelHost::error(errorCode());
        case 3: return testing_excel::SheetExcelHost::boolean(pick(2) == 1);
        default: return excel_.number(number());
        }
    }
    std::vector<XLOPER> cells(int& columns)
    {
        const int count = pick(4) == 0 ? 1 + pick(mostCells) : 1 + pick(8);
        columns = 1 + pick(std::min(count, 255));
        const int rows = (count + columns - 1) / columns;
        std::vector<XLOPER> made;
        for (int i = 0; i < rows * columns; ++i) made.push_back(cell());
        return made;
    }
    XLOPER reference()
    {
        int columns = 1;
        const std::vector<XLOPER> made = cells(columns);
        return excel_.reference(made, columns, pick(10) == 0, pick(3) == 0);
    }
    XLOPER arrayConstant()
    {
        int columns = 1;
        const std::vector<XLOPER> made = cells(columns);
        return excel_.array(made, columns);
    }
    XLOPER oddType()
    {
        static const XlWord types[] = {0, 32, xltypeInt, 0x1000 | xltypeNum, 0x4000 | xltypeStr, 0xFFFF};
        XLOPER value{};
        value.xltype = types[pick(static_cast<int>(std::size(types)))];
        if (value.xltype == (0x1000 | xltypeNum)) value.val.num = 1;
        return value;
    }

    FuzzExcel& excel_;
    std::mt19937 random_;
};

[[noreturn]] void fail(const std::string& procedure, const std::string& what)
{
    std::fprintf(stderr, "worksheet_fuzz: %s %s\n", procedure.c_str(), what.c_str());
    std::abort();
}

// How many calls ended in each form, to show the run reached past the converters.
struct Tally {
    long numbers = 0;
    long texts = 0;
    long errors = 0;
    long nulls = 0;
};

void checkResult(const std::string& procedure, LPXLOPER result, Tally& tally)
{
    if (result == nullptr) {
        ++tally.nulls;
        return;
    }
    switch (result->xltype) {
    case xltypeNum: ++tally.numbers; return;
    case xltypeErr:
        if (result->val.err != xlerrNum) fail(procedure, "returned an error other than #NUM!");
        ++tally.errors;
        return;
    case xltypeStr: {
        const auto length = static_cast<unsigned char>(result->val.str[0]);
        if (std::memchr(result->val.str + 1, 0, length) != nullptr) fail(procedure, "returned a short count");
        if (result->val.str[length + 1] != '\0') fail(procedure, "returned an unended text");
        ++tally.texts;
        return;
    }
    default: fail(procedure, "returned type " + std::to_string(result->xltype));
    }
}

Options parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--calls") options.calls = std::atol(argv[i + 1]);
        else if (flag == "--seed") options.seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (flag == "--xll") options.xll = argv[i + 1];
    }
    return options;
}

}  // namespace

int main(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    SilentUserInterface silent;
    platform::UserInterface* previousUi = platform::installUserInterface(&silent);
    FuzzExcel excel;

    void* addin = options.xll.empty() ? dlopen(nullptr, RTLD_NOW) : dlopen(options.xll.c_str(), RTLD_NOW);
    if (addin == nullptr) fail(options.xll, dlerror());
    auto open = reinterpret_cast<int (*)()>(dlsym(addin, "xlAutoOpen"));
    if (open == nullptr) fail("xlAutoOpen", "is not exported");
    open();

    std::vector<std::pair<WorksheetEntry, Procedure>> targets;
    for (const WorksheetEntry& entry : excel.functions) {
        Procedure procedure = dlsym(addin, entry.procedure.c_str());
        if (procedure == nullptr) fail(entry.procedure, "is registered but not exported");
        if (entry.arguments < 0 || entry.arguments > mostArguments) fail(entry.procedure, "has a bad type text");
        targets.emplace_back(entry, procedure);
    }
    if (targets.empty()) {
        if (options.xll.empty()) fail("this program", "registers no worksheet function");
        std::printf("worksheet_fuzz: %s registers no worksheet function yet\n", options.xll.c_str());
        return 0;
    }
    // Tracing is switched by the add-in's own commands, since it keeps its own trace window.
    using Command = short (*)();
    auto traceOn = reinterpret_cast<Command>(dlsym(addin, "CVCMD_TraceOn"));
    auto traceShow = reinterpret_cast<Command>(dlsym(addin, "CVCMD_TraceShow"));

    ValueMaker make(excel, options.seed);
    Tally tally;
    std::mt19937 choose(options.seed + 1);
    for (long call = 0; call < options.calls; ++call) {
        const auto& [entry, procedure] = targets[choose() % targets.size()];
        const bool tracing = traceOn != nullptr && traceShow != nullptr && choose() % 4 == 0;
        if (tracing) traceOn();
        XLOPER values[mostArguments];
        LPXLOPER pointers[mostArguments];
        const bool plausible = choose() % 2 == 0;
        for (int i = 0; i < entry.arguments; ++i) {
            values[i] = plausible ? make.plausible() : make.any();
            pointers[i] = &values[i];
        }
        const LPXLOPER result = callAnyArity(procedure, entry.arguments, pointers,
                                             std::make_index_sequence<mostArguments + 1>{});
        checkResult(entry.procedure, result, tally);
        if (excel.outstanding() != 0) fail(entry.procedure, "left an array Excel handed out");
        if (tracing) traceShow();
        excel.forget();
    }
    std::printf("worksheet_fuzz: %ld calls over %zu worksheet functions, clean: %ld numbers, %ld texts, %ld #NUM!, "
                "%ld null results\n",
                options.calls, targets.size(), tally.numbers, tally.texts, tally.errors, tally.nulls);
    platform::installUserInterface(previousUi);
    return 0;
}
