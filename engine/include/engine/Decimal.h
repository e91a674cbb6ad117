#pragma once

// The numbers the program computes with: exact decimal values, a whole
// significand times a power of ten. A cell's text reads into one exactly, and
// products, differences and sums of them are exact too, so nothing is rounded
// until a number is written as text (FormatNumber).
//
// A significand below 2^64 is held in place, with no heap memory, which is
// what nearly every cell a person types needs; a longer one is a GMP integer.
// Every operator keeps to that one rule, so a value has one storage: in place
// exactly when its significand fits in 64 bits. Sums, differences, products
// and comparisons of values held in place work in 128-bit integers and reach
// for GMP only when a result does not fit in 64 bits.

#include <gmpxx.h>

#include <cstdint>
#include <optional>

namespace engine {

class Decimal {
public:
    enum class Sign : bool { Positive, Negative };

    // Zero.
    Decimal() = default;
    // digits * 10^exponent, held in place: FromDigits(725, -2) is 7.25 and
    // FromDigits(725, -2, Sign::Negative) is -7.25. Zero has no sign.
    static Decimal FromDigits(std::uint64_t digits, std::int64_t exponent,
                              Sign sign = Sign::Positive) noexcept {
        return Decimal(sign == Sign::Negative, digits, exponent);
    }
    // significand * 10^exponent, with the sign of the significand.
    Decimal(mpz_class significand, std::int64_t exponent);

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
    bool BeyondExtendedRange() const { return BeyondExtendedRangeAt(exponent_); }
    // - the same for the significand times 10^exponent, in place of this
    //   value's own exponent;
    bool BeyondExtendedRangeAt(std::int64_t exponent) const;
    // - beyond the double range: likewise at least 2^1024 - 2^970;
    bool BeyondDoubleRange() const;
    // - below the normalised extended range: not zero, magnitude below 2^-16382.
    bool BelowNormalExtendedRange() const;

    // The number of decimal digits of the magnitude, 0 for zero; for a
    // significand not held in place it may be one more.
    std::int64_t DigitCountBound() const;

private:
    Decimal(bool negative, std::uint64_t magnitude, std::int64_t exponent) noexcept
        : negative_(negative && magnitude != 0), small_(magnitude), exponent_(exponent) {}
    static Decimal FromMagnitude(bool negative, mpz_class&& magnitude, std::int64_t exponent);
    // left + right, or left - right when subtracting.
    static Decimal Sum(const Decimal& left, const Decimal& right, bool subtracting);

    // Magnitude() * 10^scale, for scale >= 0.
    mpz_class ScaledMagnitude(std::int64_t scale) const;
    // sum += ScaledMagnitude(scale), or -= when subtracting, with no copy of
    // a magnitude that is not scaled.
    void AddScaledMagnitudeTo(mpz_class& sum, std::int64_t scale, bool subtracting) const;

    bool negative_ = false;
    std::uint64_t small_ = 0;       // the magnitude, when big_ is empty
    std::optional<mpz_class> big_;  // the magnitude, when it needs more than 64 bits
    std::int64_t exponent_ = 0;
};

}  // namespace engine
