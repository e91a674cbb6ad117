/*
 * Takes a number's text apart and cuts long texts into pieces that can be set on separate lines.
 * Splitting works on views and copies nothing, so the parts are valid only while the caller's text
 * lives. Cutting counts characters, not bytes, and returns strings of its own.
 */
#include "engine/SolutionNotation.h"

#include "engine/Utf8.h"

namespace engine {
namespace {

std::string_view Trimmed(std::string_view number) {
    const std::size_t first = number.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return number.substr(first, number.find_last_not_of(' ') - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True for an exponent's text: an optional sign, then digits only.
bool IsExponent(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (const char c : text) {
        if (!IsDigit(c)) return false;
    }
    return true;
}

}  // namespace

// The sign comes off first, then the exponent, and what is left is the mantissa: " -1.5E+7 " gives
// "-", "1.5" and "+7". The mantissa is not checked, so other text passes through in it.
NumberParts SplitNumber(std::string_view number) {
    std::string_view rest = Trimmed(number);
    NumberParts parts;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        parts.sign = rest.substr(0, 1);
        rest.remove_prefix(1);
    }
    const std::size_t letter = rest.find_last_of("Ee");
    // An "E" with nothing before it, or without proper digits after it, stays in the mantissa.
    if (letter != std::string_view::npos && letter > 0 && IsExponent(rest.substr(letter + 1))) {
        parts.exponent = rest.substr(letter + 1);
        rest = rest.substr(0, letter);
    }
    parts.mantissa = rest;
    return parts;
}

std::vector<std::string> NumberChunks(std::string_view text, std::string_view separator,
                                      std::size_t size) {
    // The characters' byte offsets, and which of them is the separator.
    std::vector<std::size_t> starts;
    std::vector<bool> isSeparator;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = DecodeUtf8(text.substr(i)).length;
        starts.push_back(i);
        isSeparator.push_back(!separator.empty() && text.substr(i, length) == separator);
        i += length;
    }
    // The end offset also gives an empty text a start to read, so it yields one empty piece.
    starts.push_back(text.size());
    const std::size_t count = isSeparator.size();
    std::vector<std::string> chunks;
    std::size_t from = 0;
    while (count - from > size) {
        std::size_t cut = from + size;
        // Not right before a separator, nor right after one.
        if (isSeparator[cut] && cut - 1 > from) --cut;
        // With size 4, "123.45" would be cut after the separator; stepping back two gives "12" and
        // "3.45". The guard keeps the piece from becoming empty, so the loop advances.
        if (isSeparator[cut - 1] && cut - 2 > from) cut -= 2;
        chunks.emplace_back(text.substr(starts[from], starts[cut] - starts[from]));
        from = cut;
    }
    chunks.emplace_back(text.substr(starts[from]));
    return chunks;
}

}  // namespace engine
