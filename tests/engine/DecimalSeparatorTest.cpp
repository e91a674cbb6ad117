/*
 * Checks that a locale's text is taken as the decimal separator if it is exactly one character,
 * that a point replaces it otherwise, and that parsing and formatting both honour a separator of
 * several bytes.
 */
#include <gtest/gtest.h>

#include "ExactValues.h"
#include "engine/DecimalSeparator.h"
#include "engine/NumberText.h"

namespace engine {
namespace {

TEST(DecimalSeparator, DefaultsToPoint) { EXPECT_EQ(DecimalSeparator().Text(), "."); }

TEST(DecimalSeparator, TakesASingleCharacterFromTheLocale) {
    EXPECT_EQ(DecimalSeparator::FromLocaleText(",").Text(), ",");
    EXPECT_EQ(DecimalSeparator::FromLocaleText(".").Text(), ".");
    EXPECT_EQ(DecimalSeparator::FromLocaleText("\xD9\xAB").Text(), "\xD9\xAB");  // U+066B
}

TEST(DecimalSeparator, FallsBackToPointForAnythingElse) {
    // Besides the empty and the too long texts, these are broken UTF-8: a lead byte without its
    // second byte, a continuation byte alone, and a byte that UTF-8 never uses.
    for (const char* text : {"", ",,", ". ", "\xD9", "\xD9\xAB,", "\x80", "\xFF"}) {
        EXPECT_EQ(DecimalSeparator::FromLocaleText(text).Text(), ".") << "from «" << text << "»";
    }
}

TEST(DecimalSeparator, AMultiByteSeparatorWorksBothWays) {
    const auto arabic = DecimalSeparator::FromLocaleText("\xD9\xAB");
    EXPECT_EQ(ParseNumber("-7\xD9\xAB"
                          "25",
                          arabic),
              Decimal::FromDigits(725, -2, Decimal::Sign::Negative));
    EXPECT_EQ(FormatNumber(Decimal::FromDigits(725, -2, Decimal::Sign::Negative), arabic),
              "-7\xD9\xAB"
              "25");
    // The locale's separator replaces the point and is not accepted beside it.
    EXPECT_THROW(ParseNumber("7.25", arabic), std::exception);
    // Half of the separator's bytes is no separator.
    EXPECT_THROW(ParseNumber("7\xD9"
                             "25",
                             arabic),
                 std::exception);
}

}  // namespace
}  // namespace engine
