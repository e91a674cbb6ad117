/*
 * Turns a binary significand and exponent into exact decimal digits by trading each factor of 1/2
 * for 5/10, so integer arithmetic suffices, then writes the resulting 64-bit or 128-bit integer as
 * text.
 */
#include "engine/NumberExact.h"

#include <algorithm>
#include <bit>

namespace engine::number_text {
namespace {

// 5^k for k <= 27, all below 2^64.
constexpr std::array<std::uint64_t, kMaxExactPower + 1> kPowersOfFive = [] {
    std::array<std::uint64_t, kMaxExactPower + 1> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        // The last pass wraps past 2^64, harmlessly, since that product is never stored.
        power *= 5;
    }
    return powers;
}();

}  // namespace

int ExactDecimalDigits(const ExtendedFields& fields, char* digits, int& exponent) {
    std::uint64_t significand = fields.significand;
    // magnitude = significand * 2^-fractionBits
    int fractionBits = kExponentBias + 63 - fields.biasedExponent;
    if (fractionBits < 0) return 0;
    // A nonzero 64-bit significand has at most 63 trailing zero bits to cancel, so a larger count
    // cannot come down to 27.
    if (fractionBits > 63 + kMaxExactPower) return 0;
    // The cap at fractionBits keeps a whole number's own factors of two.
    const int removable = std::min(std::countr_zero(significand), fractionBits);
    significand >>= removable;
    fractionBits -= removable;
    if (fractionBits > kMaxExactPower) return 0;

    // significand / 2^s = significand * 5^s / 10^s, and significand * 5^s
    // fits 128 bits.
    const decimal::Uint128 scaled =
        static_cast<decimal::Uint128>(significand) * kPowersOfFive[fractionBits];
    const int count = WriteDigits(scaled, digits);
    // For 1234.5, scaled is 12345 with one fraction bit left, so the exponent is 5 - 1 = 4.
    exponent = count - fractionBits;
    return count;
}

int WriteDigits(std::uint64_t n, char* out) {
    char reversed[20];
    int count = 0;
    // Testing after the first digit makes zero come out as "0".
    do {
        reversed[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    for (int k = 0; k < count; ++k) out[k] = reversed[count - 1 - k];
    return count;
}

int WriteDigits(decimal::Uint128 n, char* out) {
    constexpr std::uint64_t kNineteenDigits = 10'000'000'000'000'000'000u;
    if ((n >> 64) == 0) return WriteDigits(static_cast<std::uint64_t>(n), out);
    const int count = WriteDigits(n / kNineteenDigits, out);
    auto low = static_cast<std::uint64_t>(n % kNineteenDigits);
    // Fills all 19 places, so zeros inside the number survive when low is short.
    for (int k = count + 18; k >= count; --k) {
        out[k] = static_cast<char>('0' + low % 10);
        low /= 10;
    }
    return count + 19;
}

}  // namespace engine::number_text
