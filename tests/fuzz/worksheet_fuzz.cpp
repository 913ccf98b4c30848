// Calls every worksheet function an add-in registers with arbitrary Excel values in every
// argument, through the host's Excel, and checks what comes back: a number, a text, #NUM! or a
// null result, with every text and array the host handed out given back.
//
//   worksheet_fuzz [--calls N] [--seed S] [--xll PATH]
//
// Without --xll it fuzzes the functions linked into this program; with it, the add-in at PATH.
// Functions are found as Excel finds them: xlAutoOpen registers them with the host.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "host/host_excel.h"
#include "host/sheet.h"
#include "platform/user_interface.h"

namespace {

constexpr int mostArguments = 30;  // Excel passes at most 30 arguments
constexpr int mostCells = 1001;    // one more than any range variable holds
constexpr int longestText = 255;
constexpr int widestArea = 256;    // columns A to IV

struct Options {
    long calls = 20000;
    unsigned seed = 20261214;
    std::string xll;
};

// Shows nothing and keeps nothing but a count of message boxes: the add-in shows one for each
// row the host refused to register.
class SilentUserInterface final : public platform::UserInterface {
public:
    int showTraceWindow(const std::string&) override { return platform::dialogOk; }
    int showMessageBox(const std::string&, const std::string&, unsigned) override
    {
        ++messageBoxes;
        return platform::dialogOk;
    }
    void showSplash(const std::string&, const std::string&) override {}
    void hideSplash() override {}
    bool openHelp(const std::string&, platform::HelpCommand, long) override { return true; }

    int messageBoxes = 0;
};

[[noreturn]] void fail(const std::string& who, const std::string& what)
{
    std::fprintf(stderr, "worksheet_fuzz: %s %s\n", who.c_str(), what.c_str());
    std::abort();
}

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

// The values of one call: sheets the host can read, and the texts and arrays handed to the
// function, all kept until the call is over.
class CallValues {
public:
    CallValues(HostExcel& excel, unsigned seed) : excel_(excel), random_(seed) {}
    ~CallValues() { forget(); }
    CallValues(const CallValues&) = delete;
    CallValues& operator=(const CallValues&) = delete;

    XLOPER any()
    {
        switch (pick(12)) {
        case 0:
        case 1:
        case 2: return number(anyNumber());
        case 3: return text(anyText());
        case 4: return ofType(xltypeBool, [&](XLOPER& v) { v.val.xbool = static_cast<XlWord>(pick(3)); });
        case 5: return ofType(xltypeErr, [&](XLOPER& v) { v.val.err = anyErrorCode(); });
        case 6: return ofType(xltypeMissing);
        case 7: return ofType(xltypeNil);
        case 8:
        case 9: return reference(&CallValues::anyCell);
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
        case 2: return ofType(xltypeMissing);
        case 3:
        case 4:
        case 5: return reference(&CallValues::modestCell);
        default: return number(modestNumber());
        }
    }

    // Drops the values of the call that is over.
    void forget()
    {
        for (Sheet& sheet : sheets_) excel_.removeSheet(sheet);
        excel_.setCurrentSheet(nullptr);
        excel_.takeUncalculatedCells();
        sheets_.clear();
        lists_.clear();
        texts_.clear();
        arrays_.clear();
        current_ = nullptr;
    }

private:
    using CellMaker = CellValue (CallValues::*)();

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    template <class Fill = void (*)(XLOPER&)>
    static XLOPER ofType(XlWord type, Fill fill = [](XLOPER&) {})
    {
        XLOPER value{};
        value.xltype = type;
        fill(value);
        return value;
    }
    static XLOPER number(double x)
    {
        return ofType(xltypeNum, [x](XLOPER& v) { v.val.num = x; });
    }
    XLOPER text(const std::string& characters)
    {
        texts_.push_back(std::string(1, static_cast<char>(characters.size())) + characters);
        char* counted = texts_.back().data();
        return ofType(xltypeStr, [counted](XLOPER& v) { v.val.str = counted; });
    }

