/*
 * Collects random worksheet calls as formula texts, together with the blocks of cell values their
 * arguments need. It lays both out as sheet rows only when rows is called, once every block's size
 * is known.
 */
#include "tests/fuzz/random_workbook.h"

#include <utility>

#include "host/formula.h"
#include "tests/fuzz/workbook_arguments.h"

namespace fuzz {
namespace {

// The row, with at least `columns` cells.
CsvRows::value_type& row(CsvRows& rows, int index, int columns)
{
    // Grows the sheet to reach the row, and the row to reach the columns; it never shrinks either.
    if (static_cast<int>(rows.size()) <= index) rows.resize(static_cast<std::size_t>(index) + 1);
    auto& cells = rows[static_cast<std::size_t>(index)];
    if (cells.size() < static_cast<std::size_t>(columns)) cells.resize(static_cast<std::size_t>(columns));
    return cells;
}

}  // namespace

void RandomWorkbook::addCall(const Target& target, unsigned seed)
{
    // Beginning with the call's seed and forgetting afterwards keeps one call's draws to its own
    // seed.
    values_.begin(seed);
    Call& call = calls_.emplace_back();
    call.name = target.name;
    // Each block argument ends the current text; a new text starts after the block's area name.
    call.texts.push_back("=" + target.name + "(");
    for (std::size_t i = 0; i < target.arguments.size(); ++i) {
        if (i > 0) call.texts.back() += ",";
        addArgument(call, values_.plausible(target.arguments[i]));
    }
    call.texts.back() += ")";
    values_.forget();
}

void RandomWorkbook::addArgument(Call& call, const XLOPER& value)
{
    WorkbookArgument argument =
        workbookArgument(value, [this](const XLOPER& reference) { return values_.referencedCells(reference); });
    if (!argument.block) {
        call.texts.back() += argument.text;
        return;
    }
    // The block's index in blocks_ is also its index among the laid-out areas.
    call.blocks.push_back(blocks_.size());
    call.texts.emplace_back();
    blocks_.push_back(std::move(*argument.block));
}

CsvRows RandomWorkbook::rows() const
{
    std::vector<BlockShape> shapes;
    for (const ValueGrid& cells : blocks_)
        shapes.push_back({static_cast<int>(cells.size()), static_cast<int>(cells.front().size())});
    const std::vector<Area> areas = layOutBlocks(static_cast<int>(calls_.size()), shapes);
    CsvRows rows;
    for (std::size_t index = 0; index < calls_.size(); ++index) {
        const Call& call = calls_[index];
        std::string formula = call.texts.front();
        // texts[b + 1] follows the b-th block's area: texts "=F(" and ",2)" with a block at C1:C3
        // give =F(C1:C3,2).
        for (std::size_t b = 0; b < call.blocks.size(); ++b) formula += areaName(areas[call.blocks[b]]) + call.texts[b + 1];
        // A call's index is its row; column A holds the name and column B the formula.
        auto& cells = row(rows, static_cast<int>(index), callColumns);
        cells[0] = call.name;
        cells[1] = formula;
    }
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        const Area& area = areas[b];
        for (int r = area.firstRow; r <= area.lastRow; ++r)
            for (int c = area.firstColumn; c <= area.lastColumn; ++c)
                row(rows, r, area.lastColumn + 1)[static_cast<std::size_t>(c)] =
                    blocks_[b][static_cast<std::size_t>(r - area.firstRow)][static_cast<std::size_t>(c - area.firstColumn)].typed();
    }
    return rows;
}

}  // namespace fuzz
