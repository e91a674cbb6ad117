#include "engine/NumberText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/EngineError.h"
#include "engine/PowersOfTen.h"

namespace engine {
namespace {

using decimal::Uint128;

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// 10^k is exact in the 64-bit significand for k <= 27 (5^27 < 2^64), so one
// multiplication or division by it rounds the result exactly once.
constexpr int kMaxExactPower = 27;
constexpr std::array<Number, kMaxExactPower + 1> kExactPowersOfTen = [] {
    std::array<Number, kMaxExactPower + 1> powers{};
    Number power = 1;
    for (Number& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

constexpr std::array<std::uint64_t, kMaxExactPower + 1> kPowersOfFive = [] {
    std::array<std::uint64_t, kMaxExactPower + 1> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 5;
    }
    return powers;
}();

// The decimal exponent bounds of the extended range: every value of 10^4933 or
// more overflows, every value below 10^-4951 underflows to zero.
constexpr std::int64_t kOverflowDecimalExponent = 4933;
constexpr std::int64_t kUnderflowDecimalExponent = -4951;

// A scaled product may be below the exact value by a few units of its last
// bit; within this many units of a rounding boundary the exact path decides.
constexpr std::uint64_t kBoundaryMargin = 64;
constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

bool NearHalf(std::uint64_t fraction) {
    return fraction - (kHalf - kBoundaryMargin) <= 2 * kBoundaryMargin;
}

// The fields of an extended value: value = significand * 2^(exponent - 16383 - 63)
// with the explicit integer bit in the significand.
struct ExtendedFields {
    std::uint64_t significand;
    int biasedExponent;
};

ExtendedFields FieldsOf(Number magnitude) {
    unsigned char bytes[sizeof(Number)];
    std::memcpy(bytes, &magnitude, sizeof bytes);
    ExtendedFields fields{};
    std::memcpy(&fields.significand, bytes, 8);
    fields.biasedExponent = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
    return fields;
}

Number FromFields(std::uint64_t significand, int biasedExponent) {
    unsigned char bytes[sizeof(Number)] = {};
    std::memcpy(bytes, &significand, 8);
    bytes[8] = static_cast<unsigned char>(biasedExponent);
    bytes[9] = static_cast<unsigned char>(biasedExponent >> 8);
    Number value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

constexpr int kExponentBias = 16383;

// whole * 10^scale rounded to the extended format, decided from a 128-bit
// product; false when the product is too close to a rounding boundary or the
// result is subnormal, so that exact arithmetic must decide.
bool TryScaledValue(std::uint64_t whole, std::int64_t scale, Number& value) {
    if (scale < decimal::kMinPower || scale > decimal::kMaxPower) return false;
    const auto [product, exponent] =
        decimal::MultiplyByPowerOfTen(whole, 0, static_cast<int>(scale));
    std::uint64_t significand = static_cast<std::uint64_t>(product >> 64);
    const auto rest = static_cast<std::uint64_t>(product);
    if (NearHalf(rest)) return false;
    int binaryExponent = exponent + 64 + 63;  // of the significand's top bit
    if (rest > kHalf && ++significand == 0) {
        significand = kHalf;
        ++binaryExponent;
    }
    const int biased = binaryExponent + kExponentBias;
    if (biased <= 0) return false;
    value = biased >= 0x7FFF ? HUGE_VALL : FromFields(significand, biased);
    return true;
}

// The digits of the number part of an accepted text, as they appear.
struct DigitRuns {
    std::string_view whole;
    std::string_view fraction;

    std::size_t size() const { return whole.size() + fraction.size(); }
    char operator[](std::size_t k) const {
        return k < whole.size() ? whole[k] : fraction[k - whole.size()];
    }
};

// Correctly rounded int(digits[first..last]) * 10^scale, infinite when beyond
// the extended range, for inputs beyond the exact fast path. strtold rounds
// correctly; the text handed to it has no decimal point, so the C library's
// locale cannot change how it reads it.
Number ScaleDigitsSlowly(const DigitRuns& digits, std::size_t first, std::size_t last,
                         std::int64_t scale) {
    const auto significant = static_cast<std::int64_t>(last - first + 1);
    if (significant + scale > kOverflowDecimalExponent) return HUGE_VALL;
    if (significant + scale < kUnderflowDecimalExponent) return 0;

    std::string canonical;
    canonical.reserve(static_cast<std::size_t>(significant) + 24);
    for (std::size_t k = first; k <= last; ++k) canonical.push_back(digits[k]);
    canonical.push_back('e');
    canonical.append(std::to_string(scale));
    return std::strtold(canonical.c_str(), nullptr);
}

// The correctly rounded magnitude of any accepted digit string, however long:
// infinite when it leaves the extended range, also when the digit string
// alone (trailing zeros included) does, whatever the exponent makes of it.
Number ExactMagnitude(const DigitRuns& digits, std::int64_t exponent) {
    const std::size_t count = digits.size();
    std::size_t first = 0;
    while (first < count && digits[first] == '0') ++first;
    std::size_t last = count - 1;
    while (digits[last] == '0') --last;

    const std::size_t significant = last - first + 1;
    const std::size_t trailingZeros = count - 1 - last;
    const std::int64_t scale = exponent - static_cast<std::int64_t>(digits.fraction.size()) +
                               static_cast<std::int64_t>(trailingZeros);
    if (significant + trailingZeros >= static_cast<std::size_t>(kOverflowDecimalExponent) &&
        std::isinf(
            ScaleDigitsSlowly(digits, first, last, static_cast<std::int64_t>(trailingZeros)))) {
        return HUGE_VALL;
    }
    return ScaleDigitsSlowly(digits, first, last, scale);
}

// The first 19 significant digits of the number part as an integer, and the
// power of ten that scales it back, as long as every further digit is a zero.
struct Significand {
    std::uint64_t digits = 0;
    int count = 0;           // significant digits taken
    std::int64_t scale = 0;  // digits * 10^scale is the number part
    bool complete = true;    // false when a nonzero digit did not fit
    std::int64_t span = 0;   // digits from the first nonzero one to the end
};

// Takes the next digit of the number part.
inline void Take(Significand& significand, unsigned digit, bool fraction) {
    if (significand.count == 0 && digit == 0) {
        if (fraction) --significand.scale;
        return;
    }
    ++significand.span;
    if (significand.count < 19) {
        significand.digits = significand.digits * 10 + digit;
        ++significand.count;
        if (fraction) --significand.scale;
    } else if (digit != 0) {
        significand.complete = false;
    } else if (!fraction) {
        ++significand.scale;
    }
}

// Reads a run of digits from text[i], taking each; returns the run.
inline std::string_view TakeDigits(std::string_view text, std::size_t& i, Significand& significand,
                                   bool fraction) {
    const std::size_t begin = i;
    while (i < text.size() && IsDigit(text[i])) {
        Take(significand, static_cast<unsigned>(text[i] - '0'), fraction);
        ++i;
    }
    return text.substr(begin, i - begin);
}

inline bool StartsWithAt(std::string_view text, std::size_t i, std::string_view prefix) {
    if (prefix.size() == 1) return i < text.size() && text[i] == prefix[0];
    return text.substr(i).starts_with(prefix);
}

// value = 0.d1 d2 ... d18 * 10^exponent, d1 != 0.
struct DecimalDigits {
    std::array<char, 18> digits;
    int exponent;
};

// Adds one unit in the last of `count` digits, the carry running leftwards;
// a carry out of the first digit leaves "1" and raises the exponent.
void RoundUp(char* digits, int count, int& exponent) {
    int k = count - 1;
    while (k >= 0 && digits[k] == '9') digits[k--] = '0';
    if (k >= 0) {
        ++digits[k];
    } else {
        digits[0] = '1';
        ++exponent;
    }
}

// Rounds the exact decimal 0.digits * 10^exponent (count digits, the first
// nonzero) to 18 significant digits, to nearest with ties to even.
DecimalDigits RoundTo18(const char* digits, int count, int exponent) {
    DecimalDigits result{};
    result.exponent = exponent;
    result.digits.fill('0');
    for (int k = 0; k < count && k < 18; ++k) result.digits[k] = digits[k];
    if (count <= 18) return result;

    bool beyondHalf = false;
    for (int k = 19; k < count && !beyondHalf; ++k) beyondHalf = digits[k] != '0';
    const char dropped = digits[18];
    const bool lastOdd = (digits[17] - '0') % 2 != 0;
    const bool roundUp = dropped > '5' || (dropped == '5' && (beyondHalf || lastOdd));
    if (!roundUp) return result;

    RoundUp(result.digits.data(), 18, result.exponent);
    return result;
}

// Writes the decimal digits of n (no leading zeros, "0" for zero) into out,
// which must hold 20 characters; returns their count.
int WriteDigits(std::uint64_t n, char* out) {
    char reversed[20];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    for (int k = 0; k < count; ++k) out[k] = reversed[count - 1 - k];
    return count;
}

// The same for a 128-bit n; out must hold 40 characters.
int WriteDigits(Uint128 n, char* out) {
    constexpr std::uint64_t kNineteenDigits = 10'000'000'000'000'000'000u;
    if ((n >> 64) == 0) return WriteDigits(static_cast<std::uint64_t>(n), out);
    const int count = WriteDigits(n / kNineteenDigits, out);
    auto low = static_cast<std::uint64_t>(n % kNineteenDigits);
    for (int k = count + 18; k >= count; --k) {
        out[k] = static_cast<char>('0' + low % 10);
        low /= 10;
    }
    return count + 19;
}

// Exact path for values that are whole numbers below 2^64, or whose fraction
// has at most 27 binary places (0.5, 1234.5, 0.25): such a value is N / 10^s
// exactly, with N = M * 5^s fitting in 128 bits. These are the values whose
// digits can fall exactly on a rounding tie.
bool TryExactDigits(const ExtendedFields& fields, DecimalDigits& result) {
    std::uint64_t significand = fields.significand;
    // magnitude = significand * 2^-fractionBits
    int fractionBits = kExponentBias + 63 - fields.biasedExponent;
    if (fractionBits < 0) return false;
    if (fractionBits > 63 + kMaxExactPower) return false;
    const int removable = std::min(std::countr_zero(significand), fractionBits);
    significand >>= removable;
    fractionBits -= removable;
    if (fractionBits > kMaxExactPower) return false;

    const Uint128 scaled = static_cast<Uint128>(significand) * kPowersOfFive[fractionBits];
    char digits[40];
    const int count = WriteDigits(scaled, digits);
    result = RoundTo18(digits, count, count - fractionBits);
    return true;
}

// Fast path for every other normal value: magnitude * 10^k with k chosen so
// that the product has 18 or 19 digits before the point, rounded from a
// 128-bit product unless it lies too close to a tie.
bool TryScaledDigits(const ExtendedFields& fields, DecimalDigits& result) {
    const int exponent = fields.biasedExponent - kExponentBias - 63;  // of the last bit
    // magnitude lies in [2^(exponent + 63), 2^(exponent + 64)), so its decimal
    // exponent is this or one more.
    const int decimalExponent = decimal::FloorLog10OfPowerOfTwo(exponent + 63);
    const int k = 17 - decimalExponent;
    if (k < decimal::kMinPower || k > decimal::kMaxPower) return false;
    const auto [product, productExponent] =
        decimal::MultiplyByPowerOfTen(fields.significand, exponent, k);
    // The product in fixed point with 64 fraction bits; it lies in [10^17, 10^19).
    const int shift = -(productExponent + 64);
    if (shift < 0 || shift > 8) return false;
    const Uint128 fixed = product >> shift;
    const auto whole = static_cast<std::uint64_t>(fixed >> 64);
    const auto fraction = static_cast<std::uint64_t>(fixed);

    constexpr std::uint64_t kEighteenDigits = 1'000'000'000'000'000'000u;
    std::uint64_t digits;
    if (whole >= kEighteenDigits) {
        // Nineteen digits: round away the last one together with the fraction.
        const std::uint64_t last = whole % 10;
        digits = whole / 10;
        if ((last == 5 && fraction <= kBoundaryMargin) ||
            (last == 4 && fraction >= -kBoundaryMargin)) {
            return false;
        }
        if (last > 5 || (last == 5 && fraction != 0)) ++digits;
        result.exponent = 19 - k;
    } else {
        if (NearHalf(fraction)) return false;
        digits = whole + (fraction > kHalf ? 1 : 0);
        result.exponent = 18 - k;
    }
    if (digits == kEighteenDigits) {
        digits /= 10;
        ++result.exponent;
    }
    char text[20];
    if (WriteDigits(digits, text) != 18) return false;
    std::copy_n(text, 18, result.digits.begin());
    return true;
}

// Slow path: the C library's correctly rounded 18 significant digits. Only
// digits and the exponent are read back, so the locale's decimal point in its
// output does not matter.
DecimalDigits LibraryDigits(Number magnitude) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17Le", magnitude);
    DecimalDigits result{};
    int count = 0;
    const char* p = text;
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (IsDigit(*p) && count < 18) result.digits[count++] = *p;
    }
    result.exponent = std::atoi(p + 1) + 1;
    return result;
}

}  // namespace

Number ParseNumber(std::string_view text, const DecimalSeparator& separator) {
    const std::string_view decimalPoint = separator.Text();
    const std::size_t length = text.size();
    std::size_t i = 0;
    while (i < length && text[i] == ' ') ++i;

    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    Significand significand;
    DigitRuns digits{TakeDigits(text, i, significand, false), {}};
    bool tookNumberPart = !digits.whole.empty();
    if (StartsWithAt(text, i, decimalPoint)) {
        i += decimalPoint.size();
        tookNumberPart = true;
        digits.fraction = TakeDigits(text, i, significand, true);
    }
    if (!tookNumberPart) throw InvalidFloatError(text);

    std::int64_t exponent = 0;
    if (i < length && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < length && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        // Digits are taken only while the exponent is below 500; a digit left
        // over then fails the end-of-text check below.
        while (i < length && IsDigit(text[i]) && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
        if (negativeExponent) exponent = -exponent;
    }

    while (i < length && text[i] == ' ') ++i;
    if (i != length) throw InvalidFloatError(text);

    if (significand.count == 0) return negative ? -0.0L : 0.0L;

    Number magnitude = 0;
    // A digit string of fewer than 4933 digits cannot overflow on its own.
    bool done = false;
    if (significand.complete && significand.span < kOverflowDecimalExponent) {
        const std::int64_t scale = significand.scale + exponent;
        if (scale >= -kMaxExactPower && scale <= kMaxExactPower) {
            // One operation on exact operands rounds correctly.
            magnitude = static_cast<Number>(significand.digits);
            if (scale > 0) magnitude *= kExactPowersOfTen[scale];
            if (scale < 0) magnitude /= kExactPowersOfTen[-scale];
            done = true;
        } else {
            done = TryScaledValue(significand.digits, scale, magnitude);
        }
    }
    if (!done) magnitude = ExactMagnitude(digits, exponent);
    if (std::isinf(magnitude)) throw InvalidFloatError(text);
    return negative ? -magnitude : magnitude;
}

std::string FormatNumber(Number value, const DecimalSeparator& separator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    const Number magnitude = std::fabs(value);
    // Zero of either sign and everything below the normalised range.
    if (magnitude < LDBL_MIN) return "0";

    const ExtendedFields fields = FieldsOf(magnitude);
    DecimalDigits exact;
    if (!TryExactDigits(fields, exact) && !TryScaledDigits(fields, exact)) {
        exact = LibraryDigits(magnitude);
    }

    // From 18 digits to 15, deciding by the 16th digit alone.
    std::array<char, 15> digits;
    std::copy_n(exact.digits.begin(), 15, digits.begin());
    int exponent = exact.exponent;
    if (exact.digits[15] >= '5') RoundUp(digits.data(), 15, exponent);
    int count = 15;
    while (count > 1 && digits[count - 1] == '0') --count;

    const std::string_view point = separator.Text();
    std::string text;
    text.reserve(32);
    if (std::signbit(value)) text.push_back('-');
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0) {
            text.push_back('0');
            text.append(point);
            text.append(static_cast<std::size_t>(-exponent), '0');
            text.append(digits.data(), static_cast<std::size_t>(count));
        } else if (count <= exponent) {
            text.append(digits.data(), static_cast<std::size_t>(count));
            text.append(static_cast<std::size_t>(exponent - count), '0');
        } else {
            text.append(digits.data(), static_cast<std::size_t>(exponent));
            text.append(point);
            text.append(digits.data() + exponent, static_cast<std::size_t>(count - exponent));
        }
    } else {
        text.push_back(digits[0]);
        if (count > 1) {
            text.append(point);
            text.append(digits.data() + 1, static_cast<std::size_t>(count - 1));
        }
        text.push_back('E');
        if (exponent - 1 < 0) text.push_back('-');
        text.append(std::to_string(std::abs(exponent - 1)));
    }
    return text;
}

std::string IntegerText(long long value) { return std::to_string(value); }

int ParseInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) throw InvalidIntegerError(text);
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) throw InvalidIntegerError(text);
        value = value * 10 + (text[i] - '0');
        if (value > 2147483648LL) throw InvalidIntegerError(text);
    }
    if (negative) value = -value;
    if (value > 2147483647LL) throw InvalidIntegerError(text);
    return static_cast<int>(value);
}

}  // namespace engine
