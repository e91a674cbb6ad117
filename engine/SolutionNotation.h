#pragma once

// What the solution's writers share of their notation: how a number's text is
// taken apart, a factor in brackets, a 2 x 2 determinant's arithmetic, the
// rows line and the rows of the complements. Each writer gives only how it
// sets one number and its two operators.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Solution.h"

namespace engine {

// A number's text without the blanks around it, in the pieces a writer sets
// apart. A text that does not end in an exponent has none.
struct NumberParts {
    std::string_view sign;      // "-", "+" or empty
    std::string_view mantissa;  // the digits and the decimal separator
    std::string_view exponent;  // after "E" or "e", its sign included
};

NumberParts SplitNumber(std::string_view number);

// A number longer than this many characters is set as lines of it: in the
// LaTeX a column, in the HTML places where a line may break.
inline constexpr std::size_t kNumberChunk = 40;

// Splits `text` after every `kNumberChunk` characters (code points).
std::vector<std::string_view> NumberChunks(std::string_view text);

// How one writer sets a number and the operators of a product and a difference.
struct Notation {
    std::string (*number)(std::string_view number);
    std::string_view times;
    std::string_view minus;
};

// A factor of a product: a number that starts with a sign, blanks aside,
// goes in brackets.
std::string Factor(std::string_view number, const Notation& notation);

// left x right, each a factor.
std::string ProductOf(std::string_view left, std::string_view right, const Notation& notation);

// a*d - b*c of a 2 x 2 determinant's cells.
std::string Arithmetic(const TwoByTwoCells& cells, const Notation& notation);

// The rows of the run: "<words.rows> 1, 2".
std::string RowsLine(const Solution& solution, std::string_view rowsWord);

// The rows that are not chosen, the complements' rows: "3, 4".
std::string ComplementRows(const Solution& solution);

// The complement's 2 x 2 determinant as the run found it, before its sign:
// for a negative sign the complement's text negated back.
std::string ComplementDeterminant(const SolutionPair& pair);

// True when a formatted result is negative ("-" in front).
inline bool IsNegativeText(std::string_view number) {
    return !number.empty() && number.front() == '-';
}
// A formatted result without its sign.
inline std::string_view Magnitude(std::string_view number) {
    return IsNegativeText(number) ? number.substr(1) : number;
}

}  // namespace engine
