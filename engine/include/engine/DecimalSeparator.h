#pragma once

#include <string>
#include <string_view>

namespace engine {

// The decimal separator used when reading and writing numbers: always exactly
// one character (one UTF-8 encoded code point), "." unless told otherwise.
class DecimalSeparator {
public:
    DecimalSeparator() = default;

    // The separator a locale reports: taken when it is a single character,
    // otherwise (empty, several characters, broken UTF-8) the default ".".
    static DecimalSeparator FromLocaleText(std::string_view text);

    std::string_view Text() const noexcept { return text_; }

    friend bool operator==(const DecimalSeparator&, const DecimalSeparator&) = default;

private:
    explicit DecimalSeparator(std::string_view text) : text_(text) {}

    std::string text_ = ".";
};

}  // namespace engine
