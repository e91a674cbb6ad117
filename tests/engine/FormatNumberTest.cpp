/*
 * Checks the text FormatNumber gives for a number: tables of binary values turned into exact
 * decimals, tables of decimals built directly, and loops that compare with an independent
 * reference. Together they pin down the format: round to 18 significant digits with ties to even,
 * then to 15 by the 16th digit alone, write zero for what lies below the smallest normal extended
 * value, and pick fixed or scientific notation from the rounded result. The last tests read a text
 * back through ParseNumber and write plain integers.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "ExactValues.h"
#include "FormatReference.h"
#include "NamedRows.h"
#include "engine/NumberText.h"

namespace engine {
namespace {

using named_rows::PrintTo;

using exact_values::Exact;
using exact_values::ExactValueOf;

// The cases below are binary values, each written by its exact decimal value;
// those after them are decimal values no binary value holds.

struct FormatCase {
    const char* name;
    long double value;
    std::string expected;
    const char* separator = ".";
};

class FormatNumberWrites : public ::testing::TestWithParam<FormatCase> {};

// ExactValueOf hands FormatNumber the binary value itself: 0.1L comes in as the nearest binary
// fraction, with its long tail of digits, and must still come out as 0.1.
TEST_P(FormatNumberWrites, TheExpectedText) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatNumber(ExactValueOf(c.value), DecimalSeparator::FromLocaleText(c.separator)),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, FormatNumberWrites,
    ::testing::Values(
        FormatCase{"TenThousandth", 0.0001L, "0.0001"},
        FormatCase{"HundredThousandth", 0.00001L, "1E-5"},
        FormatCase{"Fraction", 1234.5L, "1234.5"}, FormatCase{"NegativeHalf", -0.5L, "-0.5"},
        FormatCase{"NegativeWhole", -4, "-4"}, FormatCase{"SmallScientific", 2.5e-7L, "2.5E-7"},
        FormatCase{"TenToTheFifteenth", 1e15L, "1E15"},
        FormatCase{"FifteenDigitsInFull", 123456789012345.0L, "123456789012345"},
        FormatCase{"FifteenNines", 999999999999999.0L, "999999999999999"},
        FormatCase{"SixteenDigitsScientific", 1234567890123456.0L, "1.23456789012346E15"},
        FormatCase{"WholeWithZeros", 1e14L, "100000000000000"}, FormatCase{"OneTenth", 0.1L, "0.1"},
        FormatCase{"OneThird", 1.0L / 3, "0.333333333333333"},
        FormatCase{"TwoThirds", -2.0L / 3, "-0.666666666666667"}),
    named_rows::RowName);

// The exponent in the names belongs to the form 0.d * 10^e. 0.000123 is 0.123 * 10^-3 and stays
// fixed, 0.0000999 is 0.999 * 10^-4 and turns scientific; 123456789012345.6 has exponent 15 and
// stays fixed, 1.5E15 is 0.15 * 10^16 and does not. The exponent in the text is one lower, since a
// digit stands before the point there.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, FormatNumberWrites,
    ::testing::Values(FormatCase{"ExponentMinus3IsFixed", 0.000123L, "0.000123"},
                      FormatCase{"ExponentMinus4IsScientific", 0.0000999L, "9.99E-5"},
                      FormatCase{"ExponentZero", 0.5L, "0.5"},
                      FormatCase{"ExponentFifteenIsFixed", 123456789012345.6L, "123456789012346"},
                      FormatCase{"ExponentSixteenIsScientific", 1.5e15L, "1.5E15"},
                      FormatCase{"HugeExponent", 1e300L, "1E300"},
                      FormatCase{"TinyNegative", -1.5e-300L, "-1.5E-300"},
                      FormatCase{"LargestValue", LDBL_MAX, "1.18973149535723E4932"},
                      FormatCase{"SmallestNormal", LDBL_MIN, "3.36210314311209E-4932"},
                      FormatCase{"BeyondSixtyFourBits", 0x1p64L, "1.84467440737096E19"}),
    named_rows::RowName);

// The notation follows the rounded digits: 0.00009999999999999996 has 6 as its 16th digit, carries
// to 0.0001 and is written fixed, though the value itself lies in the scientific range. Only the
// 16th digit decides the second rounding: in 1.2345678901234549 it is 4, so the 9 after it changes
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Rounding, FormatNumberWrites,
    ::testing::Values(FormatCase{"CarryIntoNewDigit", 9.999999999999995L, "10"},
                      FormatCase{"CarryIntoScientific", 999999999999999.5L, "1E15"},
                      FormatCase{"CarryToOne", 0.9999999999999995L, "1"},
                      FormatCase{"CarryFromScientificToFixed", 0.00009999999999999996L, "0.0001"},
                      FormatCase{"SixteenthDigitBelowFive", 1.2345678901234549L,
                                 "1.23456789012345"},
                      // The 18-digit rounding carries into the 16th digit, which then
                      // rounds the 15 digits up: two roundings, as the format prescribes.
                      FormatCase{"RoundedTwice", 0.1234567890123454997L, "0.123456789012346"},
                      // Ties at the 18th digit go to even before the 16th digit decides.
                      FormatCase{"TieToEvenUp", 1234567890123454995.0L, "1.23456789012346E18"},
                      FormatCase{"TieToEvenDown", 1234567890123454985.0L, "1.23456789012345E18"},
                      FormatCase{"LargestWhole64", 18446744073709551615.0L, "1.84467440737096E19"}),
    named_rows::RowName);

// Zero has one text, without a sign. Values below LDBL_MIN are written as zero too, although a
// long double can hold them as subnormals.
INSTANTIATE_TEST_SUITE_P(Zero, FormatNumberWrites,
                         ::testing::Values(FormatCase{"Zero", 0.0L, "0"},
                                           FormatCase{"NegativeZero", -0.0L, "0"},
                                           FormatCase{"Subnormal", LDBL_MIN / 2, "0"},
                                           FormatCase{"NegativeSubnormal", -LDBL_TRUE_MIN, "0"}),
                         named_rows::RowName);

// A whole number such as 72 comes out without a separator. The expected text with the two-byte
// separator is split into two literals because a hex escape takes in every hex digit that follows
// it: the 5 would become part of the escape.
INSTANTIATE_TEST_SUITE_P(Separators, FormatNumberWrites,
                         ::testing::Values(FormatCase{"CommaFraction", 1234.5L, "1234,5", ","},
                                           FormatCase{"CommaSmall", 0.0001L, "0,0001", ","},
                                           FormatCase{"CommaScientific", -2.5e-7L, "-2,5E-7", ","},
                                           FormatCase{"CommaWhole", 72, "72", ","},
                                           FormatCase{"ArabicSeparator", 0.5L,
                                                      "0\xD9\xAB"
                                                      "5",
                                                      "\xD9\xAB"}),
                         named_rows::RowName);

// The independent reading of the format that the format fuzzer uses too.
std::string ReferenceFormat(long double value) { return format_reference::Format(value, "."); }

TEST(FormatNumber, AgreesWithTheLibraryDigitsAcrossTheRange) {
    std::mt19937_64 random(20261222);
    std::uniform_int_distribution<int> wholeDigits(1, 20);
    for (int k = 0; k < 20000; ++k) {
        // Whole numbers, short binary fractions and arbitrary bit patterns:
        // each takes a different path to its digits.
        long double value;
        // The shift in the first case is between 4 and 61, leaving whole numbers of at most 3 to
        // 60 bits. The second keeps 44 bits and moves at most 28 of them behind the point. The
        // last sets the top bit for a full 64-bit significand and scales it by 2^-16064 to
        // 2^15935, so the value stays between 2^-16001 and 2^15999, inside the normal range.
        switch (k % 3) {
            case 0:
                value = static_cast<long double>(random() >> (64 - 3 * wholeDigits(random)));
                break;
            case 1:
                value = std::ldexp(static_cast<long double>(random() >> 20), -(k % 30));
                break;
            default:
                value = std::ldexp(static_cast<long double>(random() | (1ULL << 63)),
                                   static_cast<int>(random() % 32000) - 16000 - 64);
        }
        if (k % 2 != 0) value = -value;
        ASSERT_EQ(FormatNumber(ExactValueOf(value)), ReferenceFormat(value)) << "bits of " << value;
    }
}

TEST(FormatNumber, AgreesWithTheLibraryDigitsAroundPowersOfTen) {
    // Where the decimal exponent changes: a power of ten and its neighbours.
    for (int exponent = -4931; exponent <= 4932; exponent += 3) {
        const long double power = std::strtold(("1e" + std::to_string(exponent)).c_str(), nullptr);
        // The neighbour just below 10 is 9.99... with one digit before the point, yet it is
        // written 10. An exponent taken before rounding would be one too low there.
        for (long double value :
             {std::nextafter(power, 0.0L), power, std::nextafter(power, LDBL_MAX)}) {
            if (value < LDBL_MIN) continue;
            ASSERT_EQ(FormatNumber(ExactValueOf(value)), ReferenceFormat(value))
                << "near 1e" << exponent;
        }
    }
}

struct ExactCase {
    const char* name;
    Decimal value;
    std::string expected;
};

class FormatNumberWritesExactValues : public ::testing::TestWithParam<ExactCase> {};

TEST_P(FormatNumberWritesExactValues, RoundedOnlyAsTheFormatSays) {
    EXPECT_EQ(FormatNumber(GetParam().value), GetParam().expected);
}

// The limit applies to the exact value, not to the rounded digits: the significands ending in 506
// and 507 at 10^-4950 agree in their first 15 digits, yet the first lies below the limit and gives
// 0. A zero reached this way has no sign, as -3.36E-4932 shows. The 4000 nines carry all the way
// up to 1.
INSTANTIATE_TEST_SUITE_P(
    Decimals, FormatNumberWritesExactValues,
    ::testing::Values(
        ExactCase{"OneTenthIsExact", Exact("1", -1), "0.1"},
        ExactCase{"SumOfTenthsIsExact", Exact("3", -1), "0.3"},
        // 18 digits, ties to even: ...4995 goes up to ...500, then the 16th
        // digit 5 rounds the 15 up; ...4985 goes down to ...498 and the 16th
        // digit 4 keeps them.
        ExactCase{"TieAtTheNineteenthDigitGoesUpToEven", Exact("1234567890123454995", -19),
                  "0.123456789012346"},
        ExactCase{"TieAtTheNineteenthDigitStaysEven", Exact("1234567890123454985", -19),
                  "0.123456789012345"},
        ExactCase{"LongTailRoundsUp", Exact("1234567890123454999999999999999999999999", -40),
                  "0.123456789012346"},
        ExactCase{"ManyDigitsRoundByTheSixteenth", Exact("-" + std::string(4000, '9'), -4000),
                  "-1"},
        ExactCase{"FourThousandDigits", Exact("1" + std::string(3999, '0'), 0), "1E3999"},
        ExactCase{"WholeNumberOfFifteenDigits", Exact("-450384279420423"), "-450384279420423"},
        ExactCase{"AboveTheDoubleRange", Exact("1", 4000), "1E4000"},
        ExactCase{"TinyButNormal", Exact("34", -4933), "3.4E-4932"},
        ExactCase{"BelowTheNormalRangeIsZero", Exact("-336", -4934), "0"},
        // Short and long significands at the exponents around the smallest
        // normal value, 3.36210314311209350626E-4932.
        ExactCase{"OneDigitJustBelowTheNormalRangeIsZero", Exact("3", -4932), "0"},
        ExactCase{"OneDigitJustInsideTheNormalRange", Exact("-4", -4932), "-4E-4932"},
        ExactCase{"PowerOfTenAboveTheSmallestNormal", Exact("1", -4931), "1E-4931"},
        ExactCase{"NineteenDigitsJustBelowTheNormalRangeAreZero",
                  Exact("3362103143112093506", -4950), "0"},
        ExactCase{"NineteenDigitsJustInsideTheNormalRange", Exact("3362103143112093507", -4950),
                  "3.36210314311209E-4932"},
        ExactCase{"LargestInPlaceSignificandBelowTheNormalRangeIsZero",
                  Exact("18446744073709551615", -4951), "0"},
        ExactCase{"FarBelowTheRangeIsZero", Exact("1", -9000), "0"}),
    named_rows::RowName);

TEST(FormatNumber, TheNormalRangeEndsExactlyAtItsSmallestValue) {
    // 2^-16382 = 5^16382 * 10^-16382.
    mpz_class five;
    mpz_ui_pow_ui(five.get_mpz_t(), 5, 16382);
    const Decimal smallest(five, -16382);
    EXPECT_EQ(FormatNumber(smallest), "3.36210314311209E-4932");
    EXPECT_EQ(FormatNumber(-smallest), "-3.36210314311209E-4932");
    // One unit less in a significand of more than eleven thousand digits is enough to fall below
    // the range, so the comparison has to use all the digits.
    EXPECT_EQ(FormatNumber(Decimal(mpz_class(five - 1), -16382)), "0");
}

TEST(FormatNumber, TextReadsBackToTheSameText) {
    for (Decimal value : {Exact("1", -1) * Exact("3") - Exact("3", -1), Exact("-25", -8),
                          Exact("1", 300), Exact("123456789", -3), Exact("1", 4932),
                          Exact("-1", -4900), Exact("2", 0) - Exact("1", -4000)}) {
        const std::string text = FormatNumber(value);
        // The texts are compared, not the values, since writing may round: 2 - 10^-4000 is written
        // 2 and reads back as exactly 2.
        EXPECT_EQ(FormatNumber(ParseNumber(text)), text);
    }
}

// The last zero of 10 has to stay; dropping trailing zeros, as is right behind a decimal point,
// would turn it into 1.
TEST(IntegerText, PlainDecimal) {
    EXPECT_EQ(IntegerText(0), "0");
    EXPECT_EQ(IntegerText(-12), "-12");
    EXPECT_EQ(IntegerText(10), "10");
}

}  // namespace
}  // namespace engine
