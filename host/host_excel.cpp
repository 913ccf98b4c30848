/*
 * Stands in for Excel when an add-in calls back. The constructor installs the object as the
 * platform's Excel host, and the destructor puts back the host it replaced, so hosts must be
 * destroyed in the reverse order of their creation. Every callback enters through call, which
 * turns exceptions into xlretFailed, and answer dispatches on the function number to helpers that
 * register procedures, report sheets and the caller, and coerce values. Values returned to the
 * add-in come from handedOut_ and stay owned there until xlFree. Reading a range records cells not
 * yet calculated; takeUncalculatedCells hands that list over, and it goes with the xlretUncalced
 * answer from coerce.
 */
#include "host/host_excel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <limits>
#include <ostream>

#include "platform/file_names.h"

namespace {

// What xlStack reports: the free stack in bytes, as Excel's 16-bit answer can hold it.
constexpr std::uint16_t reportedFreeStack = 44000;

std::string textOf(const XLOPER& value)
{
    // Anything but a non-null text reads as empty, so a missing or wrongly typed argument becomes
    // an empty name.
    if (value.xltype != xltypeStr || value.val.str == nullptr) return "";
    return std::string(value.val.str + 1, static_cast<unsigned char>(value.val.str[0]));
}

bool sameName(const std::string& a, const std::string& b)
{
    // Compares without case and needs equal lengths, so SUM and sum match.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// The plain value of an argument that is not a reference.
CellValue plainCellValue(const XLOPER& value)
{
    if (value.xltype == xltypeMissing) return CellValue::blankValue();
    return cellValueOf(value);
}

ValueGrid gridOf(const XLOPER& array)
{
    // Elements are stored row by row: in a 2 by 3 array, row 1, column 2 is lparray[5].
    ValueGrid rows(array.val.array.rows);
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t column = 0; column < array.val.array.columns; ++column)
            rows[row].push_back(plainCellValue(array.val.array.lparray[row * array.val.array.columns + column]));
    return rows;
}

bool toNumber(const CellValue& value, double& number)
{
    switch (value.kind) {
    // Blank counts as 0 and a boolean as its stored number. Text becomes a number only when
    // parseNumber accepts it, and an error never does.
    case CellValue::Kind::blank: number = 0; return true;
    case CellValue::Kind::number:
    case CellValue::Kind::boolean: number = value.number; return true;
    case CellValue::Kind::text: {
        auto parsed = parseNumber(value.text);
        if (parsed) number = *parsed;
        return parsed.has_value();
    }
    case CellValue::Kind::error: return false;
    }
    return false;
}

}  // namespace

bool coerceValue(const CellValue& value, int mask, CellValue& coerced)
{
    // A mask of 0 asks for the value as it is.
    if (mask == 0) {
        coerced = value;
        return true;
    }
    // A value whose own type is in the mask is kept unchanged, so text "12" under
    // xltypeNum|xltypeStr stays text.
    const bool ownTypeWanted = (value.kind == CellValue::Kind::number && (mask & xltypeNum)) ||
                               (value.kind == CellValue::Kind::text && (mask & xltypeStr)) ||
                               (value.kind == CellValue::Kind::boolean && (mask & xltypeBool)) ||
                               (value.kind == CellValue::Kind::error && (mask & xltypeErr)) ||
                               (value.kind == CellValue::Kind::blank && (mask & xltypeNil));
    if (ownTypeWanted) {
        coerced = value;
        return true;
    }
    double number = 0;
    // Numbers are tried before text and booleans: text "12" under xltypeNum becomes 12, and blank
    // becomes 0.
    if ((mask & (xltypeNum | xltypeInt)) && toNumber(value, number)) {
        coerced = CellValue::ofNumber(number);
        return true;
    }
    // Any kind but an error can become its display text.
    if ((mask & xltypeStr) && value.kind != CellValue::Kind::error) {
        coerced = CellValue::ofText(value.display());
        return true;
    }
    if (mask & xltypeBool) {
        // Text that parseTypedValue does not read as a boolean fails here, without being tried as
        // a number.
        if (value.kind == CellValue::Kind::text) {
            const CellValue typed = parseTypedValue(value.text);
            if (typed.kind != CellValue::Kind::boolean) return false;
            coerced = typed;
            return true;
        }
        if (toNumber(value, number)) {
            // A number, a boolean or a blank becomes FALSE when zero and TRUE otherwise.
            coerced = CellValue::ofBoolean(number != 0);
            return true;
        }
    }
    return false;
}

