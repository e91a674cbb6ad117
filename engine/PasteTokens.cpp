// The items of a matrix text that the tokenizer reads seldom, each a call of
// its own: the labels before a matrix, the lines of words, fractions, vulgar
// fractions, exponents and powers of ten, and the exact arithmetic that
// writes a fraction or a power as its number.

#include "engine/PasteTokens.h"

#include <algorithm>
#include <array>

#include <gmpxx.h>

namespace engine::paste {

namespace {

// The superscript digits and signs of "10⁻³" and "2×10⁵".
constexpr int kNoSuperscript = -3;
// The two signs and the no-match value lie below zero, so a value from 0 on is a digit. ExponentAt
// has to rule out kNoSuperscript first, since that is negative as well.
constexpr int kSuperscriptMinus = -2;
constexpr int kSuperscriptPlus = -1;

// The superscripts 1, 2 and 3 have code points of their own outside the run of the others, so the
// offset from U+2070 gives the value for 4 to 9 alone: U+2075 gives 5.
int SuperscriptValue(char32_t c) {
    switch (c) {
        case 0x2070:
            return 0;
        case 0xB9:
            return 1;
        case 0xB2:
            return 2;
        case 0xB3:
            return 3;
        case 0x207A:
            return kSuperscriptPlus;
        case 0x207B:
            return kSuperscriptMinus;
        default:
            return c >= 0x2074 && c <= 0x2079 ? static_cast<int>(c - 0x2070) : kNoSuperscript;
    }
}

// Fractions and powers of more digits than this are kept as written: no
// matrix a student copies has them, and their exact values would be long.
constexpr std::size_t kLongestExact = 400;

// `digits` with `point` before its last `decimals` digits ("375", 3 gives
// "0,375"); the whole number alone when there are none.
std::string WithPoint(std::string digits, std::size_t decimals, std::string_view point) {
    if (decimals == 0) return digits;
    // Zeros in front leave one digit before the point: "5" with 3 decimals becomes "0005" and
    // then, with a point, "0.005".
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, point);
    return digits;
}

// The exact decimal of `numerator`/`denominator` (digits), written with
// `point`; nothing when it has no finite expansion (1/3), the denominator is
// 0 or either is too long.
std::optional<std::string> FiniteDecimal(std::string_view numerator, std::string_view denominator,
                                         std::string_view point) {
    if (numerator.size() > kLongestExact || denominator.size() > kLongestExact) return std::nullopt;
    mpz_class top{std::string(numerator), 10};
    mpz_class bottom{std::string(denominator), 10};
    // This stands before the gcd and the divisions, because GMP ends the program on a division by
    // zero, and 0/0 would have a gcd of 0.
    if (bottom == 0) return std::nullopt;
    // Without the reduction 3/6 would keep a factor 3 in its denominator and be refused, although
    // it is 1/2. It also turns every zero numerator into 0/1, so that zero comes out as plain "0".
    const mpz_class common = gcd(top, bottom);
    top /= common;
    bottom /= common;
    // A finite decimal has only 2 and 5 in its reduced denominator: scaled
    // by 10^k it divides evenly.
    std::size_t twos = 0;
    std::size_t fives = 0;
    mpz_class rest = bottom;
    while (rest % 2 == 0) rest /= 2, ++twos;
    while (rest % 5 == 0) rest /= 5, ++fives;
    if (rest != 1) return std::nullopt;
    // 10^k holds k twos and k fives, so the larger count is the smallest k that works. For 3/8
    // there are three twos: 3 * 1000 / 8 is 375, written "0.375" with a point.
    const std::size_t decimals = std::max(twos, fives);
    mpz_class scale;
    // A denominator written in a pasted text has far fewer than 2^32 factors
    // of 2 or 5, so the count fits GMP's unsigned long on every platform.
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(decimals));
    // The product comes first, so that the integer division leaves no remainder; top / bottom
    // first would lose the decimals.
    const mpz_class digits = top * scale / bottom;
    return WithPoint(digits.get_str(), decimals, point);
}

}  // namespace

