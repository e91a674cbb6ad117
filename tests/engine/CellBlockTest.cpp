#include <gtest/gtest.h>

#include "WorksheetFixture.h"
#include "engine/CellBlock.h"

namespace engine {
namespace {

struct BlockCase {
    const char* name;
    std::string text;
    CellBlock cells;
};

void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class ParseCellBlockReads : public ::testing::TestWithParam<BlockCase> {};

TEST_P(ParseCellBlockReads, EachPieceAsItCame) {
    EXPECT_EQ(ParseCellBlock(GetParam().text), GetParam().cells);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ParseCellBlockReads,
    ::testing::Values(
        BlockCase{"SpreadsheetCopy",
                  "1\t2\t3\t4\n5\t6\t7\t8\n",
                  {{"1", "2", "3", "4"}, {"5", "6", "7", "8"}}},
        BlockCase{
            "SpreadsheetKeepsEmptyAndBlankCells", "\t 2 \t\r\n3\t", {{"", " 2 ", ""}, {"3", ""}}},
        BlockCase{"SemicolonLine", "1;2,5; 3;-4", {{"1", "2,5", " 3", "-4"}}},
        // A line with a tab is a spreadsheet row: its semicolons are text.
        BlockCase{"TabsBeforeSemicolons", "1;2\t3", {{"1;2", "3"}}},
        BlockCase{"PrintedMatrix", "   1   2\n  -3   4.5\n", {{"1", "2"}, {"-3", "4.5"}}},
        BlockCase{"BracketedRows", "[[1 2 3]\n [4 5 6]]", {{"1", "2", "3"}, {"4", "5", "6"}}},
        BlockCase{"BracketsWithBlanks", "[ 1  2 ]\r\n[ 3  4 ]", {{"1", "2"}, {"3", "4"}}},
        BlockCase{"OldMacLineBreaks", "1 2\r3 4", {{"1", "2"}, {"3", "4"}}},
        BlockCase{"EmptyLinesSkipped", "\n1\n\n  \n2\n", {{"1"}, {"2"}}},
        BlockCase{"WiderThanTheMatrix", "1 2 3 4 5 6", {{"1", "2", "3", "4", "5", "6"}}},
        BlockCase{"NothingAtAll", "", {}}, BlockCase{"OnlyBrackets", "[[ ]]", {}}));

TEST(CellBlockText, TabSeparatedRows) {
    EXPECT_EQ(CellBlockText({{"1", " 2 "}, {"", "x"}}), "1\t 2 \n\tx");
    EXPECT_EQ(ParseCellBlock(CellBlockText({{"1", " 2 "}, {"", "x"}})),
              (CellBlock{{"1", " 2 "}, {"", "x"}}));
}

using CellBlockWorksheet = WorksheetFixture;

TEST_F(CellBlockWorksheet, PasteIsClippedToTheDataAreaAndTouchesNothingElse) {
    worksheet.InitializeWorksheet();
    worksheet.RowSelect(1);
    FillPanes();
    worksheet.PasteBlock(3, 3, ParseCellBlock("a b c\nd e f\ng h i"));
    EXPECT_EQ(matrix.Cell(3, 3), "a");
    EXPECT_EQ(matrix.Cell(4, 3), "b");
    EXPECT_EQ(matrix.Cell(3, 4), "d");
    EXPECT_EQ(matrix.Cell(4, 4), "e");
    EXPECT_EQ(matrix.Cell(2, 3), "0");
    EXPECT_EQ(matrix.Cell(0, 3), "");  // the fixed column stays empty
    EXPECT_EQ(matrix.Cell(3, 0), "");
    EXPECT_EQ(worksheet.FirstRow(), 1);
    EXPECT_EQ(minors.Text(), "minors before");
    EXPECT_EQ(answer.Text(), "answer before");
}

TEST_F(CellBlockWorksheet, CopyTakesTheDataCellsOfTheRange) {
    SetMatrix(WorkedExample());
    EXPECT_EQ(worksheet.CopyBlock(2, 1, 3, 2), (CellBlock{{"2", "3"}, {"6", "7"}}));
    EXPECT_EQ(worksheet.CopyBlock(0, 0, 9, 1), (CellBlock{{"1", "2", "3", "4"}}));
}

}  // namespace
}  // namespace engine
