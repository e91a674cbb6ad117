#include "engine/Decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <utility>

namespace engine {
namespace {

// GMP's functions of one word (mpz_get_ui, mpz_mul_ui, ...) take an unsigned
// long, which holds 64 bits on Linux but 32 on Windows. A magnitude held in
// place passes to GMP through these, which take its 64 bits whole: the word
// functions where an unsigned long holds them, mpz_import and mpz_export of
// one 64-bit word where it does not.
constexpr bool kLongHolds64Bits = sizeof(unsigned long) * CHAR_BIT >= 64;

// rop = value.
void SetUint64(mpz_t rop, std::uint64_t value) {
    if constexpr (kLongHolds64Bits) {
        mpz_set_ui(rop, static_cast<unsigned long>(value));
    } else {
        mpz_import(rop, 1, -1, sizeof value, 0, 0, &value);
    }
}

mpz_class FromUint64(std::uint64_t value) {
    mpz_class result;
    SetUint64(result.get_mpz_t(), value);
    return result;
}

// op, which is at least 0 and below 2^64.
std::uint64_t ToUint64(const mpz_t op) {
    if constexpr (kLongHolds64Bits) {
        return mpz_get_ui(op);
    } else {
        std::uint64_t value = 0;
        mpz_export(&value, nullptr, -1, sizeof value, 0, 0, op);
        return value;
    }
}

// rop = op * factor.
void MulUint64(mpz_t rop, const mpz_t op, std::uint64_t factor) {
    if constexpr (kLongHolds64Bits) {
        mpz_mul_ui(rop, op, static_cast<unsigned long>(factor));
    } else {
        mpz_mul(rop, op, FromUint64(factor).get_mpz_t());
    }
}

// rop = op + term, or op - term when subtracting.
void AddUint64(mpz_t rop, const mpz_t op, std::uint64_t term, bool subtracting) {
    if constexpr (kLongHolds64Bits) {
        (subtracting ? mpz_sub_ui : mpz_add_ui)(rop, op, static_cast<unsigned long>(term));
    } else {
        (subtracting ? mpz_sub : mpz_add)(rop, op, FromUint64(term).get_mpz_t());
    }
}

__extension__ typedef unsigned __int128 Uint128;

// 10^0 .. 10^19, every power of ten below 2^64.
constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// The digits of 2^64 - 1, the most a significand held in place has.
constexpr std::int64_t kInPlaceDigits = 20;

// The largest exponent difference that two significands held in place are
// aligned across in 128 bits: (2^64 - 1) * 10^19 + (2^64 - 1) < 2^128.
constexpr std::int64_t kLargestInPlaceShift = 19;

mpz_class PowerOfTen(std::int64_t k) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(k));
    return power;
}

mpz_class FromUint128(Uint128 value) {
    const std::array<std::uint64_t, 2> words = {static_cast<std::uint64_t>(value),
                                                static_cast<std::uint64_t>(value >> 64)};
    mpz_class result;
    mpz_import(result.get_mpz_t(), words.size(), -1, sizeof words[0], 0, 0, words.data());
    return result;
}

// The number of decimal digits of n > 0. With w = bit_width(n), so that
// 2^(w - 1) <= n < 2^w, w * 1233 / 4096 rounded down is floor(w log10 2)
// (1233 / 4096 is log10 2 less 0.000005): the digit count of n or one less.
// One comparison with a power of ten settles which.
int DigitCount(std::uint64_t n) {
    const auto guess = static_cast<std::size_t>((std::bit_width(n) * 1233u) >> 12);
    return static_cast<int>(guess) + (n >= kPowersOfTen[guess] ? 1 : 0);
}

}  // namespace

Decimal::Decimal(mpz_class significand, std::int64_t exponent) : exponent_(exponent) {
    negative_ = sgn(significand) < 0;
    mpz_abs(significand.get_mpz_t(), significand.get_mpz_t());
    if (mpz_sizeinbase(significand.get_mpz_t(), 2) <= 64) {
        small_ = ToUint64(significand.get_mpz_t());
    } else {
        big_ = std::move(significand);
    }
}

Decimal Decimal::FromMagnitude(bool negative, mpz_class&& magnitude, std::int64_t exponent) {
    Decimal value(std::move(magnitude), exponent);
    value.negative_ = negative && !value.IsZero();
    return value;
}

mpz_class Decimal::Magnitude() const { return big_ ? *big_ : FromUint64(small_); }

mpz_class Decimal::Significand() const {
    mpz_class significand = Magnitude();
    if (negative_) mpz_neg(significand.get_mpz_t(), significand.get_mpz_t());
    return significand;
}

