/*
 * Loads the add-in, gives it a HostExcel with the Globals sheet in place, runs xlAutoOpen and then
 * calculates Globals once. Each later operation adds a temporary sheet, calculates it and removes
 * it again. The HostExcel's resolver holds the loaded module by reference, so library_ must
 * outlive excel_: the member order and the destructor's reset keep that.
 */
#include "host/host_session.h"

#include <map>
#include <ostream>
#include <stdexcept>

#include "docs/function_reference.h"
#include "host/procedure_call.h"

namespace {

constexpr const char* defaultSplashText = "Cash-flow modelling functions";

std::unique_ptr<platform::LoadedModule> loadAddin(const std::string& path)
{
    try {
        return std::make_unique<platform::LoadedModule>(path);
    }
    catch (const std::runtime_error& error) {
        // Adds the path to the loader's own reason, so the message names the file.
        throw std::runtime_error("cannot load the add-in " + path + ": " + error.what());
    }
}

int callEntryPoint(const platform::LoadedModule& library, const char* name)
{
    void* entry = library.symbol(name);
    if (entry == nullptr) throw std::runtime_error(std::string("the add-in has no entry point ") + name);
    // Calls the export as a no-argument function returning int, in the add-in's calling
    // convention; the constructor and destructor ignore that int.
    return reinterpret_cast<int(CORVALLE_STDCALL*)()>(entry)();
}

}  // namespace

CsvRows defaultGlobals()
{
    // Column A labels, column B values; the two blank rows keep the seed in row 4 and the splash
    // text in row 5.
    return {
        {"Help topic", std::to_string(startPageHelpTopic)},  // the help file's start page
        {"", ""},
        {"", ""},
        {"Seed", "3167"},
        {"Splash text", defaultSplashText},
    };
}

HostSession::HostSession(const std::string& addinPath, const CsvRows& globals, std::ostream& diagnostics)
    : HostSession(loadAddin(addinPath), addinPath, globals, diagnostics)
{
}

HostSession::HostSession(std::unique_ptr<platform::LoadedModule> library, const std::string& addinPath,
                         const CsvRows& globals, std::ostream& diagnostics)
    : diagnostics_(diagnostics), library_(std::move(library))
{
    platform::LoadedModule& addin = *library_;
    excel_ = std::make_unique<HostExcel>(
        addinPath, [&addin](const std::string& name) { return addin.symbol(name); }, diagnostics);
    globals_ = std::make_unique<Sheet>(globalsSheetName, globals);
    // Added before xlAutoOpen, so the sheet is already reachable while the add-in opens.
    excel_->addSheet(*globals_);
    callEntryPoint(addin, "xlAutoOpen");
    // Runs after xlAutoOpen, so any formulas in Globals find the functions just registered.
    Calculator(*excel_, diagnostics_).calculate(*globals_);
}

HostSession::~HostSession()
{
    // Unlike xlAutoOpen, xlAutoClose is optional. The host is reset only after it, so the add-in's
    // closing callbacks still find one.
    if (library_->symbol("xlAutoClose") != nullptr) callEntryPoint(*library_, "xlAutoClose");
    excel_.reset();
}

bool HostSession::runCommand(const std::string& name)
{
    const RegisteredProcedure* command = excel_->command(name);
    if (command == nullptr) return false;
    callCommand(command->address);
    return true;
}

CsvRows HostSession::calculate(const std::string& bookName, const CsvRows& book, CalculationWatch* watch)
{
    Sheet sheet("[" + bookName + "]Sheet1", book);
    excel_->addSheet(sheet);
    Calculator(*excel_, diagnostics_, true, watch).calculate(sheet);
    // The sheet is local, so it is removed before it goes out of scope; otherwise the host would
    // keep a pointer to it.
    excel_->removeSheet(sheet);
    return sheet.values();
}

CellValue HostSession::evaluate(const std::string& formula, CalculationWatch* watch)
{
    Formula parsed;
    try {
        parsed = parseFormula(formula);
    }
    catch (const FormulaSyntaxError& error) {
        throw std::runtime_error("cannot read the formula " + whereReadingStopped(error));
    }
    // The lone formula's sheet has a single cell, so any cell or range argument would have nothing
    // to read.
    for (const auto& argument : parsed.arguments)
        if (argument.kind == FormulaArgument::Kind::reference)
            throw std::runtime_error("a lone formula has no cells, so " + areaName(argument.area) +
                                     " cannot be read: put the formula in a workbook for corvalle run");
    // Prefixes "=" when it is missing: "DaysInMonth(2024.1)" becomes "=DaysInMonth(2024.1)".
    Sheet sheet("[eval]Sheet1", {{startsFormula(formula) ? formula : "=" + formula}});
    excel_->addSheet(sheet);
    Calculator(*excel_, diagnostics_, false, watch).calculate(sheet);
    excel_->removeSheet(sheet);
    return sheet.cell(0, 0)->value;
}

std::string HostSession::describeRegistrations() const
{
    // The map lists categories in sorted order; within one, functions keep their registration
    // order.
    std::map<std::string, std::vector<const RegisteredProcedure*>> byCategory;
    std::string commands;
    for (const auto& procedure : excel_->registered()) {
        if (procedure.isCommand())
            commands += "  " + procedure.functionText + "\n";
        else
            byCategory[procedure.category].push_back(&procedure);
    }
    std::string text;
    if (byCategory.empty()) text += "No worksheet functions are registered.\n";
    for (const auto& [category, functions] : byCategory) {
        text += category + "\n";
        for (const auto* function : functions)
            text += "  " + function->functionText + "(" + function->argumentText + ")\n";
    }
    // The heading is written even when no command macro was registered.
    text += "Command macros\n" + commands;
    return text;
}
