#pragma once

// The exact fast paths of the number conversions, for the numbers people
// type most: those that need no power of ten beyond what the 64-bit
// significand holds exactly.
// - Reading: digits * 10^scale for |scale| <= 27 is one operation on two
//   exact operands, so it rounds once, correctly.
// - Writing: a whole number below 2^64, or a value with at most 27 binary
//   fraction places, is N / 10^s exactly; its decimal digits are written out
//   in full, and they are the values whose digits can fall exactly on a
//   rounding tie.

#include <array>
#include <cstdint>

#include "engine/ExtendedFields.h"
#include "engine/NumberText.h"
#include "engine/PowersOfTen.h"

namespace engine::number_text {

// 10^k is exact in the 64-bit significand for k <= 27 (5^27 < 2^64), so one
// multiplication or division by it rounds the result exactly once.
inline constexpr int kMaxExactPower = 27;
inline constexpr std::array<Number, kMaxExactPower + 1> kExactPowersOfTen = [] {
    std::array<Number, kMaxExactPower + 1> powers{};
    Number power = 1;
    for (Number& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// digits * 10^scale correctly rounded, for |scale| <= kMaxExactPower and
// digits < 10^19.
inline Number ExactScaledValue(std::uint64_t digits, int scale) {
    Number magnitude = static_cast<Number>(digits);
    if (scale > 0) magnitude *= kExactPowersOfTen[scale];
    if (scale < 0) magnitude /= kExactPowersOfTen[-scale];
    return magnitude;
}

// The exact decimal digits of a normal magnitude given by its fields, when it
// is a whole number below 2^64 or has at most 27 binary fraction places:
// writes them to `digits` (40 characters, no leading zero) and returns their
// count; the value is 0.digits * 10^exponent. Returns 0 for any other value.
int ExactDecimalDigits(const ExtendedFields& fields, char* digits, int& exponent);

// Writes the decimal digits of n (no leading zeros, "0" for zero) into out,
// which must hold 20 characters; returns their count.
int WriteDigits(std::uint64_t n, char* out);

// The same for a 128-bit n; out must hold 40 characters.
int WriteDigits(decimal::Uint128 n, char* out);

}  // namespace engine::number_text
