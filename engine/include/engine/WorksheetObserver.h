#pragma once

#include "engine/RowsAndColumns.h"

namespace engine {

// What a view of the worksheet hears: every change of what it may show, each
// once. A cell's text and the grid's size are told as the command writes
// them; the rest once, as the command ends, and only when it changed. A view
// reads what changed from the worksheet (Cell, FirstRow, History,
// LastSolution, Notices); each override only what it shows. Observers do not
// throw.
class WorksheetObserver {
public:
    virtual ~WorksheetObserver() = default;

    // The text of a data cell changed.
    virtual void CellChanged(GridCell /*cell*/) {}
    // The grid's column and row counts changed; any cell may have. The cells
    // a command then writes are reported one by one as ever.
    virtual void SizeChanged() {}
    // The row slots, FirstRow and SecondRow, changed.
    virtual void RowsChanged() {}
    // Whether there is a step to undo or to redo changed.
    virtual void HistoryChanged() {}
    // LastSolution came, went or is another.
    virtual void SolutionChanged() {}
    // What the notices say changed (Worksheet::Notices): the answer's state,
    // the hint or the paste's notice, or one of them is said anew.
    virtual void NoticesChanged() {}
};

}  // namespace engine
