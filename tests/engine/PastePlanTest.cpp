// A paste worked out once: a clipboard pasted at an anchor gives which data
// cells get which texts, what the reader converted, skipped or refused, the
// unit border's offer and whether the notice is shown; the worksheet writes
// exactly the plan's cells, as one step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NamedRows.h"
#include "WorksheetFixture.h"
#include "engine/PastePlan.h"

namespace engine {
namespace {

using named_rows::PrintTo;

// One clipboard with its anchor and each part of the plan expected from it. The cases fill the
// members by position, so a new member in the middle shifts the values after it.
struct PlanCase {
    const char* name;
    std::string plain;
    std::vector<std::string> tables;  // the clipboard's HTML tables, read as text
    const char* separator;
    GridCell at;
    // In reading order, row by row and left to right, since the vectors are compared element by
    // element.
    std::vector<PastedCell> cells;  // what goes where
    bool shown;                     // the notice is shown
    bool offersUnitBorder;
    int placedRows;
    int placedColumns;
    // Places in it count rows and columns of the pasted block, row first, whereas a GridCell has
    // its column first.
    PasteReading read;  // what the notice says the reader did, its cells left out
};

class PastePlanOf : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PastePlanOf, AClipboardAtItsAnchor) {
    const PlanCase& c = GetParam();
    // Two steps: ReadClipboard chooses between the plain text and the tables and converts the
    // texts, then PlanPaste places the result on the 4 x 4 grid.
    const PastePlan plan =
        PlanPaste(ReadClipboard(c.plain, c.tables, DecimalSeparator::FromLocaleText(c.separator)),
                  c.at, {4, 4});
    // Equality also catches a cell too many, such as one beyond the edge or one behind a short
    // row.
    EXPECT_EQ(plan.cells, c.cells);
    EXPECT_EQ(plan.notice.shown, c.shown);
    EXPECT_EQ(plan.offersUnitBorder, c.offersUnitBorder);
    EXPECT_EQ(plan.notice.placedRows, c.placedRows);
    EXPECT_EQ(plan.notice.placedColumns, c.placedColumns);
    EXPECT_EQ(plan.notice.read, c.read);
}

// Cells side by side in one row. The row comes first here but second in GridCell: Row(3, 2,
// {"0,5", "1/3"}) gives (2, 3) and (3, 3), as fromColumn grows by one with each text.
std::vector<PastedCell> Row(int row, int fromColumn, std::vector<std::string> texts) {
    std::vector<PastedCell> cells;
    for (std::string& text : texts) cells.push_back({{fromColumn++, row}, std::move(text)});
    return cells;
}

// Joins rows into the one flat list a plan holds, keeping their order. The argument is a copy, so
// its texts can be moved out.
std::vector<PastedCell> Rows(std::vector<std::vector<PastedCell>> rows) {
    std::vector<PastedCell> cells;
    for (std::vector<PastedCell>& row : rows) {
        for (PastedCell& cell : row) cells.push_back(std::move(cell));
    }
    return cells;
}

// The refused 1/3 is still written as it stands, while 1/2 becomes 0,5 with the separator of its
// case. A line of words takes up no row, so the powers after it are at (1, 1) and (1, 2) of the
// block. The second table has three rows of two numbers, but from row 3 only two fit, which gives
// 2 placed rows.
INSTANTIATE_TEST_SUITE_P(
    Pastes, PastePlanOf,
    ::testing::Values(
        PlanCase{"WholeMatrixIsAnOrdinaryEdit",
                 "1 2 3 4\n5 6 7 8\n2 6 4 8\n3 1 1 2",
                 {},
                 ".",
                 {1, 1},
                 Rows({Row(1, 1, {"1", "2", "3", "4"}), Row(2, 1, {"5", "6", "7", "8"}),
                       Row(3, 1, {"2", "6", "4", "8"}), Row(4, 1, {"3", "1", "1", "2"})}),
                 false,
                 false,
                 4,
                 4,
                 {}},
        PlanCase{"ThreeByThreeAtTheFirstCellOffersTheBorder",
                 "[[2, -1, 3], [0, 4, 1], [5, 2, -2]]",
                 {},
                 ".",
                 {1, 1},
                 Rows({Row(1, 1, {"2", "-1", "3"}), Row(2, 1, {"0", "4", "1"}),
                       Row(3, 1, {"5", "2", "-2"})}),
                 true,
                 true,
                 3,
                 3,
                 {}},
        PlanCase{"ThreeByThreeElsewhereOffersNoBorder",
                 "1 2 3\n4 5 6\n7 8 9",
                 {},
                 ".",
                 {2, 2},
                 Rows({Row(2, 2, {"1", "2", "3"}), Row(3, 2, {"4", "5", "6"}),
                       Row(4, 2, {"7", "8", "9"})}),
                 false,
                 false,
                 3,
                 3,
                 {}},
        PlanCase{"ClippedAtTheLastRowAndColumn",
                 "1 2 3\n4 5 6",
                 {},
                 ".",
                 {3, 4},
                 Row(4, 3, {"1", "2"}),
                 true,
                 false,
                 1,
                 2,
                 {}},
        PlanCase{"ShortRowLeavesTheCellsAfterIt",
                 "a\tb\nc",
                 {},
                 ".",
                 {2, 1},
                 Rows({Row(1, 2, {"a", "b"}), Row(2, 2, {"c"})}),
                 true,
                 false,
                 2,
                 2,
                 {}},
        PlanCase{"FractionWrittenAndThirdRefused",
                 "1/2 1/3",
                 {},
                 ",",
                 {2, 3},
                 Row(3, 2, {"0,5", "1/3"}),
                 true,
                 false,
                 1,
                 2,
                 {.fractions = {{1, 1}}, .refused = {{1, 2}}}},
        PlanCase{"PowerWrittenAndWordsSkipped",
                 "\xD0\x92\xD0\xBE\xD1\x82:\n10^3 2^2",
                 {},
                 ".",
                 {1, 1},
                 Row(1, 1, {"1E3", "4"}),
                 true,
                 false,
                 1,
                 2,
                 {.powers = {{1, 1}, {1, 2}}, .wordLines = 1}},
        PlanCase{"TableTakenOverOneNumberALine",
                 "1\n2\n3\n4",
                 {"1\t2\n3\t4", "5\t6\n7\t8\n2\t6"},
                 ".",
                 {3, 3},
                 Rows({Row(3, 3, {"5", "6"}), Row(4, 3, {"7", "8"})}),
                 true,
                 false,
                 2,
                 2,
                 {.fromTable = true}},
        PlanCase{"AnchorInTheHeaderWritesNothing",
                 "1 2\n3 4",
                 {},
                 ".",
                 {0, 2},
                 {},
                 false,
                 false,
                 0,
                 0,
                 {}},
        PlanCase{"AnchorBeyondTheGridWritesNothing",
                 "1 2\n3 4",
                 {},
                 ".",
                 {5, 1},
                 {},
                 false,
                 false,
                 0,
                 0,
                 {}},
        PlanCase{
            "EmptyClipboardWritesNothing", " \n", {}, ".", {1, 1}, {}, false, false, 0, 0, {}}),
    named_rows::RowName);

using WorksheetPaste = WorksheetFixture;

// The worksheet writes what the plan says and nothing else, as one step that
// undo takes back whole; the plan it hands back is the one it wrote.
TEST_F(WorksheetPaste, WritesThePlanAsOneStep) {
    SetMatrix(WorkedExample());
    worksheet.RowSelect(2);
    // Counted after the matrix and the row choice are in place, so that the difference below is
    // the paste's alone.
    const std::size_t steps = worksheet.History().Steps();
    // The anchor is column 3, row 3. The 9 would fall in column 5 and is dropped, and the second
    // row has one text, so the 2 in the last cell stays.
    const PastePlan plan = worksheet.Paste("1/2\t7\t9\n8", {}, {3, 3});
    // The grid's size comes from the worksheet, so the expected plan is clipped where the
    // worksheet clips its own.
    EXPECT_EQ(plan, PlanPaste(ReadPaste("1/2\t7\t9\n8"), {3, 3}, worksheet.LastDataCell()));
    EXPECT_EQ(worksheet.CopyBlock({{1, 1}, {4, 4}}), (CellBlock{{"1", "2", "3", "4"},
                                                                {"5", "6", "7", "8"},
                                                                {"2", "6", "0.5", "7"},
                                                                {"3", "1", "8", "2"}}));
    // The row chosen before the paste is still chosen after it.
    EXPECT_EQ(worksheet.FirstRow(), 2);
    // Three cells are written, yet the history grows by one step; a step for each cell would need
    // three undos.
    EXPECT_EQ(worksheet.History().Steps(), steps + 1);
    ASSERT_TRUE(worksheet.Undo());
    EXPECT_EQ(worksheet.CopyBlock({{1, 1}, {4, 4}}), (CellBlock{{"1", "2", "3", "4"},
                                                                {"5", "6", "7", "8"},
                                                                {"2", "6", "4", "8"},
                                                                {"3", "1", "1", "2"}}));
}

// The worksheet reads with its own decimal separator.
TEST_F(WorksheetPaste, ReadsWithTheWorksheetsSeparator) {
    worksheet.InitializeWorksheet();
    worksheet.SetDecimalSeparator(DecimalSeparator::FromLocaleText(","));
    // The quarter is written with the comma in the plan already, not just in the cell, so the plan
    // shows the very text that lands.
    EXPECT_EQ(worksheet.Paste("1/4", {}, {4, 4}).cells, Row(4, 4, {"0,25"}));
    EXPECT_EQ(worksheet.Cell({4, 4}), "0,25");
}

}  // namespace
}  // namespace engine
