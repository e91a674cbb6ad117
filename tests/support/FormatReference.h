#pragma once

// An independent reading of how numbers are written, shared by the format
// test and the format fuzzer: the C library's correctly rounded 18
// significant digits, cut to 15 by the 16th digit alone, then laid out in
// fixed form for decimal exponents -3..15 and in scientific form otherwise.
// It uses nothing of the program's own code.

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace format_reference {

// value = 0.digits x 10^exponent, the first digit not 0.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The first `count` significant digits of a positive value as printf writes
// them, correctly rounded by the C library ("%.*Le" prints d.ddd...e+XX).
inline Decimal LibraryDigits(long double magnitude, int count) {
    char text[96];
    std::snprintf(text, sizeof text, "%.*Le", count - 1, magnitude);
    Decimal decimal;
    const char* p = text;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') decimal.digits.push_back(*p);
    }
    decimal.exponent = std::atoi(p + 1) + 1;
    return decimal;
}

// The 18 digits cut to 15, rounded up when asked (with the carry running
// leftwards, a carry out of the first digit giving "1" and one more in the
// exponent), trailing zeros dropped.
inline Decimal FifteenDigits(const Decimal& eighteen, bool roundUp) {
    Decimal fifteen{eighteen.digits.substr(0, 15), eighteen.exponent};
    if (roundUp) {
        int k = 14;
        for (; k >= 0 && fifteen.digits[k] == '9'; --k) fifteen.digits[k] = '0';
        if (k >= 0) {
            ++fifteen.digits[k];
        } else {
            fifteen.digits = "1";
            ++fifteen.exponent;
        }
    }
    while (fifteen.digits.size() > 1 && fifteen.digits.back() == '0') fifteen.digits.pop_back();
    return fifteen;
}

// The layout: fixed form for exponents -3..15, scientific otherwise.
inline std::string Layout(const Decimal& decimal, bool negative, std::string_view point) {
    const std::string& d = decimal.digits;
    const int e = decimal.exponent;
    const auto count = static_cast<int>(d.size());
    std::string text = negative ? "-" : "";
    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            text += "0" + std::string(point) + std::string(-e, '0') + d;
        } else if (count <= e) {
            text += d + std::string(e - count, '0');
        } else {
            text += d.substr(0, e) + std::string(point) + d.substr(e);
        }
    } else {
        text += d.substr(0, 1);
        if (count > 1) text += std::string(point) + d.substr(1);
        text += "E" + std::to_string(e - 1);  // to_string writes the "-" and no "+"
    }
    return text;
}

// The whole format of a finite value: "0" below the normal range, whatever
// its sign.
inline std::string Format(long double value, std::string_view point) {
    const long double magnitude = std::fabs(value);
    if (magnitude < LDBL_MIN) return "0";
    const Decimal eighteen = LibraryDigits(magnitude, 18);
    return Layout(FifteenDigits(eighteen, eighteen.digits[15] >= '5'), std::signbit(value), point);
}

}  // namespace format_reference
