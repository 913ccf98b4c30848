// A workbook of random worksheet calls, their values drawn by each argument's kind as the fuzzer
// draws them, for another build of the add-in to calculate and a comparison to read: column A
// names the function, column B holds the call, and the cells its references read lie beside them
// (a block as wide as the sheet below them), each block as high up as the blocks above it leave
// room.
#pragma once

#include <string>
#include <vector>

#include "host/csv.h"
#include "tests/fuzz/call_values.h"
#include "tests/fuzz/fuzz_calls.h"

namespace fuzz {

class RandomWorkbook {
public:
    // Room for `calls` calls in columns A and B.
    RandomWorkbook(CallValues& values, long calls);

    // One call of the function with values drawn from the seed, in the next row.
    void addCall(const Target& target, unsigned seed);
    const CsvRows& rows() const { return rows_; }

private:
    std::string argumentText(const XLOPER& value);
    std::string valuesText(const ValueGrid& cells);
    // Writes the cells into the next free block and names its area.
    std::string placed(const ValueGrid& cells);
    // The row, with at least `columns` cells.
    CsvRows::value_type& row(int index, int columns);

    CallValues& values_;
    CsvRows rows_;
    int formulaRows_ = 0;
    // Per column, the first row below its last block.
    std::vector<int> freeRow_;
    int rowLimit_ = 0;
};

}  // namespace fuzz
