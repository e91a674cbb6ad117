#pragma once

// A number as a student writes it in a hand solution: the cells' syntax and
// the forms of a handout and of typing by hand beside it.

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Decimal.h"
#include "engine/DecimalSeparator.h"

namespace engine {

struct WrittenNumber {
    enum class Status { kEmpty, kNumber, kNoNumber };
    Status status = Status::kEmpty;
    mpq_class value;  // exact, for a number
    // The place of the last digit written: a decimal is given to
    // ±½·10^lastPlace ("0,33" is given to the hundredths, -2). None for a
    // fraction, which is exact as written.
    std::optional<std::int64_t> lastPlace;
    // Why it is no number: the message «Вычислить» gives for such a cell
    // (a shape it does not read, a value beyond the number range).
    std::string failure;

    bool IsNumber() const noexcept { return status == Status::kNumber; }
};

// Reads `text` as ParseNumber reads a cell, with `separator` or a point as
// the decimal separator, and besides:
// - its invisible format characters dropped and digits of other scripts read
//   (as the paste reader does), every minus sign the paste reader knows
//   ("−", "‐", "－" …) as "-", blanks after it and digit groups split by a
//   blank, a no-break or a thin space ("1 234,5");
// - a power of ten: "2,5·10^18", "2.5*10^-3", "3×10^{5}", "10^(−7)";
// - one pair of brackets around it: "(−4)";
// - a fraction of two such numbers, "-3/4", "1/3", "1,5/2" (also with "⁄"
//   and "∕"), whose denominator is not 0.
// A text of blanks is kEmpty. A part beyond the number range is no number,
// with ParseNumber's message.
WrittenNumber ReadWrittenNumber(std::string_view text, const DecimalSeparator& separator = {});

// `text` made plain as ReadWrittenNumber reads it, in the cells' syntax with
// `separator` ("−2,5·10^3" under a comma locale gives "-2,5E3", a fraction
// "-3/4"); empty when it is no number.
std::string WrittenNumberText(std::string_view text, const DecimalSeparator& separator = {});

// The exact value of a decimal as a fraction.
mpq_class RationalOf(const Decimal& value);

}  // namespace engine