HostExcel::HostExcel(std::string addinPath, Resolver resolver, std::ostream& messages)
    : addinPath_(std::move(addinPath)), addinPathForExcel_(platform::nameForExcel(addinPath_)), resolver_(std::move(resolver)), messages_(messages)
{
    // The previous host is kept so the destructor can reinstate it.
    previousHost_ = platform::installExcelHost(this);
}

HostExcel::~HostExcel() { platform::installExcelHost(previousHost_); }

// A host that cannot answer (it ran out of memory) refuses the call, as Excel does, and says why:
// the add-in sees only the refusal.
int HostExcel::call(int xlfn, XLOPER* result, int count, XLOPER* const* args) noexcept
{
    try {
        return answer(xlfn, result, count, args);
    } catch (const std::exception& error) {
        reportUnanswered(xlfn, error.what());
    } catch (...) {
        reportUnanswered(xlfn, "an exception that is not a std::exception");
    }
    return xlretFailed;
}

void HostExcel::reportUnanswered(int xlfn, const char* reason) noexcept
{
    try {
        messages_ << "corvalle: the host could not answer the add-in's call of Excel function " << xlfn << ", refused with xlretFailed: " << reason << '\n';
    } catch (...) {
        // Nothing is left to say it with; the refusal itself still reaches the add-in.
    }
}

int HostExcel::answer(int xlfn, XLOPER* result, int count, XLOPER* const* args)
{
    switch (xlfn) {
    case xlGetName:
        if (result == nullptr) return xlretInvXloper;
        // addinPathForExcel_ is optional; without a name for Excel, the call fails.
        if (!addinPathForExcel_) return xlretFailed;
        *result = handedOut_.text(*addinPathForExcel_);
        return xlretSuccess;
    case xlfRegister: return registerProcedure(result, count, args);
    case xlfRegisterId: return registerId(result, count, args);
    case xlfUnregister: return unregister(result, count, args);
    case xlfDeleteMenu:
        // Always answers FALSE, since no menu is kept to delete.
        if (result != nullptr) *result = handedOut_.scalar(CellValue::ofBoolean(false));
        return xlretSuccess;
    case xlcAlert: return alert(count, args);
    case xlfCaller: return caller(result);
    case xlSheetId: return sheetId(result, count, args);
    case xlSheetNm: return sheetName(result, count, args);
    case xlStack:
        if (result == nullptr) return xlretInvXloper;
        *result = XLOPER{};
        // Built in place without handedOut_, because an integer owns no memory and needs no
        // xlFree.
        result->xltype = xltypeInt;
        // 44000 exceeds the signed 16-bit range, so the field holds the same 16 bits as -21536; a
        // reader taking the word as unsigned sees 44000.
        result->val.w = static_cast<std::int16_t>(reportedFreeStack);
        return xlretSuccess;
    case xlCoerce: return coerce(result, count, args);
    case xlFree:
        // Releases in order and stops at the first value not handed out here, returning
        // xlretInvXloper; the values before it stay freed.
        for (int i = 0; i < count; ++i)
            if (!handedOut_.release(*args[i])) return xlretInvXloper;
        return xlretSuccess;
    default: return xlretInvXlfn;
    }
}

