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

// Runs commands on a worksheet and watches its history: the number of steps, whether undo and redo
// are possible, and the state each leaves. Commands from a table share one test, which takes the
// state before and after the command and expects Undo and Redo to move between the two. The
// remaining tests write texts cell by cell, where the step is counted once EndCellEdit closes the
// edit, and check that work which changes nothing in the end adds no step.
struct CommandCase {
    const char* name;
    std::function<void(Worksheet&)> command;
};

class EachCommand : public WorksheetFixture, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(EachCommand, IsOneStepThatUndoTakesBackAndRedoDoesAgain) {
    SetMatrix(WorkedExample());
    worksheet.RowSelect(1);
    worksheet.RowSelect(2);
    // Read after the setup, so that steps the setup itself recorded do not count towards the
    // command.
    const std::size_t steps = worksheet.History().Steps();
    const WorksheetState before = worksheet.State();

    GetParam().command(worksheet);
    const WorksheetState after = worksheet.State();
    ASSERT_NE(after, before);
    EXPECT_EQ(worksheet.History().Steps(), steps + 1);

    ASSERT_TRUE(worksheet.Undo());
    EXPECT_EQ(worksheet.State(), before);
    // The grid shows what the worksheet put back.
    EXPECT_EQ(matrix.Cell({1, 1}), worksheet.Cell({1, 1}));
    ASSERT_TRUE(worksheet.Redo());
    EXPECT_EQ(worksheet.State(), after);
}

// Rows 1 and 2 already fill both slots, so pressing row 3 empties them. The pasted block is
// ragged: its second line is one text shorter than its first.
INSTANTIATE_TEST_SUITE_P(
    Commands, EachCommand,
    ::testing::Values(CommandCase{"RowPress", [](Worksheet& w) { w.RowSelect(3); }},
                      CommandCase{"Clear", [](Worksheet& w) { w.ClearWorksheet(); }},
                      CommandCase{"RandomFill", [](Worksheet& w) { w.RandomFill(); }},
                      CommandCase{"Paste",
                                  [](Worksheet& w) {
                                      w.PasteBlock({1, 1}, {{"7", "8"}, {"9"}});
                                  }}),
    named_rows::RowName);

TEST_F(WorksheetSteps, KeystrokesAreOneStepOnceTheEditEnds) {
    worksheet.InitializeWorksheet();
    for (const char* typed : {"1", "12", "123"}) worksheet.SetCell({2, 3}, typed);
    EXPECT_TRUE(worksheet.History().CanUndo());
    // The open edit can be undone already but is not yet counted as a step.
    EXPECT_EQ(worksheet.History().Steps(), 0u);
    worksheet.EndCellEdit();
    EXPECT_EQ(worksheet.History().Steps(), 1u);

    ASSERT_TRUE(worksheet.Undo());
    EXPECT_EQ(worksheet.Cell({2, 3}), "0");
    EXPECT_EQ(matrix.Cell({2, 3}), "0");
    ASSERT_TRUE(worksheet.Redo());
    EXPECT_EQ(worksheet.Cell({2, 3}), "123");
}

TEST_F(WorksheetSteps, AnEditTypedBackToWhereItStartedIsNoStep) {
    worksheet.InitializeWorksheet();
    worksheet.RowSelect(1);
    // Leaves one undone step. Steps still counts it, which is why 1 is expected below.
    ASSERT_TRUE(worksheet.Undo());
    worksheet.SetCell({1, 1}, "05");
    // Back at the "0" of the first fill, so the edit as a whole changes nothing and must not
    // discard the step waiting to be redone.
    worksheet.SetCell({1, 1}, "0");
    worksheet.EndCellEdit();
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
    // Had Undo recorded its own writing of the cell, there would be something to undo here.
    EXPECT_FALSE(worksheet.History().CanUndo());
    EXPECT_TRUE(worksheet.History().CanRedo());
}

}  // namespace
}  // namespace engine
