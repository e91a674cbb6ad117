/*
 * Checks what a run reports and what follows from it: the kind of outcome, the error text, the
 * failing cell, the hint, the state of the panes and whether a solution is kept. The table writes
 * the worked example, optionally spoils one cell, presses rows and then computes once. A separate
 * test covers an overflow, where the run fails without a cell to name. A failed run can still
 * write the panes and count as the current answer, so that state and the solution are checked
 * separately.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MemoryWorksheet.h"
#include "NamedRows.h"
#include "WorkedExample.h"
#include "engine/Worksheet.h"
#include "engine/WorksheetNotices.h"

namespace engine {
namespace {

using Kind = ComputeOutcome::Kind;

// One run and everything expected of it. The presses are made in the order given, after the cell
// is rewritten.
struct OutcomeCase {
    const char* name;
    std::vector<RowNumber> presses;
    // A cell of the worked example written otherwise: column, row, text.
    std::optional<std::pair<GridCell, std::string>> cell;
    Kind kind;
    std::string message;  // empty: no failure
    // Column, then row. It is compared only for the kinds that name a cell; in the other rows of
    // the table it is left empty and means nothing.
    GridCell failedAt;
    std::optional<Hint> hint;
    bool wrotePanes;
};
using named_rows::PrintTo;

class Outcomes : public ::testing::TestWithParam<OutcomeCase> {};

// Compute says what happened, the window's hint follows from it, and only a
// run that wrote the panes makes the answer current.
TEST_P(Outcomes, SayWhatTheRunDid) {
    const OutcomeCase& c = GetParam();
    MemoryWorksheet memory;
    Worksheet& worksheet = memory.worksheet;
    memory.SetMatrix(worked_example::Matrix());
    if (c.cell) worksheet.SetCell(c.cell->first, c.cell->second);
    for (const RowNumber row : c.presses) worksheet.RowSelect(row);
    // A marker in the answer pane. It survives only if Compute leaves the panes alone, which is
    // how the test tells a refused run from one that cleared and wrote them.
    memory.answer.AppendText("before");

    const ComputeOutcome outcome = worksheet.Compute();

    EXPECT_EQ(outcome.kind, c.kind);
    EXPECT_EQ(outcome.error.has_value(), !c.message.empty());
    if (outcome.error) {
        EXPECT_EQ(outcome.error->Message(), c.message);
    }
    if (c.kind == Kind::OneRow || c.kind == Kind::RowWithoutCells || c.kind == Kind::FailedAtCell) {
        EXPECT_EQ(outcome.cell, c.failedAt);
    }
    // The last row is reported in every case, even when no row was chosen.
    EXPECT_EQ(outcome.lastRow, 4);
    EXPECT_EQ(HintOf(outcome), c.hint);
    EXPECT_EQ(outcome.WrotePanes(), c.wrotePanes);
    // The panes were cleared and written, or left as they were.
    EXPECT_EQ(memory.answer.Text() == "before", !c.wrotePanes);
    EXPECT_EQ(worksheet.Notices().Answer(),
              c.wrotePanes ? AnswerState::Current : AnswerState::None);
    // Stricter than the check above: a run with one row writes the panes and makes the answer
    // current, yet leaves no solution.
    EXPECT_EQ(worksheet.LastSolution() != nullptr, c.kind == Kind::Computed);
}

// With one row pressed, the failure is at {1, 0}: row 0 is the value of the empty slot, where
// there is no text to read. With rows 1 and 6 it is at row 6, below the last row 4, and the hint
// carries both numbers.
INSTANTIATE_TEST_SUITE_P(
    Runs, Outcomes,
    ::testing::Values(
        OutcomeCase{"Computed", {1, 2}, {}, Kind::Computed, "", {}, {}, true},
        OutcomeCase{"RowsInReverse", {2, 1}, {}, Kind::Computed, "", {}, {}, true},
        OutcomeCase{
            "NoRows", {}, {}, Kind::NoRows, "", {}, Hint{.kind = Hint::Kind::ChooseTwoRows}, false},
        OutcomeCase{"OneRow",
                    {2},
                    {},
                    Kind::OneRow,
                    "'' is not a valid floating point value",
                    {1, 0},
                    Hint{.kind = Hint::Kind::ChooseSecondRow},
                    true},
        OutcomeCase{"SameRowTwice",
                    {3, 3},
                    {},
                    Kind::SameRowTwice,
                    "Выберите две разные строки",
                    {},
                    {},
                    false},
        OutcomeCase{"RowBelowTheMatrix",
                    {1, 6},
                    {},
                    Kind::RowWithoutCells,
                    "'' is not a valid floating point value",
                    {2, 6},
                    Hint{.kind = Hint::Kind::RowHasNoCells, .row = 6, .lastRow = 4},
                    true},
        OutcomeCase{"CellThatIsNoNumber",
                    {1, 2},
                    {{{2, 3}, "x"}},
                    Kind::FailedAtCell,
                    "'x' is not a valid floating point value",
                    {2, 3},
                    Hint{.kind = Hint::Kind::CellIsNoNumber, .row = 3, .column = 2},
                    true}),
    named_rows::RowName);

TEST(Outcome, OverflowFailsAtAStepNamingNoCell) {
    MemoryWorksheet memory;
    worked_example::Rows rows = worked_example::Matrix();
    // The two large numbers stand at column 1, row 1 and column 2, row 2, so both chosen rows hold
    // one. Their product would be 1E6000. The outcome is Failed and not FailedAtCell: the
    // arithmetic overflows, neither text is refused, and so there is no hint pointing at a cell.
    rows[0][0] = "1E3000";
    rows[1][1] = "1E3000";
    memory.SetMatrix(rows);
    memory.worksheet.RowSelect(1);
    memory.worksheet.RowSelect(2);
    const ComputeOutcome outcome = memory.worksheet.Compute();
    EXPECT_EQ(outcome.kind, Kind::Failed);
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_EQ(outcome.error->Message(), "Floating point overflow");
    EXPECT_EQ(HintOf(outcome), std::nullopt);
    EXPECT_EQ(memory.worksheet.Notices().Answer(), AnswerState::Current);
    EXPECT_EQ(memory.worksheet.LastSolution(), nullptr);
}

}  // namespace
}  // namespace engine
