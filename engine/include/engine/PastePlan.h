#pragma once

#include <string>
#include <vector>

#include "engine/PasteNotice.h"
#include "engine/PasteReader.h"
#include "engine/RowsAndColumns.h"

namespace engine {

// A data cell a paste writes, and the text it writes there.
struct PastedCell {
    GridCell cell;
    std::string text;

    friend bool operator==(const PastedCell&, const PastedCell&) = default;
};

// Everything one paste does, worked out once before a cell changes: which
// data cells get which texts, what the notice says of it (the block's shape
// against the cells it landed in, and what the reader converted, skipped or
// refused on the way), and whether the unit border is offered after it.
struct PastePlan {
    std::vector<PastedCell> cells{};  // row by row, each row from left to right
    PasteNotice notice{};
    // A 3 x 3 block at the first cell: the worksheet offers to border it
    // with Worksheet::UnitBorder.
    bool offersUnitBorder = false;

    friend bool operator==(const PastePlan&, const PastePlan&) = default;
};

// The plan of `reading` pasted with its first cell at the data cell `at` of a
// grid whose last data cell is `last`: the block's cells from `at` on, clipped
// to the data cells, each row as long as it is (a short row leaves the cells
// after it as they are). An anchor outside the data cells writes nothing and
// says nothing.
//
// The notice is shown when rows or columns did not fit, when the rows that
// landed differ in length, when a matrix of at least two rows and two columns
// smaller than the grid went to its first cell, and whenever the reader
// converted, skipped or refused something; one cell or one row that fits is
// an ordinary edit. The notice holds what the reader said, its cells left out.
PastePlan PlanPaste(PasteReading reading, GridCell at, GridCell last);

}  // namespace engine
