#pragma once

// A recognizer of the number texts the program accepts, written apart from the
// engine's reader so that the fuzzers can hold the two against each other. It
// walks the text once as a small state machine and keeps what it needs to say
// where the value lies; it never calls the engine.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace fuzz {

// What the recognizer found in a text.
struct Shape {
    bool accepted = false;
    bool negative = false;
    std::string digits;              // every digit of the number part, whole then fraction
    std::size_t fractionDigits = 0;  // how many of them follow the separator
    long exponent = 0;               // the exponent as written, sign applied
};

inline Shape RecognizeNumber(std::string_view text, std::string_view separator) {
    enum class State {
        Blanks,          // leading blanks
        Signed,          // after the sign: a digit or the separator must follow
        Whole,           // in the whole digits
        Fraction,        // after the separator
        ExponentLetter,  // right after E or e
        ExponentSign,    // after the exponent's sign
        ExponentDigits,  // in the exponent's digits
        Trailing,        // in the trailing blanks
    };
    Shape shape;
    bool negativeExponent = false;
    long exponent = 0;
    State state = State::Blanks;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        const bool digit = c >= '0' && c <= '9';
        const bool sign = c == '+' || c == '-';
        const bool separatorHere = text.substr(i).starts_with(separator);
        State next = state;
        std::size_t taken = 1;
        switch (state) {
            case State::Blanks:
                if (c == ' ') break;
                if (sign) {
                    shape.negative = c == '-';
                    next = State::Signed;
                    break;
                }
                [[fallthrough]];
            case State::Signed:
                if (digit) {
                    shape.digits.push_back(c);
                    next = State::Whole;
                } else if (separatorHere) {
                    taken = separator.size();
                    next = State::Fraction;
                } else {
                    return {};
                }
                break;
            case State::Whole:
            case State::Fraction:
                if (digit) {
                    shape.digits.push_back(c);
                    if (state == State::Fraction) ++shape.fractionDigits;
                } else if (state == State::Whole && separatorHere) {
                    taken = separator.size();
                    next = State::Fraction;
                } else if (c == 'E' || c == 'e') {
                    next = State::ExponentLetter;
                } else if (c == ' ') {
                    next = State::Trailing;
                } else {
                    return {};
                }
                break;
            case State::ExponentLetter:
                if (sign) {
                    negativeExponent = c == '-';
                    next = State::ExponentSign;
                    break;
                }
                [[fallthrough]];
            case State::ExponentSign:
            case State::ExponentDigits:
                if (digit) {
                    // A digit met once the exponent has reached 500 is not
                    // read, and then nothing but blanks may follow: it fails.
                    if (exponent >= 500) return {};
                    exponent = exponent * 10 + (c - '0');
                    next = State::ExponentDigits;
                } else if (c == ' ') {
                    next = State::Trailing;
                } else {
                    return {};
                }
                break;
            case State::Trailing:
                if (c != ' ') return {};
                break;
        }
        state = next;
        i += taken;
    }
    // At the end a number part must have been taken.
    if (state == State::Blanks || state == State::Signed) return {};
    shape.exponent = negativeExponent ? -exponent : exponent;
    shape.accepted = true;
    return shape;
}

// Where an accepted value lies against the extended range (largest finite
// value 1.18973149535723176502e4932).
enum class Range { Fits, Overflows, Either };

// The digit string as written must fit on its own, and so must the value
// after scaling. A magnitude below 10^4932 fits and one of 10^4933 or more
// overflows; in between, the first six digits against 118973 decide, and a tie
// is left open (the rounding of the last places decides it).
inline Range RangeOf(const Shape& shape) {
    std::size_t first = 0;
    while (first < shape.digits.size() && shape.digits[first] == '0') ++first;
    if (first == shape.digits.size()) return Range::Fits;  // zero

    // Decimal digit counts: the digit string is below 10^digitCount, the value
    // below 10^valueDigits and at least a tenth of that.
    const long digitCount = static_cast<long>(shape.digits.size() - first);
    const long valueDigits = digitCount + shape.exponent - static_cast<long>(shape.fractionDigits);
    std::string lead = shape.digits.substr(first, 6);
    lead.resize(6, '0');

    Range range = Range::Fits;
    for (const long count : {digitCount, valueDigits}) {
        if (count > 4933) return Range::Overflows;
        if (count < 4933) continue;
        if (lead > "118973") return Range::Overflows;
        if (lead == "118973") range = Range::Either;
    }
    return range;
}

// The decimal digit count of the value (as RangeOf counts it), for telling
// moderate values from huge ones; a very negative count for zero.
inline long ValueDigits(const Shape& shape) {
    std::size_t first = 0;
    while (first < shape.digits.size() && shape.digits[first] == '0') ++first;
    if (first == shape.digits.size()) return -1000000;
    return static_cast<long>(shape.digits.size() - first) + shape.exponent -
           static_cast<long>(shape.fractionDigits);
}

// The message the program gives for a text it cannot read.
inline std::string InvalidValueMessage(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid floating point value";
}

}  // namespace fuzz
