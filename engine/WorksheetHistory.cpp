#include "engine/WorksheetHistory.h"

#include <utility>

namespace engine {

void WorksheetHistory::Add(WorksheetChange change) {
    EndEdit();
    Keep(std::move(change));
}

void WorksheetHistory::Edit(const WorksheetChange& keystroke) { edit_.Extend(keystroke); }

void WorksheetHistory::EndEdit() { Keep(std::exchange(edit_, WorksheetChange())); }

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

void WorksheetHistory::Clear() {
    steps_.clear();
    position_ = 0;
    bytes_ = 0;
    edit_ = WorksheetChange();
}

void WorksheetHistory::Keep(WorksheetChange change) {
    if (change.Empty()) return;
    for (std::size_t undone = position_; undone < steps_.size(); ++undone) {
        bytes_ -= steps_[undone].Bytes();
    }
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
    bytes_ += change.Bytes();
    steps_.push_back(std::move(change));
    while (steps_.size() > 1 && (steps_.size() > kStepLimit || bytes_ > kByteLimit)) {
        bytes_ -= steps_.front().Bytes();
        steps_.pop_front();
    }
    position_ = steps_.size();
}

}  // namespace engine
