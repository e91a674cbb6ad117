#pragma once

// The determinant of a 4 x 4 matrix computed exactly and apart from the
// program's own arithmetic, for tests and fuzzers: each row is scaled to
// whole numbers, and fraction-free elimination (Bareiss) on GMP integers
// gives their determinant, every division in it exact. It reads cell texts
// itself and never expands along rows.

#include <gmpxx.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Decimal.h"

namespace exact_determinant {

template <typename Number>
using Square = std::array<std::array<Number, 4>, 4>;

// The determinant of whole numbers by fraction-free elimination.
inline mpz_class WholeDeterminant(Square<mpz_class> m) {
    mpz_class previous = 1;
    int sign = 1;
    for (int k = 0; k < 3; ++k) {
        if (m[k][k] == 0) {
            int pivot = k + 1;
            while (pivot < 4 && m[pivot][k] == 0) ++pivot;
            if (pivot == 4) return 0;
            std::swap(m[k], m[pivot]);
            sign = -sign;
        }
        for (int i = k + 1; i < 4; ++i) {
            for (int j = k + 1; j < 4; ++j) {
                m[i][j] = m[i][j] * m[k][k] - m[i][k] * m[k][j];
                mpz_divexact(m[i][j].get_mpz_t(), m[i][j].get_mpz_t(), previous.get_mpz_t());
            }
        }
        previous = m[k][k];
    }
    return sign * m[3][3];
}

// The determinant of rationals: each row times the least common multiple of
// its denominators, the whole determinant of those divided by the factors.
inline mpq_class RationalDeterminant(const Square<mpq_class>& m) {
    Square<mpz_class> whole;
    mpz_class factors = 1;
    for (int row = 0; row < 4; ++row) {
        mpz_class common = 1;
        for (const mpq_class& value : m[row]) {
            mpz_lcm(common.get_mpz_t(), common.get_mpz_t(), value.get_den_mpz_t());
        }
        for (int column = 0; column < 4; ++column) {
            const mpq_class scaled = m[row][column] * common;
            whole[row][column] = scaled.get_num();
        }
        factors *= common;
    }
    mpq_class determinant(WholeDeterminant(whole), factors);
    determinant.canonicalize();
    return determinant;
}

// A cell's value: digits * 10^exponent.
struct DecimalValue {
    mpz_class digits;
    std::int64_t exponent = 0;
};

// Reads a plain decimal text: blanks, an optional sign, digits with an
// optional point, an optional exponent (E or e, an optional sign, digits),
// blanks. The tests write only such texts; anything else throws.
inline DecimalValue ReadDecimal(std::string_view text, char point = '.') {
    std::size_t i = 0;
    const auto digitAt = [&text](std::size_t k) {
        return k < text.size() && text[k] >= '0' && text[k] <= '9';
    };
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::string digits;
    std::int64_t exponent = 0;
    for (; digitAt(i); ++i) digits += text[i];
    if (i < text.size() && text[i] == point) {
        for (++i; digitAt(i); ++i, --exponent) digits += text[i];
    }
    if (digits.empty()) throw std::invalid_argument("no digits in '" + std::string(text) + "'");
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        std::int64_t written = 0;
        for (; digitAt(i); ++i) written = written * 10 + (text[i] - '0');
        exponent += negativeExponent ? -written : written;
    }
    while (i < text.size() && text[i] == ' ') ++i;
    if (i != text.size()) throw std::invalid_argument("not a number: '" + std::string(text) + "'");
    mpz_class value(digits, 10);
    if (negative) value = -value;
    return {value, exponent};
}

// The exact determinant of cell texts, rows[row][column]: each row is scaled
// by the power of ten of its smallest exponent, so the cells become whole
// numbers, and the determinant carries the sum of those powers.
template <typename Rows>
engine::Decimal DeterminantOfCells(const Rows& rows, char point = '.') {
    Square<mpz_class> whole;
    std::int64_t exponent = 0;
    for (int row = 0; row < 4; ++row) {
        std::array<DecimalValue, 4> values;
        std::int64_t lowest = 0;
        for (int column = 0; column < 4; ++column) {
            values[column] = ReadDecimal(rows[row][column], point);
            if (column == 0 || values[column].exponent < lowest) lowest = values[column].exponent;
        }
        for (int column = 0; column < 4; ++column) {
            mpz_class power;
            mpz_ui_pow_ui(power.get_mpz_t(), 10,
                          static_cast<unsigned long>(values[column].exponent - lowest));
            whole[row][column] = values[column].digits * power;
        }
        exponent += lowest;
    }
    return engine::Decimal(WholeDeterminant(whole), exponent);
}

}  // namespace exact_determinant
