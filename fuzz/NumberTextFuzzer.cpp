// Arbitrary bytes into the number reader.
//
// Input: the first byte picks the decimal separator (see SeparatorFor: ','
// gives ",", ';' the two-byte U+066B, anything else "."); the remaining bytes
// are the text, exactly as a cell would hold it.
//
// Checked for every input:
// - ParseNumber accepts exactly the texts that the recognizer of NumberShape.h
//   accepts, except those whose value leaves the extended range; every failure
//   is an EngineError with the invalid-value message naming the whole text.
// - Which accepted texts overflow: beyond doubt when the digit string or the
//   value is 10^4933 or more, never below 10^4932; in between the leading
//   digits decide (RangeOf), and only a tie with 118973... is left open.
// - The value read is the C library's correctly rounded reading of the same
//   digits and exponent: exactly for whole numbers below 10^19, within one
//   unit in the last place otherwise (the reader need not round correctly
//   there); the sign is the text's sign, on zero too.
// - FormatNumber(ParseNumber(FormatNumber(v))) is FormatNumber(v), and that
//   text is of the accepted shape.

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "NumberShape.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"

namespace {

using engine::Number;

// The value of an accepted, in-range shape as the C library reads it,
// correctly rounded. The digits go to strtold without a decimal point, so its
// locale plays no part.
struct Reference {
    Number value = 0;
    bool whole = false;  // the exact value is a whole number below 10^19
};

Reference ReferenceValue(const fuzz::Shape& shape) {
    Reference reference;
    std::size_t first = 0;
    while (first < shape.digits.size() && shape.digits[first] == '0') ++first;
    std::size_t last = shape.digits.size();
    while (last > first && shape.digits[last - 1] == '0') --last;
    if (first == last) {
        reference.value = shape.negative ? -0.0L : 0.0L;
        reference.whole = true;
        return reference;
    }
    const long scale = shape.exponent - static_cast<long>(shape.fractionDigits) +
                       static_cast<long>(shape.digits.size() - last);
    const auto significant = static_cast<long>(last - first);
    reference.whole = scale >= 0 && significant + scale <= 19;

    std::string canonical = shape.digits.substr(first, last - first);
    canonical += "e" + std::to_string(scale);
    const Number magnitude = std::strtold(canonical.c_str(), nullptr);
    reference.value = shape.negative ? -magnitude : magnitude;
    return reference;
}

bool WithinOneUnit(Number value, Number reference) {
    return value == reference || value == std::nextafter(reference, HUGE_VALL) ||
           value == std::nextafter(reference, -HUGE_VALL);
}

void CheckRoundTrip(Number value, const engine::DecimalSeparator& separator,
                    const fuzz::Context& context) {
    const std::string text = engine::FormatNumber(value, separator);
    if (!fuzz::RecognizeNumber(text, separator.Text()).accepted)
        fuzz::Mismatch(context() +
                       "\nFormatNumber gave a text of no accepted shape: " + fuzz::Shown(text));
    Number again = 0;
    try {
        again = engine::ParseNumber(text, separator);
    } catch (const engine::EngineError& error) {
        fuzz::Mismatch(context() + "\nthe formatted text " + fuzz::Shown(text) +
                       " does not read back: " + error.Message());
    }
    const std::string textAgain = engine::FormatNumber(again, separator);
    if (textAgain == text) return;
    // Reading the text of the smallest normal value gives a subnormal, which
    // is written "0"; that is the only text allowed to change.
    const bool smallestNormal =
        text == fuzz::SmallestNormalText(separator.Text(), std::signbit(value)) &&
        std::fabs(again) < LDBL_MIN && again != 0 && textAgain == "0";
    if (!smallestNormal)
        fuzz::Mismatch(context() + "\nFormatNumber(" + fuzz::ValueText(value) +
                       ") = " + fuzz::Shown(text) + " reads back as " + fuzz::ValueText(again) +
                       ", which formats as " + fuzz::Shown(textAgain));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const engine::DecimalSeparator separator = fuzz::SeparatorFor(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const fuzz::Context context = [&] {
        return "text " + fuzz::Shown(text) + ", separator " + fuzz::Shown(separator.Text());
    };

    const fuzz::Shape shape = fuzz::RecognizeNumber(text, separator.Text());
    const fuzz::Range range = shape.accepted ? fuzz::RangeOf(shape) : fuzz::Range::Fits;

    Number value = 0;
    try {
        value = engine::ParseNumber(text, separator);
    } catch (const engine::EngineError& error) {
        if (error.Message() != fuzz::InvalidValueMessage(text))
            fuzz::Mismatch(context() + "\nwrong message: " + fuzz::Shown(error.Message()));
        if (shape.accepted && range == fuzz::Range::Fits)
            fuzz::Mismatch(context() + "\nrejected, but the shape is accepted and in range");
        return 0;
    }
    if (!shape.accepted)
        fuzz::Mismatch(context() + "\naccepted as " + fuzz::ValueText(value) +
                       ", but the shape is not accepted");
    if (range == fuzz::Range::Overflows)
        fuzz::Mismatch(context() + "\naccepted as " + fuzz::ValueText(value) +
                       ", but the value is beyond the extended range");
    if (!std::isfinite(value)) fuzz::Mismatch(context() + "\nread as " + fuzz::ValueText(value));

    const Reference reference = ReferenceValue(shape);
    // An open tie at the top of the range may read as the largest value while
    // the library's reading overflows; there is nothing to compare then.
    if (std::isfinite(reference.value)) {
        const bool close =
            reference.whole ? value == reference.value : WithinOneUnit(value, reference.value);
        if (!close || std::signbit(value) != shape.negative)
            fuzz::Mismatch(context() + "\nread as " + fuzz::ValueText(value) + ", expected " +
                           fuzz::ValueText(reference.value) +
                           (reference.whole ? " exactly" : " within one unit"));
    }
    CheckRoundTrip(value, separator, context);
    return 0;
}
