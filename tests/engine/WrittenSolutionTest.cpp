// Reading a written solution into the fields: the program's own plain text
// and the forms a student types.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SolutionOf.h"
#include "WorkedExample.h"
#include "engine/SolutionText.h"
#include "engine/WorkingCheck.h"
#include "engine/WrittenSolution.h"

namespace {

using engine::WorkingField;

const engine::DecimalSeparator kPoint;
// The separator also decides how a field is written: the same text fills 74.449375 under kPoint
// and 74,449375 under kComma.
const engine::DecimalSeparator kComma = engine::DecimalSeparator::FromLocaleText(",");

// The sentences the program puts around its steps. The reader needs them to keep such lines out of
// unreadLines.
std::vector<std::string> OwnSentences() { return engine::OwnSentencesOf(solution_of::Words()); }

TEST(WrittenSolution, TheProgramsOwnTextFillsEveryField) {
    const engine::Solution solution = solution_of::SolutionOf(worked_example::Matrix());
    const std::string text = engine::SolutionText(solution, solution_of::Words());
    // Rows 1 and 2 must be the ones the text was written for, since lines naming other rows are
    // not read.
    const engine::WrittenSolutionReading reading =
        engine::ReadWrittenSolution(text, 1, 2, kPoint, OwnSentences());
    EXPECT_EQ(reading.unreadLines, std::vector<std::string>{});
    // One list per pair of columns, in the order 12, 13, 14, 23, 24, 34, with minor, complement
    // minor, sign, complement and product. For 13 the complement is −1 · 4 = −4 and the product −8
    // · −4 = 32; the six products add up to 72.
    const std::vector<std::vector<std::string>> expected = {
        {"-4", "0", "(-1)^(1+2+1+2)", "0", "0"},      {"-8", "4", "(-1)^(1+2+1+3)", "-4", "32"},
        {"-12", "2", "(-1)^(1+2+1+4)", "2", "-24"},   {"-4", "-20", "(-1)^(1+2+2+3)", "-20", "80"},
        {"-8", "-10", "(-1)^(1+2+2+4)", "10", "-80"}, {"-4", "-16", "(-1)^(1+2+3+4)", "-16", "64"}};
    for (std::size_t p = 0; p < 6; ++p)
        for (std::size_t f = 0; f < 5; ++f)
            EXPECT_EQ(reading.working.pairs[p].fields[f], expected[p][f]) << p << " " << f;
    EXPECT_EQ(reading.working.determinant, "72");
    // And the check finds every field right.
    const engine::WorkingCheck check = engine::CheckWorking(solution, reading.working);
    for (std::size_t p = 0; p < 6; ++p)
        for (std::size_t f = 0; f < 5; ++f)
            EXPECT_EQ(check.pairs[p][f].mark, engine::Mark::kRight) << p << " " << f;
    EXPECT_EQ(check.determinant.mark, engine::Mark::kRight);
}

TEST(WrittenSolution, TheProgramsTextOfDecimalsUnderEitherSeparator) {
    const solution_of::Rows rows = {{{"0.5", "1.2", "-2", "3"},
                                     {"1", "0.25", "4", "-1.5"},
                                     {"2", "-3", "0.1", "1"},
                                     {"-1", "2", "3", "0.75"}}};
    // Rows 1 and 3 are given here and again to the reader, which has to look for the same ones.
    const engine::Solution solution = solution_of::SolutionOf(rows, ".", 1, 3);
    const std::string text = engine::SolutionText(solution, solution_of::Words());
    const engine::WrittenSolutionReading point =
        engine::ReadWrittenSolution(text, 1, 3, kPoint, OwnSentences());
    EXPECT_EQ(point.unreadLines, std::vector<std::string>{});
    // Columns 1 and 3: the minor is 0.05 + 4 = 4.05, the sign is plus and the complement 0.1875 +
    // 3 = 3.1875, which multiply to 12.909375.
    EXPECT_EQ(point.working.pairs[1][WorkingField::kProduct], "12.909375");
    EXPECT_EQ(point.working.determinant, "74.449375");
    const engine::WrittenSolutionReading comma =
        engine::ReadWrittenSolution(text, 1, 3, kComma, OwnSentences());
    EXPECT_EQ(comma.working.determinant, "74,449375");
}

// The handout of a matrix whose determinant is 0 at sight, and one of
// rounded values: their sentences are no steps.
TEST(WrittenSolution, TheHandoutsOwnSentencesAreNoUnreadLines) {
    const solution_of::Rows zeroRow = {
        {{"1", "2", "3", "4"}, {"5", "6", "7", "8"}, {"2", "6", "4", "8"}, {"0", "0", "0", "0"}}};
    const solution_of::Rows long_ = {{{"123456789012345678901234567", "2", "3", "4"},
                                      {"5", "987654321098765432109876543", "7", "8"},
                                      {"2", "6", "4", "8"},
                                      {"3", "1", "1", "2"}}};
    // Pointers, so that the address tells below which matrix is in hand.
    for (const solution_of::Rows* rows : {&zeroRow, &long_}) {
        const engine::Solution solution = solution_of::SolutionOf(*rows);
        const std::string text = engine::SolutionText(solution, solution_of::Words());
        // Makes sure the text really holds the sentence or the rounded value in question; without
        // it the empty unreadLines would prove nothing.
        EXPECT_NE(text.find(rows == &zeroRow ? "Строка 4 нулевая" : "\u2248"), std::string::npos);
        const engine::WrittenSolutionReading reading =
            engine::ReadWrittenSolution(text, 1, 2, kPoint, OwnSentences());
        EXPECT_EQ(reading.unreadLines, std::vector<std::string>{}) << text;
        const engine::WorkingCheck check = engine::CheckWorking(solution, reading.working);
        // Values rounded in the text must not count as slips when they are compared with the
        // solution.
        EXPECT_FALSE(check.firstSlip) << text;
        EXPECT_EQ(check.determinant.mark, engine::Mark::kRight) << text;
    }
}

// One line of input and the field it should fill. In the cases that are not read, pair and field
// are placeholders that the test does not look at.
struct LineCase {
    const char* name;
    std::string line;
    std::size_t pair;  // 6: Δ
    WorkingField field;
    std::string filled;  // empty: the line is not read
};

class WrittenLine : public testing::TestWithParam<LineCase> {};

TEST_P(WrittenLine, FillsTheFieldItNames) {
    const LineCase& c = GetParam();
    const engine::WrittenSolutionReading reading =
        engine::ReadWrittenSolution(c.line, 1, 2, kPoint, OwnSentences());
    if (c.filled.empty()) {
        // A line that is not read comes back whole, and the count of read lines stays 0.
        EXPECT_EQ(reading.unreadLines, std::vector<std::string>{c.line});
        EXPECT_EQ(reading.readLines, 0);
        return;
    }
    EXPECT_EQ(reading.unreadLines, std::vector<std::string>{});
    const std::string& got =
        c.pair == 6 ? reading.working.determinant : reading.working.pairs[c.pair][c.field];
    EXPECT_EQ(got, c.filled);
}

// The pair index counts the columns 12, 13, 14, 23, 24, 34 from 0, so M12|34 belongs to 5. Values
// come out in one notation whatever was typed: − becomes -, and 1,5·10^40 becomes 1.5E40 under
// kPoint. Rows 21 mean the same as 12 with no change of sign, while M34|12 names other rows and is
// refused.
const LineCase kLineCases[] = {
    {"MinorClose", "M12|13 = -8", 1, WorkingField::kMinor, "-8"},
    {"MinorBracketed", "M(12|13) = −8", 1, WorkingField::kMinor, "-8"},
    {"MinorCyrillicLetter", "М12|13 = -8", 1, WorkingField::kMinor, "-8"},
    {"MinorWithCommas", "M(1,2|1,3) = -8", 1, WorkingField::kMinor, "-8"},
    {"MinorSubscript", "M_{12|13} = -8", 1, WorkingField::kMinor, "-8"},
    {"RowsInOtherOrder", "M21|13 = -8", 1, WorkingField::kMinor, "-8"},
    {"ComplementMinorPrime", "M'12|13 = 4", 1, WorkingField::kComplementMinor, "4"},
    {"ComplementMinorUnicodePrime", "M′(12|14) = 2", 2, WorkingField::kComplementMinor, "2"},
    {"Complement", "A(12|13) = 4", 1, WorkingField::kComplement, "4"},
    {"ComplementWithItsSign", "A(12|13) = (−1)^(1+2+1+3)·4 = −4", 1, WorkingField::kSign,
     "(-1)^(1+2+1+3)"},
    {"Product", "M(12|13)·A(12|13) = 32", 1, WorkingField::kProduct, "32"},
    {"ProductShort", "MA12|14 = -24", 2, WorkingField::kProduct, "-24"},
    {"SignLine", "(−1)^(1+2+1+3) = −1", 1, WorkingField::kSign, "-1"},
    {"SignByItsName", "ε(12|13) = −1", 1, WorkingField::kSign, "-1"},
    {"Determinant", "Δ = 72", 6, WorkingField::kMinor, "72"},
    {"DeterminantAfterLabel", "Ответ: Δ = 72.", 6, WorkingField::kMinor, "72"},
    {"Det", "det = 72", 6, WorkingField::kMinor, "72"},
    {"HandoutPower", "Δ ≈ 1,5·10^40", 6, WorkingField::kMinor, "1.5E40"},
    {"Fraction", "M12|34 = -3/4", 5, WorkingField::kMinor, "-3/4"},
    {"OtherRowsNotRead", "M34|12 = 5", 0, WorkingField::kMinor, ""},
    {"NoFieldNotRead", "x = 5", 0, WorkingField::kMinor, ""},
    {"NoNumberNotRead", "M12|13 = abc", 0, WorkingField::kMinor, ""},
    {"NameWithoutValueNotRead", "M12|13", 0, WorkingField::kMinor, ""},
    {"ColumnsOutOfTheMatrixNotRead", "M12|15 = 3", 0, WorkingField::kMinor, ""},
};

INSTANTIATE_TEST_SUITE_P(Lines, WrittenLine, testing::ValuesIn(kLineCases),
                         [](const testing::TestParamInfo<LineCase>& row) {
                             // GoogleTest wants names made of letters and digits and different
                             // from one another, so a new case has to keep to that.
                             return std::string(row.param.name);
                         });

TEST(WrittenSolution, SaysWhichLinesItDidNotRead) {
    const std::string text =
        "Моё решение\n"
        "M12|12 = -4\r\n"
        "M12|13 = -8\n"
        "x = 5\n"
        "\n"
        "A(12|13) = 4\n"
        "M(12|15) = 2\n"
        "Δ = 72\n";
    const engine::WrittenSolutionReading reading =
        engine::ReadWrittenSolution(text, 1, 2, kPoint, OwnSentences());
    // The heading and the blank line are in neither list nor count. x names no field and column 5
    // is outside the matrix, so those two lines are returned, in the order of the text.
    EXPECT_EQ(reading.unreadLines, (std::vector<std::string>{"x = 5", "M(12|15) = 2"}));
    // The lines of M12|12, M12|13, A(12|13) and Δ.
    EXPECT_EQ(reading.readLines, 4);
    // This line ends in a carriage return, which must not become part of the value.
    EXPECT_EQ(reading.working.pairs[0][WorkingField::kMinor], "-4");
    EXPECT_EQ(reading.working.pairs[1][WorkingField::kComplement], "4");
}

TEST(WrittenSolution, AnApproximateValueDoesNotReplaceAnExactOne) {
    // The ≈ line comes last and still loses to the exact value.
    const engine::WrittenSolutionReading reading = engine::ReadWrittenSolution(
        "Точное значение: Δ = 123456\nОтвет: Δ ≈ 1,23·10^5\n", 1, 2, kPoint, OwnSentences());
    EXPECT_EQ(reading.working.determinant, "123456");
    // Between two exact values the later one wins.
    const engine::WrittenSolutionReading later =
        engine::ReadWrittenSolution("Δ = 70\nΔ = 72\n", 1, 2, kPoint, OwnSentences());
    EXPECT_EQ(later.working.determinant, "72");
}

}  // namespace
