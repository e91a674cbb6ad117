#pragma once

#include "engine/PasteReader.h"
#include "engine/RowsAndColumns.h"

namespace engine {

// What the window tells the student after a paste (PlanPaste works it out):
// the pasted block's shape against the cells it landed in. Rows and columns
// are counted from 1 in the pasted block, as the student sees the copied
// matrix.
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

// Whether the reader changed anything that the notice says.
bool SaysReading(const PasteReading& reading);

}  // namespace engine
