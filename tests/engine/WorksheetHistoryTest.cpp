// The undo history's policy: what becomes a step, which steps can be undone
// and redone, and the bounds on what is kept. The history runs here on a
// worksheet state of its own, which each helper changes as the window's
// commands and keystrokes change the cells, so steps far larger than a window
// test could paint in reasonable time cost nothing but memory.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "NamedRows.h"
#include "engine/WorksheetHistory.h"

namespace engine {
namespace {

using named_rows::PrintTo;

constexpr std::size_t kMebibyte = std::size_t{1} << 20;

std::string& At(WorksheetState& state, int column, int row) {
    return state.cells[WorksheetState::Index({column, row})];
}

// A worksheet state and its history, changed as the window's commands and
// keystrokes change them.
struct Sheet {
    // A command that writes `text` into the cell, kept as one step.
    void Write(int column, int row, std::string text) {
        const WorksheetState before = state;
        At(state, column, row) = std::move(text);
        history.Add(before, state);
    }
    // A command that fills the row slots.
    void Choose(RowNumber first, RowNumber second) {
        const WorksheetState before = state;
        state.firstRow = first;
        state.secondRow = second;
        history.Add(before, state);
    }
    // A keystroke of the open cell edit that leaves the cell holding `text`.
    void Key(int column, int row, const std::string& text) {
        std::string before = std::exchange(At(state, column, row), text);
        history.Edit(WorksheetChange::OfCell({column, row}, std::move(before), text));
    }
    bool Undo() { return history.Undo(state); }
    bool Redo() { return history.Redo(state); }
    // Undoes every step done; returns how many there were.
    std::size_t UndoAll() {
        std::size_t undone = 0;
        while (Undo()) ++undone;
        return undone;
    }
    std::size_t RedoAll() {
        std::size_t redone = 0;
        while (Redo()) ++redone;
        return redone;
    }

    WorksheetState state;  // every cell empty, no row chosen
    WorksheetHistory history;
};

class History : public ::testing::Test, public Sheet {};

TEST_F(History, UndoAndRedoWalkTheStepsBackAndForth) {
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(Undo());
    Write(1, 1, "5");
    Choose(2, 3);
    const WorksheetState newest = state;

    EXPECT_TRUE(Undo());
    EXPECT_EQ(state.firstRow, 0);
    EXPECT_EQ(At(state, 1, 1), "5");
    EXPECT_TRUE(history.CanUndo());
    EXPECT_TRUE(history.CanRedo());
    EXPECT_TRUE(Undo());
    EXPECT_EQ(state, WorksheetState());
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(Undo());
    EXPECT_EQ(state, WorksheetState());

    EXPECT_TRUE(Redo());
    EXPECT_TRUE(Redo());
    EXPECT_EQ(state, newest);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_FALSE(Redo());
    EXPECT_EQ(state, newest);
    EXPECT_EQ(history.Steps(), 2u);
}

TEST_F(History, ANewStepAfterAnUndoDropsWhatCouldBeRedone) {
    Write(1, 1, "1");
    Write(2, 2, "2");
    Write(3, 3, "3");
    Undo();
    Undo();
    Write(4, 4, "4");
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Steps(), 2u);
    EXPECT_EQ(history.Bytes(), 2u);
    EXPECT_EQ(UndoAll(), 2u);
    EXPECT_EQ(state, WorksheetState());
}

TEST_F(History, ACommandThatChangesNothingIsNoStepAndDropsNothing) {
    Write(1, 1, "1");
    Undo();
    Write(1, 1, "");
    Choose(0, 0);
    EXPECT_EQ(history.Steps(), 1u);
    EXPECT_TRUE(Redo());
    EXPECT_EQ(At(state, 1, 1), "1");
}

TEST_F(History, TheKeystrokesOfOneEditAreOneStep) {
    // The first edit of a fresh history as any later one.
    for (int edit = 0; edit < 2; ++edit) {
        const WorksheetState before = state;
        const std::string start = At(state, 2, 3);
        Key(2, 3, start + "1");
        Key(2, 3, start + "12");
        Key(2, 3, start + "123");
        history.EndEdit();
        EXPECT_EQ(history.Steps(), std::size_t(edit + 1));
        const WorksheetState typed = state;
        EXPECT_TRUE(Undo());
        EXPECT_EQ(state, before);
        EXPECT_TRUE(Redo());
        EXPECT_EQ(state, typed);
    }
    EXPECT_EQ(At(state, 2, 3), "123123");
    EXPECT_EQ(UndoAll(), 2u);
}

TEST_F(History, TypingAfterAnEditEndsStartsAStepOfItsOwn) {
    Key(1, 1, "7");
    history.EndEdit();
    Key(1, 1, "78");
    history.EndEdit();
    history.EndEdit();  // an edit that ends twice is kept once
    EXPECT_EQ(history.Steps(), 2u);
    Undo();
    EXPECT_EQ(At(state, 1, 1), "7");
}

TEST_F(History, ACommandEndsTheOpenEditFirst) {
    Key(1, 1, "7");
    Choose(1, 2);
    EXPECT_EQ(history.Steps(), 2u);
    Undo();
    EXPECT_EQ(state.firstRow, 0);
    EXPECT_EQ(At(state, 1, 1), "7");
    Undo();
    EXPECT_EQ(At(state, 1, 1), "");
}

TEST_F(History, UndoDuringAnEditTakesBackTheEditSoFar) {
    Write(2, 2, "5");
    Key(1, 1, "7");
    EXPECT_TRUE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_TRUE(Undo());
    EXPECT_EQ(At(state, 1, 1), "");
    EXPECT_EQ(At(state, 2, 2), "5");
    EXPECT_TRUE(Redo());
    EXPECT_EQ(At(state, 1, 1), "7");
}

TEST_F(History, AnOpenEditThatChangedSomethingHoldsBackTheRedo) {
    Write(1, 1, "1");
    Undo();
    Key(2, 2, "9");
    // Ending now would drop the paste's redo.
    EXPECT_FALSE(history.CanRedo());
    Key(2, 2, "");
    EXPECT_TRUE(history.CanRedo());
    Key(2, 2, "9");
    history.EndEdit();
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Steps(), 1u);
}