int HostExcel::registerProcedure(XLOPER* result, int count, XLOPER* const* args)
{
    // args[0] is not read. Arguments 1 to 3 (procedure, type text, function text) are required,
    // and 4 to 6 are taken when present.
    if (count < 4) return xlretInvCount;
    RegisteredProcedure procedure;
    procedure.procedure = textOf(*args[1]);
    procedure.typeText = textOf(*args[2]);
    procedure.functionText = textOf(*args[3]);
    if (count > 4) procedure.argumentText = textOf(*args[4]);
    if (count > 5) procedure.macroType = textOf(*args[5]);
    if (count > 6) procedure.category = textOf(*args[6]);
    // A procedure listed in refused_ is never resolved: its stored code is returned, except
    // refusedByValue, which succeeds with a #VALUE! result.
    if (auto refusal = refused_.find(procedure.procedure); refusal != refused_.end()) {
        if (refusal->second != refusedByValue) return refusal->second;
        if (result != nullptr) *result = handedOut_.scalar(CellValue::ofError(xlerrValue));
        return xlretSuccess;
    }
    procedure.address = resolver_(procedure.procedure);
    // Fails when the resolver finds no address, or when the type text or function text is empty.
    if (procedure.address == nullptr || procedure.typeText.empty() || procedure.functionText.empty())
        return xlretFailed;
    auto same = std::find_if(registered_.begin(), registered_.end(),
                             [&](const auto& known) { return known.procedure == procedure.procedure; });
    // Registering the same procedure again replaces its details but keeps its id. A new procedure
    // takes nextRegisterId_, which only increases, so the ids of unregistered procedures are not
    // reused.
    if (same != registered_.end()) {
        procedure.registerId = same->registerId;
        *same = procedure;
    }
    else {
        procedure.registerId = nextRegisterId_++;
        registered_.push_back(procedure);
    }
    // The result is the id as a number.
    if (result != nullptr) *result = handedOut_.scalar(CellValue::ofNumber(procedure.registerId));
    return xlretSuccess;
}

int HostExcel::registerId(XLOPER* result, int count, XLOPER* const* args)
{
    // A null result is answered with xlretInvCount, the same as too few arguments.
    if (count < 2 || result == nullptr) return xlretInvCount;
    const std::string name = textOf(*args[1]);
    // The procedure name must match exactly, case included, unlike the lookups in function and
    // command.
    for (const auto& procedure : registered_)
        if (procedure.procedure == name) {
            *result = handedOut_.scalar(CellValue::ofNumber(procedure.registerId));
            return xlretSuccess;
        }
    return xlretFailed;
}

int HostExcel::unregister(XLOPER* result, int count, XLOPER* const* args)
{
    // The id must arrive as a number; it is compared with each registerId as a double.
    if (count < 1 || args[0]->xltype != xltypeNum) return xlretInvXloper;
    const double id = args[0]->val.num;
    const auto removed = std::erase_if(registered_, [id](const auto& procedure) { return procedure.registerId == id; });
    // TRUE when at least one procedure had that id.
    if (result != nullptr) *result = handedOut_.scalar(CellValue::ofBoolean(removed > 0));
    return xlretSuccess;
}

int HostExcel::alert(int count, XLOPER* const* args)
{
    if (count < 1) return xlretInvCount;
    // The first argument is shown by its display text, so a value of any kind can be alerted.
    messages_ << "[alert] " << cellValueOf(*args[0]).display() << '\n';
    return xlretSuccess;
}

