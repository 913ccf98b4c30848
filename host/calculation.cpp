/*
 * Calculates formula cells using an explicit stack of waiting cells. calculate walks the sheet and
 * hands each pending cell to calculateCell, which keeps attempting the top of the stack. attempt
 * checks the formula, then callOnce turns the arguments into XLOPERs and calls the registered
 * function. A null result means the function met uncalculated cells, which calculateNeededCells
 * pushes above the waiting cell so the call is made again after them. A needed cell that is still
 * calculating closes a cycle, which reportCycle names and records in inCycle_.
 */
#include "host/calculation.h"

#include <algorithm>
#include <ostream>
#include <set>
#include <tuple>

#include "host/procedure_call.h"

namespace {

// A single-area reference; rows are narrowed to XlWord and columns to one byte, so the area must
// fit those widths.
XLOPER referenceTo(const Area& area)
{
    XLOPER reference{};
    reference.xltype = xltypeSRef;
    reference.val.sref.count = 1;
    reference.val.sref.ref = XLREF{static_cast<XlWord>(area.firstRow), static_cast<XlWord>(area.lastRow),
                                   static_cast<std::uint8_t>(area.firstColumn),
                                   static_cast<std::uint8_t>(area.lastColumn)};
    return reference;
}

// Fills an omitted argument, and pads the call up to the function's declared argument count.
XLOPER missingValue()
{
    XLOPER missing{};
    missing.xltype = xltypeMissing;
    return missing;
}

}  // namespace

// Cells already calculated as dependencies of earlier cells are no longer pending, so they are
// skipped here.
void Calculator::calculate(Sheet& sheet)
{
    for (int row = 0; row < sheet.rowCount(); ++row)
        for (int column = 0; column < sheet.columnCount(); ++column) {
            Cell* cell = sheet.cell(row, column);
            if (cell != nullptr && cell->state == Cell::State::pending) calculateCell({&sheet, row, column});
        }
}

// The sheet name is added only for a cell on a sheet other than the stack's bottom cell; for
// example, B2 on "Data" while calculating from "Main" reads "Data!B2".
std::string Calculator::nameOf(const CellAt& at) const
{
    const std::string name = cellName(at.row, at.column);
    if (waiting_.empty() || waiting_.front().sheet == at.sheet) return name;
    return at.sheet->name() + "!" + name;
}

void Calculator::report(const CellAt& at, const std::string& problem)
{
    if (nameCells_) diagnostics_ << nameOf(at) << ": ";
    diagnostics_ << problem << '\n';
}

void Calculator::calculateCell(const CellAt& at)
{
    // Marked queued before it is pushed, the same state calculateNeededCells gives the cells it
    // pushes.
    at.sheet->cell(at.row, at.column)->state = Cell::State::queued;
    waiting_.push_back(at);
    while (!waiting_.empty()) {
        const CellAt top = waiting_.back();
        Cell& cell = *top.sheet->cell(top.row, top.column);
        // A cell needed by several others is queued by each; the first time it comes up settles it.
        if (cell.state == Cell::State::calculated) {
            waiting_.pop_back();
            continue;
        }
        // Set before the call so that a dependency found to need this cell is recognised as a
        // cycle.
        cell.state = Cell::State::calculating;
        // Reset for each attempt, so the watch learns whether this value came from the call or
        // from an error value set by the host.
        settledByCall_ = false;
        auto value = attempt(top);
        // No value: the cells it needs are now above it, so they come up first, and this cell is
        // attempted again while still marked calculating.
        if (!value) continue;
        cell.value = *value;
        cell.state = Cell::State::calculated;
        // Popped only once settled; until then its entry stays below its dependencies.
        waiting_.pop_back();
        if (watch_ != nullptr)
            watch_->cellCalculated(nameCells_ ? nameOf(top) : "", *top.sheet, top.row, top.column, cell,
                                   settledByCall_);
    }
}

// The checks run in order: syntax error, unknown function, more declared arguments than
// maximumArguments, then more given arguments than declared. Each of these gives an error value
// without any call.
std::optional<CellValue> Calculator::attempt(const CellAt& at)
{
    const Cell& cell = *at.sheet->cell(at.row, at.column);
    if (!cell.syntaxError.empty()) {
        report(at, "cannot read the formula " + cell.syntaxError);
        return CellValue::ofError(xlerrValue);
    }
    const Formula& formula = *cell.formula;
    const RegisteredProcedure* function = excel_.function(formula.name);
    if (function == nullptr) {
        report(at, "no worksheet function is called " + formula.name);
        return CellValue::ofError(xlerrName);
    }
    if (function->argumentCount() > maximumArguments) {
        report(at, formula.name + " takes more arguments than the host can pass");
        return CellValue::ofError(xlerrValue);
    }
    if (static_cast<int>(formula.arguments.size()) > function->argumentCount()) {
        const int most = function->argumentCount();
        report(at, formula.name + " takes at most " + std::to_string(most) + (most == 1 ? " argument" : " arguments"));
        return CellValue::ofError(xlerrValue);
    }
    // A cell already placed in a reported cycle takes the reference error value at once, without
    // calling its function again.
    if (std::find(inCycle_.begin(), inCycle_.end(), at) != inCycle_.end()) return CellValue::ofError(xlerrRef);
    if (auto value = callOnce(at, *function, formula)) return value;
    return calculateNeededCells(at, formula);
}

