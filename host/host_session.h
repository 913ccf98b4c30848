// One run of the host: the add-in loaded and opened, the companion workbook's Globals sheet in
// place, and the operations a person asks for. Closing the add-in happens when it ends.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "host/calculation.h"
#include "host/csv.h"
#include "host/host_excel.h"
#include "host/sheet.h"
#include "platform/loaded_module.h"

// The Globals sheet when no file is given: help topic (B1), seed (B4), splash text (B5).
CsvRows defaultGlobals();

class HostSession {
public:
    // Throws std::runtime_error when the add-in cannot be loaded or has no xlAutoOpen.
    HostSession(const std::string& addinPath, const CsvRows& globals, std::ostream& diagnostics);
    // The add-in `library`, a file loaded or the running program itself, which Excel gives the
    // path `addinPath`; throws std::runtime_error when it has no xlAutoOpen.
    HostSession(std::unique_ptr<platform::LoadedModule> library, const std::string& addinPath, const CsvRows& globals,
                std::ostream& diagnostics);
    ~HostSession();

    HostExcel& excel() { return *excel_; }
    // Runs a registered command macro; false when no command has that name.
    bool runCommand(const std::string& name);
    // Calculates a workbook and returns its values, as a person would type them.
    CsvRows calculate(const std::string& bookName, const CsvRows& book, CalculationWatch* watch = nullptr);
    // The value of one formula such as "Con(...)".
    CellValue evaluate(const std::string& formula, CalculationWatch* watch = nullptr);
    // What was registered, for a person to read.
    std::string describeRegistrations() const;

private:
    std::ostream& diagnostics_;
    std::unique_ptr<platform::LoadedModule> library_;
    std::unique_ptr<HostExcel> excel_;
    std::unique_ptr<Sheet> globals_;
};