// The tokenizer looks for a line's last digit backwards, byte by byte, so `at` may be the middle
// or last byte of a character. Up to two continuation bytes are stepped back over to find its
// first byte.
bool IsWideDigitLike(std::string_view line, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(line[i]); };
    // U+00BC..U+00BE is C2 BC..BE; U+2150..U+215E E2 85 90..9E; U+2189 E2 86 89.
    const std::size_t lead = at > 0 && byte(at) >= 0x80 && byte(at) < 0xC0 ? at - 1 : at;
    const std::size_t start = lead > 0 && byte(lead) >= 0x80 && byte(lead) < 0xC0 ? lead - 1 : lead;
    const std::string_view rest = line.substr(start);
    if (rest.size() >= 2 && byte(start) == 0xC2) {
        return static_cast<unsigned char>(rest[1]) >= 0xBC &&
               static_cast<unsigned char>(rest[1]) <= 0xBE;
    }
    if (rest.size() >= 3 && byte(start) == 0xE2) {
        const auto second = static_cast<unsigned char>(rest[1]);
        const auto third = static_cast<unsigned char>(rest[2]);
        return (second == 0x85 && third >= 0x90 && third <= 0x9E) ||
               (second == 0x86 && third == 0x89);
    }
    return false;
}

// The base is raised as a whole number without its point, and the decimals are multiplied by the
// exponent: "1.5" squared is 15 * 15 = 225 with 1 * 2 decimals, so "2.25". An exponent of 0 gives
// 1.
std::optional<std::string> ExactPower(std::string_view base, std::string_view point,
                                      std::string_view exponent) {
    // Four digits at most keep std::stoul from overflowing. It would also accept a minus and wrap
    // it round to a huge value, so negative exponents are turned away here.
    if (exponent.empty() || exponent.front() == '-' || exponent.size() > 4) return std::nullopt;
    const unsigned long power = std::stoul(std::string(exponent));
    std::string digits(base);
    std::size_t decimals = 0;
    if (const std::size_t at = digits.find(point); at != std::string::npos) {
        decimals = digits.size() - at - point.size();
        digits.erase(at, point.size());
    }
    // The power has at most this many digits, so the limit holds before anything is computed: two
    // digits to the power 200 give 400 and pass, 201 gives 402 and is refused. The max keeps a
    // long base out when the exponent is 0.
    if (digits.empty() || digits.size() * std::max(power, 1UL) > kLongestExact) {
        return std::nullopt;
    }
    // The base 10 is needed: by default GMP takes a leading zero for octal, and "0.12" has become
    // "012" here, which would be read as 10.
    mpz_class value{digits, 10};
    mpz_pow_ui(value.get_mpz_t(), value.get_mpz_t(), power);
    return WithPoint(value.get_str(), decimals * power, point);
}

// Two forms are tried, a name first and then an exercise number. Either counts only when a bar,
// bracket or backslash follows; otherwise `at` comes back unchanged and the text is left to the
// ordinary items.
std::size_t Tokenizer::LabelEnd(std::string_view line, std::size_t at) {
    const std::string_view start = line.substr(at, kLongestLabel);
    const auto opens = [&](std::size_t p) {
        if (p >= line.size()) return false;
        const char c = line[p];
        if (c == '|' || c == '[' || c == '{' || c == '(' || c == '\\') return true;
        const char32_t code = Decode(line, p).code;
        return IsBar(code) || IsBracketPiece(code);
    };
    const std::size_t end = std::min(line.size(), at + kLongestLabel);
    const auto blanksFrom = [&](std::size_t p) {
        while (p < end && IsBlank(Decode(line, p).code)) p += Decode(line, p).size;
        return p;
    };
    // A name before "=" or ":", with a letter of any script in it.
    const auto found = std::ranges::find_if(start, [](char c) { return c == '=' || c == ':'; });
    if (found != start.end()) {
        const std::size_t equals = at + static_cast<std::size_t>(found - start.begin());
        const std::string_view name = line.substr(at, equals - at);
        const bool letter = std::ranges::any_of(
            name, [](char c) { return IsLetter(c) || static_cast<unsigned char>(c) >= 0x80; });
        // A run of both signs is passed as one, so ":=" and "==" end a name too.
        std::size_t after = equals;
        while (after < line.size() && (line[after] == '=' || line[after] == ':')) ++after;
        after = blanksFrom(after);
        // A tab separates cells, so a text with one in it is not taken for a name.
        if (letter && name.find('\t') == std::string_view::npos && opens(after)) {
            return after;
        }
    }
    // An exercise number: [word] ["№"] digits ("." | ")") blanks, then the matrix.
    std::size_t p = blanksFrom(at);
    while (p < end && !IsDigit(line[p]) && !IsBlank(Decode(line, p).code) &&
           (IsLetter(line[p]) || static_cast<unsigned char>(line[p]) >= 0x80)) {
        p += Decode(line, p).size;
    }
    p = blanksFrom(p);
    // A "№" that begins the label has already gone with the word loop, which takes any character
    // from 0x80 on that is no blank. This is for one after a word and a blank.
    if (line.substr(p).starts_with("\xE2\x84\x96")) p = blanksFrom(p + 3);  // "№"
    const std::size_t digits = p;
    p = SkipDigits(line, p);
    if (p == digits || p >= end || (line[p] != '.' && line[p] != ')')) return at;
    const std::size_t after = blanksFrom(p + 1);
    // At least one blank must follow the "." or ")". In "4.|" the point stays part of the number
    // 4.
    if (after == p + 1 || !opens(after)) return at;
    return after;
}

