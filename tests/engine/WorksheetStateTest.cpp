// The value an undo step puts back, the change a step keeps, and the
// worksheet taking and restoring the value.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "NamedRows.h"
#include "WorkedExample.h"
#include "WorksheetFixture.h"
#include "engine/WorksheetChange.h"
#include "engine/WorksheetState.h"

namespace engine {
namespace {

using named_rows::PrintTo;

// Gives a reference into the state itself, so assigning to it edits the state in place. Column
// comes first, as in GridCell.
std::string& At(WorksheetState& state, int column, int row) {
    return state.cells[WorksheetState::Index({column, row})];
}

// The worked example with rows 1 and 2 chosen.
WorksheetState Example() {
    WorksheetState state;
    const worked_example::Rows rows = worked_example::Matrix();
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 4; ++column) {
            // The example is stored by rows and counted from 0, while the state is addressed by
            // column and row from 1: column 2, row 3 comes from rows[2][1].
            At(state, column, row) = rows[row - 1][column - 1];
        }
    }
    state.firstRow = 1;
    state.secondRow = 2;
    return state;
}

struct ValueCase {
    const char* name;
    std::function<void(WorksheetState&)> edit;  // what makes `after` from the example
    bool equal;
    // Old and new text lengths added up over the changed cells. A change of rows adds nothing, so
    // 0 does not mean that the change is empty.
    std::size_t bytes;  // the cell text the change between the two holds
    bool samePair;      // the same cells and pair of rows, in either slot order
};

class StateValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(StateValue, EqualityAndTheChangeBetweenTwoStates) {
    const ValueCase& c = GetParam();
    const WorksheetState before = Example();
    WorksheetState after = before;
    c.edit(after);

    // Both comparisons are made in both directions, so neither may depend on which state comes
    // first.
    EXPECT_EQ(before == after, c.equal);
    EXPECT_EQ(after == before, c.equal);
    EXPECT_EQ(SameCellsAndRowPair(before, after), c.samePair);
    EXPECT_EQ(SameCellsAndRowPair(after, before), c.samePair);
    const WorksheetChange change(before, after);
    EXPECT_EQ(change.Empty(), c.equal);
    EXPECT_EQ(change.Bytes(), c.bytes);
    // The static function must give the same size as the change built from the two states.
    EXPECT_EQ(WorksheetChange::BytesBetween(before, after), c.bytes);

    // Starts from the later state, goes back and then forward on the same object, so undo must
    // leave a state that redo can be applied to.
    WorksheetState state = after;
    change.Undo(state);
    EXPECT_EQ(state, before);
    change.Redo(state);
    EXPECT_EQ(state, after);
}

// 1,048,576 characters. Replacing a text of one character with it makes a change of 1,048,577
// bytes.
const std::string kMebibyte(1 << 20, '7');

