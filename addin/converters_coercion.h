// A worksheet value as the array Excel makes of it. Excel owns the array's memory, so it is
// handed back when this object goes, also when a conversion throws on the way.
#pragma once

#include "foundation/error_context.h"
#include "platform/xlcall.h"

class CoercedArray {
public:
    // An uncalculated cell throws uncalc; any other refusal, or an array of no cells, inputerror.
    CoercedArray(const XLOPER& source, const ErrorContext& context);
    CoercedArray(const CoercedArray&) = delete;
    CoercedArray& operator=(const CoercedArray&) = delete;

    int rows() const { return owned_.value.val.array.rows; }
    int columns() const { return owned_.value.val.array.columns; }
    int count() const { return rows() * columns(); }
    // Cells row after row, counted from 0.
    const XLOPER& cell(int index) const { return owned_.value.val.array.lparray[index]; }

private:
    struct ExcelOwned {
        XLOPER value{};
        bool filled = false;
        ExcelOwned() = default;
        ExcelOwned(const ExcelOwned&) = delete;
        ExcelOwned& operator=(const ExcelOwned&) = delete;
        ~ExcelOwned();
    };
    ExcelOwned owned_;
};

// The cells of a reference to one area, counted from the reference itself; -1 for any other
// value. Excel builds the whole array of an area before a converter sees its size, so an area
// beyond what a converter can take is refused from this count instead.
long referencedCellCount(const XLOPER& value);
// The columns of a reference to one area; 0 for any other value.
int referencedColumns(const XLOPER& value);
