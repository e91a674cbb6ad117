// Writing numbers: FormatNumber and IntegerText.
//
// FormatNumber finds the value's first 18 significant digits, correctly
// rounded, by the first of three paths that can: the exact digits
// (NumberExact.h), a 128-bit product with a power of ten (PowersOfTen.h)
// unless it lies too close to a rounding boundary, and the C library. It then
// rounds them to 15 by the 16th digit and lays them out.

#include <algorithm>
#include <array>
#include <cassert>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/ExtendedFields.h"
#include "engine/NumberExact.h"
#include "engine/NumberText.h"
#include "engine/PowersOfTen.h"

namespace engine {
namespace {

using number_text::ExactDecimalDigits;
using number_text::ExtendedFields;
using number_text::FieldsOf;
using number_text::kExponentBias;
using number_text::WriteDigits;

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// value = 0.d1 d2 ... d18 * 10^exponent, d1 != 0.
struct DecimalDigits {
    std::array<char, 18> digits;
    int exponent;
};

// Adds one unit in the last of `count` digits, the carry running leftwards;
// a carry out of the first digit leaves "1" and raises the exponent.
void RoundUp(char* digits, int count, int& exponent) {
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

    RoundUp(result.digits.data(), 18, result.exponent);
    return result;
}

// The exact path: the value's digits in full, rounded to 18.
bool TryExactDigits(const ExtendedFields& fields, DecimalDigits& result) {
    char digits[40];
    int exponent = 0;
    const int count = ExactDecimalDigits(fields, digits, exponent);
    if (count == 0) return false;
    result = RoundTo18(digits, count, exponent);
    return true;
}

// Fast path for every other normal value: magnitude * 10^k with k chosen so
// that the product has 18 or 19 digits before the point, rounded from a
// 128-bit product unless it lies too close to a tie.
bool TryScaledDigits(const ExtendedFields& fields, DecimalDigits& result) {
    const int exponent = fields.biasedExponent - kExponentBias - 63;  // of the last bit
    // magnitude lies in [2^(exponent + 63), 2^(exponent + 64)), so its decimal
    // exponent is this or one more.
    const int decimalExponent = decimal::FloorLog10OfPowerOfTwo(exponent + 63);
    const int k = 17 - decimalExponent;
    if (k < decimal::kMinPower || k > decimal::kMaxPower) return false;
    const auto [product, productExponent] =
        decimal::MultiplyByPowerOfTen(fields.significand, exponent, k);
    // The product in fixed point with 64 fraction bits; it lies in [10^17, 10^19).
    const int shift = -(productExponent + 64);
    if (shift < 0 || shift > 8) return false;
    const decimal::Uint128 fixed = product >> shift;
    const auto whole = static_cast<std::uint64_t>(fixed >> 64);
    const auto fraction = static_cast<std::uint64_t>(fixed);

    constexpr std::uint64_t kEighteenDigits = 1'000'000'000'000'000'000u;
    constexpr std::uint64_t kMargin = decimal::kBoundaryMargin;
    std::uint64_t digits;
    if (whole >= kEighteenDigits) {
        // Nineteen digits: round away the last one together with the fraction.
        // The boundary is last digit 5 with fraction 0: too close when the
        // product is at most kMargin units above it, or (last digit 4, and
        // -kMargin wraps round to 2^64 - kMargin) at most kMargin below it.
        const std::uint64_t last = whole % 10;
        digits = whole / 10;
        if ((last == 5 && fraction <= kMargin) || (last == 4 && fraction >= -kMargin)) {
            return false;
        }
        if (last > 5 || (last == 5 && fraction != 0)) ++digits;
        result.exponent = 19 - k;
    } else {
        if (decimal::NearHalf(fraction)) return false;
        digits = whole + (fraction > decimal::kHalf ? 1 : 0);
        result.exponent = 18 - k;
    }
    if (digits == kEighteenDigits) {
        digits /= 10;
        ++result.exponent;
    }
    char text[20];
    if (WriteDigits(digits, text) != 18) return false;
    std::copy_n(text, 18, result.digits.begin());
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

std::string FormatNumber(Number value, const DecimalSeparator& separator) {
    // Every value the program writes is finite: ParseNumber refuses a text
    // beyond the range, and a product, difference or total that overflows
    // fails its step before anything formats it.
    assert(std::isfinite(value) && "FormatNumber is only given finite values");
    const Number magnitude = std::fabs(value);
    // Zero of either sign and everything below the normalised range.
    if (magnitude < LDBL_MIN) return "0";

    const ExtendedFields fields = FieldsOf(magnitude);
    DecimalDigits exact;
    if (!TryExactDigits(fields, exact) && !TryScaledDigits(fields, exact)) {
        exact = LibraryDigits(magnitude);
    }

    // From 18 digits to 15, deciding by the 16th digit alone.
    std::array<char, 15> digits;
    std::copy_n(exact.digits.begin(), 15, digits.begin());
    int exponent = exact.exponent;
    if (exact.digits[15] >= '5') RoundUp(digits.data(), 15, exponent);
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

}  // namespace engine
