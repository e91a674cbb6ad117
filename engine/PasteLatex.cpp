// The LaTeX a matrix is written with, as the tokenizer reads it: the
// environments and "\\" that end rows, "\left|" and the bars of a
// determinant, braces, spacing and the delimiters of mathematics, skipped,
// and the fractions "\frac{1}{2}", "\tfrac12", "\dfrac{-3}{8}".

#include <array>
#include <optional>
#include <string_view>

#include "engine/PasteTokens.h"

namespace engine::paste {

namespace {

// Bars written as commands; Command passes them to Bar with their length.
constexpr std::array<std::string_view, 3> kLatexBars = {"\\lvert", "\\rvert", "\\vert"};
constexpr std::array<std::string_view, 2> kLatexSides = {"\\left", "\\right"};
// Spacing, and the delimiters of displayed and inline mathematics.
constexpr std::array<std::string_view, 11> kLatexIgnored = {
    "\\,", "\\;", "\\:", "\\!", "\\ ", "\\[", "\\]", "\\(", "\\)", "\\quad", "\\qquad"};

}  // namespace

// Handles the command at at_. Where it returns false itself, it has only moved at_ past something
// that yields no item. Row ends and escaped braces are tested before skipped_, so they count in
// skipped text as well.
bool Tokenizer::Command() {
    const std::string_view rest = line_.substr(at_);
    const auto is = [&](std::string_view command) {
        // A command ending in a sign, such as "\,", matches whatever follows it.
        if (!rest.starts_with(command)) return false;
        // "\left" is not "\leftarrow".
        return !IsLetter(command.back()) || command.size() == rest.size() ||
               !IsLetter(rest[command.size()]);
    };
    if (is("\\\\")) return Simple(TokenKind::kRowEnd, 2);
    if (is("\\begin") || is("\\end")) {
        const bool array = rest.starts_with("\\begin{array}");
        std::size_t end = line_.find('}', at_);
        // The column alignments of an array: "\begin{array}{rrrr}".
        if (end != std::string_view::npos && array && end + 1 < line_.size() &&
            line_[end + 1] == '{') {
            end = line_.find('}', end + 1);
        }
        if (end == std::string_view::npos) return Unknown();
        // The length runs from the backslash through the last brace taken: 17 for
        // "\begin{array}{rr}", whose closing braces stand at offsets 12 and 16.
        return Simple(TokenKind::kRowEnd, end + 1 - at_);
    }
    if (is("\\{")) return Bracketed(TokenKind::kOpen, '{', 2);
    if (is("\\}")) return Bracketed(TokenKind::kClose, '}', 2);
    // In skipped text only the backslash is passed here.
    if (skipped_) {
        ++at_;
        return false;
    }
    for (const std::string_view bar : kLatexBars) {
        if (is(bar)) return Bar(bar.size());
    }
    for (const std::string_view side : kLatexSides) {
        if (!is(side)) continue;
        at_ += side.size();
        // "\left|" is an edge wherever it stands; "\left." draws nothing.
        if (at_ < line_.size() && line_[at_] == '.') {
            ++at_;
        } else if (at_ < line_.size() && IsBar(Decode(line_, at_).code)) {
            return Simple(TokenKind::kRowEnd, Decode(line_, at_).size);
        }
        // Only the side command is consumed, so the bracket in "\left[" is still read as a bracket
        // of its own.
        return false;
    }
    for (const std::string_view ignored : kLatexIgnored) {
        if (is(ignored)) {
            at_ += ignored.size();
            return false;
        }
    }
    // No sign was read before the command, so the fraction begins where the command does.
    if (is("\\frac") || is("\\tfrac") || is("\\dfrac")) return LatexFraction(at_, at_, false);
    return NoMatrix();
}

// An unreadable construct rules the text out, except in skipped text, where the rest of the line
// is passed over.
bool Tokenizer::Unknown() {
    if (!skipped_) return NoMatrix();
    at_ = line_.size();
    return false;
}

// `begin` is where the whole fraction starts and `command` where its name does, so the two can
// differ when a sign stands in front.
bool Tokenizer::LatexFraction(std::size_t begin, std::size_t command, bool negative) {
    std::size_t p = command;
    bool named = false;
    for (const std::string_view name : {"\\frac", "\\tfrac", "\\dfrac"}) {
        if (line_.substr(p).starts_with(name)) {
            p += name.size();
            named = true;
            break;
        }
    }
    if (!named) return NoMatrix();
    // Must start false, because LatexArgument leaves it untouched for a bare digit.
    bool innerMinus = false;
    const std::optional<std::string_view> numerator = LatexArgument(p, &innerMinus);
    if (!numerator) return NoMatrix();
    // With no place for a minus, a signed denominator such as "{-8}" is refused.
    const std::optional<std::string_view> denominator = LatexArgument(p, nullptr);
    if (!denominator) return NoMatrix();
    // Two minus signs cancel: "-\frac{-3}{8}" is passed on as positive 3 over 8.
    return Fraction(begin, p, negative != innerMinus, *numerator, *denominator);
}

// Reads one argument at p and moves p past it. Without braces it is a single digit, so "\tfrac12"
// gives 1, then 2. After a failure p may have moved already.
std::optional<std::string_view> Tokenizer::LatexArgument(std::size_t& p, bool* minus) {
    p = AfterBlanks(p);
    if (p >= line_.size()) return std::nullopt;
    if (IsDigit(line_[p])) return line_.substr(p++, 1);
    if (line_[p] != '{') return std::nullopt;
    p = AfterBlanks(p + 1);
    if (minus != nullptr && p < line_.size()) {
        const auto [sign, size] = Sign(p);
        *minus = sign == "-";
        p = AfterBlanks(p + size);
    }
    const std::size_t digits = p;
    p = SkipDigits(line_, p);
    if (p == digits) return std::nullopt;
    const std::string_view value = line_.substr(digits, p - digits);
    p = AfterBlanks(p);
    // Only blanks may follow the digits, so "{1.5}" is refused.
    if (p >= line_.size() || line_[p] != '}') return std::nullopt;
    ++p;
    return value;
}

}  // namespace engine::paste
