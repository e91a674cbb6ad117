/*
 * Carries out the user's commands on the matrix cells, the two row slots and the panes, and tells
 * observers what changed. A command opens an Announcement, which takes a snapshot; when the
 * outermost one ends, the snapshot is compared with the current state and observers hear only of
 * the differences. Undoable bulk commands go through Step, which hands the history the state
 * before and after, while single cell edits are recorded on their own. Cell texts change through
 * Write, which reports each changed cell at once instead of waiting for the command to end.
 */
#include "engine/Worksheet.h"

#include <algorithm>

#include "engine/EngineError.h"
#include "engine/LaplaceExpansion.h"
#include "engine/NumberText.h"
#include "engine/RecordingPane.h"

namespace engine {

// Guards one command; commands_ counts how many are open. Undo calls Restore, so the count goes 0,
// 1, 2, 1, 0: only the outer guard fills before_ and announces, and observers never see the state
// between the two. Since the work is in the destructor, a command that throws still announces what
// it changed.
class Worksheet::Announcement {
public:
    explicit Announcement(Worksheet& worksheet) : worksheet_(worksheet) {
        if (worksheet_.commands_++ == 0) before_ = worksheet_.Now();
    }
    Announcement(const Announcement&) = delete;
    Announcement& operator=(const Announcement&) = delete;
    ~Announcement() {
        // The count drops before Announce runs, so a command issued by an observer counts as an
        // outermost one and makes its own announcement.
        if (--worksheet_.commands_ == 0) worksheet_.Announce(before_);
    }

private:
    Worksheet& worksheet_;
    Seen before_;
};

Worksheet::Worksheet(const WorksheetParts& parts, SeedSource seed)
    : parts_(parts), seed_(std::move(seed)) {}

// Stores a bare pointer without checking for duplicates: the observer must outlive its
// registration, and one added twice is called twice.
void Worksheet::AddObserver(WorksheetObserver& observer) { observers_.push_back(&observer); }

void Worksheet::RemoveObserver(WorksheetObserver& observer) { std::erase(observers_, &observer); }

Worksheet::Seen Worksheet::Now() const {
    return {.firstRow = firstRow_,
            .secondRow = secondRow_,
            .canUndo = history_.CanUndo(),
            .canRedo = history_.CanRedo(),
            .solution = solutionCount_,
            .notices = notices_.Now()};
}

// Compares end states only, so a command that leaves everything as it found it is silent. An
// observer removed during these loops is still in the copy and can get the remaining calls.
void Worksheet::Announce(const Seen& before) {
    const Seen now = Now();
    // A copy: an observer may add or remove observers.
    const std::vector<WorksheetObserver*> observers = observers_;
    if (now.firstRow != before.firstRow || now.secondRow != before.secondRow) {
        for (WorksheetObserver* observer : observers) observer->RowsChanged();
    }
    if (now.canUndo != before.canUndo || now.canRedo != before.canRedo) {
        for (WorksheetObserver* observer : observers) observer->HistoryChanged();
    }
    if (now.solution != before.solution) {
        for (WorksheetObserver* observer : observers) observer->SolutionChanged();
    }
    if (!(now.notices == before.notices)) {
        for (WorksheetObserver* observer : observers) observer->NoticesChanged();
    }
}

ComputeOutcome Worksheet::Compute() {
    const Announcement announcement(*this);
    ComputeOutcome outcome;
    outcome.lastRow = cells_.RowCount() - 1;
    // With no row chosen this returns before DropSolution, so an earlier solution survives.
    if (firstRow_ == 0 && secondRow_ == 0) return outcome;
    // A run that fails leaves no solution behind.
    DropSolution();
    if (firstRow_ == secondRow_) {
        outcome.kind = ComputeOutcome::Kind::SameRowTwice;
        outcome.error = SameRowTwiceError();
        return outcome;
    }
    // Puts the smaller row first: slots 4 and 2 become 2 and 4. The history is told first, while
    // the members still hold the old order.
    if (firstRow_ > secondRow_) {
        // No step of its own: the history's steps follow the new order.
        history_.SwapRows(firstRow_, secondRow_);
        SetRows(secondRow_, firstRow_);
    }

    parts_.minors.Clear();
    parts_.complements.Clear();
    parts_.answer.Clear();
    // From here on the panes describe the cells and rows as they are, also
    // when the run stops halfway.
    notices_.PanesWritten(firstRow_, secondRow_);

    Solution solution;
    solution.firstRow = firstRow_;
    solution.secondRow = secondRow_;
    solution.separator = separator_;
    RecordingPane minors(parts_.minors, solution.minorsPane);
    RecordingPane complements(parts_.complements, solution.complementsPane);
    RecordingPane answer(parts_.answer, solution.answerPane);
    try {
        ExpandAlongRows({cells_, parts_.order, minors, complements, answer}, separator_, firstRow_,
                        secondRow_, solution);
    } catch (const EngineError& error) {
        return FailedRun(error, LastDataCell());
    }
    // Reached only if the expansion did not throw, so solution_ never holds a partial result.
    solution_ = std::move(solution);
    ++solutionCount_;
    outcome.kind = ComputeOutcome::Kind::Computed;
    return outcome;
}

void Worksheet::SayHint(const ComputeOutcome& outcome) {
    const std::optional<Hint> hint = HintOf(outcome);
    if (!hint) return;
    const Announcement announcement(*this);
    notices_.SayHint(*hint);
}

void Worksheet::SayPasteNotice() {
    const Announcement announcement(*this);
    notices_.SayPasteNotice();
}

void Worksheet::SetRows(RowNumber first, RowNumber second) {
    firstRow_ = first;
    secondRow_ = second;
    notices_.RowsChanged(first, second);
}

// solutionCount_ stands in for the solution when snapshots are compared. Replacing a solution
// raises it twice, say from 3 to 5, and so counts as a change; dropping when there is none leaves
// it alone and stays silent.
void Worksheet::DropSolution() {
    if (!solution_) return;
    solution_.reset();
    ++solutionCount_;
}

int Worksheet::Order() const { return parts_.order.Order(); }

template <typename Command>
void Worksheet::Step(Command command) {
    const Announcement announcement(*this);
    const WorksheetState before = State();
    try {
        command();
    } catch (...) {
        history_.Add(before, State());
        throw;
    }
    history_.Add(before, State());
}

void Worksheet::Write(GridCell cell, std::string_view text) {
    // Header cells, cells outside the data area and unchanged texts are skipped, so callers may
    // pass any cell without checking.
    if (!cells_.IsDataCell(cell) || cells_.Text(cell) == text) return;
    notices_.CellChanging(cell, cells_.Text(cell), text);
    cells_.SetCell(cell, text);
    for (WorksheetObserver* observer : observers_) observer->CellChanged(cell);
}

void Worksheet::SetCell(GridCell cell, std::string_view text) {
    // Repeats the test in Write because history_.Edit below must not record an edit that changed
    // nothing.
    if (!cells_.IsDataCell(cell) || cells_.Text(cell) == text) return;
    const Announcement announcement(*this);
    // Copied now, since Write replaces the stored text that the history needs as the old value.
    std::string before = cells_.Text(cell);
    Write(cell, text);
    history_.Edit(WorksheetChange::OfCell(cell, std::move(before), std::string(text)));
}

void Worksheet::SetDataCellsToZero() {
    const int rows = cells_.RowCount() - 1;
    const int columns = cells_.ColumnCount() - 1;
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) Write({column, row}, "0");
    }
}

