/*
 * Places blocks on a grid of sheetColumns columns by keeping, for each column, its first free row.
 * The call columns start filled down to the call count. Blocks are sorted widest first, then
 * tallest, and each takes the first spot that fits, scanning left to right: first within the rows
 * beside the calls, then anywhere down to sheetRows.
 */
#include "tests/fuzz/block_layout.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

namespace fuzz {
namespace {

// Per column, the first row below the calls and the blocks already laid out.
using FreeRows = std::vector<int>;

// With 3 calls and a block of 5 rows, the first pass allows rows down to 5, so the block can sit
// beside the calls from row 0 even though it reaches below them.
Area place(FreeRows& freeRow, int calls, const BlockShape& block)
{
    // Beside the calls where it fits there (one taller than the calls reaching below them), else
    // below them.
    for (const int lowest : {std::max(calls, block.rows), sheetRows})
        for (int column = 0; column + block.columns <= sheetColumns; ++column) {
            const auto span = freeRow.begin() + column;
            const int top = *std::max_element(span, span + block.columns);
            // The block's top is the lowest free row among the columns it spans; it is skipped if
            // it would pass the pass's limit.
            if (top + block.rows > lowest) continue;
            // Every spanned column is raised to below the block, even one that was free higher up,
            // so the gap under a ragged top is never reused.
            std::fill(span, span + block.columns, top + block.rows);
            return {top, top + block.rows - 1, column, column + block.columns - 1};
        }
    throw std::length_error("the sheet of " + std::to_string(calls) + " calls has no room left for a block of " +
                            std::to_string(block.rows) + " rows and " + std::to_string(block.columns) + " columns");
}

}  // namespace

std::vector<Area> layOutBlocks(int calls, const std::vector<BlockShape>& blocks)
{
    if (calls > sheetRows)
        throw std::length_error("a sheet holds at most " + std::to_string(sheetRows) + " calls, not " +
                                std::to_string(calls));
    FreeRows freeRow(sheetColumns, 0);
    // Columns A and B hold one call per row, so they are taken down to the call count.
    std::fill_n(freeRow.begin(), callColumns, calls);
    std::vector<std::size_t> widestFirst(blocks.size());
    std::iota(widestFirst.begin(), widestFirst.end(), std::size_t{0});
    // The sort is stable, so blocks of equal size keep their given order.
    std::stable_sort(widestFirst.begin(), widestFirst.end(), [&blocks](std::size_t a, std::size_t b) {
        return blocks[a].columns != blocks[b].columns ? blocks[a].columns > blocks[b].columns
                                                      : blocks[a].rows > blocks[b].rows;
    });
    std::vector<Area> areas(blocks.size());
    // Areas are stored at each block's original index, so callers receive them in the order they
    // asked for.
    for (const std::size_t block : widestFirst) areas[block] = place(freeRow, calls, blocks[block]);
    return areas;
}

}  // namespace fuzz
