/*
 * Turns compute outcomes into hints and tracks whether the shown answer still matches the
 * worksheet. Writing the panes sets the reference point; later cell, row and size changes are
 * measured against it. Any such change also takes down the current hint and paste notice.
 */
#include "engine/WorksheetNotices.h"

#include <algorithm>

namespace engine {

std::optional<Hint> HintOf(const ComputeOutcome& outcome) {
    using Kind = ComputeOutcome::Kind;
    switch (outcome.kind) {
        case Kind::NoRows:
            return Hint{.kind = Hint::Kind::ChooseTwoRows};
        case Kind::OneRow:
            return Hint{.kind = Hint::Kind::ChooseSecondRow};
        case Kind::RowWithoutCells:
            return Hint{.kind = Hint::Kind::RowHasNoCells,
                        .row = outcome.cell.row,
                        .lastRow = outcome.lastRow};
        case Kind::FailedAtCell:
            return Hint{.kind = Hint::Kind::CellIsNoNumber,
                        .row = outcome.cell.row,
                        .column = outcome.cell.column};
        case Kind::Computed:
        case Kind::SameRowTwice:
        case Kind::Failed:
            break;
    }
    return std::nullopt;
}

AnswerState WorksheetNotices::Answer() const noexcept {
    if (!answered_) return AnswerState::None;
    const bool samePair = SamePair(first_, second_, answeredFirst_, answeredSecond_);
    // Cells and rows can return to their answered values and make the answer current again; a
    // resize holds until the panes are next written.
    return resized_ || !samePair || differing_ > 0 ? AnswerState::Old : AnswerState::Current;
}

void WorksheetNotices::PanesWritten(RowNumber first, RowNumber second) {
    answered_ = true;
    answeredFirst_ = first;
    answeredSecond_ = second;
    resized_ = false;
    changed_.clear();
    differing_ = 0;
}

void WorksheetNotices::CellChanging(GridCell cell, std::string_view before,
                                    std::string_view after) {
    Changed();
    if (!answered_) return;
    const auto known = std::find_if(changed_.begin(), changed_.end(),
                                    [cell](const ChangedCell& c) { return c.cell == cell; });
    if (known == changed_.end()) {
        // The first change to a cell since the answer carries the answered text in `before`, so it
        // is stored here and later edits compare with it.
        changed_.push_back({cell, std::string(before), before != after});
        if (before != after) ++differing_;
        return;
    }
    const bool differs = known->answered != after;
    // The count moves only when the cell's state flips. With "5" answered, typing "57" raises it
    // to 1, "578" leaves it, and going back to "5" returns it to 0.
    if (differs != known->differs) differing_ += differs ? 1 : -1;
    known->differs = differs;
}

void WorksheetNotices::RowsChanged(RowNumber first, RowNumber second) {
    if (!SamePair(first, second, first_, second_)) Changed();
    first_ = first;
    second_ = second;
}

void WorksheetNotices::SizeChanged() {
    Changed();
    if (answered_) resized_ = true;
}

void WorksheetNotices::SayHint(const Hint& hint) {
    hint_ = hint;
    // Counts repeats too, so saying an equal hint again still changes the number, and clearing the
    // hint does not reset it.
    ++hintsSaid_;
}

void WorksheetNotices::SayPasteNotice() {
    pasteNotice_ = true;
    ++pasteNoticesSaid_;
}

void WorksheetNotices::Changed() noexcept {
    hint_.reset();
    pasteNotice_ = false;
}

}  // namespace engine
