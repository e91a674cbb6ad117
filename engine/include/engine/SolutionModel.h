#pragma once

// What a handed-out solution says, built once from a run's record: the
// sentences, the matrix, each column pair's minor and complementary minor as
// 2 x 2 arrays with their values, the signs, the algebraic complements, the
// products, their sum, the answer and a check along the other rows. Every
// number is already taken apart and marked exact or rounded, so that the
// writers (HTML, LaTeX, plain text) only set it.

#include <array>
#include <string>
#include <vector>

#include "engine/Solution.h"

namespace engine {

// A number as the solution shows it.
struct ShownNumber {
    enum class Sign { kNone, kPlus, kMinus };
    Sign sign = Sign::kNone;
    std::string mantissa;  // digits and the decimal separator, blanks gone
    std::string exponent;  // the power of ten without "+" ("-7", "18"); empty: none
    // False when the shown text is a rounding of the exact value: the writers
    // then put "≈" before it instead of "=".
    bool exact = true;
    // The mantissa in pieces of at most kNumberChunk code points, the
    // decimal separator kept with the digits on both of its sides; and the
    // same in the shorter pieces of a printed table's cells.
    std::vector<std::string> chunks;
    std::vector<std::string> narrowChunks;

    bool Negative() const noexcept { return sign == Sign::kMinus; }
    // 1·10^k, which is written 10^k.
    bool PowerOfTen() const noexcept { return mantissa == "1" && !exponent.empty(); }
    // A factor of a product that is bracketed: signed, or in scientific form.
    bool Bracketed() const noexcept { return sign != Sign::kNone || !exponent.empty(); }
    bool Zero() const noexcept;
};

// A 2 x 2 determinant: its cells (top left, top right, bottom left, bottom
// right) and its value, a·d − b·c.
struct ShownArray {
    std::array<ShownNumber, 4> cells;
    ShownNumber value;
};

// One column pair: the minor M of the chosen rows and the pair's columns,
// the complementary minor M′ of the other rows and columns, the algebraic
// complement A = (−1)^(i₁+i₂+j₁+j₂)·M′ and the product M·A.
struct ShownPair {
    ColumnPair columns;
    ColumnPair otherColumns;
    ShownArray minor;
    ShownArray complementMinor;
    int signExponent = 0;
    bool negative = false;
    ShownNumber complement;
    ShownNumber product;
};

// The exact determinant when the shown one is rounded: all its digits, or
// past kExactDigits its leading digits, its power of ten and its number of
// significant digits.
struct ExactTotal {
    bool shown = false;
    bool cut = false;
    ShownNumber value;         // the full value, or when cut d,ddd…·10^power
    long long digitCount = 0;  // significant digits
};

// The determinant along another pair of rows, computed exactly.
struct SolutionCheck {
    bool shown = false;
    RowNumber firstRow = 0;
    RowNumber secondRow = 0;
    ShownNumber value;
    bool agrees = false;  // equal to the answer, exactly
};

struct SolutionModel {
    std::string separator;
    // The cells as typed, for a table an office suite reads as numbers, and
    // as numbers taken apart for the formulas.
    std::vector<std::vector<std::string>> cellTexts;
    std::vector<std::vector<ShownNumber>> cells;
    RowNumber firstRow = 0;
    RowNumber secondRow = 0;
    std::vector<int> otherRows;
    std::vector<ShownPair> pairs;
    ShownNumber total;
    ExactTotal exactTotal;
    bool allMinorsZero = false;
    bool anyRounded = false;
    SolutionCheck check;

    // The words the window gave, in its language, without markup, copied
    // whole; the sentences below are made of them and the numbers.
    SolutionWords words;
    std::string rowsSentence;     // "Строки разложения: 1 и 2."
    std::string complementWords;  // what M′ is, after "M′ — "
    // When some products are rounded and the answer is exact: what the sum
    // line's terms are. Empty otherwise.
    std::string roundedTermsSentence;
    // Why the determinant is 0 when the matrix shows it at once (a zero row
    // or column, two equal or proportional rows or columns), before the
    // expansion; empty otherwise.
    std::string reasonSentence;
    std::string checkWords;  // "Проверка: разложение по строкам 3 и 4 даёт"
};

// Whether a step's "=" holds for the shown numbers: the product of the
// shown minor and complement is the shown product; the shown products add up
// to the shown determinant. Otherwise the writers put "≈".
inline bool ProductShownExactly(const ShownPair& pair) {
    if (!pair.product.exact) return false;
    const ShownNumber& minor = pair.minor.value;
    const ShownNumber& complement = pair.complement;
    // A factor that is exactly 0 makes the product 0, whatever the other.
    if ((minor.exact && minor.Zero()) || (complement.exact && complement.Zero())) return true;
    return minor.exact && complement.exact;
}
bool SumShownExactly(const SolutionModel& model);

// Pairs of the numbers "1 и 2".
std::string PairWords(int first, int second, std::string_view andWord);

// More significant digits than this and the exact value is given by its
// leading digits, its power of ten and its number of digits.
inline constexpr long long kExactDigits = 300;
// A computed value of at most this many significant digits is shown
// exactly; a longer one as the panes show it, rounded to 15 digits.
inline constexpr long long kShortDigits = 40;
// An exact value shown in fixed form while that is at most this long,
// otherwise as d,ddd and its power of ten.
inline constexpr std::size_t kShortLength = 42;
// The handout's decimal separator, whatever the one the cells were read
// with, and the thin no-break space between its digit groups.
inline constexpr char kHandoutComma[] = ",";
inline constexpr char kThinSpace[] = "\u202f";
// A printed table's cells are set in lines of at most this many characters.
inline constexpr std::size_t kNarrowChunk = 16;

// A number's text taken apart, with `separator` as its decimal separator.
ShownNumber ShownText(std::string_view text, std::string_view separator, bool exact = true);

SolutionModel BuildSolutionModel(const Solution& solution, const SolutionWords& words);

}  // namespace engine
