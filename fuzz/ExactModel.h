#pragma once

// The fuzzers' own exact numbers, apart from the engine's: a value is a GMP
// rational, read from the recognizer's shape (NumberShape.h) and written by
// the format reference's rounding and layout (FormatReference.h), with the
// range limits as rationals. It never calls the engine.

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

#include "FormatReference.h"
#include "NumberShape.h"

namespace fuzz {

inline mpq_class PowerOfTen(long k) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(k < 0 ? -k : k));
    return k < 0 ? mpq_class(mpz_class(1), power) : mpq_class(power);
}

inline mpq_class PowerOfTwo(long k) {
    mpz_class power = 1;
    power <<= static_cast<mp_bitcnt_t>(k < 0 ? -k : k);
    return k < 0 ? mpq_class(mpz_class(1), power) : mpq_class(power);
}

// The limits: a magnitude from the first on would round to infinity in the
// 80-bit extended format, from the second on in a double; below the third it
// is under the normalised extended range.
inline const mpq_class& ExtendedLimit() {
    static const mpq_class limit = PowerOfTwo(16384) - PowerOfTwo(16319);
    return limit;
}
inline const mpq_class& DoubleLimit() {
    static const mpq_class limit = PowerOfTwo(1024) - PowerOfTwo(970);
    return limit;
}
inline const mpq_class& SmallestNormal() {
    static const mpq_class limit = PowerOfTwo(-16382);
    return limit;
}

inline bool BeyondExtended(const mpq_class& value) { return abs(value) >= ExtendedLimit(); }
inline bool BeyondDouble(const mpq_class& value) { return abs(value) >= DoubleLimit(); }

// The exact value of an accepted shape; nothing when its digit string alone or
// its value is beyond the extended range.
inline std::optional<mpq_class> ExactValueOf(const Shape& shape) {
    std::size_t first = 0;
    while (first < shape.digits.size() && shape.digits[first] == '0') ++first;
    if (first == shape.digits.size()) return mpq_class(0);
    const mpq_class digitString(mpz_class(shape.digits.substr(first), 10));
    if (BeyondExtended(digitString)) return std::nullopt;
    mpq_class value =
        digitString * PowerOfTen(shape.exponent - static_cast<long>(shape.fractionDigits));
    if (BeyondExtended(value)) return std::nullopt;
    return shape.negative ? mpq_class(-value) : value;
}

// The text of a cell read exactly; nothing when the text is no number in range.
inline std::optional<mpq_class> ReadExactly(std::string_view text, std::string_view point) {
    const Shape shape = RecognizeNumber(text, point);
    if (!shape.accepted) return std::nullopt;
    return ExactValueOf(shape);
}

// The first 18 significant digits of a positive value, rounded to nearest
// with ties to even: value = 0.digits * 10^exponent.
inline format_reference::Decimal EighteenDigitsOf(const mpq_class& magnitude) {
    // The decimal exponent E with 10^(E-1) <= magnitude < 10^E, from the
    // digit counts, then corrected.
    long exponent = static_cast<long>(mpz_sizeinbase(magnitude.get_num_mpz_t(), 10)) -
                    static_cast<long>(mpz_sizeinbase(magnitude.get_den_mpz_t(), 10));
    while (magnitude >= PowerOfTen(exponent)) ++exponent;
    while (magnitude < PowerOfTen(exponent - 1)) --exponent;
    const mpq_class scaled = magnitude * PowerOfTen(18 - exponent);
    mpz_class whole = scaled.get_num() / scaled.get_den();
    const mpq_class rest = scaled - mpq_class(whole);
    const int half = cmp(rest, mpq_class(1, 2));
    if (half > 0 || (half == 0 && mpz_odd_p(whole.get_mpz_t()))) ++whole;
    std::string digits = whole.get_str();
    if (digits.size() > 18) {  // rounded up to 10^18
        digits.pop_back();
        ++exponent;
    }
    return {digits, static_cast<int>(exponent)};
}

// The text FormatNumber must write for an exact value.
inline std::string WriteExactly(const mpq_class& value, std::string_view point) {
    if (value == 0 || abs(value) < SmallestNormal()) return "0";
    const format_reference::Decimal eighteen = EighteenDigitsOf(abs(value));
    return format_reference::Layout(
        format_reference::FifteenDigits(eighteen, eighteen.digits[15] >= '5'), value < 0, point);
}

}  // namespace fuzz
