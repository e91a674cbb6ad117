#include "engine/NumberText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/EngineError.h"

namespace engine {
namespace {

__extension__ typedef unsigned __int128 Uint128;

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// 10^k is exact in the 64-bit significand for k <= 27 (5^27 < 2^64), so one
// multiplication or division by it rounds the result exactly once.
constexpr int kMaxExactPower = 27;
constexpr std::array<Number, kMaxExactPower + 1> kExactPowersOfTen = [] {
    std::array<Number, kMaxExactPower + 1> powers{};
    Number power = 1;
    for (Number& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

constexpr std::array<std::uint64_t, kMaxExactPower + 1> kPowersOfFive = [] {
    std::array<std::uint64_t, kMaxExactPower + 1> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 5;
    }
    return powers;
}();

// The decimal exponent bounds of the extended range: every value of 10^4933 or
// more overflows, every value below 10^-4951 underflows to zero.
constexpr std::int64_t kOverflowDecimalExponent = 4933;
constexpr std::int64_t kUnderflowDecimalExponent = -4951;

// The digits of the number part of an accepted text, as they appear.
struct DigitRuns {
    std::string_view whole;
    std::string_view fraction;

    std::size_t size() const { return whole.size() + fraction.size(); }
    char operator[](std::size_t k) const {
        return k < whole.size() ? whole[k] : fraction[k - whole.size()];
    }
};

// Correctly rounded int(digits[first..last]) * 10^scale, infinite when beyond
// the extended range, for inputs beyond the exact fast path. strtold rounds
// correctly; the text handed to it has no decimal point, so the C library's
// locale cannot change how it reads it.
Number ScaleDigitsSlowly(const DigitRuns& digits, std::size_t first, std::size_t last,
                         std::int64_t scale) {
    const auto significant = static_cast<std::int64_t>(last - first + 1);
    if (significant + scale > kOverflowDecimalExponent) return HUGE_VALL;
    if (significant + scale < kUnderflowDecimalExponent) return 0;

    std::string canonical;
    canonical.reserve(static_cast<std::size_t>(significant) + 24);
    for (std::size_t k = first; k <= last; ++k) canonical.push_back(digits[k]);
    canonical.push_back('e');
    canonical.append(std::to_string(scale));
    return std::strtold(canonical.c_str(), nullptr);
}

// value = 0.d1 d2 ... d18 * 10^exponent, d1 != 0.
struct DecimalDigits {
    std::array<char, 18> digits;
    int exponent;
};

// Rounds the exact decimal 0.digits * 10^exponent (count digits, the first
// nonzero) to 18 significant digits, to nearest with ties to even.
DecimalDigits RoundTo18(const char* digits, int count, int exponent) {
    DecimalDigits result{};
    result.exponent = exponent;
    result.digits.fill('0');
    for (int k = 0; k < count && k < 18; ++k) result.digits[k] = digits[k];
    if (count <= 18) return result;

    bool beyondHalf = false;
    for (int k = 19; k < count && !beyondHalf; ++k) beyondHalf = digits[k] != '0';
    const char dropped = digits[18];
    const bool lastOdd = (digits[17] - '0') % 2 != 0;
    const bool roundUp = dropped > '5' || (dropped == '5' && (beyondHalf || lastOdd));
    if (!roundUp) return result;

    int k = 17;
    while (k >= 0 && result.digits[k] == '9') result.digits[k--] = '0';
    if (k >= 0) {
        ++result.digits[k];
    } else {
        result.digits[0] = '1';
        ++result.exponent;
    }
    return result;
}

// Writes the decimal digits of n (no leading zeros, "0" for zero) into out,
// which must hold 40 characters; returns their count.
int WriteDigits(Uint128 n, char* out) {
    char reversed[40];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + static_cast<int>(n % 10));
        n /= 10;
    } while (n != 0);
    for (int k = 0; k < count; ++k) out[k] = reversed[count - 1 - k];
    return count;
}

// Fast exact path for values that are whole numbers below 2^64, or whose
// fraction has at most 27 binary places (0.5, 1234.5, 0.25): such a value is
// N / 10^s exactly, with N = M * 5^s fitting in 128 bits.
bool TryExactDigits(Number magnitude, DecimalDigits& result) {
    int binaryExponent = 0;
    const Number fraction = std::frexp(magnitude, &binaryExponent);
    auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    int fractionBits = 64 - binaryExponent;  // magnitude = significand * 2^-fractionBits
    if (fractionBits < 0) return false;

    const int removable = std::min(std::countr_zero(significand), fractionBits);
    significand >>= removable;
    fractionBits -= removable;
    if (fractionBits > kMaxExactPower) return false;

    const Uint128 scaled = static_cast<Uint128>(significand) * kPowersOfFive[fractionBits];
    char digits[40];
    const int count = WriteDigits(scaled, digits);
    result = RoundTo18(digits, count, count - fractionBits);
    return true;
}

// Slow path: the C library's correctly rounded 18 significant digits. Only
// digits and the exponent are read back, so the locale's decimal point in its
// output does not matter.
DecimalDigits LibraryDigits(Number magnitude) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17Le", magnitude);
    DecimalDigits result{};
    int count = 0;
    const char* p = text;
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (IsDigit(*p) && count < 18) result.digits[count++] = *p;
    }
    result.exponent = std::atoi(p + 1) + 1;
    return result;
}

}  // namespace

