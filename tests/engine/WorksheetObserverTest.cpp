/*
 * Checks which events a worksheet raises for a command, in what order and how often. Each row of
 * the table builds a fresh worksheet, prepares it unobserved, attaches a recorder, runs one
 * command and compares the whole list, so an extra, missing or reordered event fails the case.
 * Three further tests cover the random fill, several observers at once, and what an observer can
 * read while it is being told. The expected lists put size before cells, cells before rows, and
 * notices after solution.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MemoryWorksheet.h"
#include "NamedRows.h"
#include "WorkedExample.h"
#include "engine/Worksheet.h"
#include "engine/WorksheetObserver.h"

namespace engine {
namespace {

// Writes down every event it hears, in order.
class RecordingObserver final : public WorksheetObserver {
public:
    // Only the position is recorded, column first, so a change at GridCell {2, 3} becomes "cell
    // 2,3": column 2, row 3. The new text is not part of the event; an observer that wants it has
    // to read the worksheet.
    void CellChanged(GridCell cell) override {
        events.push_back("cell " + std::to_string(cell.column) + "," + std::to_string(cell.row));
    }
    void SizeChanged() override { events.push_back("size"); }
    void RowsChanged() override { events.push_back("rows"); }
    void HistoryChanged() override { events.push_back("history"); }
    void SolutionChanged() override { events.push_back("solution"); }
    void NoticesChanged() override { events.push_back("notices"); }

    std::vector<std::string> events;
};

using Events = std::vector<std::string>;
using Command = std::function<void(MemoryWorksheet&)>;

// After this every cell reads "0". The cases below depend on it: writing "0" again must raise
// nothing.
void Zeros(MemoryWorksheet& memory) { memory.worksheet.InitializeWorksheet(); }

// The worked example typed in as one edit, rows 1 and 2 chosen.
void Example(MemoryWorksheet& memory) {
    Zeros(memory);
    memory.SetMatrix(worked_example::Matrix());
    memory.worksheet.EndCellEdit();
    memory.worksheet.RowSelect(1);
    memory.worksheet.RowSelect(2);
}

void Run(MemoryWorksheet& memory) {
    Example(memory);
    memory.worksheet.Compute();
}

// Pastes a ragged block with its top left at column 2, row 2. On a sheet of zeros the "0" at 2,2
// changes nothing, "5" lands at 3,2 and "6" at 2,3, so exactly two cells change. The second line
// is shorter than the first, and no event is expected for 3,3.
void Paste(MemoryWorksheet& memory) { memory.worksheet.PasteBlock({2, 2}, {{"0", "5"}, {"6"}}); }

// The cells of the first `order` rows and columns, row by row.
Events Cells(int order) {
    // The column runs fastest, which is the order the worksheet announces cells in. Cells(2) gives
    // 1,1 then 2,1 then 1,2 then 2,2.
    Events cells;
    for (int row = 1; row <= order; ++row) {
        for (int column = 1; column <= order; ++column) {
            cells.push_back("cell " + std::to_string(column) + "," + std::to_string(row));
        }
    }
    return cells;
}

// Takes the first list by value and appends to that copy, so calls can be nested, as in
// Then(Then({"size"}, Cells(3)), ...), without touching either argument.
Events Then(Events first, const Events& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// One row of the table. What prepare causes is never recorded; events is the complete list
// expected from command alone, and an empty list means the command must stay silent.
struct EventCase {
    const char* name;
    Command prepare;
    Command command;
    Events events;
};
using named_rows::PrintTo;

class WorksheetEvents : public ::testing::TestWithParam<EventCase> {};

// Each command raises the events of what it changed, each once; what it
// leaves as it was it does not announce.
TEST_P(WorksheetEvents, AreExactlyWhatTheCommandChanged) {
    const EventCase& c = GetParam();
    // The fixed 7 makes the random source repeatable, so a run of these tests does not depend on
    // chance.
    MemoryWorksheet memory([] { return 7u; });
    c.prepare(memory);
    // Attached only after prepare has run; added earlier, the recorder would also hold the events
    // of the preparation and each expected list would have to include them.
    RecordingObserver observer;
    memory.worksheet.AddObserver(observer);
    c.command(memory);
    EXPECT_EQ(observer.events, c.events);
    // The observer is declared after the worksheet and so is destroyed first. Removing it here
    // keeps the worksheet from being left with an observer that no longer exists.
    memory.worksheet.RemoveObserver(observer);
}

// The baseline for the table: with this command the list must be empty, which shows that adding an
// observer raises no event by itself.
const Command kNothing = [](MemoryWorksheet&) {};

INSTANTIATE_TEST_SUITE_P(
    Commands, WorksheetEvents,
    ::testing::Values(
        // A keystroke: the cell, and the first one makes a step to undo.
        EventCase{"FirstKeystroke",
                  Zeros,
                  [](MemoryWorksheet& m) {
                      // The history event goes with a change in what can be undone or redone, not
                      // with each new step: here undo becomes possible for the first time. The
                      // keystroke after a run, further down, expects no history event because
                      // there was already something to undo.
                      m.worksheet.SetCell({2, 3}, "9");
                  },
                  {"cell 2,3", "history"}},
        EventCase{"TheSameTextAgain",
                  Zeros,
                  [](MemoryWorksheet& m) {
                      // The cell already holds "0", so there is neither a cell event nor a step to
                      // undo.
                      m.worksheet.SetCell({2, 3}, "0");
                  },
                  {}},
        EventCase{"KeystrokeAfterARun",
                  Run,
                  [](MemoryWorksheet& m) {
                      // The answer on show belongs to the old text, so its notice changes along
                      // with the cell.
                      m.worksheet.SetCell({2, 3}, "9");
                  },
                  {"cell 2,3", "notices"}},
        EventCase{"KeystrokeOnAnOldAnswer",
                  [](MemoryWorksheet& m) {
                      Run(m);
                      // This first change already made the answer old. The observed keystroke
                      // leaves it just as old, so only the cell is announced.
                      m.worksheet.SetCell({2, 3}, "9");
                  },
                  [](MemoryWorksheet& m) {
                      m.worksheet.SetCell({2, 3}, "99");
                  },
                  {"cell 2,3"}},
        EventCase{"KeystrokeBackToTheRunsText",
                  [](MemoryWorksheet& m) {
                      Run(m);
                      m.worksheet.SetCell({2, 3}, "9");
                  },
                  [](MemoryWorksheet& m) {
                      // The worked example has "6" at column 2, row 3. Typing it back makes the
                      // sheet match the run again, so the answer stops being old and the notices
                      // change a second time.
                      m.worksheet.SetCell({2, 3}, "6");
                  },
                  {"cell 2,3", "notices"}},
        EventCase{"EndOfAnEdit",
                  [](MemoryWorksheet& m) {
                      Zeros(m);
                      // The keystroke has already announced the cell and the undo step, so closing
                      // the edit has nothing left to tell.
                      m.worksheet.SetCell({2, 3}, "9");
                  },
                  [](MemoryWorksheet& m) { m.worksheet.EndCellEdit(); },
                  {}},
        EventCase{"Paste", Zeros, Paste, {"cell 3,2", "cell 2,3", "history"}},
        EventCase{"PasteOfTheTextsThere",
                  Zeros,
                  [](MemoryWorksheet& m) {
                      // Both texts equal what the cells hold, so the paste counts as no change at
                      // all and leaves the history alone.
                      m.worksheet.PasteBlock({1, 1}, {{"0", "0"}});
                  },
                  {}},
        EventCase{"PasteOverAPastesNotice",
                  [](MemoryWorksheet& m) {
                      Zeros(m);
                      Paste(m);
                      // Puts up a notice for the next paste to take away. That removal is the
                      // notices event expected below; no history event follows, since the first
                      // paste already made undo possible.
                      m.worksheet.SayPasteNotice();
                  },
                  [](MemoryWorksheet& m) {
                      m.worksheet.PasteBlock({1, 1}, {{"7"}});
                  },
                  {"cell 1,1", "notices"}},
        EventCase{"ClearAfterARun", Run, [](MemoryWorksheet& m) { m.worksheet.ClearWorksheet(); },
                  Then(Cells(4), {"rows", "solution", "notices"})},
        EventCase{"ClearOfAClearSheet",
                  Zeros,
                  [](MemoryWorksheet& m) { m.worksheet.ClearWorksheet(); },
                  {}},
        EventCase{"RowPress",
                  Zeros,
                  [](MemoryWorksheet& m) { m.worksheet.RowSelect(2); },
                  {"rows", "history"}},
        EventCase{"ThirdRowPressAfterARun",
                  Run,
                  [](MemoryWorksheet& m) { m.worksheet.RowSelect(3); },
                  {"rows", "notices"}},
        EventCase{"SameOrderAgain", Example, [](MemoryWorksheet& m) { m.worksheet.OrderChanged(); },
                  Then(Cells(4), {"rows"})},
        EventCase{"NewOrderAfterARun",
                  [](MemoryWorksheet& m) {
                      Run(m);
                      // Only the order's text changes here, and the worksheet does not act on it
                      // until OrderChanged. That command then announces the size before the nine
                      // cells of the 3 by 3 sheet, so an observer knows the new extent before it
                      // hears of cells.
                      m.matrix.SetOrderText("3");
                  },
                  [](MemoryWorksheet& m) { m.worksheet.OrderChanged(); },
                  Then(Then({"size"}, Cells(3)), {"rows", "solution", "notices"})},
        EventCase{"Compute",
                  Example,
                  [](MemoryWorksheet& m) { m.worksheet.Compute(); },
                  {"solution", "notices"}},
        EventCase{
            "ComputeAgain", Run, [](MemoryWorksheet& m) { m.worksheet.Compute(); }, {"solution"}},
        EventCase{"ComputeWithTheRowsInReverse",
                  [](MemoryWorksheet& m) {
                      Zeros(m);
                      m.SetMatrix(worked_example::Matrix());
                      // The higher row is pressed first. Compute puts the pair in order, 1 then 2,
                      // and that swap is the rows event that an ordinary run does not raise.
                      m.worksheet.RowSelect(2);
                      m.worksheet.RowSelect(1);
                  },
                  [](MemoryWorksheet& m) { m.worksheet.Compute(); },
                  {"rows", "solution", "notices"}},
        EventCase{
            "ComputeWithoutRows", Zeros, [](MemoryWorksheet& m) { m.worksheet.Compute(); }, {}},
        EventCase{"ComputeSameRowTwiceAfterARun",
                  [](MemoryWorksheet& m) {
                      Run(m);
                      // The run left rows 1 and 2 in the slots; these presses leave row 3 in both.
                      // Compute then refuses the pair and drops the earlier solution, hence the
                      // solution event. The panes are not written and the answer was already old,
                      // so the notices stay as they are.
                      for (int press = 0; press < 3; ++press) m.worksheet.RowSelect(3);
                  },
                  [](MemoryWorksheet& m) { m.worksheet.Compute(); },
                  {"solution"}},
        EventCase{"ComputeThatFailsAtACell",
                  [](MemoryWorksheet& m) {
                      Example(m);
                      // Row 1 is one of the chosen rows, so the run meets the "x" and stops. It
                      // still writes the panes, which changes the notices, but there was no
                      // solution before and there is none after, so no solution event is due.
                      m.worksheet.SetCell({1, 1}, "x");
                  },
                  [](MemoryWorksheet& m) { m.worksheet.Compute(); },
                  {"notices"}},
        EventCase{"Undo",
                  [](MemoryWorksheet& m) {
                      Zeros(m);
                      Paste(m);
                  },
                  [](MemoryWorksheet& m) { m.worksheet.Undo(); },
                  {"cell 3,2", "cell 2,3", "history"}},
        EventCase{"Redo",
                  [](MemoryWorksheet& m) {
                      Zeros(m);
                      Paste(m);
                      // Leaves one step that can be redone. The redo announces the same two cells
                      // in the same order as the undo did.
                      m.worksheet.Undo();
                  },
                  [](MemoryWorksheet& m) { m.worksheet.Redo(); },
                  {"cell 3,2", "cell 2,3", "history"}},
        EventCase{"UndoOfNothing", Zeros, [](MemoryWorksheet& m) { m.worksheet.Undo(); }, {}},
        EventCase{"UndoBackToTheRunsRows",
                  [](MemoryWorksheet& m) {
                      Run(m);
                      // Moves the rows away from those of the run, which makes the answer old.
                      // Undoing it restores rows 1 and 2, so the answer is current again, and a
                      // redo becomes possible: that accounts for the notices and history events.
                      m.worksheet.RowSelect(3);
                  },
                  [](MemoryWorksheet& m) { m.worksheet.Undo(); },
                  {"rows", "history", "notices"}},
        EventCase{
            "UnitBorder",
            [](MemoryWorksheet& m) {
                Zeros(m);
                // Fills columns 1 to 3 of rows 1 to 3 and leaves the fourth row and column at "0".
                // Of the cells on that border only the corner 4,4 then changes; the others already
                // hold what the command writes.
                m.worksheet.PasteBlock({1, 1}, {{"2", "2", "2"}, {"2", "2", "2"}, {"2", "2", "2"}});
            },
            [](MemoryWorksheet& m) { m.worksheet.UnitBorder(); },
            {"cell 4,4"}},
        EventCase{"HintOfARunWithoutRows",
                  Zeros,
                  [](MemoryWorksheet& m) { m.worksheet.SayHint(m.worksheet.Compute()); },
                  {"notices"}},
        EventCase{"NoHintAfterARunThatComputed",
                  Example,
                  [](MemoryWorksheet& m) { m.worksheet.SayHint(m.worksheet.Compute()); },
                  {"solution", "notices"}},
        EventCase{"PastesNotice",
                  Zeros,
                  [](MemoryWorksheet& m) { m.worksheet.SayPasteNotice(); },
                  {"notices"}},
        EventCase{"ForgetHistory",
                  [](MemoryWorksheet& m) {
                      Zeros(m);
                      Paste(m);
                  },
                  [](MemoryWorksheet& m) { m.worksheet.ForgetHistory(); },
                  {"history"}},
        EventCase{"NothingAtAll", Zeros, kNothing, {}}),
    named_rows::RowName);

// The expected list is derived from the result: the sheet began as zeros, so a cell that is not
// "0" afterwards was changed, and one that drew 0 must not be announced.
TEST(WorksheetEvents, RandomFillTellsEachCellItChangedOnceAndTheNewStep) {
    MemoryWorksheet memory([] { return 7u; });
    memory.worksheet.InitializeWorksheet();
    RecordingObserver observer;
    memory.worksheet.AddObserver(observer);
    memory.worksheet.RandomFill();
    Events expected;
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 4; ++column) {
            if (memory.worksheet.Cell({column, row}) != "0") {
                expected.push_back("cell " + std::to_string(column) + "," + std::to_string(row));
            }
        }
    }
    // Stops the test if 8 or fewer of the 16 cells changed, since the comparison below would then
    // prove little.
    ASSERT_GT(expected.size(), 8u);  // the seed gives mostly digits other than 0
    expected.push_back("history");
    EXPECT_EQ(observer.events, expected);
    // The grid watching it read every cell the fill wrote.
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 4; ++column) {
            EXPECT_EQ(memory.matrix.Cell({column, row}), memory.worksheet.Cell({column, row}));
        }
    }
}

TEST(WorksheetEvents, EveryObserverHearsInTheOrderAddedUntilRemoved) {
    MemoryWorksheet memory;
    RecordingObserver first;
    RecordingObserver second;
    memory.worksheet.AddObserver(first);
    memory.worksheet.AddObserver(second);
    memory.worksheet.RowSelect(1);
    memory.worksheet.RemoveObserver(first);
    // Only the second observer is still attached. It hears "rows" without "history", because the
    // first press had already made undo possible.
    memory.worksheet.RowSelect(2);
    EXPECT_EQ(first.events, (Events{"rows", "history"}));
    EXPECT_EQ(second.events, (Events{"rows", "history", "rows"}));
    memory.worksheet.RemoveObserver(second);
}

// An observer that reads the worksheet as it is told finds the command's
// changes made: the rows are announced after the last cell a command wrote.
TEST(WorksheetEvents, AreToldOnceTheCommandIsDone) {
    // Overrides the rows event alone and leaves the rest to the base class. It reads the worksheet
    // from inside the call, so it catches the state at the moment of telling, not the state after
    // the command returns.
    struct Reader final : WorksheetObserver {
        const Worksheet* worksheet = nullptr;
        std::vector<std::string> seen;
        void RowsChanged() override {
            seen.push_back(worksheet->Cell({1, 1}) + " " + std::to_string(worksheet->FirstRow()) +
                           " " + (worksheet->History().CanUndo() ? "undo" : "-"));
        }
    };
    MemoryWorksheet memory;
    memory.worksheet.InitializeWorksheet();
    memory.worksheet.SetCell({1, 1}, "5");
    memory.worksheet.EndCellEdit();
    // Cell 1,1 now holds "5" and the first slot row 2, both different from a cleared sheet. Had
    // the event come before the clearing was done, the reader would note "5" or 2 where "0 0 undo"
    // is expected.
    memory.worksheet.RowSelect(2);
    Reader reader;
    reader.worksheet = &memory.worksheet;
    memory.worksheet.AddObserver(reader);
    memory.worksheet.ClearWorksheet();
    EXPECT_EQ(reader.seen, (std::vector<std::string>{"0 0 undo"}));
    memory.worksheet.RemoveObserver(reader);
}

}  // namespace
}  // namespace engine
