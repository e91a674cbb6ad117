#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/RowsAndColumns.h"

namespace engine {

// What an undo step puts back: the texts of the data cells and the two row
// slots. The panes are output and not part of it.
struct WorksheetState {
    static constexpr int kOrder = 4;

    // The data cell, column and row both 1..kOrder, row by row.
    static constexpr std::size_t Index(GridCell cell) {
        return static_cast<std::size_t>((cell.row - 1) * kOrder + (cell.column - 1));
    }

    std::array<std::string, kOrder * kOrder> cells;
    RowNumber firstRow = 0;
    RowNumber secondRow = 0;

    friend bool operator==(const WorksheetState&, const WorksheetState&) = default;
};

}  // namespace engine
