/*
 * Decodes one character by taking the sequence length from the lead byte and shifting in six bits
 * from each continuation byte: E2 88 92 gives 0x2, 0x88, then 0x2212.
 */
#include "engine/Utf8.h"

namespace engine {

Utf8Character DecodeUtf8(std::string_view text) {
    constexpr Utf8Character kMalformed{.codePoint = 0xFFFD, .length = 1, .wellFormed = false};
    if (text.empty()) return {.codePoint = 0, .length = 0, .wellFormed = false};
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {.codePoint = lead, .length = 1, .wellFormed = true};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    // C0 and C1 are left out because they could only start overlong forms of values below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        return kMalformed;
    }
    if (text.size() < length) return kMalformed;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80) return kMalformed;
        value = (value << 6) | (next & 0x3F);
    }
    // Catches what the byte ranges let through: E0 80 80 decodes to 0, under its smallest 0x800,
    // and F4 90 80 80 to 0x110000.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return kMalformed;
    return {.codePoint = value, .length = length, .wellFormed = true};
}

}  // namespace engine
