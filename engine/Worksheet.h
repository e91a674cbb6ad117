#pragma once

#include <optional>

#include "engine/CellBlock.h"
#include "engine/DecimalSeparator.h"
#include "engine/MatrixCells.h"
#include "engine/Pane.h"
#include "engine/RandomDigits.h"
#include "engine/RowsAndColumns.h"
#include "engine/Solution.h"
#include "engine/WorksheetState.h"

namespace engine {

// The window's parts the worksheet works on.
struct WorksheetParts {
    MatrixCells& cells;
    OrderField& order;
    Pane& minors;       // the 2 x 2 minors with their arithmetic
    Pane& complements;  // the algebraic complements with their signs
    Pane& answer;       // the sum of products minor x complement
};

// Everything the user works on: the matrix, the two chosen rows and the three
// panes, with every command that changes them. It asks nothing of the window:
// the window shows what the commands changed.
class Worksheet {
public:
    explicit Worksheet(const WorksheetParts& parts, SeedSource seed = MonotonicClockSeed);

    // Sets every data cell to "0".
    void InitializeWorksheet();
    // Fills the first empty row slot with `row`; when both are taken, empties
    // both instead.
    void RowSelect(RowNumber row);
    // Every data cell "0", minors and complements emptied (the answer stays),
    // no row chosen, no solution.
    void ClearWorksheet();
    // Every data cell a random digit 0..8, from a fresh seed.
    void RandomFill();
    // Resizes the grid to the order in the order field, then clears.
    void OrderChanged();
    // Writes `block` into the data cells from `at` on, clipped to the data
    // area; the selection and the panes stay as they are.
    void PasteBlock(GridCell at, const CellBlock& block);
    // The data cells of `range`, clipped to the data area.
    CellBlock CopyBlock(CellRange range) const;
    // The Laplace expansion along the chosen rows, written out into the panes.
    // Throws EngineError at the first bad cell or overflow, leaving everything
    // written so far in place.
    void Compute();

    // The data cells' texts and the row slots, as an undo step keeps them.
    WorksheetState State() const;
    // Puts back the cells and the rows of `state`.
    void Restore(const WorksheetState& state);
    // The cell's text exactly as stored.
    std::string Cell(GridCell cell) const { return parts_.cells.Cell(cell); }

    RowNumber FirstRow() const noexcept { return firstRow_; }
    RowNumber SecondRow() const noexcept { return secondRow_; }
    // What the last successful Compute used and found; none before the first,
    // after a failed one and after ClearWorksheet.
    const Solution* LastSolution() const noexcept { return solution_ ? &*solution_ : nullptr; }

    void SetDecimalSeparator(const DecimalSeparator& separator) { separator_ = separator; }
    const DecimalSeparator& Separator() const noexcept { return separator_; }

    // The order of the matrix, read from the order field.
    int Order() const;

private:
    void SetDataCellsToZero();

    WorksheetParts parts_;
    SeedSource seed_;
    RandomDigits random_;
    DecimalSeparator separator_;
    RowNumber firstRow_ = 0;
    RowNumber secondRow_ = 0;
    std::optional<Solution> solution_;
};

}  // namespace engine
