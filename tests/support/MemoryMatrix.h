#pragma once

#include <string>
#include <vector>

#include "engine/MatrixCells.h"

namespace engine {

// The matrix and the order field held in memory: a 5 x 5 grid of empty cells
// and the order "4".
class MemoryMatrix final : public MatrixCells, public OrderField {
public:
    MemoryMatrix() { SetSize(5, 5); }

    std::string Cell(GridCell cell) const override;
    void SetCell(GridCell cell, std::string_view text) override;
    int ColumnCount() const override { return columns_; }
    int RowCount() const override { return rows_; }
    void SetSize(int columns, int rows) override;

    std::string Text() const override { return order_; }
    void SetOrderText(std::string text) { order_ = std::move(text); }

private:
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::string> cells_;  // row-major
    std::string order_ = "4";
};

}  // namespace engine
