// Calculates a sheet as Excel does: a formula calls its worksheet function; a function that
// meets a cell not yet calculated returns no value, and the cell is calculated again once the
// cells it needs are. Problems (formulas that do not read, unknown functions, circular
// references) are written to the diagnostics stream and leave an error value in their cell.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "host/host_excel.h"
#include "host/sheet.h"

class Calculator {
public:
    Calculator(HostExcel& excel, std::ostream& diagnostics) : excel_(excel), diagnostics_(diagnostics) {}

    // Every formula cell of the sheet, which must have been added to the host.
    void calculate(Sheet& sheet);

private:
    struct CellAt {
        Sheet* sheet;
        int row;
        int column;
        bool operator==(const CellAt& other) const = default;
    };

    void calculateCell(const CellAt& at);
    // Calls the cell's function until it gives a value; the error value when it cannot.
    CellValue valueOf(const CellAt& at, const Formula& formula);
    std::optional<CellValue> callOnce(const CellAt& at, const RegisteredProcedure& function, const Formula& formula);
    std::string nameOf(const CellAt& at) const;
    void report(const CellAt& at, const std::string& problem);

    HostExcel& excel_;
    std::ostream& diagnostics_;
    std::vector<CellAt> beingCalculated_;
    std::vector<CellAt> inCycle_;
};
