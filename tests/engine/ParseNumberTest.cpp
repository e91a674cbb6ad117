#include <gtest/gtest.h>

#include <random>
#include <string>

#include "ExactValues.h"
#include "NamedRows.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"

namespace engine {
namespace {

using named_rows::PrintTo;

using exact_values::Exact;

struct AcceptedCase {
    const char* name;
    std::string text;
    Decimal expected;
    const char* separator = ".";
};

class ParseNumberAccepts : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(ParseNumberAccepts, GivesTheExactValue) {
    const AcceptedCase& c = GetParam();
    const Decimal value = ParseNumber(c.text, DecimalSeparator::FromLocaleText(c.separator));
    EXPECT_EQ(value, c.expected) << "text «" << c.text << "»";
    EXPECT_EQ(value.IsNegative(), c.expected.IsNegative()) << "text «" << c.text << "»";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ParseNumberAccepts,
    ::testing::Values(AcceptedCase{"Digits", "7", Exact("7")},
                      AcceptedCase{"BlanksAround", " 7 ", Exact("7")},
                      AcceptedCase{"ManyBlanks", "     -12     ", Exact("-12")},
                      AcceptedCase{"PlusSign", "+7", Exact("7")},
                      AcceptedCase{"MinusSign", "-7", Exact("-7")},
                      AcceptedCase{"Fraction", "7.5", Exact("75", -1)},
                      AcceptedCase{"NoWholeDigits", ".5", Exact("5", -1)},
                      AcceptedCase{"NoFractionDigits", "5.", Exact("5")},
                      AcceptedCase{"LoneSeparatorIsZero", ".", Exact("0")},
                      AcceptedCase{"SignedLoneSeparatorIsZero", "-.", Exact("0")},
                      AcceptedCase{"NegativeZeroIsZero", "-0", Exact("0")},
                      AcceptedCase{"LeadingZeros", "0007", Exact("7")},
                      AcceptedCase{"ExponentLetterAlone", "5E", Exact("5")},
                      AcceptedCase{"ExponentSignWithoutDigits", "5e+", Exact("5")},
                      AcceptedCase{"LowerCaseExponent", "1e4", Exact("10000")},
                      AcceptedCase{"NegativeExponent", "2.5E-7", Exact("25", -8)},
                      AcceptedCase{"SeparatorThenExponent", ".e5", Exact("0")},
                      AcceptedCase{"BlanksAfterExponent", "1E3  ", Exact("1000")},
                      AcceptedCase{"CommaSeparator", "7,5", Exact("75", -1), ","},
                      AcceptedCase{"CommaAlone", ",", Exact("0"), ","},
                      AcceptedCase{"CommaWithExponent", "-1,5E3", Exact("-1500"), ","}),
    named_rows::RowName);

INSTANTIATE_TEST_SUITE_P(
    Exponents, ParseNumberAccepts,
    ::testing::Values(
        // Digits are read while the exponent is below 500, so zeros in front
        // never stop the reading.
        AcceptedCase{"LeadingZerosInExponent", "1E000000000003", Exact("1000")},
        AcceptedCase{"BeyondDoubleRange", "1E600", Exact("1", 600)},
        AcceptedCase{"LargestPowerInRange", "1E4932", Exact("1", 4932)},
        // Below the extended range a text still reads, to its exact value.
        AcceptedCase{"FourDigitExponentAfter499", "1E-4999", Exact("1", -4999)},
        AcceptedCase{"BelowTheExtendedRange", "5E-4960", Exact("5", -4960)},
        AcceptedCase{"SmallestNormal", "3.36210314311209350626e-4932",
                     Exact("336210314311209350626", -4952)},
        AcceptedCase{"FractionDigitsBelowTheRange", "0." + std::string(5000, '0') + "1",
                     Exact("1", -5001)},
        AcceptedCase{"HugeFractionScaledBack", "0." + std::string(5000, '0') + "1E4999",
                     Exact("1", -2)}),
    named_rows::RowName);

INSTANTIATE_TEST_SUITE_P(
    RangeEdges, ParseNumberAccepts,
    ::testing::Values(
        // Nineteen digits, as many as a text gives a value held in place, at
        // the largest exponent of their order that stays in range.
        AcceptedCase{"NineteenNinesAnOrderBelowTheLimit", "9999999999999999999E4913",
                     Exact("9999999999999999999", 4913)},
        AcceptedCase{"NineteenDigitsJustBelowTheLimit", "1189731495357231765E4914",
                     Exact("1189731495357231765", 4914)},
        // A digit string of 4933 digits may be in range on its own.
        AcceptedCase{"PowerOfTenDigitStringScaledBack", "1" + std::string(4932, '0') + "E-1",
                     Exact("1", 4931)}),
    named_rows::RowName);

INSTANTIATE_TEST_SUITE_P(
    Precision, ParseNumberAccepts,
    ::testing::Values(
        AcceptedCase{"NineteenNines", "9999999999999999999", Exact("9999999999999999999")},
        AcceptedCase{"TwentyDigits", "18446744073709551616", Exact("18446744073709551616")},
        AcceptedCase{"NineteenDigitsNegative", "-9223372036854775807",
                     Exact("-9223372036854775807")},
        AcceptedCase{"NineteenDigitsWithFraction", "123456789.0123456789",
                     Exact("1234567890123456789", -10)},
        AcceptedCase{"TrailingZerosBeyondNineteen", "12300000000000000000000", Exact("123", 20)},
        AcceptedCase{"ThirtyDigits", "123456789012345678901234567890.5",
                     Exact("1234567890123456789012345678905", -1)},
        AcceptedCase{"ZerosInsideALongFraction", "-0.10000000000000000000000000000001",
                     Exact("-10000000000000000000000000000001", -32)},
        AcceptedCase{"OneTenth", "0.1", Exact("1", -1)},
        AcceptedCase{"SmallFraction", "1.5e-30", Exact("15", -31)},
        AcceptedCase{"LargestValue", "1.18973149535723176502e4932",
                     Exact("118973149535723176502", 4912)}),
    named_rows::RowName);

// The extended range ends halfway between the largest extended value and
// 2^16384, at (2^65 - 1) * 2^16319, a whole number of 4933 digits: a value
// from there on would round to infinity.
std::string RangeLimitDigits(int offset) {
    const mpz_class limit = (((mpz_class(1) << 65) - 1) << 16319) + offset;
    return limit.get_str();
}

TEST(ParseNumber, TheExtendedRangeEndsWhereAValueWouldRoundToInfinity) {
    const std::string below = RangeLimitDigits(-1);
    EXPECT_EQ(ParseNumber(below), Exact(below));
    EXPECT_EQ(ParseNumber("-" + below + "E0"), Exact("-" + below));
    // Its first 30 digits, cut and rounded up, with the exponent that scales
    // them back.
    const std::string cut = RangeLimitDigits(0).substr(0, 30);
    const std::string roundedUp = mpz_class(mpz_class(cut) + 1).get_str();
    EXPECT_EQ(ParseNumber(cut + "E4903"), Exact(cut, 4903));
    // The last: the value is in range, but its digit string alone is not.
    EXPECT_EQ(ParseNumber(below + "E-1"), Exact(below, -1));
    // The last two: the value is in range, but its digit string alone is not.
    for (const std::string& text :
         {RangeLimitDigits(0), "-" + RangeLimitDigits(0), roundedUp + "E4903",
          "0." + roundedUp + "E4933", below + ".5", RangeLimitDigits(0) + "E-1"}) {
        EXPECT_THROW(ParseNumber(text), EngineError) << text.substr(0, 40);
    }
}

struct RejectedCase {
    const char* name;
    std::string text;
    const char* separator = ".";
};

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
        RejectedCase{"NulInside", std::string("7\0", 2)}, RejectedCase{"Markup", "<b>1</b>"}),
    named_rows::RowName);

