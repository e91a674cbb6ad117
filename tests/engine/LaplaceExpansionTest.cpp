/*
 * Runs a worksheet that expands a 4 x 4 determinant along two chosen rows, and compares the texts
 * it writes with expected ones. A test sets the cells, presses two rows and computes; the run then
 * writes the minors, the complements and the answer in that order, so a failed run shows how far
 * it came. Arithmetic is expected to be exact while texts show at most 15 digits. Cell products
 * and minor times complement are bounded by the extended range, the running total by the narrower
 * double range. The row choice outlives a run, but a failed run leaves no solution behind.
 */
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <array>
#include <random>
#include <string>
#include <utility>

#include "ExactDeterminant.h"
#include "NamedRows.h"
#include "WorksheetFixture.h"

namespace engine {

// A failure's cell as (column, row).
static void PrintTo(const GridCell& cell, std::ostream* os) {
    *os << "(" << cell.column << ", " << cell.row << ")";
}

namespace {

using named_rows::PrintTo;

class Expansion : public WorksheetFixture {
protected:
    // Needs a worksheet with no rows chosen. With two rows chosen already, the first press would
    // only take them back and the second would leave a single row chosen.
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
    // Puts other texts into the panes, so the equality checks below also show that a run replaces
    // old content and does not append to it.
    FillPanes();
    worksheet.Compute();
    EXPECT_EQ(minors.Text(), kWorkedMinors);
    EXPECT_EQ(complements.Text(), kWorkedComplements);
    EXPECT_EQ(answer.Text(), kWorkedAnswer);

