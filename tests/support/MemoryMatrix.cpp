/*
 * Keeps a row-major copy of a worksheet's cell texts that changes only when Watch is called or a
 * change is reported. Watch and SizeChanged reload the whole grid through ReadAll, while
 * CellChanged rereads a single cell. Watch has to come before SizeChanged, because ReadAll goes
 * through the stored worksheet pointer.
 */
#include "MemoryMatrix.h"

#include "engine/Worksheet.h"

namespace engine {

void MemoryMatrix::Watch(const Worksheet& worksheet) {
    worksheet_ = &worksheet;
    reported_.clear();
    resizes_ = 0;
    ReadAll();
}

std::string MemoryMatrix::Cell(GridCell cell) const {
    const auto [column, row] = cell;
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return {};
    return cells_[static_cast<std::size_t>(row * columns_ + column)];
}

void MemoryMatrix::CellChanged(GridCell cell) {
    // Logged before the range check, so a report for a cell outside the grid still appears in
    // Reported although nothing is read for it.
    reported_.push_back(cell);
    const auto [column, row] = cell;
    if (worksheet_ == nullptr || column < 0 || row < 0 || column >= columns_ || row >= rows_) {
        return;
    }
    cells_[static_cast<std::size_t>(row * columns_ + column)] = worksheet_->Cell(cell);
}

void MemoryMatrix::SizeChanged() {
    ++resizes_;
    ReadAll();
}

void MemoryMatrix::ReadAll() {
    columns_ = worksheet_->ColumnCount();
    rows_ = worksheet_->RowCount();
    cells_.assign(static_cast<std::size_t>(columns_ * rows_), std::string());
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            cells_[static_cast<std::size_t>(row * columns_ + column)] =
                worksheet_->Cell({column, row});
        }
    }
}

}  // namespace engine