int HostExcel::caller(XLOPER* result)
{
    if (result == nullptr) return xlretInvXloper;
    // Without a calling cell, the answer is #REF!, still with xlretSuccess.
    if (calling_.sheet == nullptr) {
        *result = handedOut_.scalar(CellValue::ofError(xlerrRef));
        return xlretSuccess;
    }
    // The calling cell is on the sheet being calculated: a reference to one cell of it.
    *result = XLOPER{};
    result->xltype = xltypeSRef;
    result->val.sref.count = 1;
    // Row and column go into an XLREF of one cell; the column fits the 8-bit field because a sheet
    // has 256 columns.
    result->val.sref.ref = XLREF{static_cast<XlWord>(calling_.row), static_cast<XlWord>(calling_.row),
                                 static_cast<std::uint8_t>(calling_.column), static_cast<std::uint8_t>(calling_.column)};
    return xlretSuccess;
}

const RegisteredProcedure* HostExcel::function(const std::string& name) const
{
    // Only procedures that are not commands match, by function text without case, and the first
    // match wins.
    for (const auto& procedure : registered_)
        if (!procedure.isCommand() && sameName(procedure.functionText, name)) return &procedure;
    return nullptr;
}

const RegisteredProcedure* HostExcel::command(const std::string& name) const
{
    // The same search as function, limited to commands.
    for (const auto& procedure : registered_)
        if (procedure.isCommand() && sameName(procedure.functionText, name)) return &procedure;
    return nullptr;
}

void HostExcel::addSheet(Sheet& sheet)
{
    // Each sheet gets a fresh id. The host keeps only a pointer, so a sheet must be removed before
    // it is destroyed.
    sheet.setId(nextSheetId_++);
    sheets_[sheet.id()] = &sheet;
}

void HostExcel::removeSheet(const Sheet& sheet)
{
    sheets_.erase(sheet.id());
    // Clearing current_ keeps later lookups of the current sheet from reaching a removed sheet.
    if (current_ == &sheet) current_ = nullptr;
}

std::vector<std::pair<Sheet*, std::pair<int, int>>> HostExcel::takeUncalculatedCells()
{
    // Hands over the cells recorded since the last call and leaves the list empty.
    return std::exchange(uncalculated_, {});
}

int HostExcel::sheetId(XLOPER* result, int count, XLOPER* const* args)
{
    if (result == nullptr) return xlretInvXloper;
    // With no argument, the current sheet is answered; when that is null, the call fails.
    Sheet* sheet = current_;
    if (count > 0) {
        const std::string name = textOf(*args[0]);
        sheet = nullptr;
        // Names match without case; when several sheets share a name, the last one in id order
        // wins.
        for (auto& [id, candidate] : sheets_)
            if (sameName(candidate->name(), name)) sheet = candidate;
    }
    if (sheet == nullptr) return xlretFailed;
    *result = XLOPER{};
    // The reference carries only the sheet id, with no areas.
    result->xltype = xltypeRef;
    result->val.mref.lpmref = nullptr;
    result->val.mref.idSheet = sheet->id();
    return xlretSuccess;
}

int HostExcel::sheetName(XLOPER* result, int count, XLOPER* const* args)
{
    if (count < 1 || result == nullptr) return xlretInvCount;
    if (args[0]->xltype != xltypeRef && args[0]->xltype != xltypeSRef) return xlretInvXloper;
    Sheet* sheet = sheetOf(*args[0]);
    if (sheet == nullptr) return xlretFailed;
    *result = handedOut_.text(sheet->name());
    return xlretSuccess;
}

Sheet* HostExcel::sheetOf(const XLOPER& reference)
{
    // A single-sheet reference always means the current sheet, while an external one is looked up
    // by id.
    if (reference.xltype == xltypeSRef) return current_;
    auto found = sheets_.find(reference.val.mref.idSheet);
    return found == sheets_.end() ? nullptr : found->second;
}

bool HostExcel::readArea(Sheet& sheet, const XLREF& area, ValueGrid& cells)
{
    // The whole area is read even after an uncalculated cell, so every such cell is recorded in
    // one pass; the cells still get their present values.
    bool calculated = true;
    for (int row = area.rwFirst; row <= area.rwLast; ++row) {
        cells.emplace_back();
        for (int column = area.colFirst; column <= area.colLast; ++column) {
            Cell* cell = sheet.cell(row, column);
            if (cell != nullptr && cell->state != Cell::State::calculated) {
                uncalculated_.push_back({&sheet, {row, column}});
                calculated = false;
            }
            // A position that has no cell reads as blank.
            cells.back().push_back(cell == nullptr ? CellValue::blankValue() : cell->value);
        }
    }
    return calculated;
}

