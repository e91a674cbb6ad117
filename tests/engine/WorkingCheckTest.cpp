// A student's hand solution checked against the exact steps: the marks, the
// first slip, the likely slips' reasons and the rounding rule. Every hand
// solution below was written out by hand from its matrix, each value
// checked with exact fractions, not with the program.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MemoryWorksheet.h"
#include "SolutionOf.h"
#include "WorkedExample.h"
#include "engine/CheckedWorking.h"
#include "engine/EngineError.h"
#include "engine/WorkingCheck.h"
#include "engine/WrittenNumber.h"

namespace {

using engine::Mark;
using engine::Slip;
using engine::WorkingCheck;
using engine::WorkingField;
using engine::WrittenWorking;
using Rows = solution_of::Rows;

// The order matches the columns of HandSolution::pairs: Written fills the fields by index 0 to 4,
// and PlantedSlip casts the same indexes to WorkingField, so names and columns have to agree. M
// also fills the field slot of entries that stand for Δ, where it is not read.
constexpr WorkingField M = WorkingField::kMinor;
constexpr WorkingField Mc = WorkingField::kComplementMinor;
constexpr WorkingField S = WorkingField::kSign;
constexpr WorkingField A = WorkingField::kComplement;
constexpr WorkingField P = WorkingField::kProduct;

// A matrix, its two rows and its hand solution, pairs (1,2) … (3,4) with
// M, M′, the exponent, A and M·A, and Δ.
struct HandSolution {
    // Cell texts with a decimal point, because Check reads them with "." as the separator.
    Rows matrix;
    engine::RowNumber first;
    engine::RowNumber second;
    // Pair indexes 0 to 5 stand for columns 12, 13, 14, 23, 24 and 34. Entry 1 of kWorked, for
    // example: M = 1·7 − 3·5 = −8, M′ = 4, the exponent 1+2+1+3 = 7 is odd, so A = −4, and the
    // product is (−8)·(−4) = 32. The six products add up to the determinant: 0 + 32 − 24 + 80 − 80
    // + 64 = 72.
    std::array<std::array<std::string, 5>, 6> pairs;
    std::string determinant;
};

// Whole numbers, rows 1 and 2: the program's worked example.
const HandSolution kWorked = {worked_example::Matrix(),
                              1,
                              2,
                              {{{"-4", "0", "6", "0", "0"},
                                {"-8", "4", "7", "-4", "32"},
                                {"-12", "2", "8", "2", "-24"},
                                {"-4", "-20", "8", "-20", "80"},
                                {"-8", "-10", "9", "10", "-80"},
                                {"-4", "-16", "10", "-16", "64"}}},
                              "72"};

// Decimals, rows 1 and 3; fractions and rounded values among the answers.
const HandSolution kDecimals = {{{{"0.5", "1.2", "-2", "3"},
                                  {"1", "0.25", "4", "-1.5"},
                                  {"2", "-3", "0.1", "1"},
                                  {"-1", "2", "3", "0.75"}}},
                                1,
                                3,
                                {{{"-3.9", "7.5", "7", "-7.5", "29.25"},
                                  {"81/20", "51/16", "8", "3.1875", "12.909375"},
                                  {"-5.5", "-7.25", "9", "7.25", "-39.875"},
                                  {"-5.88", "-0.75", "9", "0.75", "-4.41"},
                                  {"10.2", "7", "10", "7", "71.4"},
                                  {"-2.3", "2.25", "11", "-2.25", "5.175"}}},
                                "74.449375"};

// Exponents, rows 2 and 4, the answers written with powers of ten.
const HandSolution kExponents = {{{{"1E3", "2", "0", "1"},
                                   {"3", "1E-2", "5", "2"},
                                   {"0", "4", "2E5", "1"},
                                   {"1", "1", "1", "7"}}},
                                 2,
                                 4,
                                 {{{"2.99", "-2·10^5", "9", "2E5", "5.98·10^5"},
                                   {"-2", "-2", "10", "-2", "4"},
                                   {"19", "4·10^5", "11", "-4E5", "-7.6E6"},
                                   {"-4.99", "1E3", "11", "−10^3", "4990"},
                                   {"-1.93", "2×10^8", "12", "2E8", "-3.86·10^8"},
                                   {"33", "4000", "13", "-4E3", "-132000"}}},
                                 "-393129006"};

// Whole numbers, rows 1 and 3, the signs written as sums.
const HandSolution kRowsOneThree = {
    {{{"2", "-1", "0", "3"}, {"1", "4", "-2", "1"}, {"0", "5", "3", "-1"}, {"6", "2", "1", "4"}}},
    1,
    3,
    {{{"10", "-9", "1+3+1+2", "9", "90"},
      {"6", "14", "1+3+1+3", "14", "84"},
      {"-2", "8", "(−1)^(1+3+1+4)", "-8", "16"},
      {"-3", "-2", "−1", "2", "-6"},
      {"-14", "13", "+", "13", "-182"},
      {"-9", "-22", "-", "22", "-198"}}},
    "-196"};

// Gives the complete right solution as a student would have entered it. The slip cases start from
// this copy and overwrite single fields, so their tables hold only the differences.
WrittenWorking Written(const HandSolution& hand) {
    WrittenWorking written;
    for (std::size_t p = 0; p < 6; ++p)
        for (std::size_t f = 0; f < 5; ++f) written.pairs[p].fields[f] = hand.pairs[p][f];
    written.determinant = hand.determinant;
    return written;
}

// The exact side is computed from the matrix and rows of `hand` alone; its pairs and determinant
// are not read here, which is why `written` may differ from them in any field.
WorkingCheck Check(const HandSolution& hand, const WrittenWorking& written) {
    return engine::CheckWorking(solution_of::SolutionOf(hand.matrix, ".", hand.first, hand.second),
                                written);
}

// One field changed, and what the check says of it and of the fields after it.
struct Edit {
    std::optional<std::size_t> pair;  // none: Δ
    // Ignored when `pair` is empty, since Δ has a single field.
    WorkingField field = M;
    // An empty text blanks the field, as ComplementWithoutSign does with the sign, and the check
    // then has to treat it as not written.
    std::string text;
};
struct Expected {
    std::optional<std::size_t> pair;  // none: Δ
    WorkingField field = M;
    // An entry with kRight spells out a field that stays right although one before it is wrong: a
    // value equal to the exact one is right even if it does not follow from the student's earlier
    // values.
    Mark mark = Mark::kRight;
    Slip slip = Slip::kNone;
    std::string reason = {};  // a part of the reason; empty: not checked
};
struct SlipCase {
    const char* name;
    const HandSolution* hand;
    std::vector<Edit> edits;
    std::vector<Expected> expected;  // every other written field is right
    // Set in the cases that have a kWrong mark and empty in the others: rounded values and
    // unreadable texts are no first slip, not even a sign marked kNotASign. A Place without a pair
    // names Δ.
    std::optional<WorkingCheck::Place> firstSlip;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SlipCase; without it a failing parameter would be printed as raw bytes.
void PrintTo(const SlipCase& slipCase, std::ostream* out) { *out << slipCase.name; }

// Makes table rows about Δ readable; it converts to an empty `pair` in both Edit and Expected.
constexpr std::nullopt_t kDelta = std::nullopt;

// Edits carry a slip into later fields by hand. With M(12|13) = 8 instead of −8 the product
// becomes 8·(−4) = −32 and the sum 72 − 32 − 32 = 8. Where the edits stop at the slip, later
// fields keep their exact values and stay right. A = −10 for M′ = −10 under an odd exponent lacks
// the sign, while A = −2 for M′ = 2 under an even one has it flipped. A sum of 40 is 72 − 32, a
// term left out; −88 is 72 − 2·80, a term with its sign turned. 74.449375 may be written 74.45,
// but not 74.44.
const SlipCase kSlipCases[] = {
    {"WorkedExampleRight", &kWorked, {}, {}, std::nullopt},
    {"DecimalsRight", &kDecimals, {}, {}, std::nullopt},
    {"ExponentsRight", &kExponents, {}, {}, std::nullopt},
    {"RowsOneThreeRight", &kRowsOneThree, {}, {}, std::nullopt},
    // A minor's diagonals swapped; its product and the sum follow from it.
    {"MinorDiagonalsSwapped",
     &kWorked,
     {{1, M, "8"}, {1, P, "-32"}, {kDelta, M, "8"}},
     {{1, M, Mark::kWrong, Slip::kDiagonalsSwapped,
       "первая ошибка: произведения диагоналей переставлены: вычислено 3·5 − 1·7 вместо 1·7 − 3·5"},
      {1, P, Mark::kFollows, Slip::kNone, "верно для вашего значения M(12|13) = 8"},
      {kDelta, M, Mark::kFollows, Slip::kNone,
       "верно для вашего значения M(12|13)·A(12|13) = −32"}},
     WorkingCheck::Place{1, M}},
    {"MinorDiagonalsSwappedInDecimals",
     &kDecimals,
     {{0, M, "3.9"}},
     {{0, M, Mark::kWrong, Slip::kDiagonalsSwapped,
       "вычислено 1.2·2 − 0.5·(−3) вместо 0.5·(−3) − 1.2·2"},
      {0, P, Mark::kRight}},
     WorkingCheck::Place{0, M}},
    {"MinorOfOtherColumns",
     &kWorked,
     {{2, M, "-8"}, {2, P, "-16"}, {kDelta, M, "80"}},
     {{2, M, Mark::kWrong, Slip::kOtherColumns, "это минор столбцов 1 и 3, а не 1 и 4"},
      {2, P, Mark::kFollows, Slip::kNone, "M(12|14) = −8"},
      {kDelta, M, Mark::kFollows}},
     WorkingCheck::Place{2, M}},
    {"MinorArithmeticSlip",
     &kWorked,
     {{3, M, "-6"}},
     {{3, M, Mark::kWrong, Slip::kProductSlip, "ошибка в произведении 2·7 или 3·6"}},
     WorkingCheck::Place{3, M}},
    {"ComplementMinorFromChosenRows",
     &kWorked,
     {{0, Mc, "-4"}, {0, A, "-4"}, {0, P, "16"}, {kDelta, M, "88"}},
     {{0, Mc, Mark::kWrong, Slip::kFromChosenRows,
       "дополнительный минор взят из строк разложения 1 и 2; он составляется из строк 3 и 4"},
      {0, A, Mark::kFollows, Slip::kNone, "верно для вашего значения M′(12|12) = −4"},
      {0, P, Mark::kFollows},
      {kDelta, M, Mark::kFollows}},
     WorkingCheck::Place{0, Mc}},
    {"ComplementMinorFromWrongColumns",
     &kWorked,
     {{1, Mc, "-10"}},
     {{1, Mc, Mark::kWrong, Slip::kWrongColumns,
       "взят из столбцов 1 и 3; он составляется из столбцов 2 и 4"}},
     WorkingCheck::Place{1, Mc}},
    {"ComplementMinorFromWrongColumnsWithExponents",
     &kExponents,
     {{0, Mc, "4000"}},
     {{0, Mc, Mark::kWrong, Slip::kWrongColumns, "столбцов 1 и 2"}},
     WorkingCheck::Place{0, Mc}},
    {"ComplementMinorDiagonalsSwapped",
     &kWorked,
     {{3, Mc, "20"}},
     {{3, Mc, Mark::kWrong, Slip::kDiagonalsSwapped, "8·3 − 2·2 вместо 2·2 − 8·3"}},
     WorkingCheck::Place{3, Mc}},
    {"ExponentMiscountedSignRight",
     &kWorked,
     {{1, S, "9"}},
     {{1, S, Mark::kWrong, Slip::kExponentMiscounted, "знак от этого не изменился"}},
     WorkingCheck::Place{1, S}},
    {"ExponentMiscountedSignFlipped",
     &kWorked,
     {{2, S, "9"}, {2, A, "-2"}, {2, P, "24"}, {kDelta, M, "120"}},
     {{2, S, Mark::kWrong, Slip::kSignFlipped,
       "знак перевёрнут: показатель — сумма номеров строк 1 и 2 и столбцов 1 и 4 — посчитан "
       "неверно"},
      {2, A, Mark::kFollows, Slip::kNone, "верно для вашего значения ε(12|14) = −1"},
      {2, P, Mark::kFollows},
      {kDelta, M, Mark::kFollows}},
     WorkingCheck::Place{2, S}},
    {"SignWrittenAsSumFlipped",
     &kRowsOneThree,
     {{0, S, "(−1)^(1+2+1+2)"}},
     {{0, S, Mark::kWrong, Slip::kSignFlipped, "строк 1 и 3 и столбцов 1 и 2"}},
     WorkingCheck::Place{0, S}},
    {"SignWrittenAsMinusFlipped",
     &kWorked,
     {{3, S, "−"}},
     {{3, S, Mark::kWrong, Slip::kSignFlipped}},
     WorkingCheck::Place{3, S}},
    {"ComplementWithoutSign",
     &kWorked,
     {{1, S, ""}, {1, A, "4"}, {1, P, "-32"}},
     {{1, A, Mark::kWrong, Slip::kWithoutSign, "A записано без знака: A = (−1)^(1+2+1+3)·M′"},
      {1, P, Mark::kFollows, Slip::kNone, "A(12|13) = 4"}},
     WorkingCheck::Place{1, A}},
    {"ComplementSignFlipped",
     &kWorked,
     {{2, A, "-2"}},
     {{2, A, Mark::kWrong, Slip::kSignFlipped, "знак перевёрнут: A = (−1)^(1+2+1+4)·M′"},
      {2, P, Mark::kRight}},
     WorkingCheck::Place{2, A}},
    {"ComplementArithmeticSlip",
     &kWorked,
     {{5, A, "-15"}},
     {{5, A, Mark::kWrong, Slip::kComplementSlip}},
     WorkingCheck::Place{5, A}},
    {"ProductNotFollowing",
     &kWorked,
     {{1, P, "30"}, {kDelta, M, "70"}},
     {{1, P, Mark::kWrong, Slip::kProductNotFollowing, "не следует из ваших M и A"},
      {kDelta, M, Mark::kFollows, Slip::kNone, "M(12|13)·A(12|13) = 30"}},
     WorkingCheck::Place{1, P}},
    {"SumWithTermLeftOut",
     &kWorked,
     {{kDelta, M, "40"}},
     {{kDelta, M, Mark::kWrong, Slip::kTermLeftOut, "пропущено слагаемое столбцов 1 и 3"}},
     WorkingCheck::Place{std::nullopt, M}},
    {"SumWithTermSignFlipped",
     &kWorked,
     {{kDelta, M, "-88"}},
     {{kDelta, M, Mark::kWrong, Slip::kTermSignFlipped, "столбцов 2 и 3"}},
     WorkingCheck::Place{std::nullopt, M}},
    {"SumSlip",
     &kWorked,
     {{kDelta, M, "70"}},
     {{kDelta, M, Mark::kWrong, Slip::kSumSlip, "ошибка в сложении произведений"}},
     WorkingCheck::Place{std::nullopt, M}},
    {"RoundedWithExponents",
     &kExponents,
     {{kDelta, M, "-3.9E8"}},
     {{kDelta, M, Mark::kRounded, Slip::kNone, "верно с точностью до 10000000"}},
     std::nullopt},
    // Only the first of two slips is the first; the other is wrong.
    {"TwoSlipsTheFirstNamed",
     &kWorked,
     {{0, M, "-5"}, {4, A, "-10"}},
     {{0, M, Mark::kWrong, Slip::kProductSlip, "первая ошибка: "},
      {4, A, Mark::kWrong, Slip::kWithoutSign, "A записано без знака"}},
     WorkingCheck::Place{0, M}},
    {"RoundedToHundredths",
     &kDecimals,
     {{kDelta, M, "74.45"}, {1, P, "12.91"}},
     {{kDelta, M, Mark::kRounded, Slip::kNone, "верно с точностью до 0,01"},
      {1, P, Mark::kRounded, Slip::kNone, "верно с точностью до 0,01"}},
     std::nullopt},
    {"RoundedWrongly",
     &kDecimals,
     {{kDelta, M, "74.44"}},
     {{kDelta, M, Mark::kWrong, Slip::kSumSlip}},
     WorkingCheck::Place{std::nullopt, M}},
    {"RoundedToTenthsUnderRoundingDown",
     &kDecimals,
     {{1, Mc, "3.19"}, {1, A, "3.2"}},
     {{1, Mc, Mark::kRounded, Slip::kNone, "0,01"}, {1, A, Mark::kRounded, Slip::kNone, "0,1"}},
     std::nullopt},
    {"FieldThatIsNoNumber",
     &kWorked,
     {{0, M, "abc"}},
     {{0, M, Mark::kNoNumber, Slip::kNone, "'abc' is not a valid floating point value"}},
     std::nullopt},
    {"FieldBeyondTheRange",
     &kWorked,
     {{0, M, "1E5000"}},
     {{0, M, Mark::kNoNumber, Slip::kNone, "'1E5000' is not a valid floating point value"}},
     std::nullopt},
    {"SignThatIsNoSign",
     &kWorked,
     {{0, S, "x"}},
     {{0, S, Mark::kNoNumber, Slip::kNotASign}},
     std::nullopt},
};

class PlantedSlip : public testing::TestWithParam<SlipCase> {};

// Goes through all 31 values, 30 pair fields and Δ, and not only the edited ones, so a slip that
// spills over into a field it should not touch fails the case as well.
TEST_P(PlantedSlip, MarksTheFieldsAndTheFirstSlip) {
    const SlipCase& slipCase = GetParam();
    WrittenWorking written = Written(*slipCase.hand);
    // The conditional has to yield a reference into `written` on both arms; a copy would take the
    // edit and lose it.
    for (const Edit& edit : slipCase.edits) {
        (edit.pair ? written.pairs[*edit.pair][edit.field] : written.determinant) = edit.text;
    }
    const WorkingCheck check = Check(*slipCase.hand, written);
    // The `auto` return type makes this a copy of the field's check, for a pair field and for Δ
    // alike.
    const auto fieldCheck = [&check](std::optional<std::size_t> pair, WorkingField field) {
        return pair ? check.At(*pair, field) : check.determinant;
    };
    // Returns a pointer into the parameter's own vector, or null for a field the case does not
    // mention. The first matching entry wins, so a second entry for the same field would go
    // unnoticed.
    const auto expectedOf = [&slipCase](std::optional<std::size_t> pair,
                                        WorkingField field) -> const Expected* {
        for (const Expected& expected : slipCase.expected) {
            // Two empty optionals compare equal, which is how an entry for Δ is found; its field
            // is then left out of the comparison.
            if (expected.pair == pair && (!pair || expected.field == field)) return &expected;
        }
        return nullptr;
    };
    std::vector<std::pair<std::optional<std::size_t>, WorkingField>> fields;
    for (std::size_t p = 0; p < 6; ++p)
        for (std::size_t f = 0; f < 5; ++f) fields.emplace_back(p, static_cast<WorkingField>(f));
    // Δ has no pair, and M is only a filler here.
    fields.emplace_back(std::nullopt, M);
    for (const auto& [pair, field] : fields) {
        // Binding the returned copy to a const reference keeps it alive until the end of this
        // round of the loop.
        const engine::FieldCheck& got = fieldCheck(pair, field);
        const std::string where = pair ? "pair " + std::to_string(*pair) + " field " +
                                             std::to_string(static_cast<int>(field))
                                       : std::string("determinant");
        const std::string& text = pair ? written.pairs[*pair][field] : written.determinant;
        if (const Expected* expected = expectedOf(pair, field)) {
            EXPECT_EQ(got.mark, expected->mark) << where << ": " << got.reason;
            EXPECT_EQ(got.slip, expected->slip) << where << ": " << got.reason;
            if (!expected->reason.empty()) {
                // Only a part is looked for, because the full reason can hold more, such as the
                // lead «первая ошибка: » on the first slip. Each case quotes just the words that
                // tell its slip from the others.
                EXPECT_NE(got.reason.find(expected->reason), std::string::npos)
                    << where << ": " << got.reason;
            }
        } else if (!text.empty()) {
            EXPECT_EQ(got.mark, Mark::kRight) << where << ": " << got.reason;
            // The whole reason is compared here: any addition, such as «для вашего значения»,
            // would mean that the field was judged against a wrong earlier value.
            EXPECT_EQ(got.reason, "верно") << where;
        } else {
            // Reached by the blanked sign in ComplementWithoutSign: a field left out gets its own
            // mark and is not counted as wrong.
            EXPECT_EQ(got.mark, Mark::kNotWritten) << where;
        }
        // Works in both directions: the flag has to be set at the named place and clear at every
        // other one, and clear everywhere when the case names no first slip.
        EXPECT_EQ(got.firstSlip, slipCase.firstSlip && slipCase.firstSlip->pair == pair &&
                                     (!pair || slipCase.firstSlip->field == field))
            << where;
    }
    // The first slip is recorded twice, as a flag on its field and as a place on the whole check,
    // and the two have to agree.
    EXPECT_EQ(check.firstSlip, slipCase.firstSlip);
}

INSTANTIATE_TEST_SUITE_P(HandSolutions, PlantedSlip, testing::ValuesIn(kSlipCases),
                         [](const testing::TestParamInfo<SlipCase>& row) {
                             // GoogleTest builds the test's name from this, so the names in the
                             // table have to be unique and consist of letters, digits and
                             // underscores.
                             return std::string(row.param.name);
                         });

TEST(WorkingCheck, EveryFieldIsOptional) {
    WrittenWorking written;
    written.determinant = "72";
    const WorkingCheck check = Check(kWorked, written);
    EXPECT_EQ(check.determinant.mark, Mark::kRight);
    for (std::size_t p = 0; p < 6; ++p)
        for (std::size_t f = 0; f < 5; ++f) EXPECT_EQ(check.pairs[p][f].mark, Mark::kNotWritten);
    // Missing intermediate steps are no slip: Δ alone is enough.
    EXPECT_FALSE(check.firstSlip);
}

// The decimals under a comma locale.
const Rows kDecimalsWithCommas = {{{"0,5", "1,2", "-2", "3"},
                                   {"1", "0,25", "4", "-1,5"},
                                   {"2", "-3", "0,1", "1"},
                                   {"-1", "2", "3", "0,75"}}};

// Nothing is written here, so this also shows that the right values are filled in whatever the
// student entered. For columns 1 and 3: M = 0.5·0.1 − (−2)·2 = 4.05, M′ = 0.25·0.75 − (−1.5)·2 =
// 3.1875, the exponent 1+3+1+3 = 8 is even, and the product is 12.909375, given with the comma of
// the cells.
TEST(WorkingCheck, RightValuesAreTheExactOnesInTheCellsSyntax) {
    const WorkingCheck check =
        engine::CheckWorking(solution_of::SolutionOf(kDecimalsWithCommas, ",", 1, 3), {});
    EXPECT_EQ(check.At(1, P).rightValue, "12,909375");
    EXPECT_EQ(check.At(0, Mc).rightValue, "7,5");
    EXPECT_EQ(check.At(0, A).rightValue, "-7,5");
    // The right value of the sign field is the sign itself, not the exponent 1+3+1+2 = 7 it comes
    // from.
    EXPECT_EQ(check.At(0, S).rightValue, "-1");
    EXPECT_EQ(check.determinant.rightValue, "74,449375");
}

TEST(WorkingCheck, ReadsTheLocalesSeparatorAndAPoint) {
    WrittenWorking written;
    written.determinant = "74,449375";
    // A point is read under a comma locale too, next to the comma in Δ. The reverse does not hold:
    // CommaUnderPointLocaleIsNoNumber expects a comma to be refused where the separator is a
    // point.
    written.pairs[0][M] = "-3.9";
    const WorkingCheck check =
        engine::CheckWorking(solution_of::SolutionOf(kDecimalsWithCommas, ",", 1, 3), written);
    EXPECT_EQ(check.determinant.mark, Mark::kRight);
    EXPECT_EQ(check.At(0, M).mark, Mark::kRight);
}

TEST(WorkingCheck, ExactStepsAreThoseOfCompute) {
    engine::MemoryWorksheet memory;
    memory.SetMatrix(kDecimals.matrix);
    // Pressed in descending order, which tells the sorted rows of the steps (1, then 3) from a
    // mere copy of the selection.
    memory.worksheet.RowSelect(3);
    memory.worksheet.RowSelect(1);
    const std::optional<engine::Solution> steps = engine::ExactSteps(memory.worksheet);
    ASSERT_TRUE(steps);
    // The worksheet is not touched: the rows stay in the order chosen.
    EXPECT_EQ(memory.worksheet.FirstRow(), 3);
    // Has to come before Compute, which stores a solution of its own in the worksheet.
    EXPECT_EQ(memory.worksheet.LastSolution(), nullptr);
    EXPECT_EQ(steps->firstRow, 1);
    EXPECT_EQ(steps->secondRow, 3);
    memory.worksheet.Compute();
    const engine::Solution& computed = *memory.worksheet.LastSolution();
    EXPECT_EQ(steps->totalValue, computed.totalValue);
    // Stops the test on a mismatch, because the loop below indexes the steps by the size of the
    // computed pairs.
    ASSERT_EQ(steps->pairs.size(), computed.pairs.size());
    for (std::size_t p = 0; p < computed.pairs.size(); ++p) {
        EXPECT_EQ(steps->pairs[p].minorValue, computed.pairs[p].minorValue);
        EXPECT_EQ(steps->pairs[p].complementValue, computed.pairs[p].complementValue);
    }
}

// The same outcomes as «Вычислить», with the same messages and cells, so
// that the window shows the same error box and hint.
TEST(WorkingCheck, ExactStepsFailAsComputeDoes) {
    using Kind = engine::ComputeOutcome::Kind;
    struct Run {
        const char* name;
        // Pressed in this order, two at most: a third press would take both rows back.
        std::vector<engine::RowNumber> rows;
        std::string cell;  // written into row 2, column 3
        Kind kind;
    };
    const Run cases[] = {
        {"NoRows", {}, "7", Kind::NoRows},
        {"OneRow", {2}, "7", Kind::OneRow},
        {"SameRowTwice", {2, 2}, "7", Kind::SameRowTwice},
        {"CellNoNumber", {1, 2}, "x7", Kind::FailedAtCell},
        {"RowBelowTheMatrix", {1, 6}, "7", Kind::RowWithoutCells},
        {"Overflow", {1, 2}, "1E4000", Kind::Failed},
        {"Computed", {1, 2}, "7", Kind::Computed},
    };
    for (const Run& run : cases) {
        SCOPED_TRACE(run.name);
        // A fresh worksheet for each run, since the selection and the solution stay in it after
        // Compute.
        engine::MemoryWorksheet memory;
        memory.SetMatrix(kWorked.matrix);
        // Cells are addressed as {column, row}, so this is row 2, column 3. The text "7" is what
        // the worked example already holds there.
        memory.worksheet.SetCell({3, 2}, run.cell);
        // Row 1, column 3 holds 3 in the worked example, so only the overflow run changes it.
        // 1E4000 is still readable as a number, unlike the 1E5000 of FieldBeyondTheRange, so that
        // run fails in the computation and its kind is Failed, not FailedAtCell.
        memory.worksheet.SetCell({3, 1}, run.cell == "1E4000" ? "1E4000" : "3");
        for (const engine::RowNumber row : run.rows) memory.worksheet.RowSelect(row);
        // Runs before Compute on the same worksheet, so both see the same rows and cells.
        const engine::ExactStepsRun check = engine::RunExactSteps(memory.worksheet);
        // The check leaves the worksheet as it was.
        EXPECT_EQ(memory.worksheet.LastSolution(), nullptr);
        const engine::ComputeOutcome computed = memory.worksheet.Compute();
        EXPECT_EQ(check.outcome.kind, run.kind);
        EXPECT_EQ(computed.kind, run.kind);
        EXPECT_EQ(check.steps.has_value(), run.kind == Kind::Computed);
        EXPECT_EQ(check.outcome.error.has_value(), computed.error.has_value());
        // Whether both have an error is compared just above; the guard keeps a mismatch there a
        // plain failure instead of reading an empty optional.
        if (check.outcome.error && computed.error) {
            // Two empty messages would pass the comparison below.
            EXPECT_FALSE(check.outcome.error->Message().empty());
            EXPECT_EQ(check.outcome.error->Message(), computed.error->Message());
            EXPECT_EQ(check.outcome.error->Cell(), computed.error->Cell());
        }
        EXPECT_EQ(check.outcome.cell, computed.cell);
        EXPECT_EQ(check.outcome.lastRow, computed.lastRow);
    }
}

TEST(WorkingCheck, NoRowChosenGivesNoSteps) {
    engine::MemoryWorksheet memory;
    EXPECT_FALSE(engine::ExactSteps(memory.worksheet));
}

struct NumberCase {
    const char* name;
    std::string text;
    std::string separator;
    // A refused text and an empty result look the same here, so no case can expect a number that
    // is written as nothing.
    std::string cells;  // WrittenNumberText; empty: no number
};

class WrittenNumberTest : public testing::TestWithParam<NumberCase> {};

// The result follows the given separator and not the one typed: "-2.5" under a comma locale comes
// back as "-2,5".
TEST_P(WrittenNumberTest, IsWrittenInTheCellsSyntax) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(
        engine::WrittenNumberText(c.text, engine::DecimalSeparator::FromLocaleText(c.separator)),
        c.cells);
}

const NumberCase kNumberCases[] = {
    {"Plain", "-8", ".", "-8"},
    {"Blanks", "  72 ", ".", "72"},
    {"UnicodeMinus", "\u22124", ".", "-4"},
    {"FullWidthMinusAndDigits", "\uff0d\uff14", ".", "-4"},
    {"MinusThenBlank", "\u2212 4", ".", "-4"},
    {"CommaLocale", "-2,5", ",", "-2,5"},
    {"PointUnderCommaLocale", "-2.5", ",", "-2,5"},
    {"CommaUnderPointLocaleIsNoNumber", "-2,5", ".", ""},
    {"ThinSpaceGroups", "1\u202f234\u202f567", ".", "1234567"},
    {"HandoutPower", "2,5\u00b710^18", ",", "2,5E18"},
    {"PowerWithNegativeExponent", "1,5\u00b710^\u22127", ",", "1,5E-7"},
    {"PowerInBraces", "3\u00d710^{5}", ".", "3E5"},
    {"BarePowerOfTen", "\u221210^3", ".", "-1E3"},
    {"CellExponent", "1E-2", ".", "1E-2"},
    {"Bracketed", "(\u22124)", ".", "-4"},
    {"Fraction", "-3/4", ".", "-3/4"},
    {"FractionWithoutFiniteDecimal", "1/3", ".", "1/3"},
    {"FractionSlash", "1\u20442", ".", "1/2"},
    {"ZeroDenominator", "1/0", ".", ""},
    {"TwoSlashes", "1/2/3", ".", ""},
    {"Letters", "4kg", ".", ""},
    {"BeyondTheRange", "1E5000", ".", ""},
    {"InvisibleCharacters", "\u200e-4\u200f", ".", "-4"},
};

INSTANTIATE_TEST_SUITE_P(Fields, WrittenNumberTest, testing::ValuesIn(kNumberCases),
                         [](const testing::TestParamInfo<NumberCase>& row) {
                             return std::string(row.param.name);
                         });

// `lastPlace` is the power of ten of the last digit written. In 74.45 that is −2; in 1.5E3 the 5
// stands at −1 + 3 = 2, the hundreds. The check's rounding reasons show the same unit: -3.9E8 ends
// at 10^7 and is reported as right to 10000000. A fraction has no last digit, hence no place.
TEST(WrittenNumber, KnowsTheDigitsWritten) {
    const engine::WrittenNumber hundredths = engine::ReadWrittenNumber("74.45");
    ASSERT_TRUE(hundredths.IsNumber());
    EXPECT_EQ(hundredths.lastPlace, -2);
    EXPECT_EQ(engine::ReadWrittenNumber("1.5E3").lastPlace, 2);
    EXPECT_EQ(engine::ReadWrittenNumber("-3/4").lastPlace, std::nullopt);
    EXPECT_EQ(engine::ReadWrittenNumber("-3/4").value, mpq_class(-3, 4));
    // Blanks alone count as nothing written, a status apart from a text that cannot be read.
    EXPECT_EQ(engine::ReadWrittenNumber("  ").status, engine::WrittenNumber::Status::kEmpty);
}

}  // namespace

