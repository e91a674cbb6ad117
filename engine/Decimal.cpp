#include "engine/Decimal.h"

#include <bit>
#include <cmath>
#include <utility>

namespace engine {
namespace {

mpz_class PowerOfTen(std::int64_t k) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(k));
    return power;
}

mpz_class FromUint64(std::uint64_t value) {
    mpz_class result;
    mpz_import(result.get_mpz_t(), 1, 1, sizeof value, 0, 0, &value);
    return result;
}

// Both significands brought to the smaller of the two exponents.
struct Aligned {
    mpz_class left;
    mpz_class right;
    std::int64_t exponent;
};

Aligned Align(const Decimal& left, const Decimal& right) {
    Aligned aligned{left.Significand(), right.Significand(),
                    std::min(left.Exponent(), right.Exponent())};
    if (left.Exponent() > aligned.exponent)
        aligned.left *= PowerOfTen(left.Exponent() - aligned.exponent);
    if (right.Exponent() > aligned.exponent)
        aligned.right *= PowerOfTen(right.Exponent() - aligned.exponent);
    return aligned;
}

__extension__ typedef unsigned __int128 Uint128;

// log10 of the limits below, for the quick decision far from them.
constexpr double kLog10Of2 = 0.30102999566398119521;

}  // namespace

Decimal::Decimal(const mpz_class& significand, std::int64_t exponent) : exponent_(exponent) {
    negative_ = sgn(significand) < 0;
    mpz_class magnitude = abs(significand);
    if (mpz_sizeinbase(magnitude.get_mpz_t(), 2) <= 64) {
        std::uint64_t value = 0;
        mpz_export(&value, nullptr, 1, sizeof value, 0, 0, magnitude.get_mpz_t());
        small_ = value;
    } else {
        big_ = std::move(magnitude);
    }
}

mpz_class Decimal::Magnitude() const { return big_ ? *big_ : FromUint64(small_); }

mpz_class Decimal::Significand() const {
    mpz_class significand = Magnitude();
    if (negative_) significand = -significand;
    return significand;
}

Decimal Decimal::operator-() const {
    Decimal negated = *this;
    negated.negative_ = !negated.negative_ && !negated.IsZero();
    return negated;
}

Decimal operator*(const Decimal& left, const Decimal& right) {
    const std::int64_t exponent = left.exponent_ + right.exponent_;
    const bool negative = left.negative_ != right.negative_;
    if (!left.big_ && !right.big_) {
        const auto product = static_cast<Uint128>(left.small_) * right.small_;
        if ((product >> 64) == 0)
            return Decimal(negative, static_cast<std::uint64_t>(product), exponent);
    }
    mpz_class product = left.Magnitude() * right.Magnitude();
    if (negative) product = -product;
    return Decimal(product, exponent);
}

Decimal operator+(const Decimal& left, const Decimal& right) {
    if (left.IsZero()) return right;
    if (right.IsZero()) return left;
    const Aligned aligned = Align(left, right);
    return Decimal(mpz_class(aligned.left + aligned.right), aligned.exponent);
}

Decimal operator-(const Decimal& left, const Decimal& right) { return left + -right; }

bool operator==(const Decimal& left, const Decimal& right) {
    if (left.IsZero() || right.IsZero()) return left.IsZero() && right.IsZero();
    if (left.negative_ != right.negative_) return false;
    const Aligned aligned = Align(left, right);
    return aligned.left == aligned.right;
}

std::int64_t Decimal::DigitCountBound() const {
    if (big_) return static_cast<std::int64_t>(mpz_sizeinbase(big_->get_mpz_t(), 10));
    std::int64_t count = 0;
    for (std::uint64_t rest = small_; rest != 0; rest /= 10) ++count;
    return count;
}

int Decimal::CompareMagnitudeWith(const mpz_class& limit, long twoExponent,
                                  double log10Limit) const {
    if (IsZero()) return -1;
    // 10^(digits - 2) <= magnitude < 10^digits with digits = the bound + the
    // exponent, as the bound may count one digit too many. Far from the limit
    // that decides.
    const std::int64_t digits = DigitCountBound() + exponent_;
    if (static_cast<double>(digits - 2) > log10Limit + 0.5) return 1;
    if (static_cast<double>(digits) < log10Limit - 0.5) return -1;

    // Near it: magnitude * 10^exponent against limit * 2^twoExponent, both
    // sides made whole.
    mpz_class left = Magnitude();
    mpz_class right = limit;
    if (exponent_ > 0) left *= PowerOfTen(exponent_);
    if (exponent_ < 0) right *= PowerOfTen(-exponent_);
    if (twoExponent > 0) right <<= static_cast<mp_bitcnt_t>(twoExponent);
    if (twoExponent < 0) left <<= static_cast<mp_bitcnt_t>(-twoExponent);
    return cmp(left, right);
}

bool Decimal::BeyondExtendedRange() const {
    // Nothing held in place below 10^4000 comes near the limit (about 1.19E4932).
    if (!big_ && exponent_ < 4000) return false;
    // (2^65 - 1) * 2^16319 = 2^16384 - 2^16319.
    static const mpz_class limit = (mpz_class(1) << 65) - 1;
    return CompareMagnitudeWith(limit, 16319, 65 * kLog10Of2 + 16319 * kLog10Of2) >= 0;
}

bool Decimal::BeyondDoubleRange() const {
    if (!big_ && exponent_ < 280) return false;
    // (2^54 - 1) * 2^970 = 2^1024 - 2^970.
    static const mpz_class limit = (mpz_class(1) << 54) - 1;
    return CompareMagnitudeWith(limit, 970, 54 * kLog10Of2 + 970 * kLog10Of2) >= 0;
}

bool Decimal::BelowNormalExtendedRange() const {
    if (IsZero()) return false;
    // A significand of at most 20 digits is below 10^-4900 only with an
    // exponent below -4920.
    if (!big_ && exponent_ > -4900) return false;
    return CompareMagnitudeWith(mpz_class(1), -16382, -16382 * kLog10Of2) < 0;
}

}  // namespace engine