    double anyNumber()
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
    double modestNumber()
    {
        static const double typical[] = {0, 1, 2, 4, 5, 12, 13, 3.25, 0.05, 37257, 37438, 45000, 2003.5};
        return typical[pick(static_cast<int>(std::size(typical)))];
    }
    std::string anyText()
    {
        std::string characters(static_cast<std::size_t>(pick(longestText + 1)), ' ');
        for (char& c : characters) c = static_cast<char>(pick(256));
        return characters;
    }
    XlWord anyErrorCode()
    {
        static const XlWord codes[] = {xlerrNull, xlerrDiv0, xlerrValue, xlerrRef, xlerrName, xlerrNum, xlerrNA, 99};
        return codes[pick(static_cast<int>(std::size(codes)))];
    }

    CellValue anyCell()
    {
        switch (pick(8)) {
        case 0: return CellValue::ofText(anyText());
        case 1: return CellValue::blankValue();
        case 2: return CellValue::ofError(anyErrorCode());
        case 3: return CellValue::ofBoolean(pick(2) == 1);
        default: return CellValue::ofNumber(anyNumber());
        }
    }
    CellValue modestCell() { return CellValue::ofNumber(modestNumber()); }

    // A block of cells: usually a few, sometimes up to one more than a range holds.
    std::pair<int, int> blockShape()
    {
        const int count = pick(4) == 0 ? 1 + pick(mostCells) : 1 + pick(8);
        const int columns = 1 + pick(std::min(count, widestArea));
        return {(count + columns - 1) / columns, columns};
    }

    Sheet& newSheet(int rows, int columns, CellMaker cell)
    {
        sheets_.emplace_back("[Fuzz.csv]Sheet" + std::to_string(sheets_.size() + 1),
                             CsvRows(static_cast<std::size_t>(rows), std::vector<std::string>(columns)));
        Sheet& sheet = sheets_.back();
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) sheet.cell(row, column)->value = (this->*cell)();
        if (pick(10) == 0) sheet.cell(pick(rows), pick(columns))->state = Cell::State::pending;
        excel_.addSheet(sheet);
        return sheet;
    }

    XLOPER reference(CellMaker cell)
    {
        const auto [rows, columns] = blockShape();
        const XLREF area{0, static_cast<XlWord>(rows - 1), 0, static_cast<std::uint8_t>(columns - 1)};
        if (pick(3) == 0) {
            // A single-sheet reference reads the sheet being calculated.
            if (current_ == nullptr) {
                current_ = &newSheet(rows, columns, cell);
                excel_.setCurrentSheet(current_);
            }
            return ofType(xltypeSRef, [&](XLOPER& v) {
                v.val.sref.count = 1;
                v.val.sref.ref = area;
            });
        }
        Sheet& sheet = newSheet(rows, columns, cell);
        lists_.push_back(std::make_unique<XLMREF>(XLMREF{1, {area}}));
        XLMREF* list = lists_.back().get();
        return ofType(xltypeRef, [&](XLOPER& v) {
            v.val.mref.lpmref = list;
            v.val.mref.idSheet = sheet.id();
        });
    }

    XLOPER arrayConstant()
    {
        const auto [rows, columns] = blockShape();
        arrays_.emplace_back();
        std::vector<XLOPER>& cells = arrays_.back();
        for (int i = 0; i < rows * columns; ++i) {
            const CellValue value = anyCell();
            switch (value.kind) {
            case CellValue::Kind::number: cells.push_back(number(value.number)); break;
            case CellValue::Kind::text: cells.push_back(text(value.text)); break;
            case CellValue::Kind::boolean:
                cells.push_back(ofType(xltypeBool, [&](XLOPER& v) { v.val.xbool = value.number != 0; }));
                break;
            case CellValue::Kind::error:
                cells.push_back(ofType(xltypeErr, [&](XLOPER& v) { v.val.err = static_cast<XlWord>(value.error); }));
                break;
            case CellValue::Kind::blank: cells.push_back(ofType(xltypeNil)); break;
            }
        }
        return ofType(xltypeMulti, [&](XLOPER& v) {
            v.val.array.lparray = cells.data();
            v.val.array.rows = static_cast<XlWord>(rows);
            v.val.array.columns = static_cast<XlWord>(columns);
        });
    }

