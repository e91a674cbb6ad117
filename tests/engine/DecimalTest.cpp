/*
 * Checks an exact decimal number, a significand times a power of ten, in its arithmetic, equality,
 * storage and range limits. Most checks are tables: a case struct holds the operands and the
 * answer written by hand, and one parameterized test body runs over its rows. Arithmetic and
 * equality rows are also worked out a second time as GMP fractions, so a mistake in the table and
 * a mistake in the type show up as different failures. Many rows sit on either side of 2^64, where
 * a significand stops fitting in one 64-bit word, or right at a range limit. The tests share only
 * constants, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>

#include "ExactValues.h"
#include "NamedRows.h"
#include "engine/Decimal.h"

namespace engine {
namespace {

using named_rows::PrintTo;

using exact_values::Exact;

// The exact value as a fraction, computed apart from the type's own
// arithmetic: what every result is checked by.
mpq_class RationalOf(const Decimal& value) {
    // The power of ten is written out in full, so the cost grows with the exponent's size: a value
    // at exponent -9000 builds an integer of 9001 digits. The sign of the exponent is dropped here
    // and decides below between multiplying and dividing.
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(value.Exponent())));
    mpq_class rational(value.Significand());
    if (value.Exponent() >= 0) return rational * power;
    // GMP keeps the quotient in lowest terms, so 725 at exponent -2 becomes 725/100 and then 29/4,
    // the same fraction that 7250 at exponent -3 gives. That makes == on two results a comparison
    // of values, whatever their writing.
    return rational / power;
}

// Only the significand decides this, not the size of the number: 1 at exponent 20 is in place,
// while the same number written as 21 digits at exponent 0 is not.
bool HeldInPlace(const Decimal& value) { return value.SmallMagnitude().has_value(); }

// 2^64 - 1, the largest significand held in place.
const std::string kLargestInPlace = "18446744073709551615";
// The smallest magnitude that needs more than 64 bits. Both constants are strings so that a case
// can put a minus sign before them or zeros after them.
const std::string kTwoTo64 = "18446744073709551616";

// ---- Sums, differences and products -------------------------------------

enum class Operation { Plus, Minus, Times };

// The expected value and the storage flag are separate demands. Two equal values may be stored
// differently, so a result can match `expected` and still fail on `inPlace`.
struct ArithmeticCase {
    const char* name;
    Decimal left;
    Operation operation;
    Decimal right;
    Decimal expected;
    bool inPlace;  // whether the result's significand fits in 64 bits
};

class DecimalArithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(DecimalArithmetic, IsExactAndHeldInPlaceWhereItFits) {
    const ArithmeticCase& c = GetParam();
    // Any operation other than Plus and Minus falls to the product, here and in the exact
    // computation below. A new enumerator needs a branch in both places.
    const Decimal result = c.operation == Operation::Plus    ? c.left + c.right
                           : c.operation == Operation::Minus ? c.left - c.right
                                                             : c.left * c.right;
    const mpq_class left = RationalOf(c.left);
    const mpq_class right = RationalOf(c.right);
    // Each branch is wrapped in mpq_class because gmpxx operators return expression objects of a
    // different type for each operation, and the conditional needs one common type.
    const mpq_class exact = c.operation == Operation::Plus    ? mpq_class(left + right)
                            : c.operation == Operation::Minus ? mpq_class(left - right)
                                                              : mpq_class(left * right);
    EXPECT_EQ(RationalOf(result), exact);
    // Tests the row, not the type: if the answer written by hand is wrong, this line fails with
    // its own message.
    EXPECT_EQ(RationalOf(c.expected), exact) << "the case's own expectation";
    EXPECT_EQ(result, c.expected);
    // Equality cannot show a zero that carries a minus sign, since zeros compare equal and a
    // fraction has no negative zero. The sign and the zero test are therefore compared on their
    // own.
    EXPECT_EQ(result.IsNegative(), c.expected.IsNegative());
    EXPECT_EQ(result.IsZero(), c.expected.IsZero());
    // Catches a result that is right in value but left in long form after shrinking below 2^64, or
    // one marked as in place when it is too large.
    EXPECT_EQ(HeldInPlace(result), c.inPlace);
}

// A sum is taken at the smaller of the two exponents: 314159 at -5 plus 7 is 314159 + 700000 =
// 1014159 at -5. The gaps of 19 and 20 matter because 10^19 is the largest power of ten below
// 2^64. Zero at exponent 40 plus -125 at -3 must give back -125 in place, though the exponents are
// 43 apart.
INSTANTIATE_TEST_SUITE_P(
    Sums, DecimalArithmetic,
    ::testing::Values(ArithmeticCase{"SameExponent", Exact("7"), Operation::Plus, Exact("-4"),
                                     Exact("3"), true},
                      ArithmeticCase{"AlignsTheExponents", Exact("314159", -5), Operation::Plus,
                                     Exact("7"), Exact("1014159", -5), true},
                      ArithmeticCase{"NegativeBeyondThePositive", Exact("-1275", -2),
                                     Operation::Plus, Exact("5", -1), Exact("-1225", -2), true},
                      ArithmeticCase{"CrossesTwoTo64", Exact(kLargestInPlace), Operation::Plus,
                                     Exact("1"), Exact(kTwoTo64), false},
                      ArithmeticCase{"TwoLargestInPlace", Exact(kLargestInPlace), Operation::Plus,
                                     Exact(kLargestInPlace), Exact("36893488147419103230"), false},
                      ArithmeticCase{"NegativesCrossTwoTo64", Exact("-" + kLargestInPlace),
                                     Operation::Plus, Exact("-1"), Exact("-" + kTwoTo64), false},
                      // 2^64 - 1 scaled by 10^19 and 2^64 - 1 added: the largest sum of two
                      // values in place whose exponents differ by 19.
                      ArithmeticCase{"NineteenPowersOfTenApart", Exact(kLargestInPlace, 19),
                                     Operation::Plus, Exact(kLargestInPlace),
                                     Exact("184467440737095516168446744073709551615"), false},
                      ArithmeticCase{"TwentyPowersOfTenApart", Exact("1", 20), Operation::Plus,
                                     Exact("1"), Exact("100000000000000000001"), false},
                      ArithmeticCase{"FarApart", Exact("1", -300), Operation::Plus, Exact("5"),
                                     Exact("5" + std::string(299, '0') + "1", -300), false},
                      ArithmeticCase{"BackBelowTwoTo64", Exact(kTwoTo64), Operation::Plus,
                                     Exact("-1"), Exact(kLargestInPlace), true},
                      ArithmeticCase{"InPlaceAndLong", Exact("25", -1), Operation::Plus,
                                     Exact("123456789012345678901234567890"),
                                     Exact("1234567890123456789012345678925", -1), false},
                      ArithmeticCase{"ZeroLeavesTheOther", Exact("0", 40), Operation::Plus,
                                     Exact("-125", -3), Exact("-125", -3), true},
                      ArithmeticCase{"OppositesGiveZeroWithNoSign", Exact("-75", -1),
                                     Operation::Plus, Exact("750", -2), Exact("0"), true},
                      ArithmeticCase{"LongOppositesGiveZeroWithNoSign", Exact("-" + kTwoTo64),
                                     Operation::Plus, Exact(kTwoTo64), Exact("0"), true}),
    named_rows::RowName);

// Operands of unlike sign add their magnitudes, so -(2^64 - 1) less 1 crosses to -2^64, while 2^64
// less 1 must come back into place. In the last row, 1 becomes 10^26 at exponent -26, and taking
// away 10^26 + 1 leaves -1: both aligned significands are long, yet the result is held in place.
INSTANTIATE_TEST_SUITE_P(
    Differences, DecimalArithmetic,
    ::testing::Values(
        ArithmeticCase{"SmallerLessLarger", Exact("3"), Operation::Minus, Exact("7"), Exact("-4"),
                       true},
        ArithmeticCase{"OfNegatives", Exact("-3"), Operation::Minus, Exact("-7"), Exact("4"), true},
        ArithmeticCase{"AlignsTheExponents", Exact("1"), Operation::Minus, Exact("1", -3),
                       Exact("999", -3), true},
        ArithmeticCase{"EqualValuesGiveZeroWithNoSign", Exact("-1", -3), Operation::Minus,
                       Exact("-1000", -6), Exact("0"), true},
        ArithmeticCase{"ToZeroFromPositives", Exact("725", -2), Operation::Minus, Exact("725", -2),
                       Exact("0"), true},
        ArithmeticCase{"LongEqualValuesGiveZeroWithNoSign", Exact("1" + std::string(40, '0')),
                       Operation::Minus, Exact("1", 40), Exact("0"), true},
        ArithmeticCase{"CrossesTwoTo64", Exact("-" + kLargestInPlace), Operation::Minus, Exact("1"),
                       Exact("-" + kTwoTo64), false},
        ArithmeticCase{"BackBelowTwoTo64", Exact(kTwoTo64), Operation::Minus, Exact("1"),
                       Exact(kLargestInPlace), true},
        ArithmeticCase{"OfALongValue", Exact("1"), Operation::Minus,
                       Exact("100000000000000000000000001", -26), Exact("-1", -26), true}),
    named_rows::RowName);

// Significands multiply and exponents add: -25 * -4 = 100 at exponent -1 + 3 = 2. The boundary
// rows use (2^32 - 1)(2^32 + 1) = 2^64 - 1, the largest product that fits, and 2^32 * 2^32 = 2^64,
// the first that does not.
INSTANTIATE_TEST_SUITE_P(
    Products, DecimalArithmetic,
    ::testing::Values(ArithmeticCase{"SignsAndExponents", Exact("-25", -1), Operation::Times,
                                     Exact("-4", 3), Exact("100", 2), true},
                      ArithmeticCase{"LargestInPlace", Exact("4294967295"), Operation::Times,
                                     Exact("4294967297"), Exact(kLargestInPlace), true},
                      ArithmeticCase{"CrossesTwoTo64", Exact("4294967296"), Operation::Times,
                                     Exact("-4294967296"), Exact("-" + kTwoTo64), false},
                      ArithmeticCase{"InPlaceTimesLong", Exact("3"), Operation::Times,
                                     Exact(kTwoTo64, -2), Exact("55340232221128654848", -2), false},
                      ArithmeticCase{"TimesZeroHasNoSign", Exact("-" + kTwoTo64), Operation::Times,
                                     Exact("0"), Exact("0"), true}),
    named_rows::RowName);

// ---- Magnitudes of more than 32 bits ----------------------------------------

// GMP's functions of one word take an unsigned long, of 32 bits on Windows:
// each way a significand held in place (below 2^64) reaches GMP keeps all of
// its 64 bits. Every case has such a significand, of both halves nonzero, on
// one path; the result is checked against its digits, written out by hand.

const std::string kWide = "12345678901234567890";  // above 2^63, both 32-bit halves nonzero

// Pins the writing of a value and not just its worth, as significand and exponent are compared
// separately. A result with a trailing zero moved into the exponent would be equal as a Decimal
// but would fail here.
struct WideCase {
    const char* name;
    Decimal value;
    std::string significand;  // the exact significand of the value, in decimal
    std::int64_t exponent;
};

class DecimalWideSignificands : public ::testing::TestWithParam<WideCase> {};

TEST_P(DecimalWideSignificands, KeepAllTheirDigits) {
    const WideCase& c = GetParam();
    // Significand() carries the sign, so a negative row expects its digits after a minus sign.
    // Comparing decimal text avoids passing the expected number through a machine word, where it
    // could lose the same bits.
    EXPECT_EQ(c.value.Significand().get_str(), c.significand);
    EXPECT_EQ(c.value.Exponent(), c.exponent);
}

// A loss of the upper half would be plain to see: the low 32 bits of 12345678901234567890 alone
// are 3944680146. The digits can be followed by hand, as in 10^26 + 12345678901234567890, which is
// a 1, six zeros and then the twenty digits.
INSTANTIATE_TEST_SUITE_P(
    Paths, DecimalWideSignificands,
    ::testing::Values(
        // From GMP into place, and back out of it.
        WideCase{"ReadIntoPlace", Exact(kWide, -3), kWide, -3},
        WideCase{"FromDigits", Decimal::FromDigits(12345678901234567890u, 2), kWide, 2},
        WideCase{"NegativeFromDigits", Decimal::FromDigits(UINT64_MAX, 0, Decimal::Sign::Negative),
                 "-" + kLargestInPlace, 0},
        // A long significand times one in place.
        WideCase{"LongTimesInPlace", Exact(kTwoTo64) * Exact(kWide),
                 "227737579107269814022561708011411210240", 0},
        // One in place scaled by more than 10^19 to meet the other's exponent.
        WideCase{"InPlaceScaledPastNineteen", Exact(kWide, 20) + Exact("1"),
                 "1234567890123456789000000000000000000001", 0},
        // One in place added to, and taken from, a long one of its exponent.
        WideCase{"AddedToOneFarAbove", Exact("1", 26) + Exact(kWide), "100000012345678901234567890",
                 0},
        WideCase{"LongPlusInPlaceOfItsExponent",
                 Exact("100000000000000000000000000") + Exact(kWide), "100000012345678901234567890",
                 0},
        WideCase{"LongLessInPlace", Exact("100000000000000000000000000") - Exact(kWide),
                 "99999987654321098765432110", 0},
        // Two in place whose product needs 128 bits.
        WideCase{"InPlaceTimesInPlace", Exact(kWide) * Exact(kWide),
                 "152415787532388367501905199875019052100", 0}),
    named_rows::RowName);

// The right-hand sides are too long for 64 bits, so each of the first three comparisons crosses
// the two kinds of storage. An exponent of 30 also puts the scaling beyond the 10^19 that one word
// can hold.
TEST(Decimal, ComparesAWideSignificandHeldInPlaceWithALongOne) {
    EXPECT_EQ(Exact(kWide, 1), Exact(kWide + "0"));
    EXPECT_EQ(Exact(kWide, 30), Exact(kWide + std::string(30, '0')));
    // Both numbers have 50 digits and differ only in the last, so comparing lengths or leading
    // digits would wrongly call them equal.
    EXPECT_NE(Exact(kWide, 30), Exact(kWide + std::string(29, '0') + "1"));
    EXPECT_EQ(Exact(kWide).SmallMagnitude(), std::optional<std::uint64_t>(12345678901234567890u));
}

// ---- Equality --------------------------------------------------------------

struct EqualityCase {
    const char* name;
    Decimal left;
    Decimal right;
    bool equal;
};

class DecimalEquality : public ::testing::TestWithParam<EqualityCase> {};

// Equality is asked in both orders because the operands may differ in storage and in exponent, and
// the answer must not depend on which of them stands on the left.
TEST_P(DecimalEquality, ComparesValuesNotTheirWriting) {
    const EqualityCase& c = GetParam();
    EXPECT_EQ(RationalOf(c.left) == RationalOf(c.right), c.equal) << "the case's own expectation";
    EXPECT_EQ(c.left == c.right, c.equal);
    EXPECT_EQ(c.right == c.left, c.equal);
}

// Equal rows differ in how they are written: 10^19 at exponent -38 and 1 at -19 are both 10^-19.
// Unequal rows guard the shortcuts, with the same digits at different exponents, the same
// magnitude with opposite signs, and a zero beside a nonzero value as small as 10^-9000.
INSTANTIATE_TEST_SUITE_P(
    Values, DecimalEquality,
    ::testing::Values(
        EqualityCase{"HundredIsTenSquared", Exact("100", 0), Exact("1", 2), true},
        EqualityCase{"TrailingZerosOfAFraction", Exact("7250", -3), Exact("725", -2), true},
        EqualityCase{"NineteenPowersOfTenApart", Exact("10000000000000000000", -38),
                     Exact("1", -19), true},
        EqualityCase{"TwentyPowersOfTenApart", Exact("1", 20), Exact("1", 0), false},
        EqualityCase{"InPlaceAndLong", Exact("1", 20), Exact("100000000000000000000"), true},
        EqualityCase{"InPlaceAndLongDifferInTheLastDigit", Exact("1", 20),
                     Exact("100000000000000000001"), false},
        EqualityCase{"LongAndLong", Exact("1" + std::string(30, '0'), -5),
                     Exact("1" + std::string(25, '0')), true},
        EqualityCase{"LargestInPlaceScaled", Exact(kLargestInPlace, 1),
                     Exact(kLargestInPlace + "0"), true},
        EqualityCase{"OppositeSigns", Exact("-725", -2), Exact("725", -2), false},
        EqualityCase{"ZerosOfAnyExponent", Exact("0", 5), Exact("-0", -5), true},
        EqualityCase{"ZeroAndTiny", Exact("0"), Exact("1", -9000), false},
        EqualityCase{"DifferentDigits", Exact("12"), Exact("21"), false}),
    named_rows::RowName);

// ---- Range limits ----------------------------------------------------------
//
// The extended range ends at 2^16384 - 2^16319 = 1.18973149535723176505...E4932,
// the double range at 2^1024 - 2^970 = 1.79769313486231580793...E308, and the
// normal extended range begins at 2^-16382 = 3.36210314311209350626...E-4932.

enum class Limit { BeyondExtendedRange, BeyondDoubleRange, BelowNormalExtendedRange };

// One row asks one question of one value. The two upper limits count as beyond themselves, so a
// value equal to the limit expects true, while the smallest normal value is not below normal and
// expects false.
struct LimitCase {
    const char* name;
    Decimal value;
    Limit limit;
    bool expected;
};

class DecimalLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(DecimalLimits, DecideOnTheExactValue) {
    const LimitCase& c = GetParam();
    // The limits apply to magnitudes, so a value and its negation must get the same answer. Rows
    // hold no negative values, so "negated" in a failure points to the second pass; a zero reads
    // "as written" in both, as it takes no sign.
    for (const Decimal& value : {c.value, -c.value}) {
        const bool result = c.limit == Limit::BeyondExtendedRange ? value.BeyondExtendedRange()
                            : c.limit == Limit::BeyondDoubleRange
                                ? value.BeyondDoubleRange()
                                : value.BelowNormalExtendedRange();
        EXPECT_EQ(result, c.expected) << (value.IsNegative() ? "negated" : "as written");
    }
}

// The limits as whole multiples of powers of two, and their neighbours.
Decimal TimesPowerOfTwo(const mpz_class& factor, int twoExponent, int offset = 0) {
    // Gives the exact integer at exponent 0, which for these limits is a long significand. With
    // factor 2^54 - 1, shift 970 and offset -1 it is 2^1024 - 2^970 - 1, the largest whole number
    // below the double limit.
    return Decimal(mpz_class((factor << twoExponent) + offset), 0);
}

// A negative power of two is a finite decimal, since 2^-n = 5^n / 10^n; for instance 2^-3 is 125
// at exponent -3. Here 5^16382 at exponent -16382 is exactly 2^-16382, and an offset of -1 steps
// down by one unit in its last decimal place.
Decimal SmallestNormal(int offset = 0) {
    mpz_class five;
    mpz_ui_pow_ui(five.get_mpz_t(), 5, 16382);
    return Decimal(mpz_class(five + offset), -16382);
}

// Shifted left by 16319 and 970, these give 2^16384 - 2^16319 and 2^1024 - 2^970. Each lies
// halfway between the largest finite value of its format and the next power of two, which is where
// rounding to nearest, ties to even, begins to overflow.
const mpz_class kExtendedFactor = (mpz_class(1) << 65) - 1;
const mpz_class kDoubleFactor = (mpz_class(1) << 54) - 1;

// A value of d digits at exponent e lies from 10^(d+e-1) up to but not including 10^(d+e), so
// digit count alone settles every case but d + e = 4933. There the digits decide: at exponent 4913
// the limit reads 11897314953572317650.5 and a little more, so ...650 is inside and ...651 is
// beyond.
INSTANTIATE_TEST_SUITE_P(
    Extended, DecimalLimits,
    ::testing::Values(
        LimitCase{"Zero", Exact("0", 5000), Limit::BeyondExtendedRange, false},
        LimitCase{"JustBelowTheLimit", TimesPowerOfTwo(kExtendedFactor, 16319, -1),
                  Limit::BeyondExtendedRange, false},
        LimitCase{"AtTheLimit", TimesPowerOfTwo(kExtendedFactor, 16319), Limit::BeyondExtendedRange,
                  true},
        LimitCase{"LargestPowerOfTenBelow", Exact("1", 4932), Limit::BeyondExtendedRange, false},
        LimitCase{"SmallestPowerOfTenBeyond", Exact("1", 4933), Limit::BeyondExtendedRange, true},
        LimitCase{"OneDigitBeyond", Exact("2", 4932), Limit::BeyondExtendedRange, true},
        // Values held in place, at the largest exponent each digit count
        // leaves below the limit and at the next.
        LimitCase{"NineteenNinesBelow", Exact("9999999999999999999", 4913),
                  Limit::BeyondExtendedRange, false},
        LimitCase{"NineteenDigitsBeyond", Exact("2000000000000000000", 4914),
                  Limit::BeyondExtendedRange, true},
        LimitCase{"TwentyDigitsJustBelow", Exact("11897314953572317650", 4913),
                  Limit::BeyondExtendedRange, false},
        LimitCase{"TwentyDigitsJustBeyond", Exact("11897314953572317651", 4913),
                  Limit::BeyondExtendedRange, true},
        LimitCase{"TwentyDigitsBeyond", Exact("16000000000000000000", 4914),
                  Limit::BeyondExtendedRange, true},
        LimitCase{"LargestInPlaceBelow", Exact(kLargestInPlace, 4912), Limit::BeyondExtendedRange,
                  false},
        LimitCase{"LargestInPlaceBeyond", Exact(kLargestInPlace, 4913), Limit::BeyondExtendedRange,
                  true},
        LimitCase{"LongDigitsScaledDown", Exact("2" + std::string(5000, '0'), -69),
                  Limit::BeyondExtendedRange, false},
        LimitCase{"LongDigitsScaledDownBeyond", Exact("2" + std::string(5000, '0'), -68),
                  Limit::BeyondExtendedRange, true},
        LimitCase{"FarBeyond", Exact("1", 9000), Limit::BeyondExtendedRange, true}),
    named_rows::RowName);

INSTANTIATE_TEST_SUITE_P(
    Double, DecimalLimits,
    ::testing::Values(
        LimitCase{"Zero", Exact("0", 400), Limit::BeyondDoubleRange, false},
        LimitCase{"JustBelowTheLimit", TimesPowerOfTwo(kDoubleFactor, 970, -1),
                  Limit::BeyondDoubleRange, false},
        LimitCase{"AtTheLimit", TimesPowerOfTwo(kDoubleFactor, 970), Limit::BeyondDoubleRange,
                  true},
        LimitCase{"LargestPowerOfTenBelow", Exact("1", 308), Limit::BeyondDoubleRange, false},
        LimitCase{"SmallestPowerOfTenBeyond", Exact("1", 309), Limit::BeyondDoubleRange, true},
        LimitCase{"OneDigitBeyond", Exact("2", 308), Limit::BeyondDoubleRange, true},
        LimitCase{"NineteenNinesBelow", Exact("9999999999999999999", 289), Limit::BeyondDoubleRange,
                  false},
        LimitCase{"NineteenDigitsBeyond", Exact("1799999998658697796", 290),
                  Limit::BeyondDoubleRange, true},
        LimitCase{"TwentyDigitsJustBelow", Exact("17976931348623158079", 289),
                  Limit::BeyondDoubleRange, false},
        LimitCase{"TwentyDigitsJustBeyond", Exact("17976931348623158080", 289),
                  Limit::BeyondDoubleRange, true},
        LimitCase{"LargestInPlaceBelow", Exact(kLargestInPlace, 288), Limit::BeyondDoubleRange,
                  false},
        LimitCase{"LargestInPlaceBeyond", Exact(kLargestInPlace, 289), Limit::BeyondDoubleRange,
                  true},
        LimitCase{"InTheExtendedRange", Exact("1", 4000), Limit::BeyondDoubleRange, true}),
    named_rows::RowName);

// Here the limit is a lower one, and zero must not count as below it although it is smaller. At
// exponent -4950 the smallest normal value reads 3362103143112093506.26 and a little more, so
// ...506 is below and ...507 is not. The long rows come to 10^-4931 and 10^-4932, on either side
// of the limit.
INSTANTIATE_TEST_SUITE_P(
    Normal, DecimalLimits,
    ::testing::Values(
        LimitCase{"ZeroIsNotBelow", Exact("0", -9000), Limit::BelowNormalExtendedRange, false},
        LimitCase{"JustBelowTheSmallestNormal", SmallestNormal(-1), Limit::BelowNormalExtendedRange,
                  true},
        LimitCase{"TheSmallestNormal", SmallestNormal(), Limit::BelowNormalExtendedRange, false},
        LimitCase{"OneDigitBelow", Exact("3", -4932), Limit::BelowNormalExtendedRange, true},
        LimitCase{"OneDigitAbove", Exact("4", -4932), Limit::BelowNormalExtendedRange, false},
        LimitCase{"PowerOfTenAbove", Exact("1", -4931), Limit::BelowNormalExtendedRange, false},
        LimitCase{"PowerOfTenBelow", Exact("1", -4932), Limit::BelowNormalExtendedRange, true},
        LimitCase{"NineteenDigitsJustBelow", Exact("3362103143112093506", -4950),
                  Limit::BelowNormalExtendedRange, true},
        LimitCase{"NineteenDigitsJustAbove", Exact("3362103143112093507", -4950),
                  Limit::BelowNormalExtendedRange, false},
        LimitCase{"LargestInPlaceBelow", Exact(kLargestInPlace, -4951),
                  Limit::BelowNormalExtendedRange, true},
        LimitCase{"LargestInPlaceAbove", Exact(kLargestInPlace, -4950),
                  Limit::BelowNormalExtendedRange, false},
        LimitCase{"LongDigitsAbove", Exact("1" + std::string(5000, '0'), -9931),
                  Limit::BelowNormalExtendedRange, false},
        LimitCase{"LongDigitsBelow", Exact("1" + std::string(5000, '0'), -9932),
                  Limit::BelowNormalExtendedRange, true},
        LimitCase{"FarBelow", Exact("1", -9000), Limit::BelowNormalExtendedRange, true},
        LimitCase{"One", Exact("1"), Limit::BelowNormalExtendedRange, false}),
    named_rows::RowName);

TEST(Decimal, CountsTheDigitsOfASignificandHeldInPlace) {
    // Each power of ten, the number before it, where the count changes, and
    // one between them.
    std::uint64_t power = 1;
    // At the top of each pass `power` is 10^(digits - 1), the smallest number with that many
    // digits. Twenty passes cover every digit count that 64 bits can hold.
    for (int digits = 1; digits <= 20; ++digits) {
        EXPECT_EQ(Decimal::FromDigits(power, 0).DigitCountBound(), digits) << power;
        // One and a half times the power has the same number of digits, and at twenty digits 1.5 *
        // 10^19 still fits in 64 bits. The exponent of 7 shows that the scale does not enter the
        // count.
        EXPECT_EQ(Decimal::FromDigits(power + power / 2, 7).DigitCountBound(), digits) << power;
        // The first pass is left out because 1 - 1 is zero, whose count is checked separately
        // below.
        if (digits > 1) {
            EXPECT_EQ(Decimal::FromDigits(power - 1, 0).DigitCountBound(), digits - 1) << power;
        }
        // The last pass must not multiply, because 10^20 does not fit in 64 bits and the unsigned
        // product would wrap.
        if (digits < 20) power *= 10;
    }
    EXPECT_EQ(Decimal::FromDigits(UINT64_MAX, 0).DigitCountBound(), 20);
    // Zero has no digits by this count, whatever its exponent, although it is written with one.
    EXPECT_EQ(Decimal::FromDigits(0, 5).DigitCountBound(), 0);
    // Beyond 64 bits the count may be one more.
    const std::int64_t count = Exact(kTwoTo64).DigitCountBound();
    // 2^64 has 20 digits, so 20 is the exact count and 21 the slack allowed to an upper bound.
    // Fewer than 20 would make it no bound at all.
    EXPECT_TRUE(count == 20 || count == 21) << count;
}

TEST(Decimal, FromDigitsHoldsTheSignGivenButNoneForZero) {
    EXPECT_EQ(Decimal::FromDigits(725, -2), Exact("725", -2));
    EXPECT_EQ(Decimal::FromDigits(725, -2, Decimal::Sign::Negative), Exact("-725", -2));
    EXPECT_TRUE(Decimal::FromDigits(725, -2, Decimal::Sign::Negative).IsNegative());
    // A zero could gain a sign in two ways, by being built with one or by being negated, and each
    // has its own check. IsNegative is asked directly because an equality check would pass either
    // way.
    EXPECT_FALSE(Decimal::FromDigits(0, 3, Decimal::Sign::Negative).IsNegative());
    EXPECT_FALSE((-Decimal::FromDigits(0, 3)).IsNegative());
}

// Guards the purpose of the range tables: their in-place rows would still pass if these values
// moved to long storage, but would no longer exercise the in-place path. The last two lines hold
// the same number, 10^20, written in both ways.
TEST(Decimal, TheLimitCasesHoldTheStorageTheyName) {
    EXPECT_TRUE(HeldInPlace(Exact(kLargestInPlace, 4913)));
    EXPECT_TRUE(HeldInPlace(Exact("16000000000000000000", 4914)));
    EXPECT_FALSE(HeldInPlace(Exact(kTwoTo64)));
    EXPECT_FALSE(HeldInPlace(Exact("100000000000000000000")));
    EXPECT_TRUE(HeldInPlace(Exact("1", 20)));
}

}  // namespace
}  // namespace engine
