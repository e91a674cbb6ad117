/*
 * Turns a paste reading into the cells to write and a notice about them. PlanPaste clips the block
 * at the last cell, moves the remaining texts into the plan and derives the notice's flags from
 * the counts. The rest of the reading goes into the notice last, once its cells are no longer
 * needed.
 */
#include "engine/PastePlan.h"

#include <algorithm>
#include <utility>

#include "engine/RowsAndColumns.h"

namespace engine {

namespace {

// The matrix one smaller than the order, which the unit border makes whole.
bool IsBorderable(const CellBlock& block, GridCell at) {
    constexpr std::size_t kSmaller = kOrder - 1;
    return at == GridCell{1, 1} && block.size() == kSmaller &&
           std::ranges::all_of(
               block, [](const std::vector<std::string>& row) { return row.size() == kSmaller; });
}

}  // namespace

PastePlan PlanPaste(PasteReading reading, GridCell at, GridCell last) {
    PastePlan plan;
    CellBlock& block = reading.cells;
    // Settled before the texts are moved out and before the early return, so the offer stands even
    // when no cells are planned.
    plan.offersUnitBorder = IsBorderable(block, at);

    const auto [column, row] = at;
    const auto [lastColumn, lastRow] = last;
    // The test for an empty block also protects block.front() below.
    if (block.empty() || column < 1 || row < 1 || column > lastColumn || row > lastRow) {
        return plan;
    }
    PasteNotice& notice = plan.notice;
    notice.rows = static_cast<int>(block.size());
    notice.shortest = static_cast<int>(block.front().size());
    for (const std::vector<std::string>& cells : block) {
        notice.columns = std::max(notice.columns, static_cast<int>(cells.size()));
        notice.shortest = std::min(notice.shortest, static_cast<int>(cells.size()));
    }
    // With lastRow 5 and row 4, three pasted rows leave min(3, 2) = 2.
    notice.placedRows = std::min(notice.rows, lastRow - row + 1);
    notice.placedColumns = std::min(notice.columns, lastColumn - column + 1);
    for (int r = 0; r < notice.placedRows; ++r) {
        std::vector<std::string>& cells = block[static_cast<std::size_t>(r)];
        const int placed = std::min(static_cast<int>(cells.size()), notice.placedColumns);
        // Measured against the columns that fit: rows of 3 and 2 cells are not ragged where only 2
        // columns are left.
        if (placed < notice.placedColumns) notice.ragged = true;
        for (int c = 0; c < placed; ++c) {
            plan.cells.push_back(
                {{column + c, row + r}, std::move(cells[static_cast<std::size_t>(c)])});
        }
    }

    const bool atFirstCell = column == 1 && row == 1;
    const bool coversGrid = notice.placedRows == lastRow && notice.placedColumns == lastColumn;
    const bool smallMatrix = atFirstCell && notice.rows >= 2 && notice.columns >= 2 && !coversGrid;
    notice.othersKept = notice.ragged || (atFirstCell && !coversGrid);
    notice.shown = notice.Clipped() || notice.ragged || smallMatrix;

    // What the reader said, without its cells, which went into the plan.
    notice.read = std::move(reading);
    notice.read.cells.clear();
    notice.read.numbers = false;
    if (SaysReading(notice.read)) notice.shown = true;
    return plan;
}

}  // namespace engine