// The answer only feeds the count of skipped word lines. One character beyond ASCII that is no
// blank, bar, bracket piece or box drawing settles it at once; ASCII names are counted instead.
bool Tokenizer::IsWordLine(std::string_view line) {
    if (line.find('\\') != std::string_view::npos) return false;
    int names = 0;
    bool inName = false;
    for (std::size_t at = 0; at < line.size();) {
        const CodePoint point = Decode(line, at);
        at += point.size;
        if (point.code >= 0x80) {
            if (!IsBlank(point.code) && !IsBar(point.code) && !IsBracketPiece(point.code) &&
                !(point.code >= 0x2500 && point.code <= 0x257F)) {
                return true;
            }
            inName = false;
            continue;
        }
        const char c = static_cast<char>(point.code);
        if (IsLetter(c)) {
            if (!inName) ++names;
            inName = true;
        } else if (!IsDigit(c) && c != '.') {
            // Digits and points leave the state alone, so "np.array" is one name. "A: matrix(" has
            // two and is no word line; three names make one.
            inName = false;
        }
    }
    return names > 2;
}

// EndNumber asks this for bytes from 0x80 on, so that a typeset minus in "4−2" is refused just as
// the ASCII one is, and so is a second fraction in "1½½".
bool Tokenizer::WideNumberGoesOn(std::size_t at) const {
    const CodePoint next = Decode(line_, at);
    return IsMinus(next.code) || SlashSize(at) != 0 || VulgarAt(at).denominator != 0 ||
           SuperscriptValue(next.code) != kNoSuperscript || PointSize(at, true) != 0;
}

// The table and the byte ranges of IsWideDigitLike must agree, since VulgarAt asks that function
// first: a fraction added to one alone is not read. A denominator of 0 tells the caller there is
// none.
Tokenizer::Vulgar Tokenizer::VulgarOf(std::size_t at) const {
    const CodePoint point = Decode(line_, at);
    static constexpr std::array<std::array<unsigned, 3>, 19> kVulgar = {{
        {0xBC, 1, 4},    {0xBD, 1, 2},   {0xBE, 3, 4},   {0x2150, 1, 7}, {0x2151, 1, 9},
        {0x2152, 1, 10}, {0x2153, 1, 3}, {0x2154, 2, 3}, {0x2155, 1, 5}, {0x2156, 2, 5},
        {0x2157, 3, 5},  {0x2158, 4, 5}, {0x2159, 1, 6}, {0x215A, 5, 6}, {0x215B, 1, 8},
        {0x215C, 3, 8},  {0x215D, 5, 8}, {0x215E, 7, 8}, {0x2189, 0, 3},
    }};
    for (const auto& [code, numerator, denominator] : kVulgar) {
        if (point.code == code) return {numerator, denominator, point.size};
    }
    return {};
}

