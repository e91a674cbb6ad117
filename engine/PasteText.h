#pragma once

// The characters and lines of a pasted text as every part of the paste reader
// takes them (the tokenizer, the printout readers, the cell texts); the
// engine's own, not for the window.

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/Utf8.h"

namespace engine::paste {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

struct CodePoint {
    char32_t code = 0;
    std::size_t size = 1;
};

// The code point at `at`. Broken and overlong UTF-8 gives U+FFFD for one
// byte, so that no byte sequence passes for a blank or a minus it is not.
inline CodePoint Decode(std::string_view text, std::size_t at) {
    const Utf8Character character = DecodeUtf8(text.substr(at));
    return {character.codePoint, character.length};
}

// The space, the no-break space, the typographic spaces from the en quad to
// the zero width space, the narrow no-break, medium mathematical and
// ideographic spaces, and the byte order mark that some copies begin with.
inline bool IsBlank(char32_t c) {
    return c == U' ' || c == 0xA0 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F || c == 0x205F ||
           c == 0x3000 || c == 0xFEFF;
}

// The hyphen-minus and what typeset text writes for it: the hyphens, the
// figure dash, the en dash, the minus sign and its small and full-width forms.
// The em dash is no minus.
inline bool IsMinus(char32_t c) {
    return c == U'-' || (c >= 0x2010 && c <= 0x2013) || c == 0x2212 || c == 0xFE63 || c == 0xFF0D;
}

// The vertical bar, the divides sign and the box drawing bar.
inline bool IsBar(char32_t c) { return c == U'|' || c == 0x2223 || c == 0x2502; }

// The spaces that typeset text writes between groups of three digits
// ("1 234"): the no-break, figure, thin and narrow no-break spaces.
inline bool IsGroupSpace(char32_t c) {
    return c == 0xA0 || c == 0x2007 || c == 0x2009 || c == 0x202F;
}

// The pieces of tall brackets and braces that a pretty printer draws a matrix
// with, line by line ("⎡4  -2⎤", "⎣0   3⎦").
inline bool IsBracketPiece(char32_t c) { return c >= 0x239B && c <= 0x23AD; }

inline std::size_t SkipDigits(std::string_view line, std::size_t at) {
    while (at < line.size() && IsDigit(line[at])) ++at;
    return at;
}

// The lines of a text, ended by CR, LF or both (which give an empty line
// between them). Each kind of break is looked for once in a pass.
class Lines {
public:
    explicit Lines(std::string_view text)
        : text_(text), cr_(text.find('\r')), lf_(text.find('\n')) {}

    // The next line, or nothing after the last.
    std::optional<std::string_view> Next() {
        if (begin_ > text_.size()) return std::nullopt;
        if (cr_ < begin_) cr_ = text_.find('\r', begin_);
        if (lf_ < begin_) lf_ = text_.find('\n', begin_);
        const std::size_t end = std::min({cr_, lf_, text_.size()});
        const std::string_view line = text_.substr(begin_, end - begin_);
        begin_ = end + 1;
        return line;
    }

private:
    std::string_view text_;
    std::size_t begin_ = 0;
    std::size_t cr_;  // the next CR from begin_ on, or npos
    std::size_t lf_;
};

}  // namespace engine::paste
