#pragma once

#include <string>
#include <string_view>

#include "engine/Decimal.h"
#include "engine/DecimalSeparator.h"

namespace engine {

// Reads a number from text of exactly this shape: blanks (code 32), an optional
// sign, digits with an optional separator and further digits (at least one
// digit or the separator), an optional exponent ("E"/"e", optional sign,
// digits read while the exponent is below 500), blanks, end. Anything else
// throws InvalidFloatError(text), and so does a value beyond the extended
// range (Decimal::BeyondExtendedRange), or a digit string that is beyond it on
// its own, before the exponent scales it back. The value is the text's exact
// decimal value; one below the extended range reads without failure.
// A text of at most 19 significant digits reads with no heap memory.
Decimal ParseNumber(std::string_view text, const DecimalSeparator& separator = {});

// Writes a number in general format with 15 significant digits: the exact
// value rounded to 18 significant digits (to nearest, ties to even), those
// rounded to 15 by the 16th digit alone; fixed form for decimal exponents
// -3..15, otherwise scientific ("1E15", "2.5E-7"); never "-0"; "0" for every
// value below the normalised extended range.
std::string FormatNumber(const Decimal& value, const DecimalSeparator& separator = {});

// Plain decimal text of a whole number ("-12", "7").
std::string IntegerText(long long value);

// Reads a decimal whole number (blanks before it, an optional sign, digits);
// anything else throws InvalidIntegerError(text).
int ParseInteger(std::string_view text);

}  // namespace engine