bool Tokenizer::Fraction(std::size_t begin, std::size_t end, bool negative,
                         std::string_view numerator, std::string_view denominator) {
    std::string& cell = cell_;
    if (std::optional<std::string> value = FiniteDecimal(numerator, denominator, point_)) {
        // Number has already put the sign into the cell. Clearing drops it, so "+1/2" is written
        // without its plus, and a minus returns only before a value other than zero.
        cell.clear();
        if (negative && *value != "0") cell.push_back('-');
        cell.append(*value);
        return EndNumber(end, Reading::kFraction);
    }
    cell.assign(line_.substr(begin, end - begin));
    return EndNumber(end, Reading::kRefused);
}

// The sign covers the whole and the fraction together: "-1½" is 1 * 2 + 1 = 3 over 2, so -1.5. An
// empty whole part counts as 0.
bool Tokenizer::MixedFraction(std::size_t begin, std::size_t end, bool negative,
                              std::string_view whole, const Vulgar& vulgar) {
    const mpz_class numerator =
        mpz_class(whole.empty() ? "0" : std::string(whole), 10) * vulgar.denominator +
        vulgar.numerator;
    return Fraction(begin, end, negative, numerator.get_str(), std::to_string(vulgar.denominator));
}

// Read exponent_ only after a result other than 0, as a failed attempt can leave a lone "-" in it.
// A plus is dropped in both forms.
std::size_t Tokenizer::ExponentAt(std::size_t at) {
    if (at >= line_.size()) return 0;
    std::string& exponent = exponent_;
    exponent.clear();
    std::size_t p = at;
    if (line_[p] == '^') {
        p = AfterBlanks(p + 1);
        const bool braced = p < line_.size() && line_[p] == '{';
        if (braced) p = AfterBlanks(p + 1);
        if (p >= line_.size()) return 0;
        const auto [sign, size] = Sign(p);
        if (sign == "-") exponent = '-';
        const std::size_t digits = p + size;
        p = SkipDigits(line_, digits);
        // With 0 returned, the "^" is still there when EndNumber looks, so "2^x" makes the text no
        // matrix. A brace left open ends the same way.
        if (p == digits) return 0;
        exponent.append(line_.substr(digits, p - digits));
        if (braced) {
            p = AfterBlanks(p);
            if (p >= line_.size() || line_[p] != '}') return 0;
            ++p;
        }
        return p;
    }
    bool any = false;
    while (p < line_.size()) {
        const CodePoint point = Decode(line_, p);
        const int value = SuperscriptValue(point.code);
        if (value == kNoSuperscript) break;
        if (value < 0) {
            // A sign may only come first. A leading "+" stays in exponent_ until the end so that a
            // second sign is noticed here.
            if (any || !exponent.empty()) return 0;
            if (value == kSuperscriptMinus) exponent = '-';
            if (value == kSuperscriptPlus) exponent = '+';
        } else {
            exponent.push_back(static_cast<char>('0' + value));
            any = true;
        }
        p += point.size;
    }
    if (!any) return 0;
    if (exponent.front() == '+') exponent.erase(0, 1);
    return p;
}

std::size_t Tokenizer::TimesTen(std::size_t at) {
    std::size_t p = AfterBlanks(at);
    if (p >= line_.size()) return 0;
    const CodePoint point = Decode(line_, p);
    const std::string_view rest = line_.substr(p);
    if (line_[p] == '*' || point.code == 0xD7 || point.code == 0xB7 || point.code == 0x22C5 ||
        point.code == 0x2219) {
        p += point.size;
    } else if (rest.starts_with("\\cdot") || rest.starts_with("\\times")) {
        p += rest.starts_with("\\cdot") ? 5 : 6;
    } else {
        return 0;
    }
    p = AfterBlanks(p);
    // An exponent must follow directly: in "2*100" a 0 comes after "10", ExponentAt finds nothing,
    // and the text is not read as a power of ten.
    if (!line_.substr(p).starts_with("10")) return 0;
    return ExponentAt(p + 2);
}

}  // namespace engine::paste
