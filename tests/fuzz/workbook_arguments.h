// A value Excel passes to a worksheet function, as a workbook's formula gives it: a literal, an
// array constant, nothing (a left-out argument), or a reference to a block of cells that hold the
// values, where they hold a blank, which no literal and no array constant holds.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "host/cell_value.h"
#include "platform/xlcall.h"

namespace fuzz {

struct WorkbookArgument {
    std::string text;                // the argument's text in the formula, when it has one
    std::optional<ValueGrid> block;  // else the cells the formula references
};

// `value` as a formula gives it; `referencedCells` reads the cells a reference of it reads. A type
// Excel never passes has no formula that gives it: it is left out.
WorkbookArgument workbookArgument(const XLOPER& value, const std::function<ValueGrid(const XLOPER&)>& referencedCells);

}  // namespace fuzz
