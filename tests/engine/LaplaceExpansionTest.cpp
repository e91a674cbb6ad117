#include <gtest/gtest.h>

#include <string>

#include "WorksheetFixture.h"

namespace engine {
namespace {

class Expansion : public WorksheetFixture {
protected:
    void Choose(RowNumber first, RowNumber second) {
        worksheet.RowSelect(first);
        worksheet.RowSelect(second);
    }
};

const std::string& kWorkedMinors = worked_example::kMinors;
const std::string& kWorkedComplements = worked_example::kComplements;
const std::string& kWorkedAnswer = worked_example::kAnswer;

TEST_F(Expansion, WorkedExampleWritesEveryStep) {
    SetMatrix(WorkedExample());
    Choose(1, 2);
    FillPanes();
    worksheet.Compute();
    EXPECT_EQ(minors.Text(), kWorkedMinors);
    EXPECT_EQ(complements.Text(), kWorkedComplements);
    EXPECT_EQ(answer.Text(), kWorkedAnswer);

    const ExpansionState& state = worksheet.Expansion();
    EXPECT_EQ(state.PairCount, 6);
    const std::vector<ColumnPair> pairs = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
    const std::vector<std::string> minorTexts = {"-4", "-8", "-12", "-4", "-8", "-4"};
    const std::vector<std::string> cofactorTexts = {"0", "-4", "2", "-20", "10", "-16"};
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(state.PairTable[p], pairs[p - 1]) << p;
        EXPECT_EQ(state.MinorTexts[p], minorTexts[p - 1]) << p;
        EXPECT_EQ(state.CofactorTexts[p], cofactorTexts[p - 1]) << p;
    }
    EXPECT_EQ(state.FirstComplementRow, 3);
    EXPECT_EQ(state.SecondComplementRow, 4);
}

TEST_F(Expansion, RowsChosenInReverseAreSwappedAndStaySwapped) {
    SetMatrix(WorkedExample());
    Choose(2, 1);
    worksheet.Compute();
    EXPECT_EQ(worksheet.FirstRow(), 1);
    EXPECT_EQ(worksheet.SecondRow(), 2);
    EXPECT_EQ(minors.Text(), kWorkedMinors);
    EXPECT_EQ(complements.Text(), kWorkedComplements);
    EXPECT_EQ(answer.Text(), kWorkedAnswer);
}

TEST_F(Expansion, OuterRowsLeaveTheMiddleRowsAsComplements) {
    SetMatrix(WorkedExample());
    Choose(4, 1);
    worksheet.Compute();
    EXPECT_EQ(worksheet.Expansion().FirstComplementRow, 2);
    EXPECT_EQ(worksheet.Expansion().SecondComplementRow, 3);
    EXPECT_TRUE(complements.Text().starts_with(
        Lines({"7 | 8 | ", "4 | 8 | ", "(-1)^ 1+ 4+ 1+ 2= 8 => +++", "(7*8-8*4)= 24", ""})));
    // The determinant of the worked example along any two rows.
    EXPECT_TRUE(answer.Text().ends_with("\r\n= 72")) << answer.Text();
}

TEST_F(Expansion, StartStateOfZerosShowsSignsOfZeroComplements) {
    worksheet.InitializeWorksheet();
    Choose(1, 2);
    worksheet.Compute();
    EXPECT_EQ(answer.Text(),
              Lines({"0*0(0)  + 0*0(0)  + 0*0(0)  + 0*0(0)  + 0*0(0)  + 0*0(0) ", "= 0"}));
    EXPECT_TRUE(complements.Text().starts_with(
        Lines({"0 | 0 | ", "0 | 0 | ", "(-1)^ 1+ 2+ 1+ 2= 6 => +++", "(0*0-0*0)= 0", "", "0 | 0 | ",
               "0 | 0 | ", "(-1)^ 1+ 2+ 1+ 3= 7 => ---", "-(0*0-0*0)= 0", ""})));
}

TEST_F(Expansion, CellsAreShownAsTypedAndComputedAsNumbers) {
    Rows rows = WorkedExample();
    rows[0][0] = " 1 ";
    rows[2][2] = "4.0";
    rows[3][3] = "+2e0";
    SetMatrix(rows);
    Choose(1, 2);
    worksheet.Compute();
    EXPECT_TRUE(minors.Text().starts_with(" 1  | 2 | \r\n|          |= 1 *6-2*5 = -4\r\n"));
    EXPECT_TRUE(complements.Text().starts_with("4.0 | 8 | \r\n1 | +2e0 | \r\n"));
    EXPECT_TRUE(complements.Text().find("(4.0*+2e0-8*1)= 0") != std::string::npos);
    EXPECT_EQ(answer.Text(), kWorkedAnswer);
}

TEST_F(Expansion, LongCellTextsKeepTheirWholeValueInTheComplements) {
    // More than 255 characters: a cell must enter the minors and the
    // complements with the same value.
    const std::string blanks(300, ' ');
    Rows rows = WorkedExample();
    rows[2][2] = blanks + "4";  // a complement cell when rows 1 and 2 are chosen
    rows[0][1] = blanks + "2";  // a minor cell
    SetMatrix(rows);
    Choose(1, 2);
    worksheet.Compute();
    EXPECT_TRUE(complements.Text().starts_with(blanks + "4 | 8 | \r\n"));
    EXPECT_TRUE(complements.Text().find("(" + blanks + "4*2-8*1)= 0") != std::string::npos);
    EXPECT_TRUE(answer.Text().ends_with("= 72"));
}

TEST_F(Expansion, CommaSeparatorReadsAndWritesCommas) {
    worksheet.SetDecimalSeparator(DecimalSeparator::FromLocaleText(","));
    SetMatrix({{{"0,5", "0", "0", "0"},
                {"0", "1,5", "0", "0"},
                {"0", "0", "2", "0"},
                {"0", "0", "0", "-0,25"}}});
    Choose(1, 2);
    worksheet.Compute();
    EXPECT_TRUE(minors.Text().starts_with("0,5 | 0 | \r\n|          |=0,5*1,5-0*0 = 0,75\r\n"));
    EXPECT_EQ(worksheet.Expansion().CofactorTexts[1], "-0,5");
    EXPECT_TRUE(answer.Text().starts_with("0,75*-0,5(-0,375) ")) << answer.Text();
    EXPECT_TRUE(answer.Text().ends_with("\r\n= -0,375"));
}

TEST_F(Expansion, LaterStepsComputeWithTheRoundedTexts) {
    SetMatrix({{{"0.1234567890123456789", "0", "0", "0"},
                {"0", "1", "0", "0"},
                {"0", "0", "3", "0"},
                {"0", "0", "0", "1"}}});
    Choose(1, 2);
    worksheet.Compute();
    EXPECT_EQ(worksheet.Expansion().MinorTexts[1], "0.123456789012346");
    // The product of the unrounded minor would be 0.370370367037037.
    EXPECT_TRUE(answer.Text().starts_with("0.123456789012346*3(0.370370367037038) "));
    EXPECT_TRUE(answer.Text().ends_with("\r\n= 0.370370367037038"));
}

TEST_F(Expansion, EachProductJoinsTheTotalAtExtendedPrecision) {
    // Each sum is formed at extended precision and then stored as a double;
    // adding in double arithmetic instead ends the total in ...420.
    Choose(1, 2);
    SetMatrix({{{"-122", "7617", "-8244", "8074"},
                {"8072", "-9799", "-7907", "-8356"},
                {"7132", "-9529", "-7512", "-8215"},
                {"-9889", "-6490", "3448", "-2764"}}});
    EXPECT_EQ(ComputeMessage(), "");
    EXPECT_TRUE(answer.Text().ends_with("\r\n= 450384279420422")) << answer.Text();
}

TEST_F(Expansion, NothingChosenChangesNothing) {
    SetMatrix(WorkedExample());
    FillPanes();
    EXPECT_EQ(ComputeMessage(), "");
    EXPECT_EQ(minors.Text(), "minors before");
    EXPECT_EQ(complements.Text(), "complements before");
    EXPECT_EQ(answer.Text(), "answer before");
    EXPECT_EQ(worksheet.Expansion().PairCount, 0);
}

TEST_F(Expansion, SameRowTwiceFailsBeforeTouchingAnything) {
    SetMatrix(WorkedExample());
    Choose(3, 3);
    FillPanes();
    EXPECT_EQ(ComputeMessage(), "Выберите две разные строки");
    EXPECT_EQ(worksheet.FirstRow(), 3);
    EXPECT_EQ(worksheet.SecondRow(), 3);
    EXPECT_EQ(minors.Text(), "minors before");
    EXPECT_EQ(complements.Text(), "complements before");
    EXPECT_EQ(answer.Text(), "answer before");
    EXPECT_EQ(worksheet.Expansion().PairCount, 0);
}

TEST_F(Expansion, OneRowChosenReadsTheEmptyHeaderRowAndFails) {
    SetMatrix(WorkedExample());
    worksheet.RowSelect(3);
    FillPanes();
    EXPECT_EQ(ComputeMessage(), "'' is not a valid floating point value");
    EXPECT_EQ(worksheet.FirstRow(), 0);
    EXPECT_EQ(worksheet.SecondRow(), 3);
    EXPECT_EQ(minors.Text(), " |  | ");
    EXPECT_EQ(complements.Text(), "");
    EXPECT_EQ(answer.Text(), "");
}

TEST_F(Expansion, RowBeyondTheMatrixFailsAtItsFirstEmptyCell) {
    SetMatrix(WorkedExample());
    Choose(1, 5);
    EXPECT_EQ(ComputeMessage(), "'' is not a valid floating point value");
    EXPECT_EQ(minors.Text(), "1 | 2 | ");
    EXPECT_EQ(worksheet.Expansion().PairCount, 1);
}

TEST_F(Expansion, BadCellInAMinorStopsAfterItsRowIsWritten) {
    Rows rows = WorkedExample();
    rows[1][3] = "8x";  // row 2, column 4: first read for the pair (1, 4)
    SetMatrix(rows);
    Choose(1, 2);
    FillPanes();
    EXPECT_EQ(ComputeMessage(), "'8x' is not a valid floating point value");
    EXPECT_EQ(minors.Text(),
              Lines({"1 | 2 | ", "|          |=1*6-2*5 = -4", "5 | 6 | ", "", "1 | 3 | ",
                     "|          |=1*7-3*5 = -8", "5 | 7 | ", "", "1 | 4 | "}));
    EXPECT_EQ(complements.Text(), "");
    EXPECT_EQ(answer.Text(), "");
    EXPECT_EQ(worksheet.Expansion().PairCount, 3);
    EXPECT_EQ(worksheet.Expansion().MinorTexts[2], "-8");
}

TEST_F(Expansion, CellsAreParsedInTheOrderTheyAreMultiplied) {
    // Both cells of the second product are bad; the third cell is read first.
    Rows rows = WorkedExample();
    rows[0][1] = "b";  // c(2, 1)
    rows[1][0] = "c";  // c(1, 2)
    SetMatrix(rows);
    Choose(1, 2);
    EXPECT_EQ(ComputeMessage(), "'b' is not a valid floating point value");
}

TEST_F(Expansion, BadCellInAComplementStopsInsideItsBlock) {
    Rows rows = WorkedExample();
    rows[2][3] = "abc";  // row 3, column 4
    SetMatrix(rows);
    Choose(1, 2);
    FillPanes();
    EXPECT_EQ(ComputeMessage(), "'abc' is not a valid floating point value");
    EXPECT_EQ(minors.Text(), kWorkedMinors);
    EXPECT_EQ(complements.Text(), Lines({"4 | abc | ", "1 | 2 | ", "(-1)^ 1+ 2+ 1+ 2= 6 => +++"}));
    EXPECT_EQ(answer.Text(), "");
}

TEST_F(Expansion, FailedRunKeepsTheTablesItWroteAndTheOlderEntries) {
    SetMatrix(WorkedExample());
    Choose(1, 2);
    worksheet.Compute();
    Rows rows = WorkedExample();
    rows[0][0] = "10";
    rows[2][3] = "?";  // row 3, column 4: read by the complement of the first pair
    SetMatrix(rows);
    EXPECT_EQ(ComputeMessage(), "'?' is not a valid floating point value");
    const ExpansionState& state = worksheet.Expansion();
    EXPECT_EQ(state.MinorTexts[1], "50");      // 10*6 - 2*5, this run
    EXPECT_EQ(state.CofactorTexts[1], "0");    // the earlier run's
    EXPECT_EQ(state.CofactorTexts[6], "-16");  // the earlier run's
}

TEST_F(Expansion, OverflowInAProduct) {
    Rows rows = WorkedExample();
    rows[0][0] = "1E3000";
    rows[1][1] = "1E3000";
    SetMatrix(rows);
    Choose(1, 2);
    EXPECT_EQ(ComputeMessage(), "Floating point overflow");
    EXPECT_EQ(minors.Text(), "1E3000 | 2 | ");
}

TEST_F(Expansion, OverflowInTheFirstProductComesBeforeABadThirdCell) {
    // The first product of the first minor is formed before c(2, 1) is read.
    Rows rows = WorkedExample();
    rows[0][0] = "1E3000";  // c(1, 1)
    rows[1][1] = "1E3000";  // c(2, 2)
    rows[0][1] = "x";       // c(2, 1)
    SetMatrix(rows);
    Choose(1, 2);
    EXPECT_EQ(ComputeMessage(), "Floating point overflow");
    EXPECT_EQ(minors.Text(), "1E3000 | x | ");
}

TEST_F(Expansion, OverflowInADifference) {
    Rows rows = WorkedExample();
    rows[0][0] = "1E4932";
    rows[1][1] = "1";
    rows[0][1] = "-1E4932";
    rows[1][0] = "1";
    SetMatrix(rows);
    Choose(1, 2);
    EXPECT_EQ(ComputeMessage(), "Floating point overflow");
    EXPECT_EQ(minors.Text(), "1E4932 | -1E4932 | ");
}

class DiagonalExpansion : public Expansion {
protected:
    void SetDiagonal(const std::string& value) {
        SetMatrix({{{value, "0", "0", "0"},
                    {"0", value, "0", "0"},
                    {"0", "0", value, "0"},
                    {"0", "0", "0", value}}});
        Choose(1, 2);
    }
};

TEST_F(DiagonalExpansion, TotalBeyondTheDoubleRangeOverflows) {
    // Minor and complement are 1E200 each: their product fits the extended
    // range, the running total does not fit a double.
    SetDiagonal("1E100");
    EXPECT_EQ(ComputeMessage(), "Floating point overflow");
    EXPECT_EQ(answer.Text(), "1E200*1E200(1E400)  + ");
}

TEST_F(DiagonalExpansion, ProductOfMinorAndComplementOverflows) {
    SetDiagonal("1E2000");
    EXPECT_EQ(ComputeMessage(), "Floating point overflow");
    EXPECT_EQ(worksheet.Expansion().MinorTexts[1], "1E4000");
    EXPECT_EQ(worksheet.Expansion().CofactorTexts[1], "1E4000");
    EXPECT_EQ(answer.Text(), "");
}

TEST_F(DiagonalExpansion, LargeButRepresentableTotal) {
    SetDiagonal("1E77");
    EXPECT_EQ(ComputeMessage(), "");
    EXPECT_TRUE(answer.Text().ends_with("\r\n= 1E308"));
}

}  // namespace
}  // namespace engine
