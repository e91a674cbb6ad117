// Arbitrary bytes into the number reader.
//
// Input: the first byte picks the decimal separator (see SeparatorFor: ','
// gives ",", ';' the two-byte U+066B, anything else "."); the remaining bytes
// are the text, exactly as a cell would hold it.
//
// Checked for every input:
// - ParseNumber accepts exactly the texts that the recognizer of NumberShape.h
//   accepts, except those whose value, or whose digit string alone, is beyond
//   the extended range (ExactModel.h); every failure is an EngineError with
//   the invalid-value message naming the whole text.
// - The value read is the text's exact value, as the fuzzers' own rational
//   reading gives it.
// - FormatNumber writes that value as the fuzzers' own exact writer does, the
//   text is of the accepted shape, and it reads back to a value written the
//   same, save the text of the smallest normal value.

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ExactModel.h"
#include "FuzzSupport.h"
#include "NumberShape.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"

namespace {

mpq_class RationalOf(const engine::Decimal& value) {
    return mpq_class(value.Significand()) * fuzz::PowerOfTen(static_cast<long>(value.Exponent()));
}

std::string Shown(const engine::Decimal& value) {
    return value.Significand().get_str() + "E" + std::to_string(value.Exponent());
}

void CheckWriting(const engine::Decimal& value, const mpq_class& exact,
                  const engine::DecimalSeparator& separator, const fuzz::Context& context) {
    const std::string text = engine::FormatNumber(value, separator);
    const std::string expected = fuzz::WriteExactly(exact, separator.Text());
    if (text != expected)
        fuzz::Mismatch(context() + "\nFormatNumber gave " + fuzz::Shown(text) + ", expected " +
                       fuzz::Shown(expected));
    if (!fuzz::RecognizeNumber(text, separator.Text()).accepted)
        fuzz::Mismatch(context() +
                       "\nFormatNumber gave a text of no accepted shape: " + fuzz::Shown(text));
    engine::Decimal again;
    try {
        again = engine::ParseNumber(text, separator);
    } catch (const engine::EngineError& error) {
        fuzz::Mismatch(context() + "\nthe formatted text " + fuzz::Shown(text) +
                       " does not read back: " + error.Message());
    }
    const std::string textAgain = engine::FormatNumber(again, separator);
    if (textAgain == text) return;
    // The text of the smallest normal value rounds down below the normal
    // range, and is then written "0"; that is the only text allowed to change.
    const bool smallestNormal =
        text == fuzz::SmallestNormalText(separator.Text(), exact < 0) && textAgain == "0";
    if (!smallestNormal)
        fuzz::Mismatch(context() + "\n" + fuzz::Shown(text) + " reads back as " + Shown(again) +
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

    const std::optional<mpq_class> exact = fuzz::ReadExactly(text, separator.Text());
    engine::Decimal value;
    try {
        value = engine::ParseNumber(text, separator);
    } catch (const engine::EngineError& error) {
        if (error.Message() != fuzz::InvalidValueMessage(text))
            fuzz::Mismatch(context() + "\nwrong message: " + fuzz::Shown(error.Message()));
        if (exact) fuzz::Mismatch(context() + "\nrejected, but it is a number in range");
        return 0;
    }
    if (!exact)
        fuzz::Mismatch(context() + "\naccepted as " + Shown(value) +
                       ", but it is no number in range");
    if (RationalOf(value) != *exact)
        fuzz::Mismatch(context() + "\nread as " + Shown(value) + ", expected " + exact->get_str());
    CheckWriting(value, *exact, separator, context);
    return 0;
}