// An edit that ends where it started is no step, whatever the history holds:
// it drops neither what could be redone nor an old step, and the text it held
// in the middle counts against no bound.
struct UnchangingEditCase {
    const char* name;
    std::function<void(Sheet&)> before;  // builds the history the edit meets
};

class UnchangingEdit : public ::testing::TestWithParam<UnchangingEditCase>, public Sheet {};

TEST_P(UnchangingEdit, LeavesTheHistoryAsItWas) {
    GetParam().before(*this);
    const std::size_t steps = history.Steps();
    const std::size_t bytes = history.Bytes();
    const bool couldUndo = history.CanUndo();
    const bool couldRedo = history.CanRedo();
    const WorksheetState reached = state;

    // Typed, pasted over with 40 MiB and taken back, as the editor's own
    // undo takes back what was typed in it.
    const std::string start = At(state, 4, 4);
    Key(4, 4, start + "1");
    Key(4, 4, start + std::string(40 * kMebibyte, '2'));
    Key(4, 4, start);
    history.EndEdit();

    EXPECT_EQ(state, reached);
    EXPECT_EQ(history.Steps(), steps);
    EXPECT_EQ(history.Bytes(), bytes);
    EXPECT_EQ(history.CanUndo(), couldUndo);
    EXPECT_EQ(history.CanRedo(), couldRedo);
    // Every step is still there, from the very start to the newest.
    UndoAll();
    EXPECT_EQ(state, WorksheetState());
    EXPECT_EQ(RedoAll(), steps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnchangingEdit,
    ::testing::Values(UnchangingEditCase{"InAFreshHistory", [](Sheet&) {}},
                      UnchangingEditCase{"AfterAnUndo",
                                         [](Sheet& h) {
                                             h.Write(1, 1, "1 2\n3 4");
                                             h.Write(2, 1, "5");
                                             h.Undo();
                                         }},
                      UnchangingEditCase{"WithTheHundredStepsHeld",
                                         [](Sheet& h) {
                                             for (int step = 1; step <= 100; ++step) {
                                                 h.Write(1, 1, std::to_string(step));
                                             }
                                         }},
                      UnchangingEditCase{"AtTheByteBound",
                                         [](Sheet& h) {
                                             // Thirteen steps, 25 MiB of cell text: the
                                             // edit's 40 MiB would pass the bound.
                                             h.Write(1, 1, std::string(kMebibyte, 'a'));
                                             for (int step = 1; step <= 12; ++step) {
                                                 h.Write(1, 1,
                                                         std::string(kMebibyte, char('a' + step)));
                                             }
                                             ASSERT_EQ(h.history.Steps(), 13u);
                                             ASSERT_EQ(h.history.Bytes(), 25 * kMebibyte);
                                         }}),
    named_rows::RowName);

TEST_F(History, KeepsTheNewestHundredSteps) {
    for (int step = 1; step <= 101; ++step) Write(1, 1, std::to_string(step));
    EXPECT_EQ(history.Steps(), 100u);
    EXPECT_EQ(UndoAll(), 100u);
    // The first step is gone: its text stays.
    EXPECT_EQ(At(state, 1, 1), "1");
}

TEST_F(History, KeepsEveryStepUpToExactlySixtyFourMebibytes) {
    // Four steps of 16 MiB: the history holds its bound exactly.
    for (int column = 1; column <= 4; ++column) {
        Write(column, 1, std::string(16 * kMebibyte, char('0' + column)));
    }
    EXPECT_EQ(history.Bytes(), WorksheetHistory::kByteLimit);
    EXPECT_EQ(history.Steps(), 4u);

    // One byte more, and the oldest step goes, only it.
    Write(1, 2, "5");
    EXPECT_EQ(history.Steps(), 4u);
    EXPECT_EQ(history.Bytes(), 48 * kMebibyte + 1);
    EXPECT_EQ(UndoAll(), 4u);
    EXPECT_EQ(At(state, 1, 1), std::string(16 * kMebibyte, '1'));
    EXPECT_EQ(At(state, 2, 1), "");
}

TEST_F(History, AStepBeyondTheByteBoundIsKeptAlone) {
    Choose(2, 0);
    const std::string big(WorksheetHistory::kByteLimit + 1, 'x');
    Write(1, 1, big);
    // The newest step always stays.
    EXPECT_EQ(history.Steps(), 1u);
    EXPECT_EQ(history.Bytes(), big.size());
    Undo();
    EXPECT_EQ(At(state, 1, 1), "");
    EXPECT_EQ(state.firstRow, 2);  // the row press is gone from the history
    Redo();

    // The next step, however small, pushes it out.
    Choose(2, 3);
    EXPECT_EQ(history.Steps(), 1u);
    EXPECT_EQ(history.Bytes(), 0u);
    Undo();
    EXPECT_EQ(state.secondRow, 0);
    EXPECT_EQ(At(state, 1, 1), big);
}

TEST_F(History, TheBoundsCountTheEditOnlyOnceItIsKept) {
    Write(1, 1, std::string(30 * kMebibyte, 'a'));
    Write(2, 1, std::string(30 * kMebibyte, 'b'));
    Key(3, 1, std::string(10 * kMebibyte, 'c'));
    EXPECT_EQ(history.Bytes(), 60 * kMebibyte);
    // Shortened before it ends: what is kept fits beside the others.
    Key(3, 1, std::string(4 * kMebibyte, 'c'));
    history.EndEdit();
    EXPECT_EQ(history.Steps(), 3u);
    EXPECT_EQ(history.Bytes(), 64 * kMebibyte);
    EXPECT_EQ(UndoAll(), 3u);
}

TEST_F(History, ClearForgetsTheStepsAndTheOpenEdit) {
    Write(1, 1, "1");
    Undo();
    Write(2, 2, "2");
    Key(3, 3, "3");
    history.Clear();
    history.EndEdit();
    EXPECT_EQ(history.Steps(), 0u);
    EXPECT_EQ(history.Bytes(), 0u);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
}

}  // namespace
}  // namespace engine
