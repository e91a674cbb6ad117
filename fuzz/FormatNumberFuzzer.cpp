// Arbitrary extended values into the number writer.
//
// Input: ten bytes, the 80-bit extended value in memory order (the 64-bit
// significand, low byte first, then the sign and the 15-bit exponent); an
// eleventh byte, when present, picks the separator (see SeparatorFor).
// NaNs, infinities and the encodings no arithmetic produces (an integer bit
// that disagrees with the exponent) are skipped, so every finite value,
// subnormals included, is reachable and nothing else.
//
// Checked for every finite value, given to FormatNumber as its exact decimal
// value:
// - FormatNumber gives the text of the reference built from the C library's
//   correctly rounded 18 digits (FormatReference.h).
// - The text is of the accepted shape and ParseNumber reads it back to a value
//   that formats as the same text, save the text of the smallest normal value.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "ExactValues.h"
#include "FormatReference.h"
#include "FuzzSupport.h"
#include "NumberShape.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"

namespace {

using format_reference::Decimal;
using format_reference::FifteenDigits;
using format_reference::Layout;
using format_reference::LibraryDigits;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 10) return 0;
    std::uint64_t significand = 0;
    std::memcpy(&significand, data, 8);
    const unsigned signAndExponent = data[8] | (data[9] << 8);
    const unsigned biasedExponent = signAndExponent & 0x7FFF;
    const bool integerBit = (significand >> 63) != 0;
    if (biasedExponent == 0x7FFF) return 0;             // infinities and NaNs
    if (integerBit != (biasedExponent != 0)) return 0;  // unnormals, pseudo-denormals
    long double value = 0;
    static_assert(sizeof(long double) >= 10);
    std::memcpy(&value, data, 10);
    const engine::DecimalSeparator separator = fuzz::SeparatorFor(size > 10 ? data[10] : '.');
    const std::string_view point = separator.Text();

    const std::string text = engine::FormatNumber(exact_values::ExactValueOf(value), separator);
    const fuzz::Context context = [&] {
        return "value " + fuzz::ValueText(value) + ", separator " + fuzz::Shown(point) +
               ": FormatNumber gave " + fuzz::Shown(text);
    };

    const long double magnitude = std::fabs(value);
    if (magnitude < LDBL_MIN) {
        if (text != "0") fuzz::Mismatch(context() + ", expected «0»");
        return 0;
    }
    const Decimal eighteen = LibraryDigits(magnitude, 18);
    const bool negative = std::signbit(value);
    const std::string expected =
        Layout(FifteenDigits(eighteen, eighteen.digits[15] >= '5'), negative, point);
    if (text != expected)
        fuzz::Mismatch(context() + ", expected " + fuzz::Shown(expected) + " (18 digits " +
                       eighteen.digits + ")");

    if (!fuzz::RecognizeNumber(text, point).accepted)
        fuzz::Mismatch(context() + ", a text of no accepted shape");
    engine::Decimal again;
    try {
        again = engine::ParseNumber(text, separator);
    } catch (const engine::EngineError& error) {
        fuzz::Mismatch(context() + ", which does not read back: " + error.Message());
    }
    const std::string textAgain = engine::FormatNumber(again, separator);
    if (textAgain == text) return 0;
    // Reading the smallest normal value's text gives a subnormal, written "0";
    // that is the only text allowed to change.
    const bool smallestNormal =
        text == fuzz::SmallestNormalText(point, negative) && textAgain == "0";
    if (!smallestNormal)
        fuzz::Mismatch(context() + ", which reads back as a value written " +
                       fuzz::Shown(textAgain));
    return 0;
}
