/*
 * Keeps a bounded undo and redo list of worksheet changes. Steps below position_ are done, those
 * from it onwards are undone. Keystrokes gather in edit_ and become one step when the edit ends,
 * which adding, undoing and redoing all force first. Storing a step takes MakeRoom and then Keep,
 * in that order.
 */
#include "engine/WorksheetHistory.h"

#include <utility>

namespace engine {

void WorksheetHistory::Add(const WorksheetState& before, const WorksheetState& after) {
    EndEdit();
    if (before == after) return;
    MakeRoom(WorksheetChange::BytesBetween(before, after));
    Keep(WorksheetChange(before, after));
}

void WorksheetHistory::Edit(const WorksheetChange& keystroke) { edit_.Extend(keystroke); }

void WorksheetHistory::EndEdit() {
    if (edit_.Empty()) return;
    MakeRoom(edit_.Bytes());
    Keep(std::exchange(edit_, WorksheetChange()));
}

bool WorksheetHistory::Undo(WorksheetState& state) {
    EndEdit();
    if (position_ == 0) return false;
    --position_;
    steps_[position_].Undo(state);
    return true;
}

bool WorksheetHistory::Redo(WorksheetState& state) {
    EndEdit();
    if (position_ == steps_.size()) return false;
    steps_[position_].Redo(state);
    ++position_;
    return true;
}

// Only the nearest row-changing step on each side borders the current rows, so the search stops
// there, whether or not its rows match.
void WorksheetHistory::SwapRows(RowNumber first, RowNumber second) {
    for (std::size_t done = position_; done-- > 0;) {
        if (steps_[done].ChangesRows()) {
            steps_[done].SwapRowsAfter(first, second);
            break;
        }
    }
    for (std::size_t undone = position_; undone < steps_.size(); ++undone) {
        if (steps_[undone].ChangesRows()) {
            steps_[undone].SwapRowsBefore(first, second);
            break;
        }
    }
}

void WorksheetHistory::Clear() {
    steps_.clear();
    position_ = 0;
    bytes_ = 0;
    edit_ = WorksheetChange();
}

// Drops the undone steps, then the oldest ones until one more fits. A step larger than kByteLimit
// empties the list and is still kept. position_ is stale until Keep sets it.
void WorksheetHistory::MakeRoom(std::size_t bytes) {
    for (std::size_t undone = position_; undone < steps_.size(); ++undone) {
        bytes_ -= steps_[undone].Bytes();
    }
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
    while (!steps_.empty() && (steps_.size() >= kStepLimit || bytes_ + bytes > kByteLimit)) {
        bytes_ -= steps_.front().Bytes();
        steps_.pop_front();
    }
}

void WorksheetHistory::Keep(WorksheetChange step) {
    bytes_ += step.Bytes();
    steps_.push_back(std::move(step));
    position_ = steps_.size();
}

}  // namespace engine
