// Excel values the host makes for the add-in, and the reading of values the add-in returns.
#pragma once

#include <cstddef>
#include <map>
#include <set>

#include "host/cell_value.h"
#include "platform/xlcall.h"

// Owns every text and array it makes until they are released or it goes.
class HandedOutValues {
public:
    HandedOutValues() = default;
    HandedOutValues(const HandedOutValues&) = delete;
    HandedOutValues& operator=(const HandedOutValues&) = delete;
    ~HandedOutValues();

    XLOPER scalar(const CellValue& value);
    XLOPER text(const std::string& text);  // cut to the 255 characters a counted text holds
    // Throws std::length_error when `rows` does not fit an Excel array.
    XLOPER array(const ValueGrid& rows);
    // Frees a text or array made here; false (nothing freed) for any other text or array.
    // Values without memory of their own (numbers, booleans...) need no freeing: true.
    bool release(const XLOPER& value);
    std::size_t outstanding() const { return texts_.size() + arrays_.size(); }

private:
    char* countedCopy(const std::string& text);
    XLOPER elementOf(const CellValue& value);
    static void freeArray(XLOPER* elements, std::size_t count);

    std::set<char*> texts_;
    std::map<XLOPER*, std::size_t> arrays_;  // element list -> element count
};

// A value the add-in handed back (a result): an array shows its first element.
CellValue cellValueOf(const XLOPER& value);
