#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// One character read from the start of a UTF-8 text.
struct Utf8Character {
    char32_t codePoint = 0;
    std::size_t length = 0;  // bytes taken
    bool wellFormed = false;
};

// Reads the character that starts `text`. A sequence that is not well formed
// (a stray or missing continuation byte, an overlong form, a surrogate, a
// value beyond U+10FFFF) takes one byte and reads as U+FFFD; an empty text
// takes none.
Utf8Character DecodeUtf8(std::string_view text);

}  // namespace engine
