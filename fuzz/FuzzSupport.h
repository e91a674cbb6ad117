#pragma once

// What the three fuzzers share: reading the separator from an input byte,
// showing texts in reports, and stopping at a mismatch.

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

// Describes the input for a report; called only when there is one to make.
using Context = std::function<std::string()>;

// Reports a mismatch and stops the fuzzer, which then keeps the input.
[[noreturn]] inline void Mismatch(const std::string& report) {
    std::fprintf(stderr, "\n==== MISMATCH ====\n%s\n==================\n", report.c_str());
    std::fflush(stderr);
    __builtin_trap();
}

}  // namespace fuzz
