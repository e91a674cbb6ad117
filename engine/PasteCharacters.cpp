#include "engine/PasteCharacters.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/Utf8.h"

namespace engine {
namespace {

// The first and last code points of each run of format characters (Cf), as
// Unicode 14 has them, the zero width space U+200B left out.
constexpr std::array<std::pair<char32_t, char32_t>, 21> kFormatRuns = {{
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200C, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x13438}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
}};

// The digit zero of each script whose ten decimal digits (Nd) follow one
// another, ASCII's left out.
constexpr std::array<char32_t, 65> kZeros = {
    0x660,   0x6F0,   0x7C0,   0x966,   0x9E6,   0xA66,   0xAE6,   0xB66,   0xBE6,   0xC66,
    0xCE6,   0xD66,   0xDE6,   0xE50,   0xED0,   0xF20,   0x1040,  0x1090,  0x17E0,  0x1810,
    0x1946,  0x19D0,  0x1A80,  0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,  0xA8D0,
    0xA900,  0xA9D0,  0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x11066, 0x110F0,
    0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0, 0x11950,
    0x11C50, 0x11D50, 0x11DA0, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2, 0x1D7EC,
    0x1D7F6, 0x1E140, 0x1E2F0, 0x1E950, 0x1FBF0,
};

}  // namespace

bool IsDroppedFormatCharacter(char32_t c) {
    if (c < 0xAD) return false;
    const auto run =
        std::ranges::upper_bound(kFormatRuns, c, {}, [](const auto& range) { return range.first; });
    return run != kFormatRuns.begin() && c <= std::prev(run)->second;
}

int DecimalDigitValue(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c < kZeros.front()) return -1;
    const auto zero = std::prev(std::ranges::upper_bound(kZeros, c));
    return c - *zero < 10 ? static_cast<int>(c - *zero) : -1;
}

std::optional<PlainCharacters> PlainCharactersOf(std::string_view text) {
    // Only a byte from 0x80 on starts a character to change; ASCII is passed
    // over 32 bytes at a time.
    const auto wide = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
    std::size_t first = 0;
    for (; first + 32 <= text.size(); first += 32) {
        std::uint64_t words[4];
        std::memcpy(words, text.data() + first, sizeof words);
        if (((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ULL) != 0) break;
    }
    while (first < text.size() && !wide(text[first])) ++first;
    if (first == text.size()) return std::nullopt;
    std::optional<PlainCharacters> plain;
    std::size_t copied = 0;  // text before it is in plain->text already
    for (std::size_t at = first; at < text.size();) {
        if (!wide(text[at])) {
            ++at;
            continue;
        }
        const Utf8Character character = DecodeUtf8(text.substr(at));
        const bool format = IsDroppedFormatCharacter(character.codePoint);
        const int digit = format ? -1 : DecimalDigitValue(character.codePoint);
        if (format || digit >= 0) {
            if (!plain) {
                plain.emplace();
                plain->text.reserve(text.size());
            }
            plain->text.append(text.substr(copied, at - copied));
            if (format) {
                plain->formatDropped = true;
            } else {
                plain->text.push_back(static_cast<char>('0' + digit));
                plain->digitsRead = true;
            }
            copied = at + character.length;
        }
        at += character.length;
    }
    if (plain) plain->text.append(text.substr(copied));
    return plain;
}

}  // namespace engine
