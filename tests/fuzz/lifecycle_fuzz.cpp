/*
 * Drives an add-in through the order in which Excel may run it, and checks each step's answer,
 * failing with the procedure's name on any departure. beforeOpen calls every command macro and the
 * close, remove and manager-info entries while nothing is registered, then calls the given
 * functions. open runs xlAutoOpen and returns the functions the host then holds as registered.
 * closeAndReopen compares call outcomes after opening, after closing, and after opening twice.
 * Every round of calls restarts at the same seed, so outcomes line up index by index,
 * callsPerFunction per target.
 */
#include "tests/fuzz/lifecycle_fuzz.h"

#include "addin/registration_list.h"
#include "addin/registration_table.h"

namespace fuzz {
namespace {

// Calls of each function in every round of the comparison, and the seed of the first.
constexpr int callsPerFunction = 3;
constexpr unsigned firstLifecycleSeed = 7000;

// The macro-type text of a worksheet function in the registration table; rows with any other text
// are skipped.
constexpr const char macroTypeOfFunction[] = "1";

Target targetOf(const std::string& procedure, void* address, const std::string& argumentText, const std::string& name)
{
    return Target{procedure, address, argumentKinds(argumentText), name};
}

}  // namespace

std::vector<Target> registeredFunctions(const HostExcel& excel)
{
    std::vector<Target> functions;
    for (const RegisteredProcedure& procedure : excel.registered()) {
        // Command rows are left out: only worksheet functions are fuzzed.
        if (procedure.isCommand()) continue;
        Target target = targetOf(procedure.procedure, procedure.address, procedure.argumentText, procedure.functionText);
        // The names in the argument text must match the argument count of the type text, so a
        // function is never called with a misread arity.
        if (target.arity() != procedure.argumentCount())
            fail(procedure.procedure, "names " + std::to_string(target.arity()) + " arguments for a type text of " +
                                          std::to_string(procedure.argumentCount()));
        // Functions with more arguments than mostArguments are skipped, not failed.
        if (target.arity() <= mostArguments) functions.push_back(target);
    }
    return functions;
}

std::vector<Target> declaredFunctions(const Lifecycle::Lookup& lookup)
{
    std::vector<Target> functions;
    const RegistrationTable& table = RegistrationTable::instance();
    // The table's texts keep a placeholder byte before each text until the add-in is opened.
    const auto text = [](const char* stored) { return std::string(stored + 1); };
    for (int index = 0; index < table.rowCount(); ++index) {
        const RegistrationTable::Row& row = table.rows()[index];
        // Only function rows count, and each one must be exported, or the run fails.
        if (text(row[RegistrationTable::macroType]) != macroTypeOfFunction) continue;
        const std::string procedure = text(row[RegistrationTable::procedure]);
        void* address = lookup(procedure);
        if (address == nullptr) fail(procedure, "is declared but not exported");
        functions.push_back(targetOf(procedure, address, text(row[RegistrationTable::argumentText]),
                                     text(row[RegistrationTable::functionText])));
    }
    return functions;
}

Lifecycle::Lifecycle(HostExcel& excel, Lookup lookup, CallRunner& runner, const int& messageBoxes)
    : excel_(excel), lookup_(std::move(lookup)), runner_(runner), messageBoxes_(messageBoxes)
{
}

int Lifecycle::runEntry(const char* name)
{
    void* entry = lookup_(name);
    if (entry == nullptr) fail(name, "is not exported");
    // The entry is called as a stdcall function that takes nothing and answers an int, which the
    // caller checks.
    return reinterpret_cast<int(CORVALLE_STDCALL*)()>(entry)();
}

void Lifecycle::beforeOpen(const std::vector<Target>& functions)
{
    // Each command must answer 0 while the add-in is not yet opened.
    for (std::string_view command : registration_list::commands) {
        void* entry = lookup_(std::string(command));
        if (entry == nullptr) fail(std::string(command), "is not exported");
        if (reinterpret_cast<short(CORVALLE_STDCALL*)()>(entry)() != 0) fail(std::string(command), "did not answer 0 before opening");
    }
    // Tracing, which a command may have left on, off again.
    reinterpret_cast<short(CORVALLE_STDCALL*)()>(lookup_("CVCMD_TraceShow"))();
    // Closing and removing must still answer 1 before any opening.
    if (runEntry("xlAutoClose") != 1) fail("xlAutoClose", "did not answer 1 before opening");
    if (runEntry("xlAutoRemove") != 1) fail("xlAutoRemove", "did not answer 1 before opening");
    // Action 1 asks for the add-in's name, which must come back as a text even before xlAutoOpen.
    XLOPER action{};
    action.xltype = xltypeNum;
    action.val.num = 1;
    auto managerInfo = reinterpret_cast<LPXLOPER(CORVALLE_STDCALL*)(LPXLOPER)>(lookup_("xlAddInManagerInfo"));
    if (managerInfo == nullptr) fail("xlAddInManagerInfo", "is not exported");
    if (managerInfo(&action)->xltype != xltypeStr) fail("xlAddInManagerInfo", "gave no name before opening");
    // These calls run with no registration in place; their outcomes are not compared.
    callEach(functions, "before xlAutoOpen");
}

std::vector<Target> Lifecycle::open()
{
    if (runEntry("xlAutoOpen") != 1) fail("xlAutoOpen", "did not answer 1");
    // The count covers every message box shown since the interface was installed, so any refused
    // row shown so far fails here.
    if (messageBoxes_ != 0) fail("xlAutoOpen", "could not register every row (a procedure not exported?)");
    // The targets are read back from the host's rows, so a later open returns the rows as they
    // stand after it.
    return registeredFunctions(excel_);
}

void Lifecycle::closeAndReopen(const std::vector<Target>& functions)
{
    // The row count after the first open, which opening twice must keep.
    const std::size_t rows = excel_.registered().size();
    // Once first, so that every round starts from the variables the same calls leave.
    callEach(functions, "after xlAutoOpen");
    // This round's outcomes are the reference that every later round is compared with.
    const std::vector<Outcome> opened = callEach(functions, "after xlAutoOpen");

    auto closeCommand = reinterpret_cast<short(CORVALLE_STDCALL*)()>(lookup_("CVCMD_xlAutoClose"));
    // The close command must answer 0 and xlAutoClose 1, after which the host must hold no rows.
    if (closeCommand == nullptr || closeCommand() != 0) fail("CVCMD_xlAutoClose", "did not answer 0");
    if (runEntry("xlAutoClose") != 1) fail("xlAutoClose", "did not answer 1");
    if (!excel_.registered().empty()) fail("CVCMD_xlAutoClose", "left rows registered");
    // The functions' addresses still work once unregistered, and their answers must not change.
    expectSame(opened, callEach(functions, "after closing"), functions, "after closing");

    open();
    open();
    if (excel_.registered().size() != rows) fail("xlAutoOpen", "twice registered another number of rows");
    expectSame(opened, callEach(functions, "after xlAutoOpen twice"), functions, "after xlAutoOpen twice");
}

std::vector<Outcome> Lifecycle::callEach(const std::vector<Target>& functions, const std::string& when)
{
    std::vector<Outcome> outcomes;
    // Each round restarts at this seed: with two functions, outcomes 0 to 2 use seeds 7000 to 7002
    // for the first and outcomes 3 to 5 use 7003 to 7005 for the second.
    unsigned seed = firstLifecycleSeed;
    for (const Target& target : functions)
        for (int i = 0; i < callsPerFunction; ++i)
            outcomes.push_back(runner_.call(target, CallPlan{seed++, CallPlan::Draw::byKind, false}, when));
    return outcomes;
}

void Lifecycle::expectSame(const std::vector<Outcome>& before, const std::vector<Outcome>& after,
                           const std::vector<Target>& functions, const std::string& when)
{
    // Outcome i belongs to functions[i / callsPerFunction]; with 3 calls per function, i = 4 is
    // the second function.
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!(before[i] == after[i]))
            fail(functions[i / callsPerFunction].procedure,
                 "answered " + before[i].describe() + " after xlAutoOpen but " + after[i].describe() + " " + when);
}

}  // namespace fuzz
