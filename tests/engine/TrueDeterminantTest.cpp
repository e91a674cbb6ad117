// The answer pane's last line is the true determinant, rounded once where it
// is written, whatever the minors and complements the panes show rounded:
// every case is checked against the determinant by elimination
// (ExactDeterminant.h), computed from the same cell texts.

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ExactDeterminant.h"
#include "ExactValues.h"
#include "NamedRows.h"
#include "WorksheetFixture.h"
#include "engine/NumberText.h"

namespace engine {
namespace {

using named_rows::PrintTo;

using exact_determinant::DeterminantOfCells;
using Rows = worked_example::Rows;

constexpr std::array<std::pair<RowNumber, RowNumber>, 6> kEveryPair{
    {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}};

class TrueDeterminant : public WorksheetFixture {
protected:
    // Computes along rows `first` and `second` and returns the answer pane's
    // last line, or the message the run failed with.
    std::string AnswerAlong(RowNumber first, RowNumber second) {
        worksheet.RowSelect(first);
        worksheet.RowSelect(second);
        std::string message = ComputeMessage();
        worksheet.RowSelect(1);  // the third press takes both rows back
        if (!message.empty()) return "failed: " + message;
        const std::string& text = answer.Text();
        return text.substr(text.rfind("\r\n") + 2);
    }

    // Along every pair of rows: the answer line is `expected`, and the
    // solution's exact total is the determinant by elimination.
    void ExpectAlongEveryPair(const Rows& rows, const std::string& expected) {
        SetMatrix(rows);
        const Decimal determinant = DeterminantOfCells(rows);
        for (const auto& [first, second] : kEveryPair) {
            EXPECT_EQ(AnswerAlong(first, second), expected)
                << "rows " << int{first} << ", " << int{second} << " of the matrix beginning "
                << rows[0][0] << "\n"
                << answer.Text();
            const Solution* solution = worksheet.LastSolution();
            ASSERT_NE(solution, nullptr);
            EXPECT_EQ(solution->totalValue, determinant)
                << "rows " << int{first} << ", " << int{second};
        }
    }

