// Reading numbers: ParseNumber and ParseInteger.
//
// ParseNumber checks the shape of the text and gathers up to 19 significant
// digits, then takes the first of three paths that can decide the value:
// the exact fast path (NumberExact.h), a 128-bit product with a power of ten
// (PowersOfTen.h) unless it lies too close to a rounding boundary, and the
// C library's correctly rounded reading of the whole digit string.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/EngineError.h"
#include "engine/ExtendedFields.h"
#include "engine/NumberExact.h"
#include "engine/NumberText.h"
#include "engine/PowersOfTen.h"

namespace engine {
namespace {

using number_text::ExactScaledValue;
using number_text::FromFields;
using number_text::kExponentBias;
using number_text::kMaxExactPower;

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal exponent bounds of the extended range: every value of 10^4933 or
// more overflows, every value below 10^-4951 underflows to zero.
constexpr std::int64_t kOverflowDecimalExponent = 4933;
constexpr std::int64_t kUnderflowDecimalExponent = -4951;

// whole * 10^scale rounded to the extended format, decided from a 128-bit
// product; false when the product is too close to a rounding boundary or the
// result is subnormal, so that exact arithmetic must decide.
bool TryScaledValue(std::uint64_t whole, std::int64_t scale, Number& value) {
    if (scale < decimal::kMinPower || scale > decimal::kMaxPower) return false;
    const auto [product, exponent] =
        decimal::MultiplyByPowerOfTen(whole, 0, static_cast<int>(scale));
    // The upper 64 bits are the significand; the lower 64 are rounded away.
    std::uint64_t significand = static_cast<std::uint64_t>(product >> 64);
    const auto rest = static_cast<std::uint64_t>(product);
    if (decimal::NearHalf(rest)) return false;
    int binaryExponent = exponent + 64 + 63;  // of the significand's top bit
    if (rest > decimal::kHalf && ++significand == 0) {
        significand = decimal::kHalf;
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
            magnitude = ExactScaledValue(significand.digits, static_cast<int>(scale));
            done = true;
        } else {
            done = TryScaledValue(significand.digits, scale, magnitude);
        }
    }
    if (!done) magnitude = ExactMagnitude(digits, exponent);
    if (std::isinf(magnitude)) throw InvalidFloatError(text);
    return negative ? -magnitude : magnitude;
}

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
