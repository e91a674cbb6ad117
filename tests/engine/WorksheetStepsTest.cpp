// Where the worksheet's history records: each command that changes cells or
// rows is one step, taken back and done again by the worksheet itself, and
// the texts written cell by cell are the keystrokes of one open edit.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "NamedRows.h"
#include "WorksheetFixture.h"

namespace engine {
namespace {

using named_rows::PrintTo;
using WorksheetSteps = WorksheetFixture;

struct CommandCase {
    const char* name;
    // Runs on a sheet that holds the example matrix and has rows 1 and 2 chosen; from there it has
    // to change something, or the test stops at its first assertion.
    std::function<void(Worksheet&)> command;
};

class EachCommand : public WorksheetFixture, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(EachCommand, IsOneStepThatUndoTakesBackAndRedoDoesAgain) {
    SetMatrix(WorkedExample());
    // Two presses fill both slots. The RowPress case is then a third press, which empties them,
    // and ClearWorksheet has a selection to reset.
    worksheet.RowSelect(1);
    worksheet.RowSelect(2);
    // The presses above are steps themselves, so the count is compared with this base and not with
    // 1.
    const std::size_t steps = worksheet.History().Steps();
    const WorksheetState before = worksheet.State();

    GetParam().command(worksheet);
    const WorksheetState after = worksheet.State();
    // A command that changes nothing records no step, and the undo below would then take back the
    // second press instead.
    ASSERT_NE(after, before);
    EXPECT_EQ(worksheet.History().Steps(), steps + 1);

