#pragma once

#include <cstddef>
#include <deque>

#include "engine/WorksheetChange.h"
#include "engine/WorksheetState.h"

namespace engine {

// The undo history of the matrix cells and the two chosen rows: a sequence of
// steps, each the change one command or one cell edit made, and the place
// between the steps done and the steps undone.
//
// A cell edit is held apart while it is open, its keystrokes merged into one
// change, and becomes a step only when it ends having changed something. So an
// edit typed back to where it started is no step: it keeps what could be
// redone and drops no old step, and the bounds count only the steps kept,
// never text that was there in the middle of an edit.
class WorksheetHistory {
public:
    // Oldest steps go first once more steps or more bytes of cell text than
    // this are kept; the newest step always stays.
    static constexpr std::size_t kStepLimit = 100;
    static constexpr std::size_t kByteLimit = std::size_t{64} << 20;

    // Keeps the change from `before` to `after` as the newest step, after
    // the open edit's. The steps that could have been redone go. A change
    // that changes nothing is no step and drops nothing.
    void Add(const WorksheetState& before, const WorksheetState& after);

    // One keystroke of the open cell edit, which starts with the first.
    void Edit(const WorksheetChange& keystroke);
    // The open edit ends: it is kept as a step when it changed something.
    // Typing on starts a new edit.
    void EndEdit();

    // End the open edit, then take `state` back over the last step done, or
    // forward over the next step undone. False, and `state` as it was, when
    // there is no such step.
    bool Undo(WorksheetState& state);
    bool Redo(WorksheetState& state);

    // The row slots, (first, second) until now, were swapped outside any
    // step, as a run puts the rows in order: the steps done and undone that
    // lead to and from the rows as they are now (the last done and the first
    // undone that set the rows) read them swapped too, so that undo and redo
    // come back to the rows in the order the run left them.
    void SwapRows(RowNumber first, RowNumber second);

    bool CanUndo() const noexcept { return position_ > 0 || !edit_.Empty(); }
    // An open edit that changed something will drop what could be redone.
    bool CanRedo() const noexcept { return position_ < steps_.size() && edit_.Empty(); }

    // The steps kept, undone ones included, and their bytes of cell text;
    // the open edit is not counted until it is kept.
    std::size_t Steps() const noexcept { return steps_.size(); }
    std::size_t Bytes() const noexcept { return bytes_; }

    // Forgets every step and the open edit.
    void Clear();

private:
    // Before a step of `bytes` comes: drops the steps that could have been
    // redone, and the oldest steps as far as the bounds want. Their room is
    // free before the new step takes its own, so the steps never hold more
    // than the bound, even for a moment, unless the new step alone does.
    void MakeRoom(std::size_t bytes);
    void Keep(WorksheetChange step);

    std::deque<WorksheetChange> steps_;
    std::size_t position_ = 0;  // steps_[0, position_) are done, the rest undone
    std::size_t bytes_ = 0;
    WorksheetChange edit_;  // the open cell edit so far
};

}  // namespace engine