    const Solution* solution = worksheet.LastSolution();
    // ASSERT and not EXPECT: the lines below dereference the pointer and index six pairs, so the
    // test has to stop here if either is missing.
    ASSERT_NE(solution, nullptr);
    ASSERT_EQ(solution->pairs.size(), 6u);
    // The column pairs in the order in which the run handles them. Multiplying the two lists below
    // entry by entry gives 0 + 32 - 24 + 80 - 80 + 64 = 72, the determinant. The second list
    // already carries the sign of each complement.
    const std::vector<ColumnPair> pairs = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
    const std::vector<std::string> minorTexts = {"-4", "-8", "-12", "-4", "-8", "-4"};
    const std::vector<std::string> cofactorTexts = {"0", "-4", "2", "-20", "10", "-16"};
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(solution->pairs[p - 1].columns, pairs[p - 1]) << p;
        EXPECT_EQ(solution->pairs[p - 1].minor, minorTexts[p - 1]) << p;
        EXPECT_EQ(solution->pairs[p - 1].complement, cofactorTexts[p - 1]) << p;
    }
}

// Order matters because exchanging the rows negates each minor (5*2-6*1 = 4 in place of -4) while
// the sign exponent, a sum of row and column numbers, stays the same. Without the swap the total
// would come out as -72.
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

// With rows 1 and 4 chosen, the complement of columns 1 and 2 takes rows 2 and 3 in columns 3 and
// 4. Its exponent 1+4+1+2 = 8 is even, so the sign is plus. The rows are pressed in reverse here
// too, and the exponent shows the lower one first.
TEST_F(Expansion, OuterRowsLeaveTheMiddleRowsAsComplements) {
    SetMatrix(WorkedExample());
    Choose(4, 1);
    worksheet.Compute();
    EXPECT_TRUE(complements.Text().starts_with(
        Lines({"7 | 8 | ", "4 | 8 | ", "(-1)^ 1+ 4+ 1+ 2= 8 => +++", "(7*8-8*4)= 24", ""})));
    // The determinant of the worked example along any two rows.
    EXPECT_TRUE(answer.Text().ends_with("\r\n= 72")) << answer.Text();
}

// An odd exponent such as 1+2+1+3 = 7 puts a minus in front of the bracket, yet the negated zero
// has to be written as 0 and not as -0.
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

// The formulas repeat the cell text with its blanks, sign and exponent, while the results come
// from the parsed numbers. The three changed cells still mean 1, 4 and 2, so the whole answer is
// that of the unchanged example.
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

// The separator applies to both directions: cells are read with it and results written with it.
// Only columns 1 and 2 give a product other than 0: 0.5*1.5 = 0.75 times 2*-0.25 = -0.5 is -0.375,
// which is therefore also the total.
TEST_F(Expansion, CommaSeparatorReadsAndWritesCommas) {
    worksheet.SetDecimalSeparator(DecimalSeparator::FromLocaleText(","));
    SetMatrix({{{"0,5", "0", "0", "0"},
                {"0", "1,5", "0", "0"},
                {"0", "0", "2", "0"},
                {"0", "0", "0", "-0,25"}}});
    Choose(1, 2);
    worksheet.Compute();
    EXPECT_TRUE(minors.Text().starts_with("0,5 | 0 | \r\n|          |=0,5*1,5-0*0 = 0,75\r\n"));
    EXPECT_EQ(worksheet.LastSolution()->pairs.at(0).complement, "-0,5");
    EXPECT_TRUE(answer.Text().starts_with("0,75*-0,5(-0,375) ")) << answer.Text();
    EXPECT_TRUE(answer.Text().ends_with("\r\n= -0,375"));
}

TEST_F(Expansion, LaterStepsComputeWithTheExactValuesBehindTheTexts) {
    SetMatrix({{{"0.1234567890123456789", "0", "0", "0"},
                {"0", "1", "0", "0"},
                {"0", "0", "3", "0"},
                {"0", "0", "0", "1"}}});
    Choose(1, 2);
    worksheet.Compute();
    EXPECT_EQ(worksheet.LastSolution()->pairs.at(0).minor, "0.123456789012346");
    // The pane shows the rounded minor; the product is that of the exact one.
    // The rounded text's product would be 0.370370367037038.
    EXPECT_TRUE(answer.Text().starts_with("0.123456789012346*3(0.370370367037037) "));
    EXPECT_TRUE(answer.Text().ends_with("\r\n= 0.370370367037037"));
}

TEST_F(Expansion, EachProductJoinsTheTotalExactly) {
    // Each minor and complement fits in 15 digits, so the total is the
    // determinant itself; sums rounded to a double end it in ...422, and
    // double arithmetic throughout in ...420.
    Choose(1, 2);
    // The cells are set after the rows are chosen; the choice has to survive that, since Compute
    // would otherwise do nothing or fail.
    SetMatrix({{{"-122", "7617", "-8244", "8074"},
                {"8072", "-9799", "-7907", "-8356"},
                {"7132", "-9529", "-7512", "-8215"},
                {"-9889", "-6490", "3448", "-2764"}}});
    EXPECT_EQ(ComputeMessage(), "");
    EXPECT_TRUE(answer.Text().ends_with("\r\n= 450384279420423")) << answer.Text();
}

// An order field that counts how often the run reads it.
class CountingOrder final : public OrderField {
public:
    std::string Text() const override {
        ++reads;
        return "4";
    }
    // Mutable because Text() is const in the interface but has to count its calls.
    mutable int reads = 0;
};

TEST_F(Expansion, ReadsTheOrderForEveryLoop) {
    // The cells (1 + 4 reads), the minors (1 + 4), the rows not chosen (1)
    // and two rows of complement cells for each of the six pairs (12).
    CountingOrder order;
    // A second worksheet that writes to the fixture's panes but has cells and a row choice of its
    // own, so both are set below without SetMatrix and Choose.
    Worksheet counted({order, minors, complements, answer});
    const Rows rows = WorkedExample();
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 4; ++column) {
            // GridCell is column first and counts from 1, Rows is row first and counts from 0:
            // rows[2][3] becomes cell (4, 3).
            counted.SetCell({column, row}, rows[row - 1][column - 1]);
        }
    }
    counted.RowSelect(1);
    counted.RowSelect(2);
    counted.Compute();
    // 5 + 5 + 1 + 12 = 23. A run that read the order once and kept it would give the same answer
    // but fail here.
    EXPECT_EQ(order.reads, 23);
    EXPECT_EQ(answer.Text(), kWorkedAnswer);
}

