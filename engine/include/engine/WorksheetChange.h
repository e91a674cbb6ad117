#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/RowsAndColumns.h"
#include "engine/WorksheetState.h"

namespace engine {

// How one state became another: the cells whose text differs, each with its
// text before and after, and the row slots if either differs. A step of the
// history keeps only this, so a long text that a step leaves alone is not held
// again by every step.
class WorksheetChange {
public:
    WorksheetChange() = default;
    WorksheetChange(const WorksheetState& before, const WorksheetState& after);
    // One cell's text from `before` to `after`; the rows stay.
    static WorksheetChange OfCell(GridCell cell, std::string before, std::string after);

    // True when the change takes every state to itself.
    bool Empty() const noexcept { return cells_.empty() && !rowsChanged_; }

    // Takes a state where the change ended back to where it started, and the
    // other way round. What the change does not touch stays as it is.
    void Undo(WorksheetState& state) const;
    void Redo(WorksheetState& state) const;

    // Extends the change by `later`, which starts where this one ends: the
    // result goes from this change's start to the end of `later`.
    void Extend(const WorksheetChange& later);

    // True when the change sets the row slots.
    bool ChangesRows() const noexcept { return rowsChanged_; }
    // The rows (first, second) this change starts from, or ends with, read
    // (second, first) from now on; a change from or to other rows stays.
    void SwapRowsBefore(RowNumber first, RowNumber second);
    void SwapRowsAfter(RowNumber first, RowNumber second);

    // The bytes of cell text the change holds, before and after together.
    std::size_t Bytes() const noexcept { return bytes_; }
    // The same of the change from `before` to `after`, without making it.
    static std::size_t BytesBetween(const WorksheetState& before, const WorksheetState& after);

private:
    struct Cell {
        std::size_t index;
        std::string before;
        std::string after;
    };

    void Count();

    std::vector<Cell> cells_;  // by index, each cell once, before != after
    bool rowsChanged_ = false;
    RowNumber firstBefore_ = 0;
    RowNumber secondBefore_ = 0;
    RowNumber firstAfter_ = 0;
    RowNumber secondAfter_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace engine