    // The answer line FormatNumber writes for the determinant by elimination.
    static std::string ExpectedLine(const Rows& rows) {
        return "= " + FormatNumber(DeterminantOfCells(rows), DecimalSeparator());
    }
};

Rows TextsOf(const exact_determinant::Square<mpz_class>& m) {
    Rows rows;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) rows[row][column] = m[row][column].get_str();
    return rows;
}

TEST_F(TrueDeterminant, NineDigitWholeNumbersOfDeterminantOne) {
    // Along rows 1 and 2 the products of the 15-digit texts added up to
    // -406158053026, along rows 1 and 3 to -621188196781833.
    const Rows rows{{{"33345", "2340165", "-2883032", "1326077"},
                     {"7147781", "501616976", "-621363138", "284750460"},
                     {"-519562", "-32437059", "838095509", "-137410492"},
                     {"-1031974", "-67905071", "979577619", "-172092137"}}};
    ASSERT_EQ(DeterminantOfCells(rows), exact_values::Exact("1"));
    ExpectAlongEveryPair(rows, "= 1");
}

TEST_F(TrueDeterminant, NineDigitWholeNumbersWithAThirtyFiveDigitDeterminant) {
    // The determinant is 17428537205915117260065985516590360; the 15-digit
    // texts' products added up to 1.74285372059147E34.
    const Rows rows{{{"123456789", "987654321", "456789123", "789123456"},
                     {"314159265", "271828182", "141421356", "173205080"},
                     {"999999999", "888888888", "777777777", "666666666"},
                     {"102030405", "506070809", "908070605", "403020100"}}};
    ASSERT_EQ(DeterminantOfCells(rows), exact_values::Exact("17428537205915117260065985516590360"));
    ExpectAlongEveryPair(rows, "= 1.74285372059151E34");
}

// A 2 x 2 matrix of determinant 1: a and b coprime, of `digits` digits and
// below a third of 10^digits, then the row (y, x) with a x - b y = 1, x < b.
std::array<std::array<mpz_class, 2>, 2> TwoByTwoOfDeterminantOne(int digits,
                                                                 std::mt19937_64& random) {
    mpz_class low;
    mpz_ui_pow_ui(low.get_mpz_t(), 10, static_cast<unsigned long>(digits - 1));
    // All 64 bits of the span, where an unsigned long (get_ui) holds 32.
    std::uint64_t span = 0;
    mpz_export(&span, nullptr, -1, sizeof span, 0, 0, mpz_class(low * 10 / 3 - low).get_mpz_t());
    while (true) {
        const mpz_class a = low + exact_values::Whole(random() % span);
        const mpz_class b = low + exact_values::Whole(random() % span);
        if (gcd(a, b) != 1) continue;
        mpz_class x;
        mpz_invert(x.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
        const mpz_class y = (a * x - 1) / b;
        return {{{a, b}, {y, x}}};
    }
}

// The largest magnitude of a 2 x 2 minor.
mpz_class LargestMinor(const exact_determinant::Square<mpz_class>& m) {
    mpz_class largest = 0;
    for (int r1 = 0; r1 < 4; ++r1)
        for (int r2 = r1 + 1; r2 < 4; ++r2)
            for (int c1 = 0; c1 < 4; ++c1)
                for (int c2 = c1 + 1; c2 < 4; ++c2) {
                    const mpz_class minor = m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1];
                    if (abs(minor) > largest) largest = abs(minor);
                }
    return largest;
}

// A matrix of determinant 1 or -1 with no entry 0, the largest entry of
// `digits` digits and the largest minor of at least `minorDigits`, drawn from
// `random`: two blocks of determinant 1 on the diagonal, then one row or
// column added to or taken from another until no entry is 0, started again
// whenever an entry outgrows the digits or the minors stay too small.
exact_determinant::Square<mpz_class> Unimodular(int digits, int minorDigits,
                                                std::mt19937_64& random) {
    mpz_class limit;
    mpz_ui_pow_ui(limit.get_mpz_t(), 10, static_cast<unsigned long>(digits));
    mpz_class minorFloor;
    mpz_ui_pow_ui(minorFloor.get_mpz_t(), 10, static_cast<unsigned long>(minorDigits - 1));
    const auto below = [&random](int bound) { return static_cast<int>(random() % bound); };
    while (true) {
        const auto upper = TwoByTwoOfDeterminantOne(digits, random);
        const auto lower = TwoByTwoOfDeterminantOne(digits, random);
        exact_determinant::Square<mpz_class> m;
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 2; ++column) {
                m[row][column] = upper[row][column];
                m[row + 2][column + 2] = lower[row][column];
                m[row][column + 2] = m[row + 2][column] = 0;
            }
        }
        for (int step = 0; step < 40; ++step) {
            const int i = below(4);
            const int j = (i + 1 + below(3)) % 4;
            const bool onRows = below(2) == 0;
            const bool add = below(2) == 0;
            for (int k = 0; k < 4; ++k) {
                mpz_class& target = onRows ? m[i][k] : m[k][i];
                const mpz_class& source = onRows ? m[j][k] : m[k][j];
                target += add ? source : mpz_class(-source);
            }
            mpz_class largest = 0;
            bool anyZero = false;
            for (const auto& row : m) {
                for (const mpz_class& entry : row) {
                    if (abs(entry) > largest) largest = abs(entry);
                    anyZero = anyZero || entry == 0;
                }
            }
            if (largest >= limit) break;
            if (!anyZero && largest * 10 >= limit) {
                if (LargestMinor(m) >= minorFloor) return m;
                break;
            }
        }
    }
}

struct UnimodularCase {
    const char* name;
    int digits;       // of the largest entry
    int minorDigits;  // at least, of the largest minor
};

