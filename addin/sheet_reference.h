// A rectangular area of one worksheet and its texts in A1 notation, for routines that take
// sheet references. Its members are defined here so that the argument variables, which live
// below the add-in shell, can hold one.
#pragma once

#include <algorithm>
#include <string>

#include "foundation/error_context.h"
#include "foundation/text_utils.h"
#include "foundation/util.h"
#include "platform/xlcall.h"

class SheetArea {
public:
    // The size of a worksheet: rows 1 to 65536, columns A to IV.
    static constexpr int lastSheetRow = 65536;
    static constexpr int lastSheetColumn = 256;

    SheetArea() = default;
    virtual ~SheetArea() = default;

    // Bounds counted from 1, limited to the sheet's size; no lower limit.
    void set(const std::string& sheetName, const int& firstRow, const int& lastRow, const int& firstColumn,
             const int& lastColumn)
    {
        sheet_ = sheetName;
        firstRow_ = firstRow;
        lastRow_ = lastRow;
        firstColumn_ = firstColumn;
        lastColumn_ = lastColumn;
        limitToSheet();
    }
    void offset(const int& rows, const int& columns)
    {
        firstRow_ += rows;
        lastRow_ += rows;
        firstColumn_ += columns;
        lastColumn_ += columns;
        limitToSheet();
    }

    std::string sheetName() const { return sheet_; }
    int firstRow() const { return firstRow_; }
    int lastRow() const { return lastRow_; }
    int firstColumn() const { return firstColumn_; }
    int lastColumn() const { return lastColumn_; }
    // B2:D10
    std::string coordinates() const
    {
        return columnLetters(firstColumn_) + intToText(firstRow_) + ":" + columnLetters(lastColumn_) +
               intToText(lastRow_);
    }
    // 'Data'!B2:D10
    std::string text() const { return "'" + sheet_ + "'!" + coordinates(); }

private:
    void limitToSheet()
    {
        firstRow_ = std::min(firstRow_, lastSheetRow);
        lastRow_ = std::min(lastRow_, lastSheetRow);
        firstColumn_ = std::min(firstColumn_, lastSheetColumn);
        lastColumn_ = std::min(lastColumn_, lastSheetColumn);
    }

    std::string sheet_;
    int firstRow_ = 0;
    int lastRow_ = 0;
    int firstColumn_ = 0;
    int lastColumn_ = 0;
};

// The traced routines on an area; RefPlus moves the caller's area.
std::string GetRef(SheetArea& area);
std::string Coordinates(SheetArea& area);
std::string SheetName(SheetArea& area);
// Checks the argument variables Rows and Cols, not its parameters.
std::string RefPlus(SheetArea& area, const int& rows, const int& columns);

// Fills the area from a worksheet reference (rows and columns counted from 1).
void CellToReference(const XLOPER& value, SheetArea& area, const ErrorContext& context);
