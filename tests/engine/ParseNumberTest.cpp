#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "engine/EngineError.h"
#include "engine/NumberText.h"

namespace engine {
namespace {

struct AcceptedCase {
    const char* name;
    std::string text;
    Number expected;
    const char* separator = ".";
};

void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << c.name; }

class ParseNumberAccepts : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(ParseNumberAccepts, GivesTheExactValue) {
    const AcceptedCase& c = GetParam();
    const Number value = ParseNumber(c.text, DecimalSeparator::FromLocaleText(c.separator));
    EXPECT_EQ(value, c.expected) << "text «" << c.text << "»";
    EXPECT_EQ(std::signbit(value), std::signbit(c.expected)) << "text «" << c.text << "»";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ParseNumberAccepts,
    ::testing::Values(
        AcceptedCase{"Digits", "7", 7}, AcceptedCase{"BlanksAround", " 7 ", 7},
        AcceptedCase{"ManyBlanks", "     -12     ", -12}, AcceptedCase{"PlusSign", "+7", 7},
        AcceptedCase{"MinusSign", "-7", -7}, AcceptedCase{"Fraction", "7.5", 7.5L},
        AcceptedCase{"NoWholeDigits", ".5", 0.5L}, AcceptedCase{"NoFractionDigits", "5.", 5},
        AcceptedCase{"LoneSeparatorIsZero", ".", 0},
        AcceptedCase{"SignedLoneSeparatorIsNegativeZero", "-.", -0.0L},
        AcceptedCase{"NegativeZero", "-0", -0.0L}, AcceptedCase{"LeadingZeros", "0007", 7},
        AcceptedCase{"ExponentLetterAlone", "5E", 5},
        AcceptedCase{"ExponentSignWithoutDigits", "5e+", 5},
        AcceptedCase{"LowerCaseExponent", "1e4", 10000},
        AcceptedCase{"NegativeExponent", "2.5E-7", 2.5e-7L},
        AcceptedCase{"SeparatorThenExponent", ".e5", 0},
        AcceptedCase{"BlanksAfterExponent", "1E3  ", 1000},
        AcceptedCase{"CommaSeparator", "7,5", 7.5L, ","}, AcceptedCase{"CommaAlone", ",", 0, ","},
        AcceptedCase{"CommaWithExponent", "-1,5E3", -1500, ","}));

INSTANTIATE_TEST_SUITE_P(
    Exponents, ParseNumberAccepts,
    ::testing::Values(
        // Digits are read while the exponent is below 500, so zeros in front
        // never stop the reading.
        AcceptedCase{"LeadingZerosInExponent", "1E000000000003", 1000},
        AcceptedCase{"BeyondDoubleRange", "1E600", 1e600L},
        AcceptedCase{"LargestPowerInRange", "1E4932", 1e4932L},
        AcceptedCase{"FourDigitExponentAfter499", "1E-4999", 0},
        AcceptedCase{"UnderflowToZero", "5E-4960", 0},
        AcceptedCase{"UnderflowToSubnormal", "1E-4940", 1e-4940L},
        AcceptedCase{"SmallestNormal", "3.36210314311209350626e-4932", LDBL_MIN},
        AcceptedCase{"FractionDigitsUnderflow", "0." + std::string(5000, '0') + "1", 0},
        AcceptedCase{"HugeFractionScaledBack", "0." + std::string(5000, '0') + "1E4999", 0.01L}));

INSTANTIATE_TEST_SUITE_P(
    Precision, ParseNumberAccepts,
    ::testing::Values(
        AcceptedCase{"NineteenNines", "9999999999999999999", 9999999999999999999.0L},
        AcceptedCase{"NineteenDigits", "1234567890123456789", 1234567890123456789.0L},
        AcceptedCase{"NineteenDigitsNegative", "-9223372036854775807", -9223372036854775807.0L},
        AcceptedCase{"NineteenDigitsWithFraction", "123456789.0123456789", 123456789.0123456789L},
        AcceptedCase{"TrailingZerosBeyondNineteen", "12300000000000000000000", 1.23e22L},
        AcceptedCase{"ManyDigitsRoundCorrectly", "123456789012345678901234567890",
                     123456789012345678901234567890.0L},
        AcceptedCase{"OneTenth", "0.1", 0.1L}, AcceptedCase{"SmallFraction", "1.5e-30", 1.5e-30L},
        AcceptedCase{"LargestValue", "1.18973149535723176502e4932", LDBL_MAX}));

struct RejectedCase {
    const char* name;
    std::string text;
    const char* separator = ".";
};

void PrintTo(const RejectedCase& c, std::ostream* os) { *os << c.name; }

class ParseNumberRejects : public ::testing::TestWithParam<RejectedCase> {};

TEST_P(ParseNumberRejects, WithTheWholeTextInTheMessage) {
    const RejectedCase& c = GetParam();
    try {
        ParseNumber(c.text, DecimalSeparator::FromLocaleText(c.separator));
        FAIL() << "accepted «" << c.text << "»";
    } catch (const EngineError& error) {
        EXPECT_EQ(error.Message(), "'" + c.text + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ParseNumberRejects,
    ::testing::Values(
        RejectedCase{"Empty", ""}, RejectedCase{"BlanksOnly", "   "}, RejectedCase{"Plus", "+"},
        RejectedCase{"Minus", "-"}, RejectedCase{"BlankInside", "1 000"},
        RejectedCase{"TabBefore", "\t7"}, RejectedCase{"TabAfter", "7\t"},
        RejectedCase{"OtherSeparator", "1,5"}, RejectedCase{"PointWithCommaSeparator", "7.5", ","},
        RejectedCase{"TwoSeparators", "1.5."}, RejectedCase{"ExponentOnly", "E5"},
        RejectedCase{"FractionalExponent", "1e5.0"}, RejectedCase{"TwoSigns", "--1"},
        RejectedCase{"SignAfterBlank", "- 1"}, RejectedCase{"TwoExponentSigns", "1e+-5"},
        RejectedCase{"Hexadecimal", "0x10"}, RejectedCase{"Infinity", "inf"},
        RejectedCase{"NotANumber", "nan"}, RejectedCase{"Letters", "abc"},
        RejectedCase{"TwoNumbers", "7 7"}, RejectedCase{"FullWidthDigit", "\xEF\xBC\x91"},
        RejectedCase{"NulInside", std::string("7\0", 2)}, RejectedCase{"Markup", "<b>1</b>"}));

INSTANTIATE_TEST_SUITE_P(
    Ranges, ParseNumberRejects,
    ::testing::Values(RejectedCase{"ExponentOverflow", "1E4933"},
                      // 4, 49, 499 are below 500, so the fourth digit is still taken.
                      RejectedCase{"FourDigitExponentOverflow", "1E4999"},
                      // 500 stops the reading; the digit left over is not allowed.
                      RejectedCase{"DigitLeftAfter500", "1E5000"},
                      RejectedCase{"DigitLeftAfterNegative500", "1E-5000"},
                      RejectedCase{"DigitLeftAfter4999", "1E49999"},
                      RejectedCase{"DigitStringOverflow", std::string(4933, '9')},
                      // The digit string overflows on its own, before the exponent scales it back.
                      RejectedCase{"DigitStringOverflowScaledBack",
                                   "1" + std::string(5000, '0') + "E-4999"},
                      RejectedCase{"ScaledOverflow", "12E4931"},
                      RejectedCase{"NegativeOverflow", "-1E4933"}));

TEST(ParseNumber, MessageKeepsBlanksAndLongTexts) {
    const std::string longText = std::string(300, ' ') + "x" + std::string(300, ' ');
    for (const std::string& text : {std::string(" 1 000 "), longText}) {
        try {
            ParseNumber(text);
            FAIL() << "accepted «" << text << "»";
        } catch (const EngineError& error) {
            EXPECT_EQ(error.Message(), "'" + text + "' is not a valid floating point value");
        }
    }
}

TEST(ParseNumber, LongRunsOfBlanksAroundANumber) {
    const std::string blanks(1 << 20, ' ');
    EXPECT_EQ(ParseNumber(blanks + "-42.5" + blanks), -42.5L);
}

TEST(ParseNumber, RoundsLikeTheCLibraryAcrossTheRange) {
    // Up to 19 digits with any exponent: the correctly rounded value, whichever
    // path computes it. The C library reads the same digits with no point.
    std::mt19937_64 random(4933);
    for (int k = 0; k < 20000; ++k) {
        const int count = 1 + static_cast<int>(random() % 19);
        std::string digits;
        for (int d = 0; d < count; ++d) digits.push_back(static_cast<char>('0' + random() % 10));
        const int exponent = static_cast<int>(random() % 9900) - 4960;
        const std::string text = digits + "e" + std::to_string(exponent);
        const Number expected = std::strtold(text.c_str(), nullptr);
        if (std::isinf(expected)) {
            EXPECT_THROW(ParseNumber(text), EngineError) << text;
        } else {
            ASSERT_EQ(ParseNumber(text), expected) << text;
        }
    }
}

TEST(ParseInteger, ReadsTheOrderField) {
    EXPECT_EQ(ParseInteger("4"), 4);
    EXPECT_EQ(ParseInteger(" -12"), -12);
    for (const char* text : {"", "4 ", "x", "99999999999"}) {
        try {
            ParseInteger(text);
            FAIL() << "accepted «" << text << "»";
        } catch (const EngineError& error) {
            EXPECT_EQ(error.Message(), std::string("'") + text + "' is not a valid integer value");
        }
    }
}

}  // namespace
}  // namespace engine
