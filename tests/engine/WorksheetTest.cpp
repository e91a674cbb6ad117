/*
 * Drives a worksheet through the in-memory grid and panes of its fixture and compares what the
 * worksheet holds with what they show. A write goes to the worksheet first; the grid is told which
 * cell changed, reads it again and keeps a list of these reports, which the tests count to find
 * needless ones. Row presses fill two slots that a computation uses, and clearing or a new order
 * empties them. Random fills take their seed from the fixture, so a test sets it before the fill.
 * Cells are named column first, with row 0 and column 0 as headers.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "NamedRows.h"
#include "WorksheetFixture.h"

namespace engine {
namespace {

using named_rows::PrintTo;

using Worksheets = WorksheetFixture;

// The 4 x 4 data cells, row by row.
std::vector<std::string> DataCells(const MemoryMatrix& matrix) {
    std::vector<std::string> cells;
    for (int row = 1; row <= 4; ++row) {
        // With the column in the inner loop the cells come in reading order: column c of row r is
        // at index 4(r − 1) + (c − 1).
        for (int column = 1; column <= 4; ++column) cells.push_back(matrix.Cell({column, row}));
    }
    return cells;
}

const std::vector<std::string> kAllZero(16, "0");

TEST_F(Worksheets, InitializeSetsEveryDataCellToZeroAndLeavesTheHeaders) {
    worksheet.InitializeWorksheet();
    EXPECT_EQ(DataCells(matrix), kAllZero);
    for (int k = 0; k <= 4; ++k) {
        EXPECT_EQ(matrix.Cell({k, 0}), "");
        EXPECT_EQ(matrix.Cell({0, k}), "");
    }
}

TEST_F(Worksheets, HoldsTheCellsItWritesAndReportsEachChange) {
    worksheet.SetCell({2, 3}, "ж 1,5");
    EXPECT_EQ(worksheet.Cell({2, 3}), "ж 1,5");
    EXPECT_EQ(worksheet.State().cells[WorksheetState::Index({2, 3})], "ж 1,5");
    // The view read the cell again when told.
    EXPECT_EQ(matrix.Cell({2, 3}), "ж 1,5");
    EXPECT_EQ(matrix.Reported(), (std::vector<GridCell>{{2, 3}}));
    // The same text again, a fixed cell and one outside are no change.
    worksheet.SetCell({2, 3}, "ж 1,5");
    worksheet.SetCell({0, 3}, "1");
    worksheet.SetCell({5, 3}, "1");
    EXPECT_EQ(matrix.Reported().size(), 1u);
}

TEST_F(Worksheets, ReportsOnlyTheCellsACommandChanged) {
    worksheet.InitializeWorksheet();
    // Reports from the first fill come before this mark and are cut off below.
    const std::size_t before = matrix.Reported().size();
    // Column 2 of row 2 gets the 0 it already holds and is not reported; the 5 to its right and
    // the 6 below it are.
    worksheet.PasteBlock({2, 2}, {{"0", "5"}, {"6"}});
    EXPECT_EQ(std::vector<GridCell>(matrix.Reported().begin() + static_cast<std::ptrdiff_t>(before),
                                    matrix.Reported().end()),
              (std::vector<GridCell>{{3, 2}, {2, 3}}));
    worksheet.ClearWorksheet();
    EXPECT_EQ(DataCells(matrix), kAllZero);
    // Two reports from the paste and two from the clear, which touches just the 5 and the 6
    // because the other cells are 0 already.
    EXPECT_EQ(matrix.Reported().size(), before + 4);
}

// Tries the corner, a header of either kind, one column and one row too far, and a negative
// column. Reading them gives empty text rather than an error.
TEST_F(Worksheets, FixedCellsAndCellsOutsideTakeNoText) {
    for (const GridCell cell : {GridCell{0, 0}, GridCell{2, 0}, GridCell{0, 2}, GridCell{5, 1},
                                GridCell{1, 5}, GridCell{-1, 1}}) {
        worksheet.SetCell(cell, "7");
        EXPECT_EQ(worksheet.Cell(cell), "") << cell.column << ", " << cell.row;
        EXPECT_EQ(matrix.Cell(cell), "") << cell.column << ", " << cell.row;
    }
}

struct SelectionCase {
    const char* name;
    std::vector<RowNumber> presses;
    RowNumber first;
    RowNumber second;
};

class RowSelection : public WorksheetFixture,
                     public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(RowSelection, FillsTheSlotsInTurn) {
    const SelectionCase& c = GetParam();
    for (RowNumber row : c.presses) worksheet.RowSelect(row);
    EXPECT_EQ(worksheet.FirstRow(), c.first);
    EXPECT_EQ(worksheet.SecondRow(), c.second);
}

// The third press empties both slots and is not kept itself, so 2, 3, 4, 4 ends as 4, 0. The row
// number is not checked: the same row may fill both slots, and rows 7 and 8 are accepted.
INSTANTIATE_TEST_SUITE_P(
    Presses, RowSelection,
    ::testing::Values(SelectionCase{"NothingChosen", {}, 0, 0}, SelectionCase{"OneRow", {3}, 3, 0},
                      SelectionCase{"TwoRows", {3, 1}, 3, 1},
                      SelectionCase{"ThirdPressEmptiesBoth", {2, 3, 4}, 0, 0},
                      SelectionCase{"FourthPressStartsAgain", {2, 3, 4, 4}, 4, 0},
                      SelectionCase{"SameRowTwice", {2, 2}, 2, 2},
                      SelectionCase{"RowsBeyondTheMatrix", {7, 8}, 7, 8}),
    named_rows::RowName);

TEST_F(Worksheets, ClearResetsCellsRowsAndTwoPanesButKeepsTheAnswer) {
    SetMatrix(WorkedExample());
    worksheet.RowSelect(1);
    worksheet.RowSelect(2);
    // Gives the panes text, so that the empty ones below are the work of ClearWorksheet.
    worksheet.Compute();
    const std::string answerText = answer.Text();

    worksheet.ClearWorksheet();

    EXPECT_EQ(DataCells(matrix), kAllZero);
    EXPECT_EQ(minors.Text(), "");
    EXPECT_EQ(complements.Text(), "");
    EXPECT_EQ(answer.Text(), answerText);
    EXPECT_EQ(worksheet.FirstRow(), 0);
    EXPECT_EQ(worksheet.SecondRow(), 0);
}

TEST_F(Worksheets, RandomFillDrawsTheGeneratorsDigitsRowByRow) {
    const std::vector<std::pair<std::uint32_t, std::vector<std::string>>> seeds = {
        {0, {"0", "0", "7", "1", "2", "6", "2", "1", "3", "3", "0", "4", "0", "7", "0", "2"}},
        {12345, {"3", "2", "0", "4", "5", "3", "3", "0", "0", "8", "8", "2", "2", "7", "4", "3"}},
        {0xFFFFFFFF,
         {"8", "1", "4", "1", "7", "0", "4", "8", "2", "6", "6", "7", "2", "5", "7", "6"}}};
    for (const auto& [value, digits] : seeds) {
        // The worksheet asks for the seed at the moment of the fill, so it has to be set first.
        seed = value;
        worksheet.RandomFill();
        EXPECT_EQ(DataCells(matrix), digits) << "seed " << value;
    }
    EXPECT_EQ(seedsTaken, 3);  // a fresh seed for every fill
}

TEST_F(Worksheets, RandomFillNeverWritesNineAndLeavesSelectionAndPanes) {
    worksheet.RowSelect(1);
    worksheet.RowSelect(3);
    FillPanes();
    std::vector<int> seen(10, 0);
    for (std::uint32_t value = 0; value < 400; ++value) {
        // Unsigned multiplication wraps modulo 2^32, and with an odd factor it keeps the 400 seeds
        // distinct while spreading them over the range.
        seed = value * 2654435761u;
        worksheet.RandomFill();
        for (const std::string& cell : DataCells(matrix))
            ++seen[static_cast<std::size_t>(std::stoi(cell))];
    }
    // 400 fills of 16 cells give 6400 digits, enough for a missing 9 to mean that the range ends
    // at 8.
    EXPECT_EQ(seen[9], 0);
    for (int digit = 0; digit <= 8; ++digit) EXPECT_GT(seen[digit], 0) << digit;
    EXPECT_EQ(worksheet.FirstRow(), 1);
    EXPECT_EQ(worksheet.SecondRow(), 3);
    EXPECT_EQ(minors.Text(), "minors before");
    EXPECT_EQ(complements.Text(), "complements before");
    EXPECT_EQ(answer.Text(), "answer before");
}

TEST_F(Worksheets, MonotonicClockSeedsDiffer) {
    MemoryWorksheet clocked;
    clocked.worksheet.RandomFill();
    const std::vector<std::string> first = DataCells(clocked.matrix);
    bool changed = false;
    // Stops at the first fill that differs; up to 20 tries allow for seeds that repeat.
    for (int k = 0; k < 20 && !changed; ++k) {
        clocked.worksheet.RandomFill();
        changed = DataCells(clocked.matrix) != first;
    }
    EXPECT_TRUE(changed);
}

TEST_F(Worksheets, OrderChangedResizesTheGridAndClears) {
    worksheet.RowSelect(2);
    FillPanes();
    // Changes just the text of the field; the worksheet acts on it when OrderChanged is called.
    matrix.SetOrderText("3");
    worksheet.OrderChanged();
    EXPECT_EQ(matrix.Resizes(), 1);
    EXPECT_EQ(matrix.ColumnCount(), 4);
    EXPECT_EQ(matrix.RowCount(), 4);
    for (int row = 1; row <= 3; ++row) {
        for (int column = 1; column <= 3; ++column) EXPECT_EQ(matrix.Cell({column, row}), "0");
    }
    EXPECT_EQ(matrix.Cell({4, 4}), "");
    EXPECT_EQ(worksheet.FirstRow(), 0);
    EXPECT_EQ(minors.Text(), "");
    EXPECT_EQ(answer.Text(), "answer before");
}

TEST_F(Worksheets, SameOrderAgainOnlyClears) {
    worksheet.SetCell({2, 2}, "7");
    // The field still says 4, so there is no resize, but the 7 goes all the same.
    worksheet.OrderChanged();
    EXPECT_EQ(matrix.Resizes(), 0);
    EXPECT_EQ(matrix.Cell({2, 2}), "0");
    EXPECT_EQ(DataCells(matrix), std::vector<std::string>(16, "0"));
}

TEST_F(Worksheets, OrderIsReadFromTheField) {
    EXPECT_EQ(worksheet.Order(), 4);
    // The field takes any text; the error comes when Order reads it as a number.
    matrix.SetOrderText("x");
    EXPECT_THROW(worksheet.Order(), EngineError);
}

}  // namespace
}  // namespace engine