int HostExcel::coerce(XLOPER* result, int count, XLOPER* const* args)
{
    if (count < 1 || result == nullptr) return xlretInvCount;
    const XLOPER& source = *args[0];
    int mask = 0;
    if (count > 1) {
        CellValue type;
        // The type argument is itself coerced to a number, so text "1" works, while an error or
        // unreadable text is refused.
        if (!coerceValue(plainCellValue(*args[1]), xltypeNum, type)) return xlretInvXloper;
        // Type codes are bits of one 16-bit word; anything else is no type at all.
        if (!(type.number >= 0 && type.number <= 0xFFFF)) return xlretInvXloper;
        mask = static_cast<int>(type.number);
    }
    ValueGrid cells;
    bool isArea = false;
    if (source.xltype == xltypeSRef || source.xltype == xltypeRef) {
        const XLREF* area = source.xltype == xltypeSRef ? &source.val.sref.ref : nullptr;
        if (source.xltype == xltypeRef) {
            // An external reference must hold exactly one area.
            if (source.val.mref.lpmref == nullptr || source.val.mref.lpmref->count != 1) return xlretInvXloper;
            area = &source.val.mref.lpmref->reftbl[0];
        }
        Sheet* sheet = sheetOf(source);
        // An inverted area (first after last) is refused before any cell is read.
        if (sheet == nullptr || area->rwFirst > area->rwLast || area->colFirst > area->colLast) return xlretInvXloper;
        // A single uncalculated cell makes the whole coercion answer xlretUncalced; the recorded
        // cells are what takeUncalculatedCells returns.
        if (!readArea(*sheet, *area, cells)) return xlretUncalced;
        // An area of one cell counts as a single value; readArea has appended at least one row,
        // because the area was checked above.
        isArea = cells.size() > 1 || cells.front().size() > 1;
    }
    else if (source.xltype == xltypeMulti) {
        if (source.val.array.lparray == nullptr) return xlretInvXloper;
        cells = gridOf(source);
        isArea = true;
    }
    else {
        cells = {{plainCellValue(source)}};
    }
    // An array is returned when xltypeMulti is in the mask, or when no mask is given and the
    // source has more than one cell.
    if ((mask & xltypeMulti) || (mask == 0 && isArea)) {
        if (!fitsExcelArray(cells)) return xlretFailed;
        *result = handedOut_.array(cells);
        return xlretSuccess;
    }
    // An array with zero rows or columns has no first value and fails.
    if (cells.empty() || cells.front().empty()) return xlretFailed;
    CellValue coerced;
    // Every other mask coerces only the first value, the top-left cell of an area.
    if (!coerceValue(cells.front().front(), mask, coerced)) return xlretFailed;
    // xltypeInt answers only when xltypeNum is not also wanted. The number is cut toward zero and
    // must lie in -32768..32767, so 3.7 gives 3, -2.5 gives -2 and 40000 fails.
    if (mask != 0 && !(mask & xltypeNum) && (mask & xltypeInt) && coerced.kind == CellValue::Kind::number) {
        const double whole = std::trunc(coerced.number);
        if (whole < std::numeric_limits<std::int16_t>::min() || whole > std::numeric_limits<std::int16_t>::max())
            return xlretFailed;
        *result = XLOPER{};
        result->xltype = xltypeInt;
        result->val.w = static_cast<std::int16_t>(whole);
        return xlretSuccess;
    }
    *result = handedOut_.scalar(coerced);
    return xlretSuccess;
}
