#pragma once

// Exact values for tests and fuzzers: written as a digit string and a power
// of ten, or taken from a binary floating value, and shown in reports.

#include <gmpxx.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include "engine/Decimal.h"

namespace engine {

// How GoogleTest shows a value: significand "E" exponent.
inline void PrintTo(const Decimal& value, std::ostream* os) {
    *os << value.Significand().get_str() << "E" << value.Exponent();
}

}  // namespace engine

namespace exact_values {

// A 64-bit whole number as a GMP integer, all of its bits also where GMP's
// unsigned long holds 32 (Windows).
inline mpz_class Whole(std::uint64_t value) {
    mpz_class whole;
    mpz_import(whole.get_mpz_t(), 1, -1, sizeof value, 0, 0, &value);
    return whole;
}

// significand * 10^exponent, the significand in decimal with an optional "-".
inline engine::Decimal Exact(const std::string& significand, std::int64_t exponent = 0) {
    return engine::Decimal(mpz_class(significand, 10), exponent);
}

// The exact value of a finite binary value, which is significand * 2^e: that
// is significand << e for e >= 0 and significand * 5^-e * 10^e otherwise.
inline engine::Decimal ExactValueOf(long double value) {
    if (value == 0) return {};
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);
    // fraction * 2^64 is a whole number below 2^64: the 64-bit significand.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    exponent -= 64;
    mpz_class whole;
    mpz_import(whole.get_mpz_t(), 1, 1, sizeof significand, 0, 0, &significand);
    if (value < 0) whole = -whole;
    if (exponent >= 0) return engine::Decimal(mpz_class(whole << exponent), 0);
    mpz_class five;
    mpz_ui_pow_ui(five.get_mpz_t(), 5, static_cast<unsigned long>(-exponent));
    return engine::Decimal(mpz_class(whole * five), exponent);
}

}  // namespace exact_values