void Worksheet::EndCellEdit() {
    const Announcement announcement(*this);
    history_.EndEdit();
}

void Worksheet::ForgetHistory() {
    const Announcement announcement(*this);
    history_.Clear();
}

void Worksheet::InitializeWorksheet() {
    const Announcement announcement(*this);
    SetDataCellsToZero();
}

void Worksheet::RowSelect(RowNumber row) {
    // From slots 0 and 0, choosing 2, 5 and 3 gives 2 and 0, then 2 and 5, then 0 and 0: the third
    // choice only empties the slots. The same row may fill both; Compute reports that case.
    Step([this, row] {
        if (firstRow_ == 0) {
            SetRows(row, secondRow_);
        } else if (secondRow_ == 0) {
            SetRows(firstRow_, row);
        } else {
            SetRows(0, 0);
        }
    });
}

void Worksheet::ClearWorksheet() {
    Step([this] { Clear(); });
}

// Adds no undo step itself; ClearWorksheet wraps it in Step, whereas OrderChanged calls it bare.
void Worksheet::Clear() {
    SetDataCellsToZero();
    // By design: the answer pane keeps its text, so the last determinant stays
    // in view while the next matrix is typed; pinned by
    // `Worksheets.ClearResetsCellsRowsAndTwoPanesButKeepsTheAnswer`.
    parts_.minors.Clear();
    parts_.complements.Clear();
    SetRows(0, 0);
    DropSolution();
}

