#pragma once

#include <string>
#include <string_view>

#include "engine/RowsAndColumns.h"

namespace engine {

// The matrix grid as the worksheet sees it: text cells addressed by GridCell,
// (column, row) from 0, where row 0 and column 0 are the fixed header cells.
class MatrixCells {
public:
    virtual ~MatrixCells() = default;

    // The cell's text exactly as stored; empty outside the grid.
    virtual std::string Cell(GridCell cell) const = 0;
    virtual void SetCell(GridCell cell, std::string_view text) = 0;

    // Counts include the fixed row and column.
    virtual int ColumnCount() const = 0;
    virtual int RowCount() const = 0;
    virtual void SetSize(int columns, int rows) = 0;
};

// The order field, whose text is the order of the matrix.
class OrderField {
public:
    virtual ~OrderField() = default;
    virtual std::string Text() const = 0;
};

}  // namespace engine
