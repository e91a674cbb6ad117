#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "engine/DecimalSeparator.h"

namespace engine {

// Every number of the program is an x86-64 80-bit extended value. The digits
// shown in the panes, the exactness of 19-digit whole numbers and the overflow
// boundaries all depend on its 64-bit significand.
using Number = long double;
static_assert(std::numeric_limits<Number>::digits == 64,
              "Number must be the x87 80-bit extended type (64-bit significand): the panes' "
              "digits and the overflow limits are defined at that precision");

// Reads a number from text of exactly this shape: blanks (code 32), an optional
// sign, digits with an optional separator and further digits (at least one
// digit or the separator), an optional exponent ("E"/"e", optional sign,
// digits read while the exponent is below 500), blanks, end. Anything else,
// or a value beyond the extended range, throws InvalidFloatError(text).
// Underflow gives zero or a tiny value and is no failure.
Number ParseNumber(std::string_view text, const DecimalSeparator& separator = {});

// Writes a number in general format with 15 significant digits: fixed form for
// decimal exponents -3..15, otherwise scientific ("1E15", "2.5E-7"); never "-0".
std::string FormatNumber(Number value, const DecimalSeparator& separator = {});

// Plain decimal text of a whole number ("-12", "7").
std::string IntegerText(long long value);

// Reads a decimal whole number (blanks before it, an optional sign, digits);
// anything else throws InvalidIntegerError(text).
int ParseInteger(std::string_view text);

}  // namespace engine
