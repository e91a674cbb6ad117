/*
 * Keeps cell texts row by row in one vector, ignoring writes outside the data cells and taking
 * negative sizes as zero.
 */
#include "engine/CellTable.h"

#include <algorithm>

namespace engine {

void CellTable::SetCell(GridCell cell, std::string_view text) {
    if (IsDataCell(cell)) cells_[At(cell)] = text;
}

void CellTable::SetSize(int columns, int rows) {
    columns = std::max(columns, 0);
    rows = std::max(rows, 0);
    std::vector<std::string> resized(static_cast<std::size_t>(columns * rows));
    // Only the overlap of old and new size moves, while columns_ and rows_ still hold the old one;
    // the rest starts empty.
    for (int row = 0; row < std::min(rows, rows_); ++row) {
        for (int column = 0; column < std::min(columns, columns_); ++column) {
            resized[static_cast<std::size_t>(row * columns + column)] =
                std::move(cells_[At({column, row})]);
        }
    }
    cells_ = std::move(resized);
    columns_ = columns;
    rows_ = rows;
}

}  // namespace engine
