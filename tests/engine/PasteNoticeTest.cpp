/*
 * Pastes small blocks of cells onto a 4 x 4 grid and checks what the user would be told: whether a
 * notice is shown, how much of the block landed and whether its rows were uneven there. The shapes
 * come from a table of cases, each handed to NoticeOf, which runs PlanPaste and keeps just the
 * notice. Two further tests take anchors outside the data cells and readings in which the reader
 * converted something. No worksheet is written and no state is shared, so the tests can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "NamedRows.h"
#include "engine/PastePlan.h"

namespace engine {
namespace {

using named_rows::PrintTo;

// A pasted block whose rows hold the given numbers of cells.
CellBlock Block(std::initializer_list<int> rowLengths) {
    CellBlock block;
    for (const int length : rowLengths) {
        // The reference holds only until the next emplace_back, which may move the rows, so it is
        // taken anew for each row. Block({3, 1}) gives the rows 1, 2, 3 and 1.
        std::vector<std::string>& cells = block.emplace_back();
        for (int c = 0; c < length; ++c) cells.push_back(std::to_string(c + 1));
    }
    return block;
}

// The notice of `block` pasted at `at` on the 4 x 4 grid.
PasteNotice NoticeOf(const CellBlock& block, GridCell at) {
    return PlanPaste(PasteReading{.cells = block}, at, {4, 4}).notice;
}

// Takes a whole reading, so that the reader's conversions reach the notice; the overload above
// wraps bare cells in a reading that reports none.
PasteNotice NoticeOf(const PasteReading& reading, GridCell at) {
    return PlanPaste(reading, at, {4, 4}).notice;
}

struct NoticeCase {
    const char* name;
    CellBlock block;
    // The column stands before the row, as in GridCell, and both count from 1 for data cells.
    int column;
    int row;
    PasteNotice expected;
};

// {shown, rows, columns, shortest, placedRows, placedColumns, ragged, othersKept}
constexpr PasteNotice kSilent{};

class PasteNoticeOnFourByFour : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(PasteNoticeOnFourByFour, SaysWhatWasDroppedOrKept) {
    const NoticeCase& c = GetParam();
    const PasteNotice notice = NoticeOf(c.block, {c.column, c.row});
    EXPECT_EQ(notice.shown, c.expected.shown);
    // The counts of a notice that is not shown are left unchecked, so a silent case need not state
    // them.
    if (!c.expected.shown) return;
    EXPECT_EQ(notice.rows, c.expected.rows);
    EXPECT_EQ(notice.columns, c.expected.columns);
    EXPECT_EQ(notice.shortest, c.expected.shortest);
    EXPECT_EQ(notice.placedRows, c.expected.placedRows);
    EXPECT_EQ(notice.placedColumns, c.expected.placedColumns);
    EXPECT_EQ(notice.ragged, c.expected.ragged);
    EXPECT_EQ(notice.othersKept, c.expected.othersKept);
    // The expected clipping follows from the counts: 3 of 4 rows placed is clipped, 3 of 3 rows
    // and columns is not.
    EXPECT_EQ(notice.Clipped(), c.expected.placedRows < c.expected.rows ||
                                    c.expected.placedColumns < c.expected.columns);
}

// From cell (2, 2) a 4 x 4 block has room for 3 x 3, so 9 of its 16 cells land and 7 drop.
// Raggedness is judged on the part that lands: rows of 5, 6, 5 and 5 cells are all cut to 4 and
// count as even.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PasteNoticeOnFourByFour,
    ::testing::Values(
        NoticeCase{"NothingPasted", {}, 1, 1, kSilent},
        NoticeCase{"OneCellIsAnEdit", Block({1}), 1, 1, kSilent},
        NoticeCase{"OneCellAtTheLastCellIsAnEdit", Block({1}), 4, 4, kSilent},
        NoticeCase{"OneRowThatFitsIsAnEdit", Block({3}), 1, 1, kSilent},
        NoticeCase{"OneColumnThatFitsIsAnEdit", Block({1, 1, 1}), 1, 1, kSilent},
        NoticeCase{"WholeMatrixAtTheFirstCell", Block({4, 4, 4, 4}), 1, 1, kSilent},
        NoticeCase{"SmallMatrixAwayFromTheFirstCell", Block({2, 2}), 2, 2, kSilent},
        NoticeCase{"FiveByFiveDropsItsLastRowAndColumn",
                   Block({5, 5, 5, 5, 5}),
                   1,
                   1,
                   {true, 5, 5, 5, 4, 4, false, false}},
        NoticeCase{"ThreeByThreeAtTheFirstCellKeepsTheRest",
                   Block({3, 3, 3}),
                   1,
                   1,
                   {true, 3, 3, 3, 3, 3, false, true}},
        NoticeCase{"TwoByFourAtTheFirstCellKeepsTheLastRows",
                   Block({4, 4}),
                   1,
                   1,
                   {true, 2, 4, 4, 2, 4, false, true}},
        NoticeCase{"FourByFourFromTheSecondCellDropsSeven",
                   Block({4, 4, 4, 4}),
                   2,
                   2,
                   {true, 4, 4, 4, 3, 3, false, false}},
        NoticeCase{"RowTooLongForItsPlace", Block({5}), 2, 3, {true, 1, 5, 5, 1, 3, false, false}},
        NoticeCase{"ColumnTooTallAtTheFirstCell",
                   Block({1, 1, 1, 1, 1}),
                   1,
                   1,
                   {true, 5, 1, 1, 4, 1, false, true}},
        NoticeCase{
            "RowsOfDifferentLengths", Block({3, 4, 4, 4}), 1, 1, {true, 4, 4, 3, 4, 4, true, true}},
        NoticeCase{"RowsOfDifferentLengthsAwayFromTheFirstCell",
                   Block({2, 1}),
                   3,
                   3,
                   {true, 2, 2, 1, 2, 2, true, true}},
        NoticeCase{"RowsDifferOnlyBeyondTheEdge",
                   Block({5, 6, 5, 5}),
                   1,
                   1,
                   {true, 4, 6, 5, 4, 4, false, false}},
        NoticeCase{"ShortRowDroppedAtTheBottom",
                   Block({4, 4, 4, 4, 2}),
                   1,
                   1,
                   {true, 5, 4, 2, 4, 4, false, false}},
        NoticeCase{"ShortRowThatLandsAndRowsThatDoNot",
                   Block({2, 4, 4}),
                   1,
                   3,
                   {true, 3, 4, 2, 2, 4, true, true}}),
    named_rows::RowName);

// Five columns would be clipped at any data cell, so the silence here can come only from the
// anchor: column 0, row 0, or column 5 of 4.
TEST(PasteNotice, OutsideTheDataCellsSaysNothing) {
    EXPECT_FALSE(NoticeOf(Block({5, 5}), {0, 1}).shown);
    EXPECT_FALSE(NoticeOf(Block({5, 5}), {1, 0}).shown);
    EXPECT_FALSE(NoticeOf(Block({5, 5}), {5, 1}).shown);
}

// What the reader changed is said even where the shape alone would be an
// ordinary edit: a whole 4 x 4 of full-width digits never lands silently.
TEST(PasteNotice, SaysWhatTheReaderChanged) {
    PasteReading reading = ReadPaste("\xEF\xBC\x91 2 3 4\n1 2 3 4\n1 2 3 4\n1 2 3 1/2",
                                     DecimalSeparator::FromLocaleText(","));
    const PasteNotice notice = NoticeOf(reading, {1, 1});
    EXPECT_TRUE(notice.shown);
    EXPECT_FALSE(notice.Clipped());
    EXPECT_FALSE(notice.othersKept);
    EXPECT_TRUE(notice.read.digitsRead);
    // The place is counted within the pasted block from 1: the 1/2 is the fourth text of the
    // fourth row.
    EXPECT_EQ(notice.read.fractions, (std::vector<BlockPlace>{{4, 4}}));
    EXPECT_TRUE(notice.read.cells.empty());
    // A plain whole matrix stays an ordinary edit; nothing is said outside the data cells.
    EXPECT_FALSE(NoticeOf(ReadPaste("1 2 3 4\n1 2 3 4\n1 2 3 4\n1 2 3 4"), {1, 1}).shown);
    // The same reading that was reported at the first cell is not reported here, so the anchor
    // outweighs the conversions.
    EXPECT_FALSE(NoticeOf(reading, {0, 1}).shown);
    EXPECT_FALSE(NoticeOf(PasteReading{}, {1, 1}).shown);
}

}  // namespace
}  // namespace engine