    XLOPER oddType()
    {
        static const XlWord types[] = {0, 32, xltypeInt, 0x1000 | xltypeNum, 0x4000 | xltypeStr, 0xFFFF};
        return ofType(types[pick(static_cast<int>(std::size(types)))]);
    }

    HostExcel& excel_;
    std::mt19937 random_;
    std::list<Sheet> sheets_;
    Sheet* current_ = nullptr;
    std::vector<std::unique_ptr<XLMREF>> lists_;
    std::list<std::string> texts_;
    std::list<std::vector<XLOPER>> arrays_;
};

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

    void* addin = options.xll.empty() ? dlopen(nullptr, RTLD_NOW) : dlopen(options.xll.c_str(), RTLD_NOW);
    if (addin == nullptr) fail(options.xll, dlerror());
    std::ostream discarded(nullptr);
    HostExcel excel(options.xll.empty() ? "worksheet_fuzz" : options.xll,
                    [addin](const std::string& name) { return dlsym(addin, name.c_str()); }, discarded);
    auto open = reinterpret_cast<int (*)()>(dlsym(addin, "xlAutoOpen"));
    if (open == nullptr) fail("xlAutoOpen", "is not exported");
    open();
    if (silent.messageBoxes != 0) fail("xlAutoOpen", "could not register every row (a procedure not exported?)");

    std::vector<RegisteredProcedure> targets;
    for (const RegisteredProcedure& procedure : excel.registered())
        if (!procedure.isCommand() && procedure.argumentCount() <= mostArguments) targets.push_back(procedure);
    if (targets.empty()) {
        if (options.xll.empty()) fail("this program", "registers no worksheet function");
        std::printf("worksheet_fuzz: %s registers no worksheet function yet\n", options.xll.c_str());
        return 0;
    }
    // Tracing is switched by the add-in's own commands, since it keeps its own trace window.
    using Command = short (*)();
    auto traceOn = reinterpret_cast<Command>(dlsym(addin, "CVCMD_TraceOn"));
    auto traceShow = reinterpret_cast<Command>(dlsym(addin, "CVCMD_TraceShow"));

    CallValues make(excel, options.seed);
    std::mt19937 choose(options.seed + 1);
    Tally tally;
    for (long call = 0; call < options.calls; ++call) {
        const RegisteredProcedure& target = targets[choose() % targets.size()];
        const bool tracing = traceOn != nullptr && traceShow != nullptr && choose() % 4 == 0;
        if (tracing) traceOn();
        const bool plausible = choose() % 2 == 0;
        XLOPER values[mostArguments];
        LPXLOPER pointers[mostArguments];
        for (int i = 0; i < target.argumentCount(); ++i) {
            values[i] = plausible ? make.plausible() : make.any();
            pointers[i] = &values[i];
        }
        const LPXLOPER result = callAnyArity(target.address, target.argumentCount(), pointers,
                                             std::make_index_sequence<mostArguments + 1>{});
        checkResult(target.procedure, result, tally);
        if (excel.outstandingValues() != 0) fail(target.procedure, "left a value the host handed out");
        if (tracing) traceShow();
        make.forget();
    }
    std::printf("worksheet_fuzz: %ld calls over %zu worksheet functions, clean: %ld numbers, %ld texts, %ld #NUM!, "
                "%ld null results\n",
                options.calls, targets.size(), tally.numbers, tally.texts, tally.errors, tally.nulls);
    platform::installUserInterface(previousUi);
    return 0;
}