void Worksheet::RandomFill() {
    Step([this] {
        random_.Seed(seed_());
        const int rows = Order();
        for (int row = 1; row <= rows; ++row) {
            const int columns = Order();
            for (int column = 1; column <= columns; ++column) {
                Write({column, row}, IntegerText(random_.Next(9)));
            }
        }
    });
}

PastePlan Worksheet::Paste(std::string_view plain, const std::vector<std::string>& tables,
                           GridCell at) {
    PastePlan plan = PlanPaste(ReadClipboard(plain, tables, separator_), at, LastDataCell());
    Apply(plan);
    return plan;
}

PastePlan Worksheet::PasteBlock(GridCell at, const CellBlock& block) {
    PastePlan plan = PlanPaste(PasteReading{.cells = block}, at, LastDataCell());
    Apply(plan);
    return plan;
}

void Worksheet::Apply(const PastePlan& plan) {
    Step([this, &plan] {
        for (const PastedCell& pasted : plan.cells) Write(pasted.cell, pasted.text);
    });
}

void Worksheet::UnitBorder() {
    Step([this] {
        const int last = kOrder;
        for (int k = 1; k < last; ++k) {
            Write({k, last}, "0");
            Write({last, k}, "0");
        }
        Write({last, last}, "1");
    });
}

CellBlock Worksheet::CopyBlock(CellRange range) const {
    const auto [left, top] = range.topLeft;
    const auto [right, bottom] = range.bottomRight;
    CellBlock block;
    // Row 0 and column 0 are headers, hence the lower bound 1. With 4 rows and 4 columns, a range
    // from column 0, row 2 to column 5, row 9 yields rows 2 to 3 and columns 1 to 3. A range
    // beside the data columns gives empty rows, not an empty block.
    for (int row = std::max(top, 1); row <= std::min(bottom, cells_.RowCount() - 1); ++row) {
        std::vector<std::string>& cells = block.emplace_back();
        for (int column = std::max(left, 1); column <= std::min(right, cells_.ColumnCount() - 1);
             ++column) {
            cells.push_back(cells_.Cell({column, row}));
        }
    }
    return block;
}

WorksheetState Worksheet::State() const {
    WorksheetState state;
    for (int row = 1; row <= kOrder; ++row) {
        for (int column = 1; column <= kOrder; ++column) {
            state.cells[WorksheetState::Index({column, row})] = cells_.Cell({column, row});
        }
    }
    state.firstRow = firstRow_;
    state.secondRow = secondRow_;
    return state;
}

// Goes through Write and SetRows, not Step, so undoing adds no new step. Cells that already match
// send no CellChanged.
void Worksheet::Restore(const WorksheetState& state) {
    const Announcement announcement(*this);
    for (int row = 1; row <= kOrder; ++row) {
        for (int column = 1; column <= kOrder; ++column) {
            Write({column, row}, state.cells[WorksheetState::Index({column, row})]);
        }
    }
    SetRows(state.firstRow, state.secondRow);
}

bool Worksheet::Undo() {
    const Announcement announcement(*this);
    // The history receives the current state and turns it into the one to restore; if it returns
    // false, the worksheet is left untouched.
    WorksheetState state = State();
    if (!history_.Undo(state)) return false;
    Restore(state);
    return true;
}

bool Worksheet::Redo() {
    const Announcement announcement(*this);
    WorksheetState state = State();
    if (!history_.Redo(state)) return false;
    Restore(state);
    return true;
}

void Worksheet::OrderChanged() {
    const Announcement announcement(*this);
    const int order = Order();
    // The extra row and column hold the headers: order 3 needs a 4 by 4 grid. The comparison must
    // come before SetSize, which would make it always false.
    const bool resized = cells_.ColumnCount() != order + 1 || cells_.RowCount() != order + 1;
    cells_.SetSize(order + 1, order + 1);
    if (resized) {
        notices_.SizeChanged();
        for (WorksheetObserver* observer : observers_) observer->SizeChanged();
    }
    Clear();
}

}  // namespace engine