mpz_class Decimal::ScaledMagnitude(std::int64_t scale) const {
    if (scale == 0) return Magnitude();
    mpz_class scaled = PowerOfTen(scale);
    if (big_) {
        mpz_mul(scaled.get_mpz_t(), scaled.get_mpz_t(), big_->get_mpz_t());
    } else {
        MulUint64(scaled.get_mpz_t(), scaled.get_mpz_t(), small_);
    }
    return scaled;
}

void Decimal::AddScaledMagnitudeTo(mpz_class& sum, std::int64_t scale, bool subtracting) const {
    const auto add = subtracting ? mpz_sub : mpz_add;
    if (scale != 0) {
        add(sum.get_mpz_t(), sum.get_mpz_t(), ScaledMagnitude(scale).get_mpz_t());
    } else if (big_) {
        add(sum.get_mpz_t(), sum.get_mpz_t(), big_->get_mpz_t());
    } else {
        AddUint64(sum.get_mpz_t(), sum.get_mpz_t(), small_, subtracting);
    }
}

Decimal Decimal::operator-() const {
    Decimal negated = *this;
    negated.negative_ = !negated.negative_ && !negated.IsZero();
    return negated;
}

Decimal operator*(const Decimal& left, const Decimal& right) {
    const std::int64_t exponent = left.exponent_ + right.exponent_;
    const bool negative = left.negative_ != right.negative_;
    mpz_class product;
    if (!left.big_ && !right.big_) {
        // Two factors below 2^64: the product is below 2^128.
        const auto exact = static_cast<Uint128>(left.small_) * right.small_;
        if ((exact >> 64) == 0)
            return Decimal(negative, static_cast<std::uint64_t>(exact), exponent);
        product = FromUint128(exact);
    } else if (left.big_ && right.big_) {
        mpz_mul(product.get_mpz_t(), left.big_->get_mpz_t(), right.big_->get_mpz_t());
    } else {
        const Decimal& big = left.big_ ? left : right;
        const Decimal& small = left.big_ ? right : left;
        MulUint64(product.get_mpz_t(), big.big_->get_mpz_t(), small.small_);
    }
    return Decimal::FromMagnitude(negative, std::move(product), exponent);
}

Decimal operator+(const Decimal& left, const Decimal& right) {
    return Decimal::Sum(left, right, false);
}

Decimal operator-(const Decimal& left, const Decimal& right) {
    return Decimal::Sum(left, right, true);
}

Decimal Decimal::Sum(const Decimal& left, const Decimal& right, bool subtracting) {
    if (right.IsZero()) return left;
    if (left.IsZero()) return subtracting ? -right : right;
    const bool rightNegative = right.negative_ != subtracting;
    // Both significands brought to the smaller exponent; the result is
    // ±(left ± right) with the left's sign outside.
    const std::int64_t exponent = std::min(left.exponent_, right.exponent_);
    const std::int64_t leftShift = left.exponent_ - exponent;
    const std::int64_t rightShift = right.exponent_ - exponent;
    const bool sameSign = left.negative_ == rightNegative;

    if (!left.big_ && !right.big_ && leftShift <= kLargestInPlaceShift &&
        rightShift <= kLargestInPlaceShift) {
        // One shift is 0, the other at most 19: each term is below
        // 2^64 * 10^19, so their sum stays below 2^128.
        const Uint128 a =
            static_cast<Uint128>(left.small_) * kPowersOfTen[static_cast<std::size_t>(leftShift)];
        const Uint128 b =
            static_cast<Uint128>(right.small_) * kPowersOfTen[static_cast<std::size_t>(rightShift)];
        bool negative = left.negative_;
        Uint128 magnitude;
        if (sameSign) {
            magnitude = a + b;
        } else if (a >= b) {
            magnitude = a - b;
        } else {
            magnitude = b - a;
            negative = rightNegative;
        }
        if ((magnitude >> 64) == 0)
            return Decimal(negative, static_cast<std::uint64_t>(magnitude), exponent);
        return FromMagnitude(negative, FromUint128(magnitude), exponent);
    }

    mpz_class sum = left.ScaledMagnitude(leftShift);
    right.AddScaledMagnitudeTo(sum, rightShift, !sameSign);
    if (left.negative_) mpz_neg(sum.get_mpz_t(), sum.get_mpz_t());
    return Decimal(std::move(sum), exponent);
}

