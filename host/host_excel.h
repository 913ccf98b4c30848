// The host's answers to the add-in's callbacks: the registration of procedures, the sheets the
// add-in may read (references, coercions, sheet identifiers), alerts, and the memory it hands
// out and takes back.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/excel_values.h"
#include "host/sheet.h"
#include "platform/excel_host.h"

struct RegisteredProcedure {
    double registerId = 0;
    std::string procedure;
    std::string typeText;
    std::string functionText;
    std::string argumentText;
    std::string macroType;
    std::string category;
    void* address = nullptr;

    bool isCommand() const { return macroType == "2"; }
    // The number of arguments the type text declares (one letter is the result).
    int argumentCount() const { return typeText.empty() ? 0 : static_cast<int>(typeText.size()) - 1; }
};

inline constexpr const char globalsSheetName[] = "[Corval.xla]Globals";

// The first sheet identifier the host hands out: one with bits in the high half of the word
// (beyond 32 bits on 64-bit systems, as 64-bit Excel's are), so that an add-in that keeps only
// the low half of an identifier names no sheet at all.
inline constexpr XlSheetId firstSheetId = (XlSheetId{1} << (sizeof(XlSheetId) * 4)) + 1;

class HostExcel : public platform::ExcelHost {
public:
    // Finds an exported procedure of the add-in by name; null when there is none.
    using Resolver = std::function<void*(const std::string&)>;

    HostExcel(std::string addinPath, Resolver resolver, std::ostream& messages);
    ~HostExcel() override;
    HostExcel(const HostExcel&) = delete;
    HostExcel& operator=(const HostExcel&) = delete;

    int call(int xlfn, XLOPER* result, int count, XLOPER* const* args) noexcept override;

    // xlfRegister answers `code` for this procedure.
    void refuseRegistration(const std::string& procedure, int code) { refused_[procedure] = code; }
    // xlfRegister answers success with #VALUE! as its result for this procedure: how Excel
    // itself reports a registration it cannot make.
    void refuseRegistrationByValue(const std::string& procedure) { refused_[procedure] = refusedByValue; }
    const std::vector<RegisteredProcedure>& registered() const { return registered_; }
    // By the name typed in a cell, letter case ignored; null when none is registered.
    const RegisteredProcedure* function(const std::string& name) const;
    const RegisteredProcedure* command(const std::string& name) const;

    // Sheets the add-in can reach; the current one is the one being calculated.
    void addSheet(Sheet& sheet);
    void removeSheet(const Sheet& sheet);
    void setCurrentSheet(Sheet* sheet) { current_ = sheet; }
    // The cell whose formula calls the add-in, which xlfCaller names; while none is set (a
    // command run by name), xlfCaller answers #REF!, as Excel does.
    void setCallingCell(const Sheet& sheet, int row, int column) { calling_ = {&sheet, row, column}; }
    void clearCallingCell() { calling_ = {}; }
    // Cells a coercion met before they were calculated, since the last call.
    std::vector<std::pair<Sheet*, std::pair<int, int>>> takeUncalculatedCells();

    // Texts and arrays handed to the add-in and not yet given back.
    std::size_t outstandingValues() const { return handedOut_.outstanding(); }
    const std::string& addinPath() const { return addinPath_; }

private:
    int answer(int xlfn, XLOPER* result, int count, XLOPER* const* args);
    void reportUnanswered(int xlfn, const char* reason) noexcept;
    int registerProcedure(XLOPER* result, int count, XLOPER* const* args);
    int registerId(XLOPER* result, int count, XLOPER* const* args);
    int unregister(XLOPER* result, int count, XLOPER* const* args);
    int sheetId(XLOPER* result, int count, XLOPER* const* args);
    int sheetName(XLOPER* result, int count, XLOPER* const* args);
    int coerce(XLOPER* result, int count, XLOPER* const* args);
    int alert(int count, XLOPER* const* args);
    int caller(XLOPER* result);
    Sheet* sheetOf(const XLOPER& reference);
    // The cells of a reference; false when one of them is not calculated yet.
    bool readArea(Sheet& sheet, const XLREF& area, ValueGrid& cells);

    std::string addinPath_;
    // The add-in's path as Excel gives it (its ANSI code page on Windows); nothing when that
    // cannot hold it, and xlGetName fails rather than name another file.
    std::optional<std::string> addinPathForExcel_;
    Resolver resolver_;
    std::ostream& messages_;
    platform::ExcelHost* previousHost_;
    std::vector<RegisteredProcedure> registered_;
    static constexpr int refusedByValue = xlretSuccess;
    std::map<std::string, int> refused_;  // procedure -> the code xlfRegister answers
    double nextRegisterId_ = 1;
    std::map<XlSheetId, Sheet*> sheets_;
    XlSheetId nextSheetId_ = firstSheetId;
    Sheet* current_ = nullptr;
    struct {
        const Sheet* sheet = nullptr;
        int row = 0;
        int column = 0;
    } calling_;
    std::vector<std::pair<Sheet*, std::pair<int, int>>> uncalculated_;
    HandedOutValues handedOut_;
};

// Coerces a value to one of the types in `mask` (0: to its plain value); false when none fits.
bool coerceValue(const CellValue& value, int mask, CellValue& coerced);
