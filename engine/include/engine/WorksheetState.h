#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/RowsAndColumns.h"

namespace engine {

// What an undo step puts back: the texts of the data cells and the two row
// slots. The panes are output and not part of it.
struct WorksheetState {
    // The data cell, column and row both 1..kOrder, row by row.
    static constexpr std::size_t Index(GridCell cell) {
        return static_cast<std::size_t>((cell.row - 1) * kOrder + (cell.column - 1));
    }

    std::array<std::string, kOrder * kOrder> cells;
    RowNumber firstRow = 0;
    RowNumber secondRow = 0;

    friend bool operator==(const WorksheetState&, const WorksheetState&) = default;
};

// The same cells and the same pair of chosen rows, whichever slot holds
// which: what an answer and a notice speak of. A run that only puts the two
// rows in order changes nothing of it, and neither slot order chooses
// differently from the other.
inline bool SameCellsAndRowPair(const WorksheetState& a, const WorksheetState& b) {
    const bool samePair = (a.firstRow == b.firstRow && a.secondRow == b.secondRow) ||
                          (a.firstRow == b.secondRow && a.secondRow == b.firstRow);
    return samePair && a.cells == b.cells;
}

}  // namespace engine
