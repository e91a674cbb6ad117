#pragma once

// What the solution's model and writers share of their notation: how a
// number's text is taken apart and how a long one is cut into pieces.

#include <string>
#include <string_view>
#include <vector>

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

// Cuts `text` into pieces of at most `size` code points (never inside a
// character), none of them starting or ending next to `separator` when it
// stands between two other characters: a decimal separator stays with the
// digits on both of its sides.
std::vector<std::string> NumberChunks(std::string_view text, std::string_view separator = ".",
                                      std::size_t size = kNumberChunk);

}  // namespace engine
