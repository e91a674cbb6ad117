// Reading a number a student writes by hand.
//
// The text is first written in the cells' syntax ("−2,5·10^3" becomes
// "-2,5E3"), a fraction as two such numbers around "/"; ParseNumber then
// reads each part, so that a field holds exactly what a cell would.

#include "engine/WrittenNumber.h"

#include <cstdint>
#include <vector>

#include "engine/Decimal.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"
#include "engine/PasteCharacters.h"
#include "engine/PasteText.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlank(char32_t c) {
    return c == U' ' || c == 0x00A0 || c == 0x2007 || c == 0x2009 || c == 0x202F || c == 0x200B;
}

bool IsTimes(char32_t c) {
    return c == U'*' || c == 0x00D7 || c == 0x00B7 || c == 0x22C5 || c == 0x2219;
}

bool IsSlash(char32_t c) { return c == U'/' || c == 0x2044 || c == 0x2215; }

void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (c >> 6)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (c >> 12)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (c >> 18)));
        text.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The text with one character for each sign that has several: "-" for a
// minus, " " for a blank, "*" for a times sign, "/" for a slash; every other
// character as it stands.
std::string Unified(std::string_view text) {
    std::string plain;
    if (const std::optional<PlainCharacters> made = PlainCharactersOf(text)) {
        plain = made->text;
        text = plain;
    }
    std::string unified;
    unified.reserve(text.size());
    while (!text.empty()) {
        const Utf8Character character = DecodeUtf8(text);
        const char32_t c = character.codePoint;
        text.remove_prefix(character.length);
        if (paste::IsMinus(c)) {
            unified.push_back('-');
        } else if (IsBlank(c)) {
            unified.push_back(' ');
        } else if (IsTimes(c)) {
            unified.push_back('*');
        } else if (IsSlash(c)) {
            unified.push_back('/');
        } else {
            AppendUtf8(unified, c);
        }
    }
    return unified;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// One number of the unified text in the cells' syntax, or empty when it is
// none: blanks after a sign and between digits gone, a power of ten an
// exponent, the point the separator.
std::string CellSyntax(std::string_view text, std::string_view separator) {
    text = Trimmed(text);
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        text = Trimmed(text.substr(1, text.size() - 2));
    }
    std::string number;
    // The power of ten: "m*10^e", "10^e", with braces or brackets around e.
    std::string_view mantissa = text;
    std::string exponent;
    if (const std::size_t caret = text.find('^'); caret != std::string_view::npos) {
        std::string_view power = Trimmed(text.substr(caret + 1));
        if (power.size() >= 2 && ((power.front() == '{' && power.back() == '}') ||
                                  (power.front() == '(' && power.back() == ')'))) {
            power = Trimmed(power.substr(1, power.size() - 2));
        }
        std::string_view base = Trimmed(text.substr(0, caret));
        if (base.size() < 2 || base.substr(base.size() - 2) != "10") return {};
        base.remove_suffix(2);
        base = Trimmed(base);
        if (base.empty()) {
            mantissa = "1";
        } else if (base == "-") {
            mantissa = "-1";
        } else if (base.back() == '*') {
            mantissa = Trimmed(base.substr(0, base.size() - 1));
        } else {
            return {};
        }
        if (power.empty()) return {};
        for (std::size_t k = 0; k < power.size(); ++k) {
            const char c = power[k];
            if (IsDigit(c) || (k == 0 && (c == '-' || c == '+'))) {
                exponent.push_back(c);
            } else if (c != ' ' || k != 1 || !(power[0] == '-' || power[0] == '+')) {
                return {};
            }
        }
        if (exponent == "-" || exponent == "+") return {};
    }
    for (std::size_t k = 0; k < mantissa.size(); ++k) {
        const char c = mantissa[k];
        if (c == ' ') {
            // After a sign, or between digits as a digit group's space.
            const bool afterSign = number == "-" || number == "+";
            const bool inGroup = !number.empty() && IsDigit(number.back()) &&
                                 k + 1 < mantissa.size() && IsDigit(mantissa[k + 1]);
            if (afterSign || inGroup) continue;
            return {};
        }
        if (c == '.' && separator != ".") {
            number.append(separator);
        } else {
            number.push_back(c);
        }
    }
    if (!exponent.empty()) number.append("E").append(exponent);
    return number;
}