// Choosing no row is not an error: the run ends without a message and without clearing the panes.
// This differs from a single chosen row, which clears them and fails.
TEST_F(Expansion, NothingChosenChangesNothing) {
    SetMatrix(WorkedExample());
    FillPanes();
    EXPECT_EQ(ComputeMessage(), "");
    EXPECT_EQ(minors.Text(), "minors before");
    EXPECT_EQ(complements.Text(), "complements before");
    EXPECT_EQ(answer.Text(), "answer before");
    EXPECT_EQ(worksheet.LastSolution(), nullptr);
}

// Pressing one row twice counts as two choices. The message, which asks for two different rows,
// comes before the panes are cleared, and no cell is reported because none is to blame.
TEST_F(Expansion, SameRowTwiceFailsBeforeTouchingAnything) {
    SetMatrix(WorkedExample());
    Choose(3, 3);
    FillPanes();
    EXPECT_EQ(ComputeMessage(), "Выберите две разные строки");
    EXPECT_EQ(failedCell, std::nullopt);
    EXPECT_EQ(worksheet.FirstRow(), 3);
    EXPECT_EQ(worksheet.SecondRow(), 3);
    EXPECT_EQ(minors.Text(), "minors before");
    EXPECT_EQ(complements.Text(), "complements before");
    EXPECT_EQ(answer.Text(), "answer before");
    EXPECT_EQ(worksheet.LastSolution(), nullptr);
}

// A row that was not chosen counts as 0 and, as the lower number, stands first. Row 0 has empty
// cells, and an empty text is an error, not a zero. The first row line is written before its cells
// are parsed, which leaves two empty texts with their bars in the minors.
TEST_F(Expansion, OneRowChosenReadsTheEmptyHeaderRowAndFails) {
    SetMatrix(WorkedExample());
    worksheet.RowSelect(3);
    FillPanes();
    EXPECT_EQ(ComputeMessage(), "'' is not a valid floating point value");
    // The header row's first cell: the window says to choose a second row.
    EXPECT_EQ(failedCell, (GridCell{1, 0}));
    EXPECT_EQ(worksheet.FirstRow(), 0);
    EXPECT_EQ(worksheet.SecondRow(), 3);
    EXPECT_EQ(minors.Text(), " |  | ");
    EXPECT_EQ(complements.Text(), "");
    EXPECT_EQ(answer.Text(), "");
}

// The first product multiplies column 1 of row 1 by column 2 of row 5. The cell with the 1 parses,
// so the failure is reported at (2, 5) and not at (1, 5).
TEST_F(Expansion, RowBeyondTheMatrixFailsAtItsFirstEmptyCell) {
    SetMatrix(WorkedExample());
    Choose(1, 5);
    EXPECT_EQ(ComputeMessage(), "'' is not a valid floating point value");
    EXPECT_EQ(failedCell, (GridCell{2, 5}));
    EXPECT_EQ(minors.Text(), "1 | 2 | ");
}

// In a minor block the second row is written only after the result, so the block of the pair (1,
// 4) ends after its first row. The complements stay empty because all minors are finished before
// the first complement begins.
TEST_F(Expansion, BadCellInAMinorStopsAfterItsRowIsWritten) {
    Rows rows = WorkedExample();
    rows[1][3] = "8x";  // row 2, column 4: first read for the pair (1, 4)
    SetMatrix(rows);
    Choose(1, 2);
    FillPanes();
    EXPECT_EQ(ComputeMessage(), "'8x' is not a valid floating point value");
    EXPECT_EQ(failedCell, (GridCell{4, 2}));
    EXPECT_EQ(minors.Text(),
              Lines({"1 | 2 | ", "|          |=1*6-2*5 = -4", "5 | 6 | ", "", "1 | 3 | ",
                     "|          |=1*7-3*5 = -8", "5 | 7 | ", "", "1 | 4 | "}));
    EXPECT_EQ(complements.Text(), "");
    EXPECT_EQ(answer.Text(), "");
}