INSTANTIATE_TEST_SUITE_P(
    Ranges, ParseNumberRejects,
    ::testing::Values(
        RejectedCase{"ExponentOverflow", "1E4933"},
        // 4, 49, 499 are below 500, so the fourth digit is still taken.
        RejectedCase{"FourDigitExponentOverflow", "1E4999"},
        // 500 stops the reading; the digit left over is not allowed.
        RejectedCase{"DigitLeftAfter500", "1E5000"},
        RejectedCase{"DigitLeftAfterNegative500", "1E-5000"},
        RejectedCase{"DigitLeftAfter4999", "1E49999"},
        RejectedCase{"DigitStringOverflow", std::string(4933, '9')},
        // The digit string overflows on its own, before the exponent scales it back.
        RejectedCase{"DigitStringOverflowScaledBack", "1" + std::string(5000, '0') + "E-4999"},
        RejectedCase{"ScaledOverflow", "12E4931"},
        RejectedCase{"NineteenDigitsBeyondTheRange", "2000000000000000000E4914"},
        RejectedCase{"NineteenDigitsJustBeyondTheRange", "1189731495357231766E4914"},
        // 4933 digits, the fewest that can be beyond the range on
        // their own, scaled back into it.
        RejectedCase{"DigitStringOfNinesScaledBack", std::string(4933, '9') + "E-1"},
        RejectedCase{"ShortDigitStringWithZerosScaledBack", "2" + std::string(4932, '0') + "E-1"},
        RejectedCase{"NegativeOverflow", "-1E4933"}),
    named_rows::RowName);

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
    EXPECT_EQ(ParseNumber(blanks + "-42.5" + blanks), Exact("-425", -1));
}

TEST(ParseNumber, ReadsTheDigitsAndTheExponentExactly) {
    // Digit strings of 1 to 40 digits with a point somewhere and any
    // exponent: the value is the digits as a whole number times ten to the
    // exponent less the fraction digits, whichever way it is held.
    std::mt19937_64 random(4933);
    for (int k = 0; k < 20000; ++k) {
        const int count = 1 + static_cast<int>(random() % 40);
        std::string digits;
        for (int d = 0; d < count; ++d) digits.push_back(static_cast<char>('0' + random() % 10));
        const int point = static_cast<int>(random() % (count + 1));
        const int exponent = static_cast<int>(random() % 9000) - 4500;
        const std::string text =
            digits.substr(0, point) + "." + digits.substr(point) + "e" + std::to_string(exponent);
        ASSERT_EQ(ParseNumber(text), Exact(digits, exponent - (count - point))) << text;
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