// The place of the last digit of a number in the cells' syntax.
std::int64_t LastPlace(std::string_view number, std::string_view separator) {
    std::size_t end = number.find_first_of("Ee");
    std::int64_t exponent = 0;
    if (end != std::string_view::npos) {
        std::string_view digits = number.substr(end + 1);
        bool negative = false;
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
            negative = digits.front() == '-';
            digits.remove_prefix(1);
        }
        // ParseNumber reads at most three digits past leading zeros.
        for (const char c : digits)
            if (IsDigit(c) && exponent < 100000) exponent = exponent * 10 + (c - '0');
        if (negative) exponent = -exponent;
    } else {
        end = number.size();
    }
    const std::string_view mantissa = Trimmed(number.substr(0, end));
    const std::size_t point = mantissa.find(separator);
    std::int64_t fraction = 0;
    if (point != std::string_view::npos) {
        for (const char c : mantissa.substr(point + separator.size()))
            if (IsDigit(c)) ++fraction;
    }
    return exponent - fraction;
}

mpq_class PowerOfTen(std::int64_t exponent) {
    // The values the program reads stay far inside this.
    if (exponent > 100000000 || exponent < -100000000) throw OverflowError();
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10,
                  static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    if (exponent >= 0) return mpq_class(power);
    mpq_class value(mpz_class(1), power);
    value.canonicalize();
    return value;
}

}  // namespace

mpq_class RationalOf(const Decimal& value) {
    mpq_class rational(value.Significand());
    rational *= PowerOfTen(value.Exponent());
    rational.canonicalize();
    return rational;
}

namespace {

// The cells' syntax of the whole text: one number, or two around "/".
std::vector<std::string> Parts(std::string_view text, std::string_view separator) {
    const std::string unified = Unified(text);
    const std::size_t slash = unified.find('/');
    if (slash == std::string::npos) {
        std::string number = CellSyntax(unified, separator);
        if (number.empty()) return {};
        return {number};
    }
    if (unified.find('/', slash + 1) != std::string::npos) return {};
    std::string numerator = CellSyntax(std::string_view(unified).substr(0, slash), separator);
    std::string denominator = CellSyntax(std::string_view(unified).substr(slash + 1), separator);
    if (numerator.empty() || denominator.empty()) return {};
    return {numerator, denominator};
}

}  // namespace

WrittenNumber ReadWrittenNumber(std::string_view text, const DecimalSeparator& separator) {
    WrittenNumber written;
    const std::string unified = Unified(text);
    if (Trimmed(unified).empty()) return written;
    written.status = WrittenNumber::Status::kNoNumber;
    const std::vector<std::string> parts = Parts(text, separator.Text());
    if (parts.empty()) {
        written.failure = InvalidFloatError(text).Message();
        return written;
    }
    try {
        written.value = RationalOf(ParseNumber(parts[0], separator));
        if (parts.size() == 2) {
            const mpq_class denominator = RationalOf(ParseNumber(parts[1], separator));
            if (denominator == 0) {
                written.failure = InvalidFloatError(text).Message();
                return written;
            }
            written.value /= denominator;
        } else {
            written.lastPlace = LastPlace(parts[0], separator.Text());
        }
    } catch (const EngineError& error) {
        written.failure = error.Message();
        return written;
    }
    written.status = WrittenNumber::Status::kNumber;
    return written;
}

std::string WrittenNumberText(std::string_view text, const DecimalSeparator& separator) {
    if (!ReadWrittenNumber(text, separator).IsNumber()) return {};
    const std::vector<std::string> parts = Parts(text, separator.Text());
    return parts.size() == 2 ? parts[0] + "/" + parts[1] : parts[0];
}

}  // namespace engine