// A minor reads its cells as c(1, 1), c(2, 2), c(2, 1), c(1, 2). Reading row by row would also
// meet \"b\" first, but here c(2, 2) has to parse before it.
TEST_F(Expansion, CellsAreParsedInTheOrderTheyAreMultiplied) {
    // Both cells of the second product are bad; the third cell is read first.
    Rows rows = WorkedExample();
    rows[0][1] = "b";  // c(2, 1)
    rows[1][0] = "c";  // c(1, 2)
    SetMatrix(rows);
    Choose(1, 2);
    EXPECT_EQ(ComputeMessage(), "'b' is not a valid floating point value");
    EXPECT_EQ(failedCell, (GridCell{2, 1}));
}

// Row 3 is in no minor, so that pane is complete. A complement block, unlike a minor block, writes
// both rows and the sign line before it calculates, and only the formula line is missing.
TEST_F(Expansion, BadCellInAComplementStopsInsideItsBlock) {
    Rows rows = WorkedExample();
    rows[2][3] = "abc";  // row 3, column 4
    SetMatrix(rows);
    Choose(1, 2);
    FillPanes();
    EXPECT_EQ(ComputeMessage(), "'abc' is not a valid floating point value");
    EXPECT_EQ(failedCell, (GridCell{4, 3}));
    EXPECT_EQ(minors.Text(), kWorkedMinors);
    EXPECT_EQ(complements.Text(), Lines({"4 | abc | ", "1 | 2 | ", "(-1)^ 1+ 2+ 1+ 2= 6 => +++"}));
    EXPECT_EQ(answer.Text(), "");
}

// The first run succeeds, so a solution exists that the failed second run has to drop. The rows
// stay chosen between the runs, and the new first minor, 10*6-2*5 = 50, shows that the panes hold
// the second run.
TEST_F(Expansion, FailedRunShowsItsOwnStepsAndLeavesNoSolution) {
    SetMatrix(WorkedExample());
    Choose(1, 2);
    worksheet.Compute();
    Rows rows = WorkedExample();
    rows[0][0] = "10";
    rows[2][3] = "?";  // row 3, column 4: read by the complement of the first pair
    SetMatrix(rows);
    EXPECT_EQ(ComputeMessage(), "'?' is not a valid floating point value");
    EXPECT_TRUE(minors.Text().starts_with("10 | 2 | \r\n|          |=10*6-2*5 = 50\r\n"))
        << minors.Text();
    EXPECT_EQ(complements.Text(), Lines({"4 | ? | ", "1 | 2 | ", "(-1)^ 1+ 2+ 1+ 2= 6 => +++"}));
    EXPECT_EQ(answer.Text(), "");
    EXPECT_EQ(worksheet.LastSolution(), nullptr);
}

// Each cell is in range on its own, but 1E3000*1E3000 = 1E6000 is past the limit near 1.19E4932.
// The fault lies in the product, so no cell is reported.
TEST_F(Expansion, OverflowInAProduct) {
    Rows rows = WorkedExample();
    rows[0][0] = "1E3000";
    rows[1][1] = "1E3000";
    SetMatrix(rows);
    Choose(1, 2);
    EXPECT_EQ(ComputeMessage(), "Floating point overflow");
    EXPECT_EQ(failedCell, std::nullopt);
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
    // If all four cells were parsed before multiplying, the message would be about the \"x\"
    // instead.
    EXPECT_EQ(ComputeMessage(), "Floating point overflow");
    EXPECT_EQ(minors.Text(), "1E3000 | x | ");
}

// Both products, 1E4932 and -1E4932, are in range; only their difference, 2E4932, is beyond it.
// The result of the subtraction therefore needs a range check of its own.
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

// With one value v on the diagonal, the first minor and its complement are both v*v and the other
// five products are 0, so the determinant is v to the fourth power. That lets one number decide
// which step overflows.
class DiagonalExpansion : public Expansion {
protected:
    // Also chooses the rows, so call it once in a test: a second call would take the choice back.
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
    // The product and the plus sign after it are already written when the total is checked, so
    // they remain in the pane.
    EXPECT_EQ(answer.Text(), "1E200*1E200(1E400)  + ");
}

