/*
 * Multiplies a 64-bit significand by a power of ten, split into an exact small power and a 128-bit
 * table entry, and keeps the upper 128 bits of the product. The exact part is first shifted until
 * its top bit is set, so that one conditional shift at the end normalises the result.
 */
#include "engine/PowersOfTen.h"

#include <array>
#include <bit>

namespace engine::decimal {
namespace {

struct Power {
    std::uint64_t high;
    std::uint64_t low;
    int exponent;  // 10^(16 j) ~ (high * 2^64 + low) * 2^exponent
};

// 10^(16 j), rounded to nearest, for j = -310..310.
constexpr Power kPowersOfTen[] = {
#include "engine/PowersOfTen.inc"
};
constexpr int kFirstStep = -310;

constexpr std::array<std::uint64_t, 16> kSmallPowers = [] {
    std::array<std::uint64_t, 16> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// The upper 128 bits of the 256-bit product a * b.
Uint128 MultiplyHigh(Uint128 a, Uint128 b) {
    const auto a1 = static_cast<std::uint64_t>(a >> 64);
    const auto a0 = static_cast<std::uint64_t>(a);
    const auto b1 = static_cast<std::uint64_t>(b >> 64);
    const auto b0 = static_cast<std::uint64_t>(b);
    const Uint128 p00 = static_cast<Uint128>(a0) * b0;
    const Uint128 p01 = static_cast<Uint128>(a0) * b1;
    const Uint128 p10 = static_cast<Uint128>(a1) * b0;
    const Uint128 p11 = static_cast<Uint128>(a1) * b1;
    // Sums three terms below 2^64, which cannot overflow 128 bits; the upper half is the carry
    // into p11's place.
    const Uint128 middle =
        (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
    return p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);
}

int CountLeadingZeros(Uint128 value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? std::countl_zero(high)
                     : 64 + std::countl_zero(static_cast<std::uint64_t>(value));
}

}  // namespace

Scaled MultiplyByPowerOfTen(std::uint64_t significand, int exponent, int k) {
    // k = 16 j + r with 0 <= r < 16: 10^r is exact, 10^(16 j) comes from the table.
    const int step = k >> 4;
    // The shift rounds down for negative k too: k = -5 gives step -1 and rest 11, and 10^-16 *
    // 10^11 = 10^-5.
    const int rest = k & 15;
    const Power& power = kPowersOfTen[step - kFirstStep];

    // Stays exact, since 2^64 * 10^15 is below 2^128.
    Uint128 exact = static_cast<Uint128>(significand) * kSmallPowers[rest];
    const int shift = CountLeadingZeros(exact);
    exact <<= shift;
    Uint128 product = MultiplyHigh(exact, (static_cast<Uint128>(power.high) << 64) | power.low);
    // The 128 makes up for the lower half that MultiplyHigh drops.
    int productExponent = exponent - shift + power.exponent + 128;
    if ((product >> 127) == 0) {
        product <<= 1;
        --productExponent;
    }
    return {product, productExponent};
}

}  // namespace engine::decimal
