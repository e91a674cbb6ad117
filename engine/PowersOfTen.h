#pragma once

// Multiplication by a power of ten to 128 bits, for number conversions that
// decide their rounding from it and fall back to exact arithmetic only when
// the result lies too close to a rounding boundary.

#include <cstdint>

namespace engine::decimal {

__extension__ typedef unsigned __int128 Uint128;

// The range of k that MultiplyByPowerOfTen accepts.
inline constexpr int kMinPower = -310 * 16;
inline constexpr int kMaxPower = 310 * 16 + 15;

// product * 2^exponent, with 2^127 <= product < 2^128.
struct Scaled {
    Uint128 product;
    int exponent;
};

// significand * 2^exponent * 10^k, for significand != 0 and k in
// [kMinPower, kMaxPower]. The product is below the exact value by less than
// 4 units of its last bit.
Scaled MultiplyByPowerOfTen(std::uint64_t significand, int exponent, int k);

// How close to a rounding boundary, in units of the last bit kept of a
// product, the conversions do not trust the product to decide and fall back
// to exact arithmetic. The product's error is fewer than 4 such units (see
// above; a right shift of the product only makes them fewer); 64 leaves
// sixteen times that, on either side of the boundary, at no cost worth
// counting: a product lands that close once in about 2^57.
inline constexpr std::uint64_t kBoundaryMargin = 64;

// Half a unit of the 64-bit part above the bits that are rounded away.
inline constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

// The 64 bits rounded away lie within kBoundaryMargin of half a unit:
// kHalf - margin <= fraction <= kHalf + margin. Unsigned arithmetic wraps,
// so one comparison tests both ends: a fraction below the window wraps
// round to a difference far above 2 * margin.
constexpr bool NearHalf(std::uint64_t fraction) {
    return fraction - (kHalf - kBoundaryMargin) <= 2 * kBoundaryMargin;
}

// floor(log10(2^n)), exact for |n| <= 16600.
constexpr int FloorLog10OfPowerOfTwo(int n) {
    return static_cast<int>((static_cast<std::int64_t>(n) * 1292913987) >> 32);
}

}  // namespace engine::decimal
