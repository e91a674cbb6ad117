#include "engine/Worksheet.h"

#include <algorithm>

#include "engine/EngineError.h"
#include "engine/LaplaceExpansion.h"
#include "engine/NumberText.h"
#include "engine/RecordingPane.h"

namespace engine {

Worksheet::Worksheet(const WorksheetParts& parts, SeedSource seed)
    : parts_(parts), seed_(std::move(seed)) {}

void Worksheet::Compute() {
    if (firstRow_ == 0 && secondRow_ == 0) return;
    // A run that fails leaves no solution behind.
    solution_.reset();
    if (firstRow_ == secondRow_) throw SameRowTwiceError();
    if (firstRow_ > secondRow_) {
        // No step of its own: the history's steps follow the new order.
        history_.SwapRows(firstRow_, secondRow_);
        std::swap(firstRow_, secondRow_);
    }

    parts_.minors.Clear();
    parts_.complements.Clear();
    parts_.answer.Clear();

    Solution solution;
    solution.firstRow = firstRow_;
    solution.secondRow = secondRow_;
    solution.separator = separator_;
    RecordingPane minors(parts_.minors, solution.minorsPane);
    RecordingPane complements(parts_.complements, solution.complementsPane);
    RecordingPane answer(parts_.answer, solution.answerPane);
    ExpandAlongRows({cells_, parts_.order, minors, complements, answer}, separator_, firstRow_,
                    secondRow_, solution);
    solution_ = std::move(solution);
}

int Worksheet::Order() const { return parts_.order.Order(); }

template <typename Command>
void Worksheet::Step(Command command) {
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
    if (!cells_.IsDataCell(cell) || cells_.Text(cell) == text) return;
    cells_.SetCell(cell, text);
    if (observer_ != nullptr) observer_->CellChanged(cell);
}

void Worksheet::SetCell(GridCell cell, std::string_view text) {
    if (!cells_.IsDataCell(cell) || cells_.Text(cell) == text) return;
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

void Worksheet::InitializeWorksheet() { SetDataCellsToZero(); }

void Worksheet::RowSelect(RowNumber row) {
    Step([this, row] {
        if (firstRow_ == 0) {
            firstRow_ = row;
        } else if (secondRow_ == 0) {
            secondRow_ = row;
        } else {
            firstRow_ = 0;
            secondRow_ = 0;
        }
    });
}

void Worksheet::ClearWorksheet() {
    Step([this] { Clear(); });
}

void Worksheet::Clear() {
    SetDataCellsToZero();
    // By design: the answer pane keeps its text, so the last determinant stays
    // in view while the next matrix is typed; pinned by
    // `Worksheets.ClearResetsCellsRowsAndTwoPanesButKeepsTheAnswer`.
    parts_.minors.Clear();
    parts_.complements.Clear();
    firstRow_ = 0;
    secondRow_ = 0;
    solution_.reset();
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

void Worksheet::Restore(const WorksheetState& state) {
    for (int row = 1; row <= kOrder; ++row) {
        for (int column = 1; column <= kOrder; ++column) {
            Write({column, row}, state.cells[WorksheetState::Index({column, row})]);
        }
    }
    firstRow_ = state.firstRow;
    secondRow_ = state.secondRow;
}

bool Worksheet::Undo() {
    WorksheetState state = State();
    if (!history_.Undo(state)) return false;
    Restore(state);
    return true;
}

bool Worksheet::Redo() {
    WorksheetState state = State();
    if (!history_.Redo(state)) return false;
    Restore(state);
    return true;
}

void Worksheet::OrderChanged() {
    const int order = Order();
    const bool resized = cells_.ColumnCount() != order + 1 || cells_.RowCount() != order + 1;
    cells_.SetSize(order + 1, order + 1);
    if (resized && observer_ != nullptr) observer_->SizeChanged();
    Clear();
}

}  // namespace engine
