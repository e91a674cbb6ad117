/*
 * Keeps the grid as one row-major vector, found by row * columns_ + column, so reads, writes and
 * resizing depend on the same two sizes. Reads outside the grid give an empty string and writes
 * there are dropped.
 */
#include "MemoryMatrix.h"

#include <algorithm>

namespace engine {

std::string MemoryMatrix::Cell(GridCell cell) const {
    const auto [column, row] = cell;
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return {};
    return cells_[static_cast<std::size_t>(row * columns_ + column)];
}

void MemoryMatrix::SetCell(GridCell cell, std::string_view text) {
    const auto [column, row] = cell;
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return;
    cells_[static_cast<std::size_t>(row * columns_ + column)] = text;
}

void MemoryMatrix::SetSize(int columns, int rows) {
    columns = std::max(columns, 0);
    rows = std::max(rows, 0);
    std::vector<std::string> resized(static_cast<std::size_t>(columns * rows));
    for (int row = 0; row < rows && row < rows_; ++row) {
        for (int column = 0; column < columns && column < columns_; ++column) {
            // Old places use columns_, new ones columns: going from five columns to three moves
            // column 1 of row 2 from 11 to 7.
            resized[static_cast<std::size_t>(row * columns + column)] =
                std::move(cells_[static_cast<std::size_t>(row * columns_ + column)]);
        }
    }
    cells_ = std::move(resized);
    columns_ = columns;
    rows_ = rows;
}

}  // namespace engine
