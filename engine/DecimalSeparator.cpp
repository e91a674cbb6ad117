/*
 * Decodes just the first character and compares its length with the whole text's: ",," gives 1
 * against 2, hence the default.
 */
#include "engine/DecimalSeparator.h"

#include "engine/Utf8.h"

namespace engine {

DecimalSeparator DecimalSeparator::FromLocaleText(std::string_view text) {
    const Utf8Character first = DecodeUtf8(text);
    const bool single = first.wellFormed && first.length == text.size();
    return single ? DecimalSeparator(text) : DecimalSeparator();
}

}  // namespace engine