    ASSERT_TRUE(worksheet.Undo());
    EXPECT_EQ(worksheet.State(), before);
    // The grid shows what the worksheet put back.
    EXPECT_EQ(matrix.Cell({1, 1}), worksheet.Cell({1, 1}));
    ASSERT_TRUE(worksheet.Redo());
    EXPECT_EQ(worksheet.State(), after);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, EachCommand,
    ::testing::Values(CommandCase{"RowPress", [](Worksheet& w) { w.RowSelect(3); }},
                      CommandCase{"Clear", [](Worksheet& w) { w.ClearWorksheet(); }},
                      CommandCase{"RandomFill", [](Worksheet& w) { w.RandomFill(); }},
                      CommandCase{"Paste",
                                  [](Worksheet& w) {
                                      w.PasteBlock({1, 1}, {{"7", "8"}, {"9"}});
                                  }},
                      CommandCase{"UnitBorder", [](Worksheet& w) { w.UnitBorder(); }}),
    named_rows::RowName);

// A run puts the chosen rows in order without a step of its own; taking steps
// back and doing them again comes back to the rows as the run left them.
struct OrderCase {
    const char* name;
    std::function<void(Worksheet&)> before;  // up to the run
};

class RunThatOrdersTheRows : public WorksheetFixture,
                             public ::testing::WithParamInterface<OrderCase> {};

// Walks away from the state after the run by growing distances, first back and then forth, and
// compares with the snapshot after each return, so that steps further from the run are covered as
// well as its neighbours.
TEST_P(RunThatOrdersTheRows, IsWhereUndoAndRedoComeBack) {
    SetMatrix(WorkedExample());
    GetParam().before(worksheet);
    // Guards the case itself: the run must have something to swap. With one row chosen the empty
    // slot counts as 0, so 3 > 0 holds too, and the run leaves 0 and 3.
    ASSERT_GT(worksheet.FirstRow(), worksheet.SecondRow());
    ComputeMessage();
    const WorksheetState run = worksheet.State();
    ASSERT_LT(run.firstRow, run.secondRow);

    // Counts the steps behind the run by undoing until Undo returns false.
    std::size_t done = 0;
    while (worksheet.Undo()) ++done;
    // Steps also counts the steps taken back, so the number does not depend on where the history
    // stands.
    const std::size_t steps = worksheet.History().Steps();
    for (std::size_t k = 0; k < done; ++k) ASSERT_TRUE(worksheet.Redo());
    // What lies ahead of the run. Only PressesTakenBack undoes steps before it; in the other cases
    // this is 0 and the second walk has no rounds.
    const std::size_t undone = steps - done;
    EXPECT_EQ(worksheet.State(), run);
    for (std::size_t back = 1; back <= done; ++back) {
        for (std::size_t k = 0; k < back; ++k) worksheet.Undo();
        for (std::size_t k = 0; k < back; ++k) worksheet.Redo();
        EXPECT_EQ(worksheet.State(), run) << back << " back and forth";
    }
    for (std::size_t forth = 1; forth <= undone; ++forth) {
        for (std::size_t k = 0; k < forth; ++k) worksheet.Redo();
        for (std::size_t k = 0; k < forth; ++k) worksheet.Undo();
        EXPECT_EQ(worksheet.State(), run) << forth << " forth and back";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RunThatOrdersTheRows,
                         ::testing::Values(OrderCase{"TwoPresses",
                                                     [](Worksheet& w) {
                                                         w.RowSelect(2);
                                                         w.RowSelect(1);
                                                     }},
                                           OrderCase{"PasteAfterThePresses",
                                                     [](Worksheet& w) {
                                                         w.RowSelect(4);
                                                         w.RowSelect(3);
                                                         // The paste is the latest step and changes cells
                                                         // alone, so redoing it must bring back rows 3 and 4
                                                         // in the order of the run, not 4 and 3 as they were
                                                         // pressed.
                                                         w.PasteBlock({1, 1}, {{"7", "8"}});
                                                     }},
                                           OrderCase{"PressesTakenBack",
                                                     [](Worksheet& w) {
                                                         w.RowSelect(2);
                                                         w.RowSelect(1);
                                                         w.PasteBlock({1, 1}, {{"7", "8"}});
                                                         w.RowSelect(3);  // both rows cleared
                                                         // The two undos take back the press of row 3 and
                                                         // then the paste. The slots hold 2 and 1 again, and
                                                         // the run is made in the middle of the history.
                                                         w.Undo();
                                                         w.Undo();
                                                     }},
                                           // The run fails at the header row, after the swap.
                                           OrderCase{"OneRow",
                                                     [](Worksheet& w) { w.RowSelect(3); }}),
                         named_rows::RowName);

// The swap must not leak into the step before it. The presses leave 2, 1 and the run makes that 1,
// 2; undoing the press of row 1 has to give 2, 0, whereas emptying the second slot alone would
// give 1, 0.
TEST_F(WorksheetSteps, UndoAfterARunThatOrderedTheRowsGivesBackThePressAsItWas) {
    SetMatrix(WorkedExample());
    worksheet.RowSelect(2);
    worksheet.RowSelect(1);
    worksheet.Compute();
    ASSERT_TRUE(worksheet.Undo());
    EXPECT_EQ(worksheet.FirstRow(), 2);
    EXPECT_EQ(worksheet.SecondRow(), 0);
    ASSERT_TRUE(worksheet.Redo());
    EXPECT_EQ(worksheet.FirstRow(), 1);
    EXPECT_EQ(worksheet.SecondRow(), 2);
}

TEST_F(WorksheetSteps, UnitBorderKeepsTheDeterminantOfTheThreeByThree) {
    // det [[2, -1, 3], [0, 4, 1], [5, 2, -2]] = 2·(−10) + 1·(−5) + 3·(−20) = −85.
    const CellBlock three = {{"2", "-1", "3"}, {"0", "4", "1"}, {"5", "2", "-2"}};
    SetMatrix(WorkedExample());
    ASSERT_TRUE(worksheet.PasteBlock({1, 1}, three).offersUnitBorder);
    worksheet.UnitBorder();
    EXPECT_EQ(worksheet.CopyBlock({{1, 1}, {4, 4}}), (CellBlock{{"2", "-1", "3", "0"},
                                                                {"0", "4", "1", "0"},
                                                                {"5", "2", "-2", "0"},
                                                                {"0", "0", "0", "1"}}));
    // Row 4 is now 0, 0, 0, 1, so just the column pairs with column 4 give nonzero minors: 2, −1
    // and 3, with complements −10, 5 and −20. The sum is −20 − 5 − 60 = −85.
    worksheet.RowSelect(1);
    worksheet.RowSelect(4);
    worksheet.Compute();
    EXPECT_TRUE(answer.Text().ends_with("\r\n= -85")) << answer.Text();
}

struct BorderOfferCase {
    const char* name;
    CellBlock block;
    GridCell at;
    bool offered;
};

class BorderOffer : public ::testing::TestWithParam<BorderOfferCase> {};

TEST_P(BorderOffer, OnlyForThreeByThreeAtTheFirstCell) {
    EXPECT_EQ(
        PlanPaste(PasteReading{.cells = GetParam().block}, GetParam().at, {4, 4}).offersUnitBorder,
        GetParam().offered);
}

// Shared by the accepted case and the one at {2, 1}, which therefore differ in the place alone.
const CellBlock kThree = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}};

// The refusals are a 3 by 3 block off the first cell, square blocks one size smaller and larger, a
// short middle row, and three full rows that are one cell too wide.
INSTANTIATE_TEST_SUITE_P(
    Cases, BorderOffer,
    ::testing::Values(BorderOfferCase{"ThreeByThreeAtTheFirstCell", kThree, {1, 1}, true},
                      BorderOfferCase{"ElsewhereIsNoMatrixOfItsOwn", kThree, {2, 1}, false},
                      BorderOfferCase{"TwoByTwo", {{"1", "2"}, {"3", "4"}}, {1, 1}, false},
                      BorderOfferCase{"FourByFour",
                                      {{"1", "2", "3", "4"},
                                       {"1", "2", "3", "4"},
                                       {"1", "2", "3", "4"},
                                       {"1", "2", "3", "4"}},
                                      {1, 1},
                                      false},
                      BorderOfferCase{"RowsOfDifferentLengths",
                                      {{"1", "2", "3"}, {"4", "5"}, {"7", "8", "9"}},
                                      {1, 1},
                                      false},
                      BorderOfferCase{
                          "ThreeRowsOfFour",
                          {{"1", "2", "3", "4"}, {"1", "2", "3", "4"}, {"1", "2", "3", "4"}},
                          {1, 1},
                          false}),
    named_rows::RowName);

TEST_F(WorksheetSteps, KeystrokesAreOneStepOnceTheEditEnds) {
    worksheet.InitializeWorksheet();
    for (const char* typed : {"1", "12", "123"}) worksheet.SetCell({2, 3}, typed);
    // The open edit can be undone already, although it is not counted as a step until it ends.
    EXPECT_TRUE(worksheet.History().CanUndo());
    EXPECT_EQ(worksheet.History().Steps(), 0u);
    worksheet.EndCellEdit();
    EXPECT_EQ(worksheet.History().Steps(), 1u);

    ASSERT_TRUE(worksheet.Undo());
    // Back to the text before the first keystroke, not to 12.
    EXPECT_EQ(worksheet.Cell({2, 3}), "0");
    EXPECT_EQ(matrix.Cell({2, 3}), "0");
    ASSERT_TRUE(worksheet.Redo());
    EXPECT_EQ(worksheet.Cell({2, 3}), "123");
}

TEST_F(WorksheetSteps, AnEditTypedBackToWhereItStartedIsNoStep) {
    worksheet.InitializeWorksheet();
    worksheet.RowSelect(1);
    ASSERT_TRUE(worksheet.Undo());
    // 05 differs from the 0 in the cell, so an edit really opens; the next write brings the old
    // text back before it ends.
    worksheet.SetCell({1, 1}, "05");
    worksheet.SetCell({1, 1}, "0");
    worksheet.EndCellEdit();
    // The one step is the press taken back above. An edit recorded in its place would also give 1,
    // so the check of CanRedo is what tells the two apart.
    EXPECT_EQ(worksheet.History().Steps(), 1u);
    // What could be redone stays.
    EXPECT_TRUE(worksheet.History().CanRedo());
}

TEST_F(WorksheetSteps, PuttingAStepBackAndTheFirstFillAreNoEdits) {
    worksheet.InitializeWorksheet();
    EXPECT_FALSE(worksheet.History().CanUndo());
    worksheet.ClearWorksheet();  // changes nothing: no step
    EXPECT_EQ(worksheet.History().Steps(), 0u);
    worksheet.PasteBlock({1, 1}, {{"5"}});
    ASSERT_TRUE(worksheet.Undo());
    // Undo wrote the old text back into the cell. Had that write been recorded, there would be
    // something to undo again.
    EXPECT_FALSE(worksheet.History().CanUndo());
    EXPECT_TRUE(worksheet.History().CanRedo());
}

}  // namespace
}  // namespace engine
