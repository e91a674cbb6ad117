#pragma once

// The numbers the program computes with: exact decimal values, a whole
// significand times a power of ten. A cell's text reads into one exactly, and
// products, differences and sums of them are exact too, so nothing is rounded
// until a number is written as text (FormatNumber).
//
// A significand below 2^64 is held in place, with no heap memory, which is
// what nearly every cell a person types needs; a longer one is a GMP integer.

#include <gmpxx.h>

#include <cstdint>
#include <optional>

namespace engine {

class Decimal {
public:
    // Zero.
    Decimal() = default;
    // digits * 10^exponent, negative when asked (zero has no sign).
    Decimal(bool negative, std::uint64_t digits, std::int64_t exponent) noexcept
        : negative_(negative && digits != 0), small_(digits), exponent_(exponent) {}
    // significand * 10^exponent, with the sign of the significand.
    Decimal(const mpz_class& significand, std::int64_t exponent);

    bool IsZero() const noexcept { return !big_ && small_ == 0; }
    bool IsNegative() const noexcept { return negative_; }
    // value = Significand() * 10^Exponent(), the significand signed.
    mpz_class Significand() const;
    std::int64_t Exponent() const noexcept { return exponent_; }
    // |significand|: the value is (-1)^negative * Magnitude() * 10^Exponent().
    mpz_class Magnitude() const;
    // The magnitude, when it is held in place.
    std::optional<std::uint64_t> SmallMagnitude() const noexcept {
        return big_ ? std::nullopt : std::optional<std::uint64_t>(small_);
    }

    Decimal operator-() const;
    friend Decimal operator*(const Decimal& left, const Decimal& right);
    friend Decimal operator+(const Decimal& left, const Decimal& right);
    friend Decimal operator-(const Decimal& left, const Decimal& right);
    // Equal values, however their significands and exponents are written.
    friend bool operator==(const Decimal& left, const Decimal& right);

    // The limits of the binary formats the program keeps for its overflow and
    // underflow rules, decided on the exact value:
    // - beyond the extended range: the magnitude would round to infinity in
    //   the 80-bit extended format (64-bit significand), that is, it is at
    //   least 2^16384 - 2^16319, halfway between the largest value and 2^16384;
    bool BeyondExtendedRange() const;
    // - beyond the double range: likewise at least 2^1024 - 2^970;
    bool BeyondDoubleRange() const;
    // - below the normalised extended range: not zero, magnitude below 2^-16382.
    bool BelowNormalExtendedRange() const;

    // The number of decimal digits of the magnitude, or one more; 0 for zero.
    std::int64_t DigitCountBound() const;

private:
    // Signed comparison of the magnitude with limit * 2^twoExponent.
    int CompareMagnitudeWith(const mpz_class& limit, long twoExponent, double log10Limit) const;

    bool negative_ = false;
    std::uint64_t small_ = 0;       // the magnitude, when big_ is empty
    std::optional<mpz_class> big_;  // the magnitude, when it needs more than 64 bits
    std::int64_t exponent_ = 0;
};

}  // namespace engine
