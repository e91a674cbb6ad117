#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ComputeOutcome.h"
#include "engine/RowsAndColumns.h"

namespace engine {

// What the answer panes show against the worksheet as it is now.
enum class AnswerState {
    // No run has written the panes yet.
    None,
    // The panes were written for the cells and the pair of rows as they are.
    Current,
    // The cells or the pair of rows changed since: the panes describe an
    // earlier matrix.
    Old,
};

// A hint on the answer's notice line, after a press of "Вычислить" that
// needed something else. The window has the words; these are their numbers.
struct Hint {
    enum class Kind {
        ChooseTwoRows,    // no row chosen
        ChooseSecondRow,  // one row chosen
        RowHasNoCells,    // `row` lies below the matrix, whose last row is `lastRow`
        CellIsNoNumber,   // the cell at `row`, `column` is no number
    };

    Kind kind = Kind::ChooseTwoRows;
    int row = 0;
    int column = 0;
    int lastRow = 0;

    friend bool operator==(const Hint&, const Hint&) = default;
};

// The hint a run's outcome gives; none where the error box says all (the same
// row twice, an overflow) and after a run that computed.
std::optional<Hint> HintOf(const ComputeOutcome& outcome);

// What the two notice lines under the grid say, decided from what the
// worksheet tells of each change: the paste's notice, which shows until the
// cells or the pair of rows change; the hint of the last press of
// "Вычислить", likewise; and whether the panes are old.
//
// A pair of rows is the same pair in either slot order, so the run that only
// puts the rows in order changes nothing here. The answer is current again
// when the cells and the pair come back to those the panes were written for,
// by undo or by typing them again: each cell changed since the run keeps the
// text it had then (taken at its first change, as the history takes it), so
// a change costs one comparison of that cell's text, and a run copies
// nothing.
class WorksheetNotices {
public:
    // What a view shows; two of them differ exactly when a view must show
    // something else, or say a notice anew.
    struct Said {
        AnswerState answer = AnswerState::None;
        std::optional<Hint> hint;
        unsigned hintsSaid = 0;
        bool pasteNotice = false;
        unsigned pasteNoticesSaid = 0;

        friend bool operator==(const Said&, const Said&) = default;
    };

    AnswerState Answer() const noexcept;
    // The hint, while the cells and the pair of rows stay as it found them.
    const std::optional<Hint>& CurrentHint() const noexcept { return hint_; }
    // Whether the paste's notice (its words are the window's) still shows.
    bool PasteNoticeShows() const noexcept { return pasteNotice_; }
    // How often a hint and a paste's notice were said: a view says them anew
    // when the count moves, even in the same words.
    unsigned HintsSaid() const noexcept { return hintsSaid_; }
    unsigned PasteNoticesSaid() const noexcept { return pasteNoticesSaid_; }
    Said Now() const { return {Answer(), hint_, hintsSaid_, pasteNotice_, pasteNoticesSaid_}; }

    // What the worksheet tells, as it happens:
    // a run writes the panes afresh for the cells as they are and these rows;
    void PanesWritten(RowNumber first, RowNumber second);
    // a data cell's text changes from `before` to `after` (told before the
    // worksheet writes it);
    void CellChanging(GridCell cell, std::string_view before, std::string_view after);
    // the row slots now hold these;
    void RowsChanged(RowNumber first, RowNumber second);
    // the grid's size changed: the panes are old until the next run;
    void SizeChanged();
    // a hint or a paste's notice is said, for the cells and rows as they are.
    void SayHint(const Hint& hint);
    void SayPasteNotice();

private:
    // A cell changed since the run, with the text it had then.
    struct ChangedCell {
        GridCell cell;
        std::string answered;
        bool differs = true;
    };

    static bool SamePair(RowNumber a1, RowNumber a2, RowNumber b1, RowNumber b2) noexcept {
        return (a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1);
    }
    // The cells or the pair of rows changed: the hint and the paste's
    // notice go.
    void Changed() noexcept;

    RowNumber first_ = 0;
    RowNumber second_ = 0;

    bool answered_ = false;
    RowNumber answeredFirst_ = 0;
    RowNumber answeredSecond_ = 0;
    bool resized_ = false;
    std::vector<ChangedCell> changed_;
    int differing_ = 0;

    std::optional<Hint> hint_;
    unsigned hintsSaid_ = 0;
    bool pasteNotice_ = false;
    unsigned pasteNoticesSaid_ = 0;
};

}  // namespace engine