std::optional<CellValue> Calculator::calculateNeededCells(const CellAt& at, const Formula& formula)
{
    // The cells the last call asked for but found uncalculated; callOnce empties this list before
    // the call, so it holds only that call's requests.
    auto needed = excel_.takeUncalculatedCells();
    if (needed.empty()) {
        report(at, formula.name + " gave no value");
        return CellValue::ofError(xlerrValue);
    }
    // A cell that has started and not finished is waiting, directly or through others, for the
    // cell now being calculated.
    for (const auto& [sheet, position] : needed)
        if (sheet->cell(position.first, position.second)->state == Cell::State::calculating)
            return reportCycle(at, {sheet, position.first, position.second});
    // Cells already calculated are skipped. If none are left to queue, the function gave no value
    // even with its inputs ready, and this is reported instead of being retried forever.
    bool queuedAny = false;
    // Last first, so the first cell needed comes up first.
    for (auto need = needed.rbegin(); need != needed.rend(); ++need) {
        Cell& cell = *need->first->cell(need->second.first, need->second.second);
        // A queued cell is pushed again so it comes up before this one; its older entry is popped
        // later, once it is found already calculated.
        if (cell.state != Cell::State::pending && cell.state != Cell::State::queued) continue;
        cell.state = Cell::State::queued;
        waiting_.push_back({need->first, need->second.first, need->second.second});
        queuedAny = true;
    }
    if (queuedAny) return std::nullopt;
    report(at, formula.name + " gave no value although the cells it needs are calculated");
    return CellValue::ofError(xlerrValue);
}

// Example: A1 needs B1 and B1 needs A1. The stack then holds A1 and B1, both calculating. When
// B1's call needs A1, the walk collects B1 then A1, and the report reads "circular reference A1 ->
// B1 -> A1"; both cells go into inCycle_.
CellValue Calculator::reportCycle(const CellAt& at, const CellAt& dependency)
{
    // Cells that have started and not finished form one chain, each at its last place on the
    // stack, from the dependency up to this cell; cells queued in between are not part of it.
    std::vector<CellAt> chain;
    std::set<std::tuple<const Sheet*, int, int>> seen;
    for (auto link = waiting_.rbegin(); link != waiting_.rend(); ++link) {
        if (link->sheet->cell(link->row, link->column)->state != Cell::State::calculating) continue;
        // A cell pushed more than once counts only at its topmost entry.
        if (!seen.insert({link->sheet, link->row, link->column}).second) continue;
        chain.push_back(*link);
        if (*link == dependency) break;
    }
    std::string cycle;
    for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
        cycle += nameOf(*link) + " -> ";
        inCycle_.push_back(*link);
    }
    report(at, "circular reference " + cycle + nameOf(dependency));
    return CellValue::ofError(xlerrRef);
}

std::optional<CellValue> Calculator::callOnce(const CellAt& at, const RegisteredProcedure& function,
                                              const Formula& formula)
{
    HandedOutValues values;
    std::vector<XLOPER> storage;
    storage.reserve(static_cast<std::size_t>(function.argumentCount()));
    for (const auto& argument : formula.arguments) {
        switch (argument.kind) {
        case FormulaArgument::Kind::value: storage.push_back(values.scalar(argument.value)); break;
        case FormulaArgument::Kind::array: storage.push_back(values.array(argument.array)); break;
        case FormulaArgument::Kind::missing: storage.push_back(missingValue()); break;
        case FormulaArgument::Kind::reference: storage.push_back(referenceTo(argument.area)); break;
        }
    }
    while (static_cast<int>(storage.size()) < function.argumentCount()) storage.push_back(missingValue());
    // Pointers are taken only after storage is complete, so no later push can move the elements
    // they point to.
    std::vector<LPXLOPER> arguments;
    for (auto& value : storage) arguments.push_back(&value);

    excel_.setCurrentSheet(at.sheet);
    // Emptied here so that, after the call, the list holds only the cells this call asked for.
    excel_.takeUncalculatedCells();
    LPXLOPER result = nullptr;
    if (watch_ != nullptr) watch_->callStarting(function.functionText);
    excel_.setCallingCell(*at.sheet, at.row, at.column);
    try {
        result = callWorksheetFunction(function.address, arguments);
    }
    catch (...) {
        excel_.clearCallingCell();
        if (watch_ != nullptr) watch_->callEnded(false);
        report(at, formula.name + " failed with an exception");
        return CellValue::ofError(xlerrValue);
    }
    excel_.clearCallingCell();
    if (watch_ != nullptr) watch_->callEnded(result != nullptr);
    // A null result means the function asked for uncalculated cells; attempt then goes on to
    // calculateNeededCells.
    if (result == nullptr) return std::nullopt;
    settledByCall_ = true;
    return cellValueOf(*result);
}
