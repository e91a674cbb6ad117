/*
 * Records the difference between two worksheet states as the cells whose text differs plus the
 * chosen row pair, so that it can be taken back or applied again without keeping whole states. A
 * change is built from two states or from one cell, and later changes can be folded into it. The
 * cell list stays sorted by index with one entry per index, and the byte total is recounted
 * whenever that list changes.
 */
#include "engine/WorksheetChange.h"

#include <algorithm>
#include <utility>

namespace engine {

WorksheetChange::WorksheetChange(const WorksheetState& before, const WorksheetState& after) {
    for (std::size_t index = 0; index < before.cells.size(); ++index) {
        if (before.cells[index] != after.cells[index]) {
            cells_.push_back(
                {.index = index, .before = before.cells[index], .after = after.cells[index]});
        }
    }
    firstBefore_ = before.firstRow;
    secondBefore_ = before.secondRow;
    firstAfter_ = after.firstRow;
    secondAfter_ = after.secondRow;
    rowsChanged_ = firstBefore_ != firstAfter_ || secondBefore_ != secondAfter_;
    Count();
}

WorksheetChange WorksheetChange::OfCell(GridCell cell, std::string before, std::string after) {
    WorksheetChange change;
    if (before != after) {
        change.cells_.push_back({WorksheetState::Index(cell), std::move(before), std::move(after)});
    }
    change.Count();
    return change;
}

// Gives the total that Count() would reach for a change built from the same states, but copies no
// text, so the size is known before the change exists.
std::size_t WorksheetChange::BytesBetween(const WorksheetState& before,
                                          const WorksheetState& after) {
    std::size_t bytes = 0;
    for (std::size_t index = 0; index < before.cells.size(); ++index) {
        if (before.cells[index] != after.cells[index]) {
            bytes += before.cells[index].size() + after.cells[index].size();
        }
    }
    return bytes;
}

void WorksheetChange::Undo(WorksheetState& state) const {
    for (const Cell& cell : cells_) state.cells[cell.index] = cell.before;
    if (rowsChanged_) {
        state.firstRow = firstBefore_;
        state.secondRow = secondBefore_;
    }
}

void WorksheetChange::Redo(WorksheetState& state) const {
    for (const Cell& cell : cells_) state.cells[cell.index] = cell.after;
    if (rowsChanged_) {
        state.firstRow = firstAfter_;
        state.secondRow = secondAfter_;
    }
}

// Expects `later` to start where this change ends. The earliest before and the latest after
// survive: "1" to "12", then "12" to "123", becomes "1" to "123".
void WorksheetChange::Extend(const WorksheetChange& later) {
    for (const Cell& next : later.cells_) {
        const auto same = std::find_if(cells_.begin(), cells_.end(),
                                       [&](const Cell& cell) { return cell.index == next.index; });
        if (same == cells_.end()) {
            cells_.insert(std::upper_bound(cells_.begin(), cells_.end(), next.index,
                                           [](std::size_t index, const Cell& cell) {
                                               return index < cell.index;
                                           }),
                          next);
        } else if (same->before == next.after) {
            cells_.erase(same);  // back where it started
        } else {
            same->after = next.after;
        }
    }
    if (later.rowsChanged_) {
        // Without a row change of its own, this change takes its starting rows from `later`;
        // otherwise it keeps its earlier ones. Rows 1, 2 to 1, 3 and back to 1, 2 then compare
        // equal, and the row change disappears.
        if (!rowsChanged_) {
            firstBefore_ = later.firstBefore_;
            secondBefore_ = later.secondBefore_;
        }
        firstAfter_ = later.firstAfter_;
        secondAfter_ = later.secondAfter_;
        rowsChanged_ = firstBefore_ != firstAfter_ || secondBefore_ != secondAfter_;
    }
    Count();
}

void WorksheetChange::SwapRowsBefore(RowNumber first, RowNumber second) {
    if (!rowsChanged_ || firstBefore_ != first || secondBefore_ != second) return;
    std::swap(firstBefore_, secondBefore_);
    // The swap can cancel the row change: before 2, 1 and after 1, 2 becomes 1, 2 on both sides.
    rowsChanged_ = firstBefore_ != firstAfter_ || secondBefore_ != secondAfter_;
}

void WorksheetChange::SwapRowsAfter(RowNumber first, RowNumber second) {
    if (!rowsChanged_ || firstAfter_ != first || secondAfter_ != second) return;
    std::swap(firstAfter_, secondAfter_);
    rowsChanged_ = firstBefore_ != firstAfter_ || secondBefore_ != secondAfter_;
}

void WorksheetChange::Count() {
    bytes_ = 0;
    for (const Cell& cell : cells_) bytes_ += cell.before.size() + cell.after.size();
}

}  // namespace engine
