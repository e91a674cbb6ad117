#pragma once

#include <string>
#include <vector>

#include "engine/MatrixCells.h"

namespace engine {

// The matrix, order field and window requests held in memory: a 5 x 5 grid of
// empty cells, the order "4", and counters of the requests made.
class MemoryMatrix final : public MatrixCells, public OrderField, public MatrixRequests {
public:
    MemoryMatrix() { SetSize(5, 5); }

    std::string Cell(int column, int row) const override;
    void SetCell(int column, int row, std::string_view text) override;
    int ColumnCount() const override { return columns_; }
    int RowCount() const override { return rows_; }
    void SetSize(int columns, int rows) override;

    std::string Text() const override { return order_; }
    void SetOrderText(std::string text) { order_ = std::move(text); }

    void RepaintMatrix() override { ++repaints_; }
    void FocusMatrix() override { ++focusRequests_; }
    int Repaints() const noexcept { return repaints_; }
    int FocusRequests() const noexcept { return focusRequests_; }

private:
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::string> cells_;  // row-major
    std::string order_ = "4";
    int repaints_ = 0;
    int focusRequests_ = 0;
};

}  // namespace engine
