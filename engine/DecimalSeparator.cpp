#include "engine/DecimalSeparator.h"

namespace engine {
namespace {

// True when `text` is exactly one well-formed UTF-8 sequence.
bool IsSingleCodePoint(std::string_view text) {
    if (text.empty()) return false;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    if (lead < 0x80) {
        length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    } else {
        return false;
    }
    if (text.size() != length) return false;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return false;
    }
    return true;
}

}  // namespace

DecimalSeparator DecimalSeparator::FromLocaleText(std::string_view text) {
    return IsSingleCodePoint(text) ? DecimalSeparator(text) : DecimalSeparator();
}

}  // namespace engine
