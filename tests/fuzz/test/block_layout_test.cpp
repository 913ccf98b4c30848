// Where a random workbook's blocks of cells lie: each apart from the calls and from every other
// block, within the sheet, and as far left as it fits; a sheet with a call in every row still
// holds many times the blocks its calls draw.
#include "tests/fuzz/block_layout.h"

#include <algorithm>
#include <bitset>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using fuzz::BlockShape;
using fuzz::callColumns;
using fuzz::layOutBlocks;

// Checks the areas against a sheet of cells marked as they are taken; returns how many cells the
// rows hold in all, each as far as its last taken cell, as the host holds them.
long long checkedRowCells(int calls, const std::vector<BlockShape>& blocks, const std::vector<Area>& areas)
{
    std::vector<std::bitset<sheetColumns>> taken(sheetRows);
    std::vector<int> rowEnd(sheetRows, 0);
    for (int row = 0; row < calls; ++row) {
        for (int column = 0; column < callColumns; ++column) taken[row].set(column);
        rowEnd[row] = callColumns;
    }
    EXPECT_EQ(areas.size(), blocks.size());
    for (std::size_t b = 0; b < std::min(areas.size(), blocks.size()); ++b) {
        const Area& area = areas[b];
        EXPECT_EQ(area.lastRow - area.firstRow + 1, blocks[b].rows) << "block " << b << " at " << areaName(area);
        EXPECT_EQ(area.lastColumn - area.firstColumn + 1, blocks[b].columns) << "block " << b << " at " << areaName(area);
        if (area.firstRow < 0 || area.firstColumn < 0 || area.lastRow >= sheetRows || area.lastColumn >= sheetColumns) {
            ADD_FAILURE() << "block " << b << " lies outside the sheet";
            continue;
        }
        for (int row = area.firstRow; row <= area.lastRow; ++row) {
            for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
                if (taken[row].test(column)) {
                    ADD_FAILURE() << "block " << b << " at " << areaName(area) << " lies over " << cellName(row, column);
                    return 0;
                }
                taken[row].set(column);
            }
            rowEnd[row] = std::max(rowEnd[row], area.lastColumn + 1);
        }
    }
    long long rowCells = 0;
    for (const int end : rowEnd) rowCells += end;
    return rowCells;
}

// Shapes as the fuzzer's draws mostly give them: the values of a range, as long as the ranges of
// its call mostly are (most a dozen or fewer, some up to 400), in a column, in a row, or in two
// columns.
std::vector<BlockShape> drawnShapes(int count)
{
    std::mt19937 random(20261214);
    const auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    std::vector<BlockShape> shapes;
    for (int i = 0; i < count; ++i) {
        const int length = pick(10) < 7 ? 1 + pick(12) : (pick(3) < 2 ? 13 + pick(48) : 61 + pick(340));
        if (pick(4) == 0 && length <= sheetColumns - callColumns) shapes.push_back({1, length});
        else if (pick(8) == 0 && length > 2) shapes.push_back({(length + 1) / 2, 2});
        else shapes.push_back({length, 1});
    }
    return shapes;
}

TEST(BlockLayout, ACallInEveryRowLeavesRoomForManyTimesTheBlocksItsCallsDraw)
{
    // 65,536 calls draw some 9,000 blocks of some 160,000 cells: five times the blocks, some ten
    // times the cells.
    const std::vector<BlockShape> blocks = drawnShapes(5 * 9000);
    long long blockCells = 0;
    for (const BlockShape& block : blocks) blockCells += static_cast<long long>(block.rows) * block.columns;
    const std::vector<Area> areas = layOutBlocks(sheetRows, blocks);
    const long long rowCells = checkedRowCells(sheetRows, blocks, areas);
    // As far left as they fit: the rows hold little more than the calls and the blocks.
    EXPECT_LE(rowCells, (static_cast<long long>(sheetRows) * callColumns + blockCells) * 11 / 10)
        << blockCells << " cells of blocks";
}

TEST(BlockLayout, ABlockLiesBesideTheCallsWhereItFitsElseBelowThem)
{
    struct Case {
        const char* label;
        int calls;
        std::vector<BlockShape> blocks;
        std::vector<std::string> areas;
    };
    const Case cases[] = {
        {"beside the calls, as far up and left as it fits", 10, {{2, 3}, {8, 1}, {1, 1}}, {"C1:E2", "C3:C10", "D3"}},
        {"taller than the calls, beside them and on below", 1, {{1001, 1}}, {"C1:C1001"}},
        {"wider than the columns beside the calls, below them", 3, {{1, 256}}, {"A4:IV4"}},
        {"as wide as the columns beside the calls, in a sheet of calls", sheetRows, {{1, 254}}, {"C1:IV1"}},
    };
    for (const Case& c : cases) {
        const std::vector<Area> areas = layOutBlocks(c.calls, c.blocks);
        std::vector<std::string> names;
        for (const Area& area : areas) names.push_back(areaName(area));
        EXPECT_EQ(names, c.areas) << c.label;
        checkedRowCells(c.calls, c.blocks, areas);
    }
}

TEST(BlockLayout, ASheetWithNoRoomLeftIsRefused)
{
    EXPECT_THROW(layOutBlocks(sheetRows, {{1, 255}}), std::length_error) << "a block wider than the columns beside the calls";
    EXPECT_THROW(layOutBlocks(sheetRows + 1, {}), std::length_error) << "a call below the sheet's last row";
}

}  // namespace
