#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/RowsAndColumns.h"

namespace engine {

// The cell texts the worksheet owns, UTF-8: a grid of columns x rows, the
// fixed header row and column included, which stay empty.
class CellTable final {
public:
    CellTable(int columns, int rows) { SetSize(columns, rows); }

    // Empty outside the grid.
    std::string Cell(GridCell cell) const { return Text(cell); }
    // Writes a data cell; a fixed cell or one outside the grid stays as it is.
    void SetCell(GridCell cell, std::string_view text);
    // Counts include the fixed row and column.
    int ColumnCount() const noexcept { return columns_; }
    int RowCount() const noexcept { return rows_; }
    // Cells inside both the old and the new size keep their texts.
    void SetSize(int columns, int rows);

    // The text of a data cell without a copy; empty for any other.
    const std::string& Text(GridCell cell) const noexcept {
        return IsDataCell(cell) ? cells_[At(cell)] : kNone;
    }

    // True for a data cell of the grid: neither fixed nor outside.
    bool IsDataCell(GridCell cell) const noexcept {
        return !IsHeaderCell(cell) && cell.column < columns_ && cell.row < rows_;
    }

private:
    static inline const std::string kNone;

    std::size_t At(GridCell cell) const noexcept {
        return static_cast<std::size_t>(cell.row * columns_ + cell.column);
    }

    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::string> cells_;  // row by row
};

}  // namespace engine
