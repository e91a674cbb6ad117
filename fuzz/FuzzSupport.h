#pragma once

// What the fuzzers share: reading the separator from an input byte,
// showing texts and values in reports, the one formatted text allowed to read
// back differently, and stopping at a mismatch.

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "engine/DecimalSeparator.h"

namespace fuzz {

// The separator an input byte picks: "," for ',', the two-byte Arabic decimal
// separator U+066B for ';' (so that a separator longer than one byte is
// covered), "." for any other byte.
inline engine::DecimalSeparator SeparatorFor(unsigned char selector) {
    if (selector == ',') return engine::DecimalSeparator::FromLocaleText(",");
    if (selector == ';') return engine::DecimalSeparator::FromLocaleText("\xD9\xAB");
    return engine::DecimalSeparator::FromLocaleText(".");
}

// A text as a report shows it: in «», bytes outside printable ASCII as \xNN,
// long texts cut in the middle.
inline std::string Shown(std::string_view text) {
    constexpr std::size_t kShownBytes = 160;
    std::string shown = "«";
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text.size() > 2 * kShownBytes && k == kShownBytes) {
            shown += "...(" + std::to_string(text.size()) + " bytes)...";
            k = text.size() - kShownBytes;
        }
        const auto c = static_cast<unsigned char>(text[k]);
        if (c >= 0x20 && c < 0x7F) {
            shown.push_back(static_cast<char>(c));
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        }
    }
    return shown + "»";
}

// A value as a report shows it: 21 significant digits and the exact bits.
inline std::string ValueText(long double value) {
    char text[96];
    std::snprintf(text, sizeof text, "%.21Lg (%La)", value, value);
    return text;
}

// The one formatted text that reads back below the normal range: the smallest
// normal value 3.36210314311209350626e-4932 rounds down to these 15 digits.
inline std::string SmallestNormalText(std::string_view point, bool negative) {
    return std::string(negative ? "-" : "") + "3" + std::string(point) + "36210314311209E-4932";
}

// Describes the input for a report; called only when there is one to make.
using Context = std::function<std::string()>;

// Reports a mismatch and stops the fuzzer, which then keeps the input.
[[noreturn]] inline void Mismatch(const std::string& report) {
    std::fprintf(stderr, "\n==== MISMATCH ====\n%s\n==================\n", report.c_str());
    std::fflush(stderr);
    __builtin_trap();
}

}  // namespace fuzz
