// Writing numbers: FormatNumber and IntegerText.
//
// FormatNumber takes the exact value's leading decimal digits (all of them
// for a significand held in place, the first 25 and whether anything nonzero
// follows for a longer one), rounds them to 18 significant digits, then to 15
// by the 16th digit, and lays them out.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/Decimal.h"
#include "engine/NumberText.h"

namespace engine {
namespace {

// value = 0.d1 d2 ... d18 * 10^exponent, d1 != 0.
struct DecimalDigits {
    std::array<char, 18> digits;
    std::int64_t exponent;
};

// Adds one unit in the last of `count` digits, the carry running leftwards;
// a carry out of the first digit leaves "1" and raises the exponent.
void RoundUp(char* digits, int count, std::int64_t& exponent) {
    int k = count - 1;
    while (k >= 0 && digits[k] == '9') digits[k--] = '0';
    if (k >= 0) {
        ++digits[k];
    } else {
        digits[0] = '1';
        ++exponent;
    }
}

// Rounds the exact decimal 0.digits * 10^exponent (count digits, the first
// nonzero) to 18 significant digits, to nearest with ties to even.
DecimalDigits RoundTo18(const char* digits, int count, std::int64_t exponent) {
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

    RoundUp(result.digits.data(), 18, result.exponent);
    return result;
}

// Writes the decimal digits of n (no leading zeros) into out, which must
// hold 20 characters; returns their count.
int WriteDigits(std::uint64_t n, char* out) {
    char reversed[20];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    for (int k = 0; k < count; ++k) out[k] = reversed[count - 1 - k];
    return count;
}

// The exact value's first 18 significant digits, correctly rounded.
DecimalDigits EighteenDigits(const Decimal& value) {
    if (const std::optional<std::uint64_t> small = value.SmallMagnitude()) {
        char digits[20];
        const int count = WriteDigits(*small, digits);
        return RoundTo18(digits, count, count + value.Exponent());
    }
    // Enough leading digits to round by, and a last digit 1 standing for
    // whatever nonzero digits were cut off after them.
    constexpr std::int64_t kKept = 25;
    mpz_class magnitude = value.Magnitude();
    const std::int64_t bound = value.DigitCountBound();
    std::int64_t cut = 0;
    bool inexact = false;
    if (bound > kKept + 1) {
        cut = bound - kKept;
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(cut));
        mpz_class rest;
        mpz_tdiv_qr(magnitude.get_mpz_t(), rest.get_mpz_t(), magnitude.get_mpz_t(),
                    power.get_mpz_t());
        inexact = sgn(rest) != 0;
    }
    std::string digits = magnitude.get_str();
    const auto count = static_cast<std::int64_t>(digits.size());
    if (inexact) digits.push_back('1');
    return RoundTo18(digits.data(), static_cast<int>(digits.size()),
                     count + cut + value.Exponent());
}

}  // namespace

std::string FormatNumber(const Decimal& value, const DecimalSeparator& separator) {
    // Zero, and everything below the normalised range.
    if (value.IsZero() || value.BelowNormalExtendedRange()) return "0";
    const DecimalDigits exact = EighteenDigits(value);

    // From 18 digits to 15, deciding by the 16th digit alone.
    std::array<char, 15> digits;
    std::copy_n(exact.digits.begin(), 15, digits.begin());
    std::int64_t exponent = exact.exponent;
    if (exact.digits[15] >= '5') RoundUp(digits.data(), 15, exponent);
    int count = 15;
    while (count > 1 && digits[count - 1] == '0') --count;

    const std::string_view point = separator.Text();
    std::string text;
    text.reserve(32);
    if (value.IsNegative()) text.push_back('-');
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

}  // namespace engine
