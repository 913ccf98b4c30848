// A workbook of random worksheet calls, their values drawn by each argument's kind as the fuzzer
// draws them, for another build of the add-in to calculate and a comparison to read: column A
// names the function, column B holds the call, and the cells its references read lie beside them
// or below them (block_layout.h).
#pragma once

#include <string>
#include <vector>

#include "host/csv.h"
#include "host/host_excel.h"
#include "tests/fuzz/block_layout.h"
#include "tests/fuzz/call_values.h"
#include "tests/fuzz/fuzz_calls.h"

namespace fuzz {

class RandomWorkbook {
public:
    // The values' blocks are drawn no wider than the columns beside the calls, so that a sheet of
    // as many calls as it has rows still has room for every block.
    static constexpr int widestBlock = sheetColumns - callColumns;

    explicit RandomWorkbook(HostExcel& excel) : values_(excel, widestBlock) {}

    // One call of the function with values drawn from the seed, in the next row.
    void addCall(const Target& target, unsigned seed);
    // The sheet; throws std::length_error when it cannot hold the calls and their blocks.
    CsvRows rows() const;

private:
    // A call's formula: its texts, and between them the areas of the blocks it references, which
    // are known once every call is drawn.
    struct Call {
        std::string name;
        std::vector<std::string> texts;
        std::vector<std::size_t> blocks;
    };

    void addArgument(Call& call, const XLOPER& value);

    CallValues values_;
    std::vector<Call> calls_;
    std::vector<ValueGrid> blocks_;
};

}  // namespace fuzz