// Minor and complement are 1E4000 each and can be written, but their product 1E8000 is beyond the
// extended range. It is formed before its term is written, so the answer stays empty, unlike when
// the total overflows.
TEST_F(DiagonalExpansion, ProductOfMinorAndComplementOverflows) {
    SetDiagonal("1E2000");
    EXPECT_EQ(ComputeMessage(), "Floating point overflow");
    EXPECT_TRUE(
        minors.Text().starts_with("1E2000 | 0 | \r\n|          |=1E2000*1E2000-0*0 = 1E4000"))
        << minors.Text();
    EXPECT_TRUE(complements.Text().starts_with(
        Lines({"1E2000 | 0 | ", "0 | 1E2000 | ", "(-1)^ 1+ 2+ 1+ 2= 6 => +++",
               "(1E2000*1E2000-0*0)= 1E4000"})))
        << complements.Text();
    EXPECT_EQ(answer.Text(), "");
}

// The minor and the complement are 1E154 each, and their product 1E308 lies below the double limit
// of about 1.798E308.
TEST_F(DiagonalExpansion, LargeButRepresentableTotal) {
    SetDiagonal("1E77");
    EXPECT_EQ(ComputeMessage(), "");
    EXPECT_TRUE(answer.Text().ends_with("\r\n= 1E308"));
}

TEST_F(DiagonalExpansion, TotalJustPastTheDoubleRangeOverflows) {
    // The double range ends at 2^1024 - 2^970 = 1.797693134862315807...E308,
    // halfway between the largest double and 2^1024.
    SetMatrix({{{"1.79769313486232E308", "0", "0", "0"},
                {"0", "1", "0", "0"},
                {"0", "0", "1", "0"},
                {"0", "0", "0", "1"}}});
    Choose(1, 2);
    EXPECT_EQ(ComputeMessage(), "Floating point overflow");
    EXPECT_EQ(answer.Text(), "1.79769313486232E308*1(1.79769313486232E308)  + ");
}

// Counterpart of the test above, one unit lower in the 15th digit: ...231E308 lies below the limit
// ...2315807E308 and ...232E308 above it.
TEST_F(DiagonalExpansion, TotalJustInsideTheDoubleRangeIsWritten) {
    SetMatrix({{{"1.79769313486231E308", "0", "0", "0"},
                {"0", "1", "0", "0"},
                {"0", "0", "1", "0"},
                {"0", "0", "0", "1"}}});
    Choose(1, 2);
    EXPECT_EQ(ComputeMessage(), "");
    EXPECT_TRUE(answer.Text().ends_with("\r\n= 1.79769313486231E308")) << answer.Text();
}

// Rows 1 and 2 hold a and d on the diagonal, everything else is 0: the first
// minor is a * d and every product of the total is 0.
class ProductExpansion : public Expansion {
protected:
    // Returns the error message if the run fails and the text of the first minor otherwise, so a
    // caller compares either outcome with one string.
    std::string MinorOf(const std::string& a, const std::string& d) {
        SetMatrix(
            {{{a, "0", "0", "0"}, {"0", d, "0", "0"}, {"0", "0", "0", "0"}, {"0", "0", "0", "0"}}});
        // The choice lasts from one call to the next, so the rows are pressed only while none is
        // chosen; pressing again would take them back.
        if (worksheet.FirstRow() == 0) Choose(1, 2);
        const std::string message = ComputeMessage();
        // Has to come before the next line, because LastSolution() is null after a failed run.
        if (!message.empty()) return message;
        return worksheet.LastSolution()->pairs.at(0).minor;
    }
};

TEST_F(ProductExpansion, ProductJustPastTheExtendedRangeOverflows) {
    // The extended range ends at 2^16384 - 2^16319 = 1.18973149535723176505351...E4932.
    const std::string a = "1.18973149535723176505E4932";
    // The factor adds about 3.569E-21 to the leading digits, giving 1.189731495357231765053569,
    // just above the limit ...05351. The factor ending in 2 adds only 2.379E-21 and stays below
    // it. The test passes only if the product keeps all these digits until the range check.
    EXPECT_EQ(MinorOf(a, "1.000000000000000000003"), "Floating point overflow");
    EXPECT_EQ(minors.Text(), a + " | 0 | ");
    EXPECT_EQ(MinorOf(a, "1.000000000000000000002"), "1.18973149535723E4932");
    EXPECT_TRUE(answer.Text().ends_with("\r\n= 0")) << answer.Text();
}