// Some sizes traced: "6" to "60" is 1 + 2; emptying a cell of one character is 1 + 0; two cells
// trading texts is twice 1 + 1. Swapping the slots holds 0 bytes and the states are unequal, yet
// the pair of rows counts as the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateValue,
    ::testing::Values(
        ValueCase{"Copy", [](WorksheetState&) {}, true, 0, true},
        ValueCase{"OneCellText", [](WorksheetState& s) { At(s, 2, 3) = "60"; }, false, 1 + 2,
                  false},
        ValueCase{"TextsNotNumbers", [](WorksheetState& s) { At(s, 1, 1) = " 1"; }, false, 1 + 2,
                  false},
        ValueCase{"EmptyIsNotZero", [](WorksheetState& s) { At(s, 4, 4) = ""; }, false, 1, false},
        ValueCase{"LastCell", [](WorksheetState& s) { At(s, 4, 4) = "3"; }, false, 1 + 1, false},
        ValueCase{"TwoCellsTradeTexts",
                  [](WorksheetState& s) { std::swap(At(s, 1, 1), At(s, 2, 1)); }, false, 4, false},
        ValueCase{"EveryCellZero",
                  [](WorksheetState& s) {
                      // Each of the 16 cells holds one character other than "0", so all of them
                      // change, giving 16 old and 16 new characters.
                      for (std::string& cell : s.cells) cell = "0";
                  },
                  false, 16 + 16, false},
        ValueCase{"LongCell", [](WorksheetState& s) { At(s, 3, 2) = kMebibyte; }, false,
                  1 + kMebibyte.size(), false},
        ValueCase{"FirstSlotEmptied", [](WorksheetState& s) { s.firstRow = 0; }, false, 0, false},
        ValueCase{"SecondSlotOtherRow", [](WorksheetState& s) { s.secondRow = 8; }, false, 0,
                  false},
        // What a run that puts the rows in order does.
        ValueCase{"SlotsSwapped", [](WorksheetState& s) { std::swap(s.firstRow, s.secondRow); },
                  false, 0, true},
        ValueCase{"CellsAndRows",
                  [](WorksheetState& s) {
                      // The cell accounts for both bytes, one old and one new; emptying the two
                      // slots adds none.
                      At(s, 1, 4) = "9";
                      s.firstRow = 0;
                      s.secondRow = 0;
                  },
                  false, 2, false}),
    named_rows::RowName);

TEST(StateChange, TouchesOnlyWhatItChanged) {
    const WorksheetState before = Example();
    WorksheetState after = before;
    At(after, 2, 2) = "12";
    const WorksheetChange change(before, after);

    // Meanwhile the slots were swapped and another cell changed: both stay.
    WorksheetState state = after;
    std::swap(state.firstRow, state.secondRow);
    At(state, 4, 1) = "x";
    // Undo may write only cell 2,2. A change that put back the whole earlier state would wipe out
    // the "x" and turn the slots round again.
    change.Undo(state);
    EXPECT_EQ(At(state, 2, 2), "6");
    EXPECT_EQ(At(state, 4, 1), "x");
    EXPECT_EQ(state.firstRow, 2);
    EXPECT_EQ(state.secondRow, 1);
}

TEST(StateChange, OfOneCellLeavesTheRows) {
    const WorksheetChange change = WorksheetChange::OfCell({3, 4}, "1", "123");
    EXPECT_EQ(change.Bytes(), 4u);
    WorksheetState state = Example();
    // A row the example does not have, so a change that also wrote rows would be noticed. The 4
    // bytes above are "1" and "123", 1 + 3.
    state.firstRow = 5;
    change.Redo(state);
    EXPECT_EQ(At(state, 3, 4), "123");
    EXPECT_EQ(state.firstRow, 5);
    EXPECT_EQ(state.secondRow, 2);
    EXPECT_TRUE(WorksheetChange::OfCell({1, 1}, "5", "5").Empty());
}

// A run of changes folded into one with Extend is the change from the first
// state to the last.
struct ExtendCase {
    const char* name;
    // Each step edits a copy of the state the step before it left, so the steps add up.
    std::vector<std::function<void(WorksheetState&)>> steps;
};

class StateChangeExtend : public ::testing::TestWithParam<ExtendCase> {};

TEST_P(StateChangeExtend, IsTheChangeFromFirstToLast) {
    std::vector<WorksheetState> states{Example()};
    for (const auto& step : GetParam().steps) {
        states.push_back(states.back());
        step(states.back());
    }
    // Folding starts from an empty change, and each pair of neighbouring states is added in order.
    WorksheetChange folded;
    for (std::size_t k = 1; k < states.size(); ++k) {
        folded.Extend(WorksheetChange(states[k - 1], states[k]));
    }
    const WorksheetChange direct(states.front(), states.back());

    EXPECT_EQ(folded.Empty(), direct.Empty());
    // The texts in between must not be kept. "6" typed over as "1", "12" and "123" folds to 1 + 3
    // bytes, and "6" to "65" and back to "6" must fold to an empty change.
    EXPECT_EQ(folded.Bytes(), direct.Bytes());
    WorksheetState state = states.back();
    folded.Undo(state);
    EXPECT_EQ(state, states.front());
    folded.Redo(state);
    EXPECT_EQ(state, states.back());
}

