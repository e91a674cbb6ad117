// Reading numbers: ParseNumber and ParseInteger.
//
// ParseNumber checks the shape of the text and gathers up to 19 significant
// digits as it goes. When no further nonzero digit follows them, the value is
// those digits and a power of ten, held in place; otherwise the whole digit
// string becomes a GMP integer. Either way the value is exact.

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Decimal.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"

namespace engine {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of the number part of an accepted text, as they appear.
struct DigitRuns {
    std::string_view whole;
    std::string_view fraction;

    std::size_t size() const { return whole.size() + fraction.size(); }
    char operator[](std::size_t k) const {
        return k < whole.size() ? whole[k] : fraction[k - whole.size()];
    }
};

// The exact value of a digit string with a nonzero digit, of any length,
// times 10^exponent: its significant digits as a GMP integer.
Decimal LongDigits(const DigitRuns& digits, std::int64_t exponent, bool negative) {
    const std::size_t count = digits.size();
    std::size_t first = 0;
    while (digits[first] == '0') ++first;
    std::size_t last = count - 1;
    while (digits[last] == '0') --last;

    std::string significant;
    significant.reserve(last - first + 2);
    if (negative) significant.push_back('-');
    for (std::size_t k = first; k <= last; ++k) significant.push_back(digits[k]);
    const std::int64_t scale = exponent - static_cast<std::int64_t>(digits.fraction.size()) +
                               static_cast<std::int64_t>(count - 1 - last);
    return Decimal(mpz_class(significant, 10), scale);
}

// The first 19 significant digits of the number part as an integer, and the
// power of ten that scales it back, as long as every further digit is a zero.
struct Significand {
    std::uint64_t digits = 0;
    int count = 0;           // significant digits taken
    std::int64_t scale = 0;  // digits * 10^scale is the number part
    bool complete = true;    // false when a nonzero digit did not fit
};

// Takes the next digit of the number part.
inline void Take(Significand& significand, unsigned digit, bool fraction) {
    if (significand.count == 0 && digit == 0) {
        if (fraction) --significand.scale;
        return;
    }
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

Decimal ParseNumber(std::string_view text, const DecimalSeparator& separator) {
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

    if (significand.count == 0) return Decimal();

    Decimal value =
        significand.complete
            ? Decimal::FromDigits(significand.digits, significand.scale + exponent,
                                  negative ? Decimal::Sign::Negative : Decimal::Sign::Positive)
            : LongDigits(digits, exponent, negative);
    // The digit string alone, trailing zeros included, as a whole number is
    // the same significand with the exponent of the text taken back out. Of
    // the two, the one with the larger exponent is the larger.
    const std::int64_t wholeExponent =
        value.Exponent() - exponent + static_cast<std::int64_t>(digits.fraction.size());
    if (value.BeyondExtendedRangeAt(std::max(value.Exponent(), wholeExponent)))
        throw InvalidFloatError(text);
    return value;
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