namespace {

// The values follow from one slip: M = −6 instead of −8 gives the product (−6)·(−4) = 24 and Δ =
// 72 − 32 + 24 = 64. Fields left blank, here M′ and the sign, get no line, and neither do pairs
// with nothing written. The text shows a true minus sign where the student typed a hyphen.
TEST(CheckedWorking, CopiesTheWrittenFieldsWithTheirMarks) {
    WrittenWorking written;
    written.pairs[1][M] = "-6";
    written.pairs[1][A] = "-4";
    written.pairs[1][P] = "24";
    written.determinant = "64";
    const WorkingCheck check = Check(kWorked, written);
    engine::ShownRightValues shown;
    // Indexed by pair and field, where 0 is M: only this right value may be revealed.
    shown.pairs[1][0] = true;
    EXPECT_EQ(engine::CheckedWorkingText(check, written, shown),
              "Проверка решения: определитель по теореме Лапласа\n"
              "Строки разложения: 1 и 2.\n"
              "\n"
              "Столбцы 1 и 3:\n"
              "M(12|13) = −6 — ✗ первая ошибка: ошибка в произведении 1·7 или 3·5; верное "
              "значение: −8\n"
              "A(12|13) = −4 — ✓ верно\n"
              "M(12|13)·A(12|13) = 24 — ✓ верно для вашего значения M(12|13) = −6\n"
              "\n"
              "Δ = 64 — ✓ верно для вашего значения M(12|13)·A(12|13) = 24\n");
    const std::string html = engine::CheckedWorkingHtml(check, written, shown);
    EXPECT_NE(html.find("<td>M(12|13) = −6</td><td><font color=\"#c00000\">✗</font></td>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("верное значение: −8"), std::string::npos);
    // The product's exact value 32 differs from the written 24 but was not asked for, so it has to
    // stay hidden.
    EXPECT_EQ(html.find("верное значение: 32"), std::string::npos);
}

// A text that is no number is still copied into the page, so its markup has to arrive as plain
// characters.
TEST(CheckedWorking, EscapesTheStudentsText) {
    WrittenWorking written;
    written.determinant = "<b>72</b>";
    const WorkingCheck check = Check(kWorked, written);
    const std::string html = engine::CheckedWorkingHtml(check, written, {});
    // Searches the whole page, so a reason that quotes the student's text is covered as well as
    // the field itself.
    EXPECT_EQ(html.find("<b>72"), std::string::npos);
    EXPECT_NE(html.find("&lt;b&gt;72&lt;/b&gt;"), std::string::npos);
}

}  // namespace