// Makes a step that writes the text into column 2, row 3. The lambda keeps the pointer and not a
// copy, so the text must outlive it; the string literals passed below do.
auto Type(const char* text) {
    return [text](WorksheetState& s) { At(s, 2, 3) = text; };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StateChangeExtend,
    ::testing::Values(ExtendCase{"KeystrokesOfOneCell", {Type("1"), Type("12"), Type("123")}},
                      ExtendCase{"TypedBackToTheStart", {Type("65"), Type("6")}},
                      ExtendCase{"TypedAndErased", {Type("5"), Type(""), Type("7")}},
                      ExtendCase{"OtherCellsBeforeAndAfter",
                                 {[](WorksheetState& s) { At(s, 4, 4) = "a"; }, Type("b"),
                                  [](WorksheetState& s) { At(s, 1, 1) = "c"; }}},
                      ExtendCase{"RowsThenCells",
                                 {[](WorksheetState& s) { s.secondRow = 0; }, Type("9")}},
                      ExtendCase{"RowsChosenAndEmptiedAgain",
                                 {[](WorksheetState& s) { s.firstRow = 0, s.secondRow = 0; },
                                  [](WorksheetState& s) { s.firstRow = 3; },
                                  [](WorksheetState& s) { s.secondRow = 4; },
                                  [](WorksheetState& s) { s.firstRow = 1, s.secondRow = 2; }}}),
    named_rows::RowName);

using WorksheetStates = WorksheetFixture;

TEST_F(WorksheetStates, StateHoldsWhatTheCommandsLeft) {
    SetMatrix(WorkedExample());
    worksheet.RowSelect(1);
    worksheet.RowSelect(2);
    EXPECT_EQ(worksheet.State(), Example());
    worksheet.ClearWorksheet();
    WorksheetState cleared;
    // A new state has empty texts, and an empty text is not equal to "0", so the cells must be
    // filled. The slots can stay as they are, since a cleared sheet has no rows chosen.
    cleared.cells.fill("0");
    EXPECT_EQ(worksheet.State(), cleared);
}

TEST_F(WorksheetStates, RestoreBringsBackCellsAndRowsButNotThePanes) {
    SetMatrix(WorkedExample());
    worksheet.RowSelect(1);
    worksheet.RowSelect(2);
    const WorksheetState saved = worksheet.State();
    worksheet.Compute();
    worksheet.ClearWorksheet();
    // Gives the panes known contents after the clearing, so that anything Restore wrote to them
    // would show.
    FillPanes();
    const std::string answerBefore = answer.Text();

    worksheet.Restore(saved);

    EXPECT_EQ(worksheet.State(), saved);
    EXPECT_EQ(worksheet.FirstRow(), 1);
    EXPECT_EQ(worksheet.SecondRow(), 2);
    EXPECT_EQ(minors.Text(), "minors before");
    EXPECT_EQ(answer.Text(), answerBefore);

    // The restored cells and rows are enough for a new run to produce the full worked result,
    // although Restore left the panes alone.
    worksheet.Compute();
    EXPECT_EQ(minors.Text(), worked_example::kMinors);
    EXPECT_EQ(complements.Text(), worked_example::kComplements);
    EXPECT_EQ(answer.Text(), worked_example::kAnswer);
}

TEST_F(WorksheetStates, RestoreWritesOnlyTheDataCells) {
    WorksheetState state;
    state.cells.fill("1");
    worksheet.Restore(state);
    // Walks row 0 and column 0, which lie outside the data cells and must stay empty. The check on
    // 4,4 afterwards shows that the data cells were in fact written.
    for (int k = 0; k <= 4; ++k) {
        EXPECT_EQ(matrix.Cell({k, 0}), "");
        EXPECT_EQ(matrix.Cell({0, k}), "");
    }
    EXPECT_EQ(matrix.Cell({4, 4}), "1");
}

}  // namespace
}  // namespace engine