Number ParseNumber(std::string_view text, const DecimalSeparator& separator) {
    const std::string_view decimalPoint = separator.Text();
    const std::size_t length = text.size();
    std::size_t i = 0;
    while (i < length && text[i] == ' ') ++i;

    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    const std::size_t wholeBegin = i;
    while (i < length && IsDigit(text[i])) ++i;
    DigitRuns digits{text.substr(wholeBegin, i - wholeBegin), {}};
    bool tookNumberPart = !digits.whole.empty();
    if (text.substr(i).starts_with(decimalPoint)) {
        i += decimalPoint.size();
        tookNumberPart = true;
        const std::size_t fractionBegin = i;
        while (i < length && IsDigit(text[i])) ++i;
        digits.fraction = text.substr(fractionBegin, i - fractionBegin);
    }
    if (!tookNumberPart) throw InvalidFloatError(text);

    std::int64_t exponent = 0;
    if (i < length && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < length && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        // Digits are taken only while the exponent is below 500; a digit left
        // over then fails the end-of-text check below.
        while (i < length && IsDigit(text[i]) && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
        if (negativeExponent) exponent = -exponent;
    }

    while (i < length && text[i] == ' ') ++i;
    if (i != length) throw InvalidFloatError(text);

    const std::size_t count = digits.size();
    std::size_t first = 0;
    while (first < count && digits[first] == '0') ++first;
    if (first == count) return negative ? -0.0L : 0.0L;
    std::size_t last = count - 1;
    while (digits[last] == '0') --last;

    const std::size_t significant = last - first + 1;
    const std::size_t trailingZeros = count - 1 - last;
    const std::int64_t scale = exponent - static_cast<std::int64_t>(digits.fraction.size()) +
                               static_cast<std::int64_t>(trailingZeros);

    // The digit string as written (trailing zeros included) must itself fit
    // the extended range, whatever the exponent makes of it afterwards.
    if (significant + trailingZeros >= static_cast<std::size_t>(kOverflowDecimalExponent) &&
        std::isinf(
            ScaleDigitsSlowly(digits, first, last, static_cast<std::int64_t>(trailingZeros)))) {
        throw InvalidFloatError(text);
    }

    Number magnitude;
    if (significant <= 19 && scale >= -kMaxExactPower && scale <= kMaxExactPower) {
        // Up to 19 digits fit a 64-bit integer and so the significand exactly;
        // one exact-operand operation then rounds correctly.
        std::uint64_t whole = 0;
        for (std::size_t k = first; k <= last; ++k) whole = whole * 10 + (digits[k] - '0');
        magnitude = static_cast<Number>(whole);
        if (scale > 0) magnitude *= kExactPowersOfTen[scale];
        if (scale < 0) magnitude /= kExactPowersOfTen[-scale];
    } else {
        magnitude = ScaleDigitsSlowly(digits, first, last, scale);
        if (std::isinf(magnitude)) throw InvalidFloatError(text);
    }
    return negative ? -magnitude : magnitude;
}

std::string FormatNumber(Number value, const DecimalSeparator& separator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    const Number magnitude = std::fabs(value);
    // Zero of either sign and everything below the normalised range.
    if (magnitude < LDBL_MIN) return "0";

    DecimalDigits exact;
    if (!TryExactDigits(magnitude, exact)) exact = LibraryDigits(magnitude);

    // From 18 digits to 15, deciding by the 16th digit alone.
    std::array<char, 15> digits;
    std::copy_n(exact.digits.begin(), 15, digits.begin());
    int exponent = exact.exponent;
    if (exact.digits[15] >= '5') {
        int k = 14;
        while (k >= 0 && digits[k] == '9') digits[k--] = '0';
        if (k >= 0) {
            ++digits[k];
        } else {
            digits[0] = '1';
            ++exponent;
        }
    }
    int count = 15;
    while (count > 1 && digits[count - 1] == '0') --count;

    const std::string_view point = separator.Text();
    std::string text;
    text.reserve(32);
    if (std::signbit(value)) text.push_back('-');
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0) {
            text.push_back('0');
            text.append(point);
            text.append(static_cast<std::size_t>(-exponent), '0');
            text.append(digits.data(), static_cast<std::size_t>(count));
        } else if (count <= exponent) {
            text.append(digits.data(), static_cast<std::size_t>(count));
            text.append(static_cast<std::size_t>(exponent - count), '0');
        } else {
            text.append(digits.data(), static_cast<std::size_t>(exponent));
            text.append(point);
            text.append(digits.data() + exponent, static_cast<std::size_t>(count - exponent));
        }
    } else {
        text.push_back(digits[0]);
        if (count > 1) {
            text.append(point);
            text.append(digits.data() + 1, static_cast<std::size_t>(count - 1));
        }
        text.push_back('E');
        if (exponent - 1 < 0) text.push_back('-');
        text.append(std::to_string(std::abs(exponent - 1)));
    }
    return text;
}

std::string IntegerText(long long value) { return std::to_string(value); }

int ParseInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) throw InvalidIntegerError(text);
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) throw InvalidIntegerError(text);
        value = value * 10 + (text[i] - '0');
        if (value > 2147483648LL) throw InvalidIntegerError(text);
    }
    if (negative) value = -value;
    if (value > 2147483647LL) throw InvalidIntegerError(text);
    return static_cast<int>(value);
}

}  // namespace engine
