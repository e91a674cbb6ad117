/*
 * Checks when the answer in the panes counts as current, old or not there at all, and how long a
 * paste notice and a hint stay. Most tests drive a whole worksheet through its cell, row, undo and
 * compute calls and read the outcome from Notices(); the last one tells a WorksheetNotices
 * directly. A run that writes the panes fixes the cells and the pair of rows that later changes
 * are measured against, so the table's cases start from the finished worked example and then apply
 * their own change. An answer turns current again when the cells and the pair come back, but a
 * paste notice that has gone stays gone until it is said anew.
 */
#include <gtest/gtest.h>

#include <functional>

#include "MemoryWorksheet.h"
#include "NamedRows.h"
#include "WorkedExample.h"
#include "engine/Worksheet.h"
#include "engine/WorksheetNotices.h"

namespace engine {
namespace {

using Change = std::function<void(MemoryWorksheet&)>;

// The worked example typed in, rows 1 and 2 chosen and computed.
void RunWorkedExample(MemoryWorksheet& memory) {
    memory.worksheet.InitializeWorksheet();
    memory.SetMatrix(worked_example::Matrix());
    memory.worksheet.EndCellEdit();
    // The two presses fill the pair as 1 and 2, so in the cases below the next press finds both
    // slots taken.
    memory.worksheet.RowSelect(1);
    memory.worksheet.RowSelect(2);
    memory.worksheet.Compute();
}

// One whole edit: ending it here makes each call a step of its own, so a single Undo takes back
// exactly one call.
void Type(MemoryWorksheet& memory, GridCell cell, const char* text) {
    memory.worksheet.SetCell(cell, text);
    memory.worksheet.EndCellEdit();
}

// One row of the table: the change is applied after the worked example has run, and the answer is
// what must be reported then.
struct AnswerCase {
    const char* name;
    Change change;
    AnswerState answer;
};
using named_rows::PrintTo;

class AnswerAfter : public ::testing::TestWithParam<AnswerCase> {};

// The panes are old exactly while the cells or the pair of rows differ from
// those the last run wrote them for, however the worksheet got there.
TEST_P(AnswerAfter, IsOldOnlyWhileTheMatrixOrThePairDiffers) {
    MemoryWorksheet memory;
    RunWorkedExample(memory);
    // Stops the case if the starting point is wrong; otherwise a case that expects Old could pass
    // although its change did nothing.
    ASSERT_EQ(memory.worksheet.Notices().Answer(), AnswerState::Current);
    GetParam().change(memory);
    EXPECT_EQ(memory.worksheet.Notices().Answer(), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, AnswerAfter,
    ::testing::Values(AnswerCase{"NoChange", [](MemoryWorksheet&) {}, AnswerState::Current},
                      AnswerCase{"AKeystroke",
                                 [](MemoryWorksheet& m) {
                                     // The edit is left open: the answer turns old at the
                                     // keystroke, without waiting for the edit to end.
                                     m.worksheet.SetCell({2, 3}, "9");
                                 },
                                 AnswerState::Old},
                      AnswerCase{"TypedBackInTheSameEdit",
                                 [](MemoryWorksheet& m) {
                                     m.worksheet.SetCell({2, 3}, "9");
                                     // The worked example holds 6 in column 2, row 3, so this
                                     // keystroke removes the only difference while the edit is
                                     // still open.
                                     m.worksheet.SetCell({2, 3}, "6");
                                 },
                                 AnswerState::Current},
                      AnswerCase{"TypedAgainInALaterEdit",
                                 [](MemoryWorksheet& m) {
                                     Type(m, {2, 3}, "9");
                                     Type(m, {4, 1}, "0");
                                     // The first cell is back at 6, but column 4, row 1 still
                                     // holds 0 instead of 4, and one differing cell is enough for
                                     // Old.
                                     Type(m, {2, 3}, "6");
                                 },
                                 AnswerState::Old},
                      AnswerCase{"EveryCellTypedAgain",
                                 [](MemoryWorksheet& m) {
                                     Type(m, {2, 3}, "9");
                                     Type(m, {4, 1}, "0");
                                     Type(m, {2, 3}, "6");
                                     // Takes away the last of the two differences; the order in
                                     // which the cells come back does not matter.
                                     Type(m, {4, 1}, "4");
                                 },
                                 AnswerState::Current},
                      AnswerCase{"EditUndone",
                                 [](MemoryWorksheet& m) {
                                     Type(m, {2, 3}, "9");
                                     m.worksheet.Undo();
                                 },
                                 AnswerState::Current},
                      AnswerCase{"EditRedone",
                                 [](MemoryWorksheet& m) {
                                     Type(m, {2, 3}, "9");
                                     m.worksheet.Undo();
                                     m.worksheet.Redo();
                                 },
                                 AnswerState::Old},
                      AnswerCase{"PasteOfTheTextsThere",
                                 [](MemoryWorksheet& m) {
                                     // The block covers columns 1 and 2 of row 1, which already
                                     // hold 1 and 2, so the paste leaves no cell different.
                                     m.worksheet.PasteBlock({1, 1}, {{"1", "2"}});
                                 },
                                 AnswerState::Current},
                      AnswerCase{"RowsCleared",
                                 [](MemoryWorksheet& m) { m.worksheet.RowSelect(3); },
                                 AnswerState::Old},
                      AnswerCase{"ThePairChosenAgainTheOtherWayRound",
                                 [](MemoryWorksheet& m) {
                                     // With both slots taken this press only empties them and does
                                     // not choose row 3. The next two then give the pair 2, 1,
                                     // which counts as the same pair as 1, 2.
                                     m.worksheet.RowSelect(3);
                                     m.worksheet.RowSelect(2);
                                     m.worksheet.RowSelect(1);
                                 },
                                 AnswerState::Current},
                      AnswerCase{"Clear", [](MemoryWorksheet& m) { m.worksheet.ClearWorksheet(); },
                                 AnswerState::Old},
                      AnswerCase{"ClearUndone",
                                 [](MemoryWorksheet& m) {
                                     m.worksheet.ClearWorksheet();
                                     // One undo has to bring back the cells and the pair together,
                                     // or the answer would stay old.
                                     m.worksheet.Undo();
                                 },
                                 AnswerState::Current},
                      AnswerCase{"SameRowTwiceRefused",
                                 [](MemoryWorksheet& m) {
                                     // The first press empties the pair 1, 2; the other two put
                                     // row 3 in both slots. The run is then refused and writes no
                                     // panes, so they still belong to the pair 1, 2.
                                     for (int press = 0; press < 3; ++press)
                                         m.worksheet.RowSelect(3);
                                     m.worksheet.Compute();
                                 },
                                 AnswerState::Old},
                      AnswerCase{"FailedRunOnTheNewMatrix",
                                 [](MemoryWorksheet& m) {
                                     Type(m, {1, 1}, "x");
                                     // A run that fails on the x still writes the panes, so they
                                     // now belong to the matrix with the x in it.
                                     m.worksheet.Compute();
                                 },
                                 AnswerState::Current},
                      AnswerCase{"ChangeAfterAFailedRun",
                                 [](MemoryWorksheet& m) {
                                     Type(m, {1, 1}, "x");
                                     m.worksheet.Compute();
                                     // The cells return to those of the first run, but the panes
                                     // were last written for the x, so the answer is old.
                                     m.worksheet.Undo();
                                 },
                                 AnswerState::Old},
                      AnswerCase{"NewSize",
                                 [](MemoryWorksheet& m) {
                                     m.matrix.SetOrderText("3");
                                     // OrderChanged is not handed the size, so the size text is
                                     // set before the call.
                                     m.worksheet.OrderChanged();
                                 },
                                 AnswerState::Old}),
    named_rows::RowName);

// Filled cells, refused runs and a clear all leave the answer at None: with no panes written there
// is nothing that could be old.
TEST(Answer, IsNoneBeforeTheFirstRunThatWritesThePanes) {
    MemoryWorksheet memory;
    memory.SetMatrix(worked_example::Matrix());
    EXPECT_EQ(memory.worksheet.Notices().Answer(), AnswerState::None);
    memory.worksheet.Compute();  // no rows: nothing written
    memory.worksheet.RowSelect(2);
    memory.worksheet.RowSelect(2);
    memory.worksheet.Compute();  // the same row twice: refused
    EXPECT_EQ(memory.worksheet.Notices().Answer(), AnswerState::None);
    memory.worksheet.ClearWorksheet();
    EXPECT_EQ(memory.worksheet.Notices().Answer(), AnswerState::None);
}

// A paste's notice shows until the cells or the pair of rows change, and
// does not come back with them.
TEST(PasteNotice, ShowsUntilTheCellsOrThePairChange) {
    MemoryWorksheet memory;
    Worksheet& worksheet = memory.worksheet;
    memory.SetMatrix(worked_example::Matrix());
    // Chosen as 2, then 1, so that the run below has a pair to reorder: the slots change, the pair
    // does not.
    worksheet.RowSelect(2);
    worksheet.RowSelect(1);
    EXPECT_FALSE(worksheet.Notices().PasteNoticeShows());
    worksheet.SayPasteNotice();
    EXPECT_TRUE(worksheet.Notices().PasteNoticeShows());
    EXPECT_EQ(worksheet.Notices().PasteNoticesSaid(), 1u);

    // A run that only puts the rows in order, and the same text again.
    worksheet.Compute();
    worksheet.SetCell({1, 1}, "1");
    EXPECT_TRUE(worksheet.Notices().PasteNoticeShows());

    worksheet.SetCell({1, 1}, "7");
    EXPECT_FALSE(worksheet.Notices().PasteNoticeShows());
    // Undo puts the 1 back, which would make an answer current again, but the notice must stay
    // hidden.
    worksheet.Undo();
    EXPECT_FALSE(worksheet.Notices().PasteNoticeShows());

    worksheet.SayPasteNotice();
    // The count goes up with each saying and does not drop when a notice is hidden.
    EXPECT_EQ(worksheet.Notices().PasteNoticesSaid(), 2u);
    worksheet.RowSelect(3);
    EXPECT_FALSE(worksheet.Notices().PasteNoticeShows());
}

// What Compute returns is handed straight to SayHint, so each press of compute says its hint again
// even when the kind is the same; the count is what tells the two apart.
TEST(Hint, IsSaidAnewAtEachPressAndGoesWithTheNextChange) {
    MemoryWorksheet memory;
    Worksheet& worksheet = memory.worksheet;
    worksheet.InitializeWorksheet();
    worksheet.SayHint(worksheet.Compute());
    ASSERT_TRUE(worksheet.Notices().CurrentHint().has_value());
    EXPECT_EQ(worksheet.Notices().CurrentHint()->kind, Hint::Kind::ChooseTwoRows);
    EXPECT_EQ(worksheet.Notices().HintsSaid(), 1u);
    worksheet.SayHint(worksheet.Compute());
    EXPECT_EQ(worksheet.Notices().HintsSaid(), 2u);

    worksheet.RowSelect(2);
    EXPECT_FALSE(worksheet.Notices().CurrentHint().has_value());
    // One row: the run fails at the header row, and the hint asks for the second.
    worksheet.SayHint(worksheet.Compute());
    // Reading the kind of an empty optional is undefined, so the test has to stop here if there is
    // no hint.
    ASSERT_TRUE(worksheet.Notices().CurrentHint().has_value());
    EXPECT_EQ(worksheet.Notices().CurrentHint()->kind, Hint::Kind::ChooseSecondRow);
    worksheet.SetCell({3, 3}, "5");
    EXPECT_FALSE(worksheet.Notices().CurrentHint().has_value());
}

// The notices alone, told as the worksheet tells them.
TEST(Notices, ComparesOnlyTheCellThatChanged) {
    // No worksheet stands behind this object: it knows the cells only through the old and new
    // texts it is told, so each call's old text must match the previous new text of that cell.
    WorksheetNotices notices;
    notices.RowsChanged(1, 2);
    notices.PanesWritten(1, 2);
    notices.CellChanging({1, 1}, "1", "12");
    EXPECT_EQ(notices.Answer(), AnswerState::Old);
    notices.CellChanging({2, 1}, "2", "3");
    notices.CellChanging({1, 1}, "12", "1");
    // Cell 1, 1 is back at 1, but cell 2, 1 still holds 3 instead of 2, so one restored cell must
    // not clear the other's difference.
    EXPECT_EQ(notices.Answer(), AnswerState::Old);
    notices.CellChanging({2, 1}, "3", "2");
    EXPECT_EQ(notices.Answer(), AnswerState::Current);
    notices.RowsChanged(2, 1);
    EXPECT_EQ(notices.Answer(), AnswerState::Current);
    // A 0 stands for an empty slot, so the pair is now row 2 alone and differs from 1 and 2.
    notices.RowsChanged(2, 0);
    EXPECT_EQ(notices.Answer(), AnswerState::Old);
    // A new run forgets what the last one was written for.
    notices.PanesWritten(2, 0);
    EXPECT_EQ(notices.Answer(), AnswerState::Current);
    // The cell went back to 1 before the second PanesWritten, so 1 is the text the panes now
    // belong to and 5 differs from it.
    notices.CellChanging({1, 1}, "1", "5");
    EXPECT_EQ(notices.Answer(), AnswerState::Old);
}

}  // namespace
}  // namespace engine