bool operator==(const Decimal& left, const Decimal& right) {
    if (left.IsZero() || right.IsZero()) return left.IsZero() && right.IsZero();
    if (left.negative_ != right.negative_) return false;
    // The one of the larger exponent is brought down to the other's.
    const bool leftHigher = left.exponent_ >= right.exponent_;
    const Decimal& higher = leftHigher ? left : right;
    const Decimal& lower = leftHigher ? right : left;
    const std::int64_t shift = higher.exponent_ - lower.exponent_;
    if (!higher.big_ && !lower.big_) {
        // A nonzero significand shifted by 20 or more is at least 10^20,
        // beyond every significand held in place.
        if (shift > kLargestInPlaceShift) return false;
        return static_cast<Uint128>(higher.small_) *
                   kPowersOfTen[static_cast<std::size_t>(shift)] ==
               lower.small_;
    }
    // A significand held in place and one that is not differ at the same
    // exponent, and the longer one stays longer when scaled up.
    if (shift == 0) return higher.big_ && lower.big_ && *higher.big_ == *lower.big_;
    // Otherwise the lower one is not held in place either.
    if (higher.big_ && !lower.big_) return false;
    return higher.ScaledMagnitude(shift) == *lower.big_;
}

std::int64_t Decimal::DigitCountBound() const {
    if (big_) return static_cast<std::int64_t>(mpz_sizeinbase(big_->get_mpz_t(), 10));
    return small_ == 0 ? 0 : DigitCount(small_);
}

namespace {

// A limit of the ranges, (2^factorBits - 1) * 2^twoExponent, and its decimal
// order: 10^order <= limit < 10^(order + 1).
struct RangeLimit {
    unsigned factorBits;
    long twoExponent;
    std::int64_t order;
};

// 2^16384 - 2^16319 = (2^65 - 1) * 2^16319 = 1.18973149535723176505...E4932.
constexpr RangeLimit kExtendedLimit{.factorBits = 65, .twoExponent = 16319, .order = 4932};
// 2^1024 - 2^970 = (2^54 - 1) * 2^970 = 1.79769313486231580793...E308.
constexpr RangeLimit kDoubleLimit{.factorBits = 54, .twoExponent = 970, .order = 308};
// 2^-16382 = (2^1 - 1) * 2^-16382 = 3.36210314311209350626...E-4932.
constexpr RangeLimit kSmallestNormal{.factorBits = 1, .twoExponent = -16382, .order = -4932};

// Bounds of a decimal order, floor(log10 |value|).
struct OrderBounds {
    std::int64_t low;
    std::int64_t high;
};

// The side of a limit of the given order that a value of an order within
// `order` is on: 1 beyond, -1 below, 0 when the two orders may be the same.
int SideByOrder(const OrderBounds& order, std::int64_t limitOrder) {
    if (order.low > limitOrder) return 1;
    if (order.high < limitOrder) return -1;
    return 0;
}

// Signed comparison of |value's significand| * 10^exponent, not zero and of
// the limit's decimal order, with the limit: both sides made whole.
int CompareExactly(const Decimal& value, const RangeLimit& limit, std::int64_t exponent) {
    mpz_class left = value.Magnitude();
    mpz_class right = (mpz_class(1) << limit.factorBits) - 1;
    if (exponent > 0) left *= PowerOfTen(exponent);
    if (exponent < 0) right *= PowerOfTen(-exponent);
    if (limit.twoExponent > 0) right <<= static_cast<mp_bitcnt_t>(limit.twoExponent);
    if (limit.twoExponent < 0) left <<= static_cast<mp_bitcnt_t>(-limit.twoExponent);
    return cmp(left, right);
}

// Signed comparison of |value's significand| * 10^exponent with the limit.
// Where the decimal orders of the two differ, they decide; only a value of
// the limit's own order is compared exactly.
inline int CompareMagnitudeWith(const Decimal& value, const RangeLimit& limit,
                                std::int64_t exponent) {
    if (value.IsZero()) return -1;
    // A significand held in place has 1 to 20 digits, which bounds the order
    // before the digits are counted.
    const bool inPlace = value.SmallMagnitude().has_value();
    if (inPlace) {
        if (const int side = SideByOrder({exponent, exponent + kInPlaceDigits - 1}, limit.order))
            return side;
    }
    // A magnitude of d digits times 10^exponent lies in
    // [10^(d - 1 + exponent), 10^(d + exponent)). Held in place, d is counted
    // exactly; GMP's count of a longer one may be one too many.
    const std::int64_t digits = value.DigitCountBound();
    const OrderBounds order{digits - (inPlace ? 1 : 2) + exponent, digits - 1 + exponent};
    if (const int side = SideByOrder(order, limit.order)) return side;
    return CompareExactly(value, limit, exponent);
}

}  // namespace

bool Decimal::BeyondExtendedRangeAt(std::int64_t exponent) const {
    return CompareMagnitudeWith(*this, kExtendedLimit, exponent) >= 0;
}

bool Decimal::BeyondDoubleRange() const {
    return CompareMagnitudeWith(*this, kDoubleLimit, exponent_) >= 0;
}

bool Decimal::BelowNormalExtendedRange() const {
    return !IsZero() && CompareMagnitudeWith(*this, kSmallestNormal, exponent_) < 0;
}

}  // namespace engine
