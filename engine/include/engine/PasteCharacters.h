#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whether `c` is an invisible format character (Unicode category Cf: the
// direction marks, the joiners, the word joiner, the soft hyphen, the byte
// order mark …) that the paste reader drops. The zero width space, also of
// that category, is no such character: it separates words, and the reader
// takes it for a blank.
bool IsDroppedFormatCharacter(char32_t c);

// The value 0..9 of a decimal digit of any script (Unicode category Nd:
// full-width, Arabic-Indic, Devanagari, mathematical digits …), or -1.
int DecimalDigitValue(char32_t c);

// A text with its invisible format characters dropped and every decimal
// digit of another script written as the ASCII digit it is.
struct PlainCharacters {
    std::string text;
    bool formatDropped = false;  // an invisible format character was dropped
    bool digitsRead = false;     // a digit of another script was rewritten
};

// Nothing when `text` holds neither, so that the common text is read in place.
std::optional<PlainCharacters> PlainCharactersOf(std::string_view text);

}  // namespace engine