class UnimodularMatrices : public TrueDeterminant,
                           public ::testing::WithParamInterface<UnimodularCase> {};

TEST_P(UnimodularMatrices, ShowOneOrMinusOneAlongEveryPairOfRows) {
    const UnimodularCase& c = GetParam();
    std::mt19937_64 random(static_cast<unsigned>(c.digits) * 104729);
    for (int sample = 0; sample < 8; ++sample) {
        const Rows rows = TextsOf(Unimodular(c.digits, c.minorDigits, random));
        const Decimal determinant = DeterminantOfCells(rows);
        ASSERT_TRUE(determinant == exact_values::Exact("1") ||
                    determinant == exact_values::Exact("-1"));
        ExpectAlongEveryPair(rows, determinant.IsNegative() ? "= -1" : "= 1");
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, UnimodularMatrices,
                         ::testing::Values(UnimodularCase{"SixDigits", 6, 11},
                                           UnimodularCase{"SevenDigits", 7, 13},
                                           UnimodularCase{"EightDigits", 8, 16},
                                           UnimodularCase{"NineDigits", 9, 17}),
                         named_rows::RowName);

// Random whole numbers of exactly `digits` digits, either sign.
mpz_class RandomWhole(int digits, std::mt19937_64& random) {
    // Digits of one word each, whatever GMP's unsigned long holds.
    const auto digit = [&random](unsigned base) { return static_cast<unsigned>(random() % base); };
    mpz_class value = 1 + digit(9);
    for (int k = 1; k < digits; ++k) value = value * 10 + digit(10);
    return random() % 2 == 0 ? value : mpz_class(-value);
}

// A whole number written with a point before its last `fractionDigits`
// digits and, unless it is 0, the exponent.
std::string CellText(const mpz_class& whole, int fractionDigits, int exponent) {
    std::string digits = mpz_class(abs(whole)).get_str();
    if (fractionDigits > 0) {
        const auto fraction = static_cast<std::size_t>(fractionDigits);
        if (digits.size() <= fraction) digits.insert(0, fraction + 1 - digits.size(), '0');
        digits.insert(digits.size() - fraction, ".");
    }
    if (exponent != 0) digits += "E" + std::to_string(exponent);
    return (whole < 0 ? "-" : "") + digits;
}

struct SingularCase {
    const char* name;
    int digits;  // of the random whole numbers
    int fractionDigits;
    std::array<int, 4> rowExponents;  // of the cells, row by row
    // Row 2 is `factor` times row 1, or, when it is 0, row 4 is the sum of
    // rows 1 and 3.
    int factor;
};

class SingularMatrices : public TrueDeterminant,
                         public ::testing::WithParamInterface<SingularCase> {};

TEST_P(SingularMatrices, ShowZeroAlongEveryPairOfRows) {
    const SingularCase& c = GetParam();
    std::mt19937_64 random(static_cast<unsigned>(c.digits * 7 + c.fractionDigits + c.factor));
    for (int sample = 0; sample < 4; ++sample) {
        exact_determinant::Square<mpz_class> m;
        for (auto& row : m)
            for (mpz_class& entry : row) entry = RandomWhole(c.digits, random);
        for (int column = 0; column < 4; ++column) {
            if (c.factor != 0) {
                m[1][column] = m[0][column] * c.factor;
            } else {
                m[3][column] = m[0][column] + m[2][column];
            }
        }
        Rows rows;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                rows[row][column] = CellText(m[row][column], c.fractionDigits, c.rowExponents[row]);
        ASSERT_TRUE(DeterminantOfCells(rows).IsZero());
        ExpectAlongEveryPair(rows, "= 0");
    }
}

INSTANTIATE_TEST_SUITE_P(
    LargeEntries, SingularMatrices,
    ::testing::Values(SingularCase{"NineDigitRowsInProportion", 9, 0, {}, -37},
                      SingularCase{"NineDigitRowTheSumOfTwoOthers", 9, 0, {}, 0},
                      SingularCase{"NineteenDigitRowsInProportion", 19, 0, {}, 123456789},
                      SingularCase{"NineteenDigitRowTheSumOfTwoOthers", 19, 0, {}, 0},
                      SingularCase{"TwentyDigitDecimalsInProportion", 20, 13, {}, 7},
                      SingularCase{"TwentyDigitDecimalsOneTheSumOfTwoOthers", 20, 11, {}, 0},
                      SingularCase{"ExponentsInProportion", 17, 16, {1200, 1200, -1000, -1400}, 3},
                      SingularCase{
                          "ExponentsOneTheSumOfTwoOthers", 17, 5, {-400, 1200, -400, -400}, 0}),
    named_rows::RowName);

// A cell: `digits` significant digits, either sign, the point after
// `wholeDigits` of them, times 10^exponent.
std::string RandomCell(int digits, int wholeDigits, int exponent, std::mt19937_64& random) {
    std::string text = random() % 2 == 0 ? "" : "-";
    text += static_cast<char>('1' + random() % 9);
    for (int k = 1; k < digits; ++k) {
        if (k == wholeDigits) text += '.';
        text += static_cast<char>('0' + random() % 10);
    }
    if (exponent != 0) text += "E" + std::to_string(exponent);
    return text;
}

struct RandomCase {
    const char* name;
    int digits;
    int wholeDigits;
    // The cell in row r and column c has the exponent rows[r] + columns[c];
    // with both sums 0 the determinant's size is that of the digits alone.
    std::array<int, 4> rowExponents;
    std::array<int, 4> columnExponents;
};

class RandomMatrices : public TrueDeterminant, public ::testing::WithParamInterface<RandomCase> {};

TEST_P(RandomMatrices, ShowTheDeterminantRoundedOnceAlongEveryPairOfRows) {
    const RandomCase& c = GetParam();
    std::mt19937_64 random(static_cast<unsigned>(c.digits * 31 + c.wholeDigits));
    for (int sample = 0; sample < 6; ++sample) {
        Rows rows;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                rows[row][column] =
                    RandomCell(c.digits, c.wholeDigits,
                               c.rowExponents[row] + c.columnExponents[column], random);
        ExpectAlongEveryPair(rows, ExpectedLine(rows));
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, RandomMatrices,
                         ::testing::Values(RandomCase{"NineDigitWholeNumbers", 9, 9, {}, {}},
                                           RandomCase{"NineteenDigitWholeNumbers", 19, 19, {}, {}},
                                           RandomCase{"TwentyDigitDecimals", 20, 7, {}, {}},
                                           RandomCase{"TwentyDigitFractions", 20, 0, {}, {}},
                                           RandomCase{"ExponentsThatCancel",
                                                      17,
                                                      1,
                                                      {2400, -1200, 300, -1500},
                                                      {600, -200, -100, -300}}),
                         named_rows::RowName);

TEST_F(TrueDeterminant, ProductsOfHundredsOfDigitsCancelToASmallDeterminant) {
    // Rows 1 and 2 differ in one cell by 10^-300: along them every minor is
    // a small multiple of 10^-300, while along the other pairs the minors
    // and complements run to 300 digits, their products are about 1 and
    // cancel down to a determinant of about 10^-300.
    const Rows rows{{{"3.5", "-2.25", "7", "1.125"},
                     {"3.5", "-2.25", "7", "1.125" + std::string(296, '0') + "1"},
                     {"8", "-1.5", "2.75", "4"},
                     {"0.5", "6", "-3", "9.5"}}};
    ExpectAlongEveryPair(rows, ExpectedLine(rows));
    EXPECT_NE(ExpectedLine(rows), "= 0");
}

TEST_F(TrueDeterminant, AMinorBelowTheRangeIsShownZeroAndKeepsItsValue) {
    // The first minor is 1E-4940, written 0; its complement is 1E4930, and
    // their product 1E-10 is the determinant.
    const Rows rows{{{"1E-2470", "0", "0", "0"},
                     {"0", "1E-2470", "0", "0"},
                     {"0", "0", "1E2465", "0"},
                     {"0", "0", "0", "1E2465"}}};
    SetMatrix(rows);
    EXPECT_EQ(AnswerAlong(1, 2), "= 1E-10");
    EXPECT_TRUE(answer.Text().starts_with("0*1E4930(1E-10)  + ")) << answer.Text();
    EXPECT_EQ(worksheet.LastSolution()->totalValue, DeterminantOfCells(rows));
    ExpectAlongEveryPair(rows, "= 1E-10");
}

// The first minor is `minor` * 1 and its complement `complement` * 1; every
// other product is 0. A product beyond the extended range fails before the
// answer pane shows it; one inside, near the limit, is shown, and the running
// total beyond the double range fails right after it.
struct LimitCase {
    const char* name;
    std::string minor;
    std::string complement;
    std::string answer;  // when the run fails with the overflow message
};

class ProductNearTheLimit : public TrueDeterminant,
                            public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ProductNearTheLimit, IsDecidedOnTheExactValues) {
    const LimitCase& c = GetParam();
    SetMatrix({{{c.minor, "0", "0", "0"},
                {"0", "1", "0", "0"},
                {"0", "0", c.complement, "0"},
                {"0", "0", "0", "1"}}});
    EXPECT_EQ(AnswerAlong(1, 2), "failed: Floating point overflow");
    EXPECT_EQ(answer.Text(), c.answer);
}

// The extended range ends at 2^16384 - 2^16319 = 1.18973149535723176505...E4932.
INSTANTIATE_TEST_SUITE_P(
    ExtendedRange, ProductNearTheLimit,
    ::testing::Values(
        // The texts round up and their product would be beyond the range.
        LimitCase{"InsideThoughTheTextsProductIsBeyond", "1.0907481356194159E2466",
                  "1.0907481356194159E2466",
                  "1.09074813561942E2466*1.09074813561942E2466(1.18973149535723E4932)  + "},
        // The texts round down and their product would be inside.
        LimitCase{"BeyondThoughTheTextsProductIsInside", "1.0000000000000004",
                  "1.18973149535723128917E4932", ""}),
    named_rows::RowName);

// Matrices whose minors and complements all fit in 15 significant digits:
// the texts are the exact values, so the answer pane is what it was when the
// products were formed from the texts, byte for byte.
struct FittingCase {
    const char* name;
    worked_example::Rows rows;
    RowNumber first;
    RowNumber second;
    std::string answer;
};

class MinorsThatFit : public TrueDeterminant, public ::testing::WithParamInterface<FittingCase> {};

TEST_P(MinorsThatFit, KeepTheAnswerPaneAsItWas) {
    const FittingCase& c = GetParam();
    SetMatrix(c.rows);
    worksheet.RowSelect(c.first);
    worksheet.RowSelect(c.second);
    ASSERT_EQ(ComputeMessage(), "");
    EXPECT_EQ(answer.Text(), c.answer);
    EXPECT_EQ(ExpectedLine(c.rows), c.answer.substr(c.answer.rfind("\r\n") + 2));
}

const worked_example::Rows kFourDigits{{{"-122", "7617", "-8244", "8074"},
                                        {"8072", "-9799", "-7907", "-8356"},
                                        {"7132", "-9529", "-7512", "-8215"},
                                        {"-9889", "-6490", "3448", "-2764"}}};

INSTANTIATE_TEST_SUITE_P(
    Cases, MinorsThatFit,
    ::testing::Values(
        FittingCase{"WorkedExample", worked_example::Matrix(), 1, 2, worked_example::kAnswer},
        FittingCase{"WorkedExampleAlongRowsTwoAndFour", worked_example::Matrix(), 2, 4,
                    Lines({"-13*-8(104)  + -16*-8(128)  + -14*10(-140)  + -1*0(0)  + 4*-2(-8)  "
                           "+ 6*-2(-12) ",
                           "= 72"})},
        FittingCase{"FourDigitWholeNumbers", kFourDigits, 1, 2,
                    Lines({"-60288946*49088488(-2.95949320225365E15)  + "
                           "67510222*26977194(1.82123635587707E15)  + "
                           "-64153896*-81608872(5.23552708696531E15)  + "
                           "-141010575*-100950983(1.42351561596452E16)  + "
                           "15469474*49695032(768756005453168)  + "
                           "132727982*-140518961(-1.86507981262667E16) ",
                           "= 450384279420423"})},
        FittingCase{"FourDigitWholeNumbersAlongRowsThreeAndFour", kFourDigits, 3, 4,
                    Lines({"-140518961*132727982(-1.86507981262667E16)  + "
                           "-49695032*-15469474(768756005453168)  + "
                           "-100950983*-141010575(1.42351561596452E16)  + "
                           "-81608872*-64153896(5.23552708696531E15)  + "
                           "-26977194*-67510222(1.82123635587707E15)  + "
                           "49088488*-60288946(-2.95949320225365E15) ",
                           "= 450384279420423"})},
        FittingCase{"DecimalsWhoseProductsCancel",
                    {{{"0.1", "0.2", "0.7", "1.3"},
                      {"0.3", "0.6", "2.1", "3.9"},
                      {"1.7", "-2.9", "0.4", "5.1"},
                      {"-0.6", "3.3", "1.1", "-2.2"}}},
                    1,
                    3,
                    Lines({"-0.63*8.91(-5.6133)  + -1.15*-14.19(16.3185)  + -1.7*6.27(-10.659)  + "
                           "2.11*-1.68(-3.5448)  + 4.79*1.59(7.6161)  + 3.05*-1.35(-4.1175) ",
                           "= 0"})},
        FittingCase{"NineDigitsOfDeterminantMinusOne",
                    {{{"100000001", "100000000", "0", "0"},
                      {"100000000", "99999999", "0", "0"},
                      {"0", "0", "1", "0"},
                      {"0", "0", "0", "1"}}},
                    1,
                    2,
                    Lines({"-1*1(-1)  + 0*0(0)  + 0*0(0)  + 0*0(0)  + 0*0(0)  + 0*0(0) ", "= -1"})},
        FittingCase{"HalvesAndQuarters",
                    {{{"0.5", "0", "0", "0"},
                      {"0", "1.5", "0", "0"},
                      {"0", "0", "2", "0"},
                      {"0", "0", "0", "-0.25"}}},
                    1,
                    2,
                    Lines({"0.75*-0.5(-0.375)  + 0*0(0)  + 0*0(0)  + 0*0(0)  + 0*0(0)  + 0*0(0) ",
                           "= -0.375"})},
        FittingCase{"LargeButRepresentableTotal",
                    {{{"1E77", "0", "0", "0"},
                      {"0", "1E77", "0", "0"},
                      {"0", "0", "1E77", "0"},
                      {"0", "0", "0", "1E77"}}},
                    1,
                    2,
                    Lines({"1E154*1E154(1E308)  + 0*0(0)  + 0*0(0)  + 0*0(0)  + 0*0(0)  + 0*0(0) ",
                           "= 1E308"})},
        FittingCase{"StartStateOfZeros",
                    {{{"0", "0", "0", "0"},
                      {"0", "0", "0", "0"},
                      {"0", "0", "0", "0"},
                      {"0", "0", "0", "0"}}},
                    1,
                    2,
                    Lines({"0*0(0)  + 0*0(0)  + 0*0(0)  + 0*0(0)  + 0*0(0)  + 0*0(0) ", "= 0"})}),
    named_rows::RowName);

}  // namespace
}  // namespace engine
