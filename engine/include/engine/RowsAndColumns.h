#pragma once

#include <cstdint>

namespace engine {

// The order of the matrix: its data cells are kOrder x kOrder. The one
// definition: the cell table, the undo state, the handed-out solution and the
// window's order field all take it from here.
inline constexpr int kOrder = 4;

// A row of the matrix: 1..8 names a grid row, 0 stands for no row.
using RowNumber = std::uint8_t;

// The two columns a < b of one 2 x 2 minor.
struct ColumnPair {
    int first = 0;
    int second = 0;
    friend bool operator==(const ColumnPair&, const ColumnPair&) = default;
};

// A cell of the grid: column, then row, both from 0, where row 0 and column 0
// are the fixed header cells and the data cells are 1..order.
struct GridCell {
    int column = 0;
    int row = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// The grid's fixed header row and column, row 0 and column 0, come before
// the matrix's cells. The one place that maps between a grid cell and the
// matrix's own numbering, which counts the data cells' rows and columns from
// 0 (as the screen reader's table does): the model, the grid, the accessible
// table and the window ask these, and write no 1 of their own.
inline constexpr int kHeaderLines = 1;
// A cell of the fixed header row or column, or one before them.
constexpr bool IsHeaderCell(GridCell cell) {
    return cell.column < kHeaderLines || cell.row < kHeaderLines;
}
// A grid row's (or column's) place among the matrix's rows, from 0; and the
// grid row of the matrix's row `line`.
constexpr int MatrixLine(int gridLine) { return gridLine - kHeaderLines; }
constexpr int GridLine(int matrixLine) { return matrixLine + kHeaderLines; }
// The data cell at the matrix's `row` and `column`, both from 0.
constexpr GridCell GridCellAt(int row, int column) { return {GridLine(column), GridLine(row)}; }

// The cells from `topLeft` to `bottomRight`, both included.
struct CellRange {
    GridCell topLeft;
    GridCell bottomRight;
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

}  // namespace engine