// Cells a and d of the diagonal and the text expected for their product; the name labels the case
// in the test output.
struct TinyCase {
    const char* name;
    std::string a;
    std::string d;
    std::string minor;
};

class TinyValues : public ProductExpansion, public ::testing::WithParamInterface<TinyCase> {};

TEST_P(TinyValues, ReadAsTheyAreAndAreWrittenZeroBelowTheRange) {
    EXPECT_EQ(MinorOf(GetParam().a, GetParam().d), GetParam().minor);
}

// A value below the smallest normal, about 3.3621E-4932, is written as 0 but keeps its value for
// later steps: 1E-4999 times 1E4000 gives 1E-999. The long fraction is 25E-4992, and times 4E4900
// that is 1E-90. The last two cases lie on either side of the edge: 3.4*0.98 = 3.332 is written as
// 0, 3.4*0.99 = 3.366 is kept.
INSTANTIATE_TEST_SUITE_P(
    BelowTheExtendedRange, TinyValues,
    ::testing::Values(TinyCase{"CellBelowTheRangeIsWrittenZero", "1E-4999", "1", "0"},
                      TinyCase{"CellBelowTheRangeKeepsItsValue", "1E-4999", "1E4000", "1E-999"},
                      TinyCase{"LongFractionBelowTheRange", "0." + std::string(4990, '0') + "25",
                               "4E4900", "1E-90"},
                      TinyCase{"ProductBelowTheRangeIsZero", "1E-4000", "-1E-1000", "0"},
                      TinyCase{"ProductJustBelowTheSmallestNormal", "3.4E-4932", "0.98", "0"},
                      TinyCase{"ProductJustAboveTheSmallestNormal", "3.4E-4932", "0.99",
                               "3.366E-4932"}),
    named_rows::RowName);

struct WholeCase {
    const char* name;
    int digits;          // of every entry
    bool nearlyRankOne;  // one large number plus a 3-digit one in every cell
};

class WholeNumbers : public Expansion, public ::testing::WithParamInterface<WholeCase> {};

