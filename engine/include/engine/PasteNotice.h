#pragma once

#include "engine/CellBlock.h"
#include "engine/RowsAndColumns.h"

namespace engine {

// What the window tells the student after a paste: the pasted block's shape
// against the cells it landed in. Rows and columns are counted from 1 in the
// pasted block, as the student sees the copied matrix.
struct PasteNotice {
    bool shown = false;     // false: an ordinary edit, nothing to say
    int rows = 0;           // rows pasted
    int columns = 0;        // cells of the longest row
    int shortest = 0;       // cells of the shortest row
    int placedRows = 0;     // rows that landed in the grid
    int placedColumns = 0;  // columns that landed in the grid
    // Of the rows that landed, one filled fewer cells than another.
    bool ragged = false;
    // Data cells from the first cell on, or inside the block, kept their text.
    bool othersKept = false;
    // What the reader changed on the way into the cells (its cells left
    // out): said whenever there is any of it.
    PasteReading read{};

    bool Clipped() const noexcept { return placedRows < rows || placedColumns < columns; }

    friend bool operator==(const PasteNotice&, const PasteNotice&) = default;
};

// The notice for `block` pasted at the data cell `at` of a grid whose last
// data cell is `last`. It is shown when rows or columns
// did not fit, when the rows differ in length, and when a matrix of at least
// two rows and two columns smaller than the grid went to its first cell; one
// cell or one row that fits is an ordinary edit.
PasteNotice DescribePaste(const CellBlock& block, GridCell at, GridCell last);

// The same for a read paste, which is also shown when the reader converted,
// skipped or refused something.
PasteNotice DescribePaste(const PasteReading& reading, GridCell at, GridCell last);

// Whether the reader changed anything that the notice says.
bool SaysReading(const PasteReading& reading);

}  // namespace engine