TEST_P(WholeNumbers, ShowTheTrueDeterminantAlongEveryPairOfRows) {
    // Entries of up to 7 digits, or of 8 and 9 digits whose 2 x 2 minors stay
    // small: every minor and complement fits in 15 digits, so the total is
    // the determinant, written by FormatNumber.
    const WholeCase& c = GetParam();
    // A fixed seed for each digit count, so that a rerun draws the same entries and a failure can
    // be repeated.
    std::mt19937_64 random(static_cast<unsigned>(c.digits) * 7919);
    const auto below = [&](std::int64_t bound) {
        return static_cast<std::int64_t>(random() % bound);
    };
    // Becomes the smallest number with that many digits: 1000 for 4, so that low + below(9 * low)
    // runs from 1000 to 9999.
    std::int64_t low = 1;
    for (int k = 1; k < c.digits; ++k) low *= 10;
    for (int sample = 0; sample < 4; ++sample) {
        Rows rows;
        // Big integers, because a determinant of 7-digit entries can pass the 64-bit range.
        std::array<std::array<mpz_class, 4>, 4> values;
        const std::int64_t base = low + below(8 * low);
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                // Nearly equal entries make the large parts cancel: with base b and offsets up to
                // 999, a 2 x 2 minor is b times at most 3996 plus a small rest, under 4E12 for 9
                // digits. Independent entries of 8 digits could give minors near 2E16, too long
                // for 15 digits. At 7 digits the bound is 2E14, which still fits.
                std::int64_t entry = c.nearlyRankOne ? base + below(1999) - 999
                                                     : (low + below(9 * low)) * (below(2) ? -1 : 1);
                rows[row][column] = std::to_string(entry);
                values[row][column] = mpz_class(rows[row][column]);
            }
        }
        // The line break belongs to the expected text, so that the last line has to be this number
        // alone and not merely end in the same digits.
        const std::string expected =
            "\r\n= " + FormatNumber(Decimal(exact_determinant::WholeDeterminant(values), 0));
        SetMatrix(rows);
        for (const auto& [first, second] :
             {std::pair{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}) {
            worksheet.RowSelect(static_cast<RowNumber>(first));
            worksheet.RowSelect(static_cast<RowNumber>(second));
            ASSERT_EQ(ComputeMessage(), "");
            EXPECT_TRUE(answer.Text().ends_with(expected))
                << "rows " << first << ", " << second << " of " << rows[0][0]
                << "...: " << answer.Text();
            worksheet.RowSelect(1);  // the third press takes both rows back
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, WholeNumbers,
                         ::testing::Values(WholeCase{"FourDigits", 4, false},
                                           WholeCase{"FiveDigits", 5, false},
                                           WholeCase{"SixDigits", 6, false},
                                           WholeCase{"SevenDigits", 7, false},
                                           WholeCase{"EightDigitsNearlyOfRankOne", 8, true},
                                           WholeCase{"NineDigitsNearlyOfRankOne", 9, true}),
                         named_rows::RowName);

// Rows 1 and 2 give 100000001*99999999 - 100000000*100000000 = 9999999999999999 -
// 10000000000000000 = -1. The first product is odd and above 2^53, so a double cannot hold it and
// the difference would be lost. Along other pairs, such as 1 and 3, the same two numbers meet only
// in the total.
TEST_F(Expansion, MinusOneAlongEveryPairOfRows) {
    SetMatrix({{{"100000001", "100000000", "0", "0"},
                {"100000000", "99999999", "0", "0"},
                {"0", "0", "1", "0"},
                {"0", "0", "0", "1"}}});
    for (const auto& [first, second] : {std::pair{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}) {
        Choose(static_cast<RowNumber>(first), static_cast<RowNumber>(second));
        ASSERT_EQ(ComputeMessage(), "");
        EXPECT_TRUE(answer.Text().ends_with("\r\n= -1"))
            << "rows " << first << ", " << second << ": " << answer.Text();
        // Takes both rows back, so that the next Choose starts with none chosen.
        worksheet.RowSelect(1);
    }
}

// The second row is three times the first: the determinant is 0, and so is
// every minor of rows 1 and 2.
worked_example::Rows ProportionalRows() {
    return {{{"0.1", "0.2", "0.7", "1.3"},
             {"0.3", "0.6", "2.1", "3.9"},
             {"1.7", "-2.9", "0.4", "5.1"},
             {"-0.6", "3.3", "1.1", "-2.2"}}};
}

// 0.1*2.1 and 0.7*0.3 are both exactly 0.21. None of the four factors has an exact binary form, so
// this zero relies on decimal arithmetic.
TEST_F(Expansion, DecimalProductsCancelInAMinor) {
    SetMatrix(ProportionalRows());
    Choose(1, 2);
    ASSERT_EQ(ComputeMessage(), "");
    EXPECT_NE(minors.Text().find("|          |=0.1*2.1-0.7*0.3 = 0\r\n"), std::string::npos)
        << minors.Text();
    for (const SolutionPair& pair : worksheet.LastSolution()->pairs) EXPECT_EQ(pair.minor, "0");
    EXPECT_TRUE(answer.Text().ends_with("\r\n= 0")) << answer.Text();
}

TEST_F(Expansion, DecimalProductsCancelInTheTotal) {
    // Along rows 1 and 3 the minors and complements are not 0, but the
    // products add up to 0.
    SetMatrix(ProportionalRows());
    Choose(1, 3);
    ASSERT_EQ(ComputeMessage(), "");
    // The running total is -5.6133, 10.7052, 0.0462, -3.4986, 4.1175 and then 0. The last product
    // has to cancel the sum of the first five to the last digit, or a small remainder would be
    // written in place of 0.
    EXPECT_EQ(answer.Text(),
              Lines({"-0.63*8.91(-5.6133)  + -1.15*-14.19(16.3185)  + -1.7*6.27(-10.659)  + "
                     "2.11*-1.68(-3.5448)  + 4.79*1.59(7.6161)  + 3.05*-1.35(-4.1175) ",
                     "= 0"}));
}

}  // namespace
}  // namespace engine
