// A pasted text is made plain first (engine/PasteCharacters.cpp: invisible
// format characters dropped, digits of other scripts written 0..9), then read
// in the first of four ways that fits it (the whole grammar, with examples,
// is docs/paste-grammar.md):
//
// 1. A printout with labels (pandas, R): a header line of two or more column
//    labels (0 1 2 …, [,1] [,2] …, or names) over rows of a row label and one
//    number per column. The labels are skipped.
// 2. Octave's blocks of columns ("Columns 1 through 3:", "Column 4:"),
//    each a matrix, joined side by side.
// 3. A matrix of numbers:
//
//   text    = line { break line }                break = CR LF | CR | LF
//   line    = [label] [matrix-label] { blank | item } ["..." [comment]]
//                                                a line without a digit keeps
//                                                only its brackets and LaTeX
//   item    = number | fraction | between | open | close | edge | row-end
//           | name
//   number  = [sign] (integer [point {digit}] | point digits)
//             [exponent | power | times-ten]     "10^3" is 1E3, "2·10⁵" 2E5,
//                                                "2^2" is 4
//   fraction = [sign] (digits "/" digits | [digits] vulgar | "\frac" {…}{…})
//                                                its exact decimal, or kept
//                                                as written where it has none
//   integer = digits | lead { group-space digit digit digit }   ("1 234")
//   sign    = "+" | minus {blank}                every minus is written "-"
//   point   = "." | the locale's separator       written as the locale's; a
//                                                comma only between digits,
//                                                never inside a list, nor in
//                                                a line with ",-" or ",+"
//   between = tab | "&" | "," | ";" | bar        one kind in a text, or blanks
//   open    = "[" | "{" | "(" | "\{"             closed by its own partner:
//   close   = "]" | "}" | ")" | "\}"             unmatched is no matrix
//   edge    = bar before the first or after the last digit of a line | "\left|"
//   row-end = "\\" | ";" inside "[ ]" | a tall bracket piece | "\begin{…}"
//           | "\end{…}" | break, unless inside two groups ("[[1,⏎2]]") or
//             after "..."
//   name    = identifier ("=" | ":" | "(")       only before the first number
//   label   = "(%o1)" | "(%i1)"                  and Julia's "4×4 Matrix{…}:"
//                                                line, and a Markdown header
//                                                row above "|---|"
//   matrix-label = a name in any script and "=" or ":", or an exercise
//             number ("3.", "12)"), before the first bar or bracket
//
//    A list is what square brackets, braces and a name's "(" hold. Where
//    only blanks separate the numbers, a thousands sign is no matrix. Under
//    a comma locale a text that is no matrix so is read once more with
//    every comma a separator.
// 4. Cell texts, kept exactly as they came, but for a cell that is a number
//    once made plain.
//
// The tokenizer below reads the items of a matrix line by line; the assembler
// after it keeps the bracket stack and puts numbers into rows, and marks the
// cells it wrote otherwise than the text has them.

#include "engine/CellBlock.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <utility>

#include <gmpxx.h>

#include "engine/PasteCharacters.h"
#include "engine/PasteText.h"

namespace engine::paste {
namespace {

// The superscript digits and signs of "10⁻³" and "2×10⁵".
constexpr int kNoSuperscript = -3;
constexpr int kSuperscriptMinus = -2;
constexpr int kSuperscriptPlus = -1;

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
    if (bottom == 0) return std::nullopt;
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
    const std::size_t decimals = std::max(twos, fives);
    mpz_class scale;
    // A denominator written in a pasted text has far fewer than 2^32 factors
    // of 2 or 5, so the count fits GMP's unsigned long on every platform.
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(decimals));
    const mpz_class digits = top * scale / bottom;
    return WithPoint(digits.get_str(), decimals, point);
}

// `base` (digits with `point`, no sign) raised to `exponent` exactly: a
// whole exponent from 0 on, the result not too long; nothing else.
std::optional<std::string> ExactPower(std::string_view base, std::string_view point,
                                      std::string_view exponent) {
    if (exponent.empty() || exponent.front() == '-' || exponent.size() > 4) return std::nullopt;
    const unsigned long power = std::stoul(std::string(exponent));
    std::string digits(base);
    std::size_t decimals = 0;
    if (const std::size_t at = digits.find(point); at != std::string::npos) {
        decimals = digits.size() - at - point.size();
        digits.erase(at, point.size());
    }
    if (digits.empty() || digits.size() * std::max(power, 1UL) > kLongestExact) {
        return std::nullopt;
    }
    mpz_class value{digits, 10};
    mpz_pow_ui(value.get_mpz_t(), value.get_mpz_t(), power);
    return WithPoint(value.get_str(), decimals * power, point);
}

// A digit, or a byte of a vulgar fraction ("½", "⅜"), which holds a number
// as a digit does.
bool IsWideDigitLike(std::string_view line, std::size_t at);

bool IsDigitLike(std::string_view line, std::size_t at) {
    const char c = line[at];
    return IsDigit(c) || (static_cast<unsigned char>(c) >= 0x80 && IsWideDigitLike(line, at));
}

[[gnu::noinline]] bool IsWideDigitLike(std::string_view line, std::size_t at) {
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

// ---------------------------------------------------------------------------
// Cell texts: the reading of text that is no matrix of numbers, and the
// program's own copies.

std::vector<std::string> Split(std::string_view row, char separator) {
    std::vector<std::string> cells;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = row.find(separator, begin);
        cells.emplace_back(row.substr(begin, end - begin));
        if (end == std::string_view::npos) return cells;
        begin = end + 1;
    }
}

// Blanks, and the brackets of a printed matrix ("[[1 2]", " [3 4]]").
std::string_view TrimBlanksAndBrackets(std::string_view row) {
    const auto isEdge = [](char c) { return c == ' ' || c == '[' || c == ']'; };
    while (!row.empty() && isEdge(row.front())) row.remove_prefix(1);
    while (!row.empty() && isEdge(row.back())) row.remove_suffix(1);
    return row;
}

std::vector<std::string> SplitAtBlanks(std::string_view row) {
    std::vector<std::string> cells;
    std::size_t begin = 0;
    while (begin < row.size()) {
        std::size_t end = row.find(' ', begin);
        if (end == std::string_view::npos) end = row.size();
        cells.emplace_back(row.substr(begin, end - begin));
        begin = row.find_first_not_of(' ', end);
        if (begin == std::string_view::npos) break;
    }
    return cells;
}

std::vector<std::string> CellsOf(std::string_view line) {
    if (line.find('\t') != std::string_view::npos) return Split(line, '\t');
    const std::string_view row = TrimBlanksAndBrackets(line);
    if (row.find(';') != std::string_view::npos) return Split(row, ';');
    return SplitAtBlanks(row);
}

// A "\r\n" gives an empty line between its two breaks, which is skipped like
// every row with nothing in it.
CellBlock CellTexts(std::string_view text) {
    CellBlock block;
    Lines lines(text);
    while (const std::optional<std::string_view> line = lines.Next()) {
        std::vector<std::string> cells = CellsOf(*line);
        if (!(cells.empty() || (cells.size() == 1 && cells.front().empty()))) {
            block.push_back(std::move(cells));
        }
    }
    return block;
}

// ---------------------------------------------------------------------------
// The tokenizer: the items of a matrix text, line by line.

// What stands between two numbers of a row. A text uses one kind throughout;
// blanks alone count only where it uses none of the others.
enum class Between { kNothingYet, kTab, kAmpersand, kBar, kSemicolon, kComma };

// A call's parentheses ("matrix(", "array(") hold a list, as square brackets
// and braces do; other parentheses hold a row ("( 4 -2 )").
enum class Bracket : char { kSquare = '[', kBrace = '{', kParen = '(', kCall = 'c' };

enum class TokenKind {
    kNumber,
    kBetween,    // `between` says which
    kSemicolon,  // ends a row inside square brackets, separates cells elsewhere
    kOpen,       // `bracket` says which
    kClose,
    kRowEnd,
    kName,       // a name, "=" or ":" before the matrix
    kLineEnd,    // `continued` when the row goes on in the next line
    kTableRule,  // the line under a Markdown table's header: "|---|---|"
    kEnd,
    kNoMatrix,  // an item that no matrix holds
};

// How a number's cell was written from what the text holds.
enum class Reading : char {
    kAsWritten,  // signs, point and thousands signs aside, as it stands
    kFraction,   // a fraction, written as its exact decimal
    kPower,      // a power, written as the number it is
    kRefused,    // a fraction or power no cell writes exactly: kept as it stands
};

struct Token {
    TokenKind kind = TokenKind::kEnd;
    Between between = Between::kNothingYet;
    Bracket bracket = Bracket::kSquare;
    bool continued = false;
    bool grouped = false;  // a number written with a thousands sign
    Reading reading = Reading::kAsWritten;
    std::string_view cell;  // a number as the cell writes it, until the next item
};

constexpr std::array<std::string_view, 3> kLatexBars = {"\\lvert", "\\rvert", "\\vert"};
constexpr std::array<std::string_view, 2> kLatexSides = {"\\left", "\\right"};
// Spacing, and the delimiters of displayed and inline mathematics.
constexpr std::array<std::string_view, 11> kLatexIgnored = {
    "\\,", "\\;", "\\:", "\\!", "\\ ", "\\[", "\\]", "\\(", "\\)", "\\quad", "\\qquad"};

class Tokenizer {
public:
    Tokenizer(std::string_view text, const DecimalSeparator& separator, bool commasSeparate = false)
        : lines_(text),
          point_(separator.Text()),
          decimalComma_(point_ == ","),
          commasSeparate_(commasSeparate) {}

    // Lines of words without a number that were skipped ("Ответ:", "Вот
    // матрица 🙂"), and whether a comma between two digits was read as a
    // separator where the locale's decimal comma could have been meant.
    int WordLines() const noexcept { return wordLines_; }
    bool CommasOverridden() const noexcept { return commasOverridden_; }

    // The next item; `inList` tells that a list is open, where a comma
    // always separates cells. The item stays until the next call: it is
    // written in place, field by field, since copying a whole item out
    // stalls on those very stores.
    const Token& Next(bool inList) {
        inList_ = inList;
        while (true) {
            if (!inLine_ && !StartLine()) {
                Emit(TokenKind::kEnd);
                return token_;
            }
            if (rule_) {
                inLine_ = false;
                Emit(TokenKind::kTableRule);
                return token_;
            }
            if (at_ >= line_.size()) {
                inLine_ = false;
                Emit(TokenKind::kLineEnd);
                token_.continued = continued_;
                return token_;
            }
            // Plain blanks, the commonest byte, without the look at the rest.
            if (line_[at_] == ' ' && !skipped_) {
                ++at_;
                continue;
            }
            if (Item()) return token_;
        }
    }

private:
    bool Emit(TokenKind kind, Between between = Between::kNothingYet,
              Bracket bracket = Bracket::kSquare) {
        token_.kind = kind;
        token_.between = between;
        token_.bracket = bracket;
        token_.continued = false;
        token_.grouped = false;
        token_.reading = Reading::kAsWritten;
        return true;
    }

    bool StartLine() {
        const std::optional<std::string_view> line = lines_.Next();
        if (!line) return false;
        line_ = *line;
        inLine_ = true;
        callNext_ = false;
        // Octave's and MATLAB's "..." at the end of a line (a comment may
        // follow) carries the row on to the next line.
        continued_ = false;
        if (const std::size_t dots = line_.find("..."); dots != std::string_view::npos) {
            const std::size_t after = line_.find_first_not_of(" \t", dots + 3);
            if (after == std::string_view::npos || line_[after] == '%' || line_[after] == '#') {
                line_ = line_.substr(0, dots);
                continued_ = true;
            }
        }
        at_ = LabelEnd(line_);
        if (IsSummary(line_.substr(at_))) at_ = line_.size();
        // A line without a digit holds no number: only its brackets and its
        // LaTeX structure count ("[", "],", "\begin{pmatrix}"), the rest
        // ("A =", "\hline", "⎢      ⎥") is skipped.
        at_ = MatrixLabelEnd(line_, at_);
        firstDigit_ = at_;
        while (firstDigit_ < line_.size() && !IsDigitLike(line_, firstDigit_)) ++firstDigit_;
        skipped_ = firstDigit_ == line_.size();
        lastDigit_ = line_.size();
        while (!skipped_ && !IsDigitLike(line_, lastDigit_ - 1)) --lastDigit_;
        --lastDigit_;
        rule_ = skipped_ && IsTableRule(line_);
        if (skipped_ && !rule_ && IsWordLine(line_)) ++wordLines_;
        // "1,-2,3,4": a comma right before a sign can only separate cells,
        // and so do the other commas of its line.
        csvLine_ = false;
        if (decimalComma_ && !skipped_) {
            for (std::size_t comma = line_.find(','); comma != std::string_view::npos;
                 comma = line_.find(',', comma + 1)) {
                if (comma + 1 < line_.size() &&
                    (line_[comma + 1] == '+' || IsMinus(Decode(line_, comma + 1).code))) {
                    csvLine_ = true;
                    break;
                }
            }
        }
        return true;
    }

    // Where the text of a line begins after Maxima's label of an input or an
    // output: "(%o1) matrix([4,-2],[0,3])".
    static std::size_t LabelEnd(std::string_view line) {
        std::size_t at = line.find_first_not_of(' ');
        if (at == std::string_view::npos || !line.substr(at).starts_with("(%")) return 0;
        at += 2;
        const std::size_t letters = at;
        while (at < line.size() && IsLetter(line[at])) ++at;
        const std::size_t digits = at;
        at = SkipDigits(line, at);
        if (at == digits || digits == letters || at >= line.size() || line[at] != ')') return 0;
        return at + 1;
    }

    // Where a matrix begins after its label on the same line: "Δ = |",
    // "det(A) = |", "A = [", an exercise number "3. |", "№ 5) (" — a label in
    // any script before the first bracket or bar, ended by "=" or ":", or a
    // number ended by "." or ")". `at` where the line's text begins.
    static std::size_t MatrixLabelEnd(std::string_view line, std::size_t at) {
        // A label is short: only the start of a long line is looked at, and
        // a line without "=", ":", "." or ")" there has none.
        // It stands before the matrix's first bar, bracket or command.
        const std::string_view start = line.substr(at, kLongestLabel);
        for (std::size_t p = 0; p < start.size(); ++p) {
            const char c = start[p];
            if (c == '=' || c == ':') return LabelEnd(line, at);
            if (c == '|' || c == '[' || c == '{' || c == '\\') return at;
            // Digits before any letter begin a row, or are an exercise number
            // when "." or ")" follows them.
            if (IsDigit(c)) {
                p = SkipDigits(start, p);
                return p < start.size() && (start[p] == '.' || start[p] == ')') ? LabelEnd(line, at)
                                                                                : at;
            }
        }
        return at;
    }

    static constexpr std::size_t kLongestLabel = 128;

    [[gnu::noinline]] static std::size_t LabelEnd(std::string_view line, std::size_t at) {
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
            std::size_t after = equals;
            while (after < line.size() && (line[after] == '=' || line[after] == ':')) ++after;
            after = blanksFrom(after);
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
        if (line.substr(p).starts_with("\xE2\x84\x96")) p = blanksFrom(p + 3);  // "№"
        const std::size_t digits = p;
        p = SkipDigits(line, p);
        if (p == digits || p >= end || (line[p] != '.' && line[p] != ')')) return at;
        const std::size_t after = blanksFrom(p + 1);
        if (after == p + 1 || !opens(after)) return at;
        return after;
    }

    // A line of words without a number: more than a name before a matrix
    // ("A =", "ans =", "A: matrix(") or its LaTeX.
    [[gnu::noinline]] static bool IsWordLine(std::string_view line) {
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
                inName = false;
            }
        }
        return names > 2;
    }

    // Julia's line above a printed matrix: "4×4 Matrix{Int64}:",
    // "2×2 Array{Float64,2}:".
    static bool IsSummary(std::string_view line) {
        const std::size_t begin = line.find_first_not_of(' ');
        if (begin == std::string_view::npos) return false;
        std::size_t at = SkipDigits(line, begin);
        if (at == begin || !line.substr(at).starts_with("\xC3\x97")) return false;
        const std::size_t columns = at + 2;
        at = SkipDigits(line, columns);
        if (at == columns || at >= line.size() || line[at] != ' ') return false;
        const std::size_t last = line.find_last_not_of(' ');
        return line[last] == ':';
    }

    // The line under the header of a Markdown table: bars, dashes, colons
    // and blanks ("|---|:---:|").
    static bool IsTableRule(std::string_view line) {
        return line.find_first_not_of("|-: ") == std::string_view::npos &&
               line.find('|') != std::string_view::npos && line.find('-') != std::string_view::npos;
    }

    bool Simple(TokenKind kind, std::size_t size) {
        at_ += size;
        return Emit(kind);
    }

    bool Separator(Between kind, std::size_t size) {
        at_ += size;
        return Emit(TokenKind::kBetween, kind);
    }

    bool Bracketed(TokenKind kind, char bracket, std::size_t size) {
        at_ += size;
        const Bracket which = bracket == '[' || bracket == ']'   ? Bracket::kSquare
                              : bracket == '{' || bracket == '}' ? Bracket::kBrace
                                                                 : Bracket::kParen;
        return Emit(kind, Between::kNothingYet, which);
    }

    bool NoMatrix() {
        at_ = line_.size();
        return Emit(TokenKind::kNoMatrix);
    }

    // The item at `at_`, or nothing where only blanks or skipped text stood.
    bool Item() {
        const bool call = std::exchange(callNext_, false);
        const char c = line_[at_];
        if (c == '\\') return Command();
        if (c == '(' && call) {
            ++at_;
            return Emit(TokenKind::kOpen, Between::kNothingYet, Bracket::kCall);
        }
        if (c == '[' || c == '{' || c == '(') return Bracketed(TokenKind::kOpen, c, 1);
        if (c == ']' || c == '}' || c == ')') return Bracketed(TokenKind::kClose, c, 1);
        if (skipped_) {
            // A spreadsheet's copy has a row in every line, numbers or not.
            if (c == '\t') return NoMatrix();
            if (IsLetter(c)) {
                const std::size_t end = NameEnd();
                callNext_ = IsCall(end);
                at_ = end;
                return false;
            }
            callNext_ = call && c == ' ';
            ++at_;
            return false;
        }
        const CodePoint point = Decode(line_, at_);
        if (IsBlank(point.code) || c == '$') {
            callNext_ = call;
            at_ += point.size;
            return false;
        }
        if (c == '\t') return Separator(Between::kTab, 1);
        if (c == '&') return Separator(Between::kAmpersand, 1);
        if (c == ',') return Separator(Between::kComma, 1);
        if (c == ';') return Simple(TokenKind::kSemicolon, 1);
        if (IsBar(point.code)) return Bar(point.size);
        if (IsBracketPiece(point.code)) return Simple(TokenKind::kRowEnd, point.size);
        if (IsMinus(point.code) || c == '+' || IsDigit(c) || IsPoint(at_) ||
            VulgarAt(at_).denominator != 0) {
            return Number();
        }
        if (c == '=' || c == ':') return Simple(TokenKind::kName, 1);
        if (IsLetter(c)) return Name();
        return NoMatrix();
    }

    // A bar at the start or the end of a line is the edge of a determinant or
    // of a table row; one between the numbers of a line separates cells, as in
    // "| 4 | -2 |".
    bool Bar(std::size_t size) {
        if (at_ < firstDigit_ || at_ > lastDigit_) {
            at_ += size;
            return Emit(TokenKind::kRowEnd, Between::kBar);
        }
        return Separator(Between::kBar, size);
    }

    // A name before the matrix: the variable assigned ("A =") or the call
    // that makes it ("array(", "np.array(", "Matrix(").
    bool Name() {
        const std::size_t end = NameEnd();
        const std::size_t next = AfterBlanks(end);
        if (next == line_.size() ||
            (line_[next] != '=' && line_[next] != ':' && line_[next] != '(')) {
            return NoMatrix();
        }
        Simple(TokenKind::kName, end - at_);
        callNext_ = line_[next] == '(';
        return true;
    }

    std::size_t NameEnd() const {
        std::size_t end = at_;
        while (end < line_.size() &&
               (IsLetter(line_[end]) || IsDigit(line_[end]) || line_[end] == '.')) {
            ++end;
        }
        return end;
    }

    std::size_t AfterBlanks(std::size_t at) const {
        while (at < line_.size() && IsBlank(Decode(line_, at).code)) at += Decode(line_, at).size;
        return at;
    }

    bool IsCall(std::size_t nameEnd) const {
        const std::size_t next = AfterBlanks(nameEnd);
        return next < line_.size() && line_[next] == '(';
    }

    // The LaTeX that a matrix is written with; any other command on a line
    // with numbers makes the text no matrix.
    bool Command() {
        const std::string_view rest = line_.substr(at_);
        const auto is = [&](std::string_view command) {
            if (!rest.starts_with(command)) return false;
            // "\left" is not "\leftarrow".
            return !IsLetter(command.back()) || command.size() == rest.size() ||
                   !IsLetter(rest[command.size()]);
        };
        if (is("\\\\")) return Simple(TokenKind::kRowEnd, 2);
        if (is("\\begin") || is("\\end")) {
            const bool array = rest.starts_with("\\begin{array}");
            std::size_t end = line_.find('}', at_);
            // The column alignments of an array: "\begin{array}{rrrr}".
            if (end != std::string_view::npos && array && end + 1 < line_.size() &&
                line_[end + 1] == '{') {
                end = line_.find('}', end + 1);
            }
            if (end == std::string_view::npos) return Unknown();
            return Simple(TokenKind::kRowEnd, end + 1 - at_);
        }
        if (is("\\{")) return Bracketed(TokenKind::kOpen, '{', 2);
        if (is("\\}")) return Bracketed(TokenKind::kClose, '}', 2);
        if (skipped_) {
            ++at_;
            return false;
        }
        for (const std::string_view bar : kLatexBars) {
            if (is(bar)) return Bar(bar.size());
        }
        for (const std::string_view side : kLatexSides) {
            if (!is(side)) continue;
            at_ += side.size();
            // "\left|" is an edge wherever it stands; "\left." draws nothing.
            if (at_ < line_.size() && line_[at_] == '.') {
                ++at_;
            } else if (at_ < line_.size() && IsBar(Decode(line_, at_).code)) {
                return Simple(TokenKind::kRowEnd, Decode(line_, at_).size);
            }
            return false;
        }
        for (const std::string_view ignored : kLatexIgnored) {
            if (is(ignored)) {
                at_ += ignored.size();
                return false;
            }
        }
        if (is("\\frac") || is("\\tfrac") || is("\\dfrac")) return LatexFraction(at_, at_, false);
        return NoMatrix();
    }

    bool Unknown() {
        if (!skipped_) return NoMatrix();
        at_ = line_.size();
        return false;
    }

    // The decimal separator, written with a point or with the locale's own
    // character; a comma only between two digits, and only where the locale
    // writes one.
    std::size_t PointSize(std::size_t at, bool digitBefore) const {
        if (line_[at] == '.') return 1;
        if (decimalComma_) {
            if (inList_) return 0;
            const bool digitAfter = at + 1 < line_.size() && IsDigit(line_[at + 1]);
            const bool decimal = line_[at] == ',' && digitBefore && digitAfter;
            if (decimal && (csvLine_ || commasSeparate_)) {
                commasOverridden_ = true;
                return 0;
            }
            return decimal ? 1 : 0;
        }
        return line_.substr(at).starts_with(point_) ? point_.size() : 0;
    }

    bool IsPoint(std::size_t at) const { return PointSize(at, false) != 0; }

    // The sign at `p` as the cell writes it ("+", "-" for every minus, or
    // nothing), and the bytes it takes.
    std::pair<std::string_view, std::size_t> Sign(std::size_t p) const {
        if (p >= line_.size()) return {"", 0};
        if (line_[p] == '+') return {"+", 1};
        if (const CodePoint point = Decode(line_, p); IsMinus(point.code)) return {"-", point.size};
        return {"", 0};
    }

    // A number as written, with its minus signs written "-": a sign, digits
    // with a decimal separator, an exponent; or a fraction or a power, written
    // as the number it is. A minus sign that no digit follows is a dash, and
    // the text no matrix.
    bool Number() {
        const std::size_t begin = at_;
        const auto [sign, signSize] = Sign(at_);
        std::string& cell = cell_;
        cell.clear();
        cell.append(sign);
        std::size_t digitsBegin = at_ + signSize;
        const bool negative = signSize != 0 && line_[at_] != '+';
        // A minus apart from its digits by blanks alone belongs to them, as a
        // PDF's text has it: "1 − 2 3 4".
        if (negative) {
            const std::size_t after = AfterBlanks(digitsBegin);
            if (after > digitsBegin && after < line_.size() &&
                (IsDigit(line_[after]) || VulgarAt(after).denominator != 0)) {
                digitsBegin = after;
            }
        }
        if (digitsBegin < line_.size() && line_[digitsBegin] == '\\') {
            return LatexFraction(begin, digitsBegin, negative);
        }
        std::size_t p = SkipDigits(line_, digitsBegin);
        cell.append(line_.substr(digitsBegin, p - digitsBegin));
        bool anyDigit = p > digitsBegin;
        // Groups of three digits after a thousands sign: "1 234", "12 345 678".
        bool grouped = false;
        if (anyDigit && p - digitsBegin <= 3 && line_[digitsBegin] != '0') {
            while (p < line_.size()) {
                const CodePoint space = Decode(line_, p);
                if (!IsGroupSpace(space.code)) break;
                const std::size_t group = p + space.size;
                const std::size_t end = SkipDigits(line_, group);
                if (end - group != 3) break;
                cell.append(line_.substr(group, 3));
                grouped = true;
                p = end;
            }
        }
        if (!grouped && p < line_.size() &&
            (line_[p] == '/' || static_cast<unsigned char>(line_[p]) >= 0xC2)) {
            // "1/2", "⅜", "1½".
            const std::string_view whole = line_.substr(digitsBegin, p - digitsBegin);
            if (const std::size_t slash = SlashSize(p);
                anyDigit && slash != 0 && p + slash < line_.size() && IsDigit(line_[p + slash])) {
                const std::size_t end = SkipDigits(line_, p + slash);
                return Fraction(begin, end, negative, whole,
                                line_.substr(p + slash, end - (p + slash)));
            }
            if (const Vulgar vulgar = VulgarAt(p); vulgar.denominator != 0) {
                return MixedFraction(begin, p + vulgar.size, negative, whole, vulgar);
            }
        }
        if (p < line_.size()) {
            if (const std::size_t size = PointSize(p, anyDigit); size != 0) {
                // Written with the locale's separator, so that it computes as shown.
                cell.append(point_);
                const std::size_t after = SkipDigits(line_, p + size);
                cell.append(line_.substr(p + size, after - (p + size)));
                anyDigit = anyDigit || after > p + size;
                p = after;
            }
        }
        if (!anyDigit) return NoMatrix();
        Reading reading = Reading::kAsWritten;
        if (p < line_.size() && (line_[p] == 'e' || line_[p] == 'E')) {
            const auto [exponentSign, exponentSignSize] = Sign(p + 1);
            const std::size_t exponentBegin = p + 1 + exponentSignSize;
            const std::size_t end = SkipDigits(line_, exponentBegin);
            if (end > exponentBegin) {
                cell.push_back(line_[p]);
                cell.append(exponentSign);
                cell.append(line_.substr(exponentBegin, end - exponentBegin));
                p = end;
            }
        } else if (const std::size_t times = TimesTenAt(p); times != 0) {
            // "2·10^5", "2×10⁵", "2*10^5": the cell writes 2E5.
            cell.push_back('E');
            cell.append(exponent_);
            reading = Reading::kPower;
            p = times;
        } else if (const std::size_t raised = RaisedAt(p) ? ExponentAt(p) : 0; raised != 0) {
            // "10^3", "10³" is 1E3; another base is raised exactly: "2^2" is 4.
            const std::string_view base = std::string_view(cell).substr(sign.size());
            if (base == "10") {
                cell.resize(sign.size());
                cell.append("1E");
                cell.append(exponent_);
                reading = Reading::kPower;
            } else if (std::optional<std::string> value = ExactPower(base, point_, exponent_)) {
                cell.resize(sign.size());
                cell.append(*value);
                reading = Reading::kPower;
            } else {
                cell.assign(line_.substr(begin, raised - begin));
                reading = Reading::kRefused;
            }
            p = raised;
        }
        return EndNumber(p, reading, grouped);
    }

    // What follows must end the number: "4-2", "2x", "1.5.6", "1/2/3" and,
    // where the comma is decimal, "1,5,6" are no numbers.
    bool EndNumber(std::size_t p, Reading reading, bool grouped = false) {
        if (p < line_.size()) {
            const char c = line_[p];
            if (static_cast<unsigned char>(c) < 0x80) {
                if (IsDigit(c) || IsLetter(c) || c == '+' || c == '-' || c == '/' || c == '^' ||
                    PointSize(p, true) != 0) {
                    return NoMatrix();
                }
            } else if (WideNumberGoesOn(p)) {
                return NoMatrix();
            }
        }
        at_ = p;
        Emit(TokenKind::kNumber);
        token_.grouped = grouped;
        token_.reading = reading;
        token_.cell = cell_;
        return true;
    }

    // Whether the character at `at`, from 0x80 on, carries the number on
    // where it should have ended: a minus, a slash, a vulgar fraction, a
    // superscript, the locale's own separator.
    [[gnu::noinline]] bool WideNumberGoesOn(std::size_t at) const {
        const CodePoint next = Decode(line_, at);
        return IsMinus(next.code) || SlashSize(at) != 0 || VulgarAt(at).denominator != 0 ||
               SuperscriptValue(next.code) != kNoSuperscript || PointSize(at, true) != 0;
    }

    // The fraction slash of "1/2": "/", U+2044 (fraction slash), U+2215
    // (division slash).
    std::size_t SlashSize(std::size_t at) const {
        if (line_[at] == '/') return 1;
        if (static_cast<unsigned char>(line_[at]) < 0x80) return 0;
        const CodePoint point = Decode(line_, at);
        return point.code == 0x2044 || point.code == 0x2215 ? point.size : 0;
    }

    struct Vulgar {
        unsigned numerator = 0;
        unsigned denominator = 0;  // 0: none
        std::size_t size = 0;
    };

    // A vulgar fraction: "½", "⅓", "⅜" …
    Vulgar VulgarAt(std::size_t at) const {
        if (at >= line_.size() || static_cast<unsigned char>(line_[at]) < 0xC2) return {};
        if (!IsWideDigitLike(line_, at)) return {};
        return VulgarOf(at);
    }

    [[gnu::noinline]] Vulgar VulgarOf(std::size_t at) const {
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

    // A fraction from `begin` to `end`, its value `numerator`/`denominator`:
    // the exact decimal when it has one, else refused and kept as written.
    [[gnu::noinline]] bool Fraction(std::size_t begin, std::size_t end, bool negative,
                                    std::string_view numerator, std::string_view denominator) {
        std::string& cell = cell_;
        if (std::optional<std::string> value = FiniteDecimal(numerator, denominator, point_)) {
            cell.clear();
            if (negative && *value != "0") cell.push_back('-');
            cell.append(*value);
            return EndNumber(end, Reading::kFraction);
        }
        cell.assign(line_.substr(begin, end - begin));
        return EndNumber(end, Reading::kRefused);
    }

    // "½", "1½": the whole part, then the vulgar fraction.
    [[gnu::noinline]] bool MixedFraction(std::size_t begin, std::size_t end, bool negative,
                                         std::string_view whole, const Vulgar& vulgar) {
        const mpz_class numerator =
            mpz_class(whole.empty() ? "0" : std::string(whole), 10) * vulgar.denominator +
            vulgar.numerator;
        return Fraction(begin, end, negative, numerator.get_str(),
                        std::to_string(vulgar.denominator));
    }

    // "\frac{1}{2}", "\tfrac12", "\dfrac{-3}{8}": at `command` after the
    // number's sign.
    [[gnu::noinline]] bool LatexFraction(std::size_t begin, std::size_t command, bool negative) {
        std::size_t p = command;
        bool named = false;
        for (const std::string_view name : {"\\frac", "\\tfrac", "\\dfrac"}) {
            if (line_.substr(p).starts_with(name)) {
                p += name.size();
                named = true;
                break;
            }
        }
        if (!named) return NoMatrix();
        bool innerMinus = false;
        const std::optional<std::string_view> numerator = LatexArgument(p, &innerMinus);
        if (!numerator) return NoMatrix();
        const std::optional<std::string_view> denominator = LatexArgument(p, nullptr);
        if (!denominator) return NoMatrix();
        return Fraction(begin, p, negative != innerMinus, *numerator, *denominator);
    }

    // A braced group of digits, or one digit ("\frac12"); a minus sign
    // inside where `minus` takes one.
    std::optional<std::string_view> LatexArgument(std::size_t& p, bool* minus) {
        p = AfterBlanks(p);
        if (p >= line_.size()) return std::nullopt;
        if (IsDigit(line_[p])) return line_.substr(p++, 1);
        if (line_[p] != '{') return std::nullopt;
        p = AfterBlanks(p + 1);
        if (minus != nullptr && p < line_.size()) {
            const auto [sign, size] = Sign(p);
            *minus = sign == "-";
            p = AfterBlanks(p + size);
        }
        const std::size_t digits = p;
        p = SkipDigits(line_, p);
        if (p == digits) return std::nullopt;
        const std::string_view value = line_.substr(digits, p - digits);
        p = AfterBlanks(p);
        if (p >= line_.size() || line_[p] != '}') return std::nullopt;
        ++p;
        return value;
    }

    // An exponent at `at`: "^3", "^{-3}", "^−3" or superscript digits "⁻³",
    // written into exponent_ ("-3"); where it ends, or 0 where there is none.
    [[gnu::noinline]] std::size_t ExponentAt(std::size_t at) {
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
            if (sign == "-") exponent = "-";
            const std::size_t digits = p + size;
            p = SkipDigits(line_, digits);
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
                if (any || !exponent.empty()) return 0;
                if (value == kSuperscriptMinus) exponent = "-";
                if (value == kSuperscriptPlus) exponent = "+";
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

    // "·10^5", " × 10⁵", "*10^5", "\cdot 10^{5}" after a number, its
    // exponent written into exponent_; where it ends, or 0.
    std::size_t TimesTenAt(std::size_t at) {
        std::size_t p = at;
        while (p < line_.size() && line_[p] == ' ') ++p;
        if (p >= line_.size()) return 0;
        const char c = line_[p];
        if (c == '*' || c == '\\') return TimesTen(p);
        // "×" C3 97, "·" C2 B7, "⋅" E2 8B 85, "∙" E2 88 99, told by their bytes.
        const auto byte = [&](std::size_t i) {
            return i < line_.size() ? static_cast<unsigned>(static_cast<unsigned char>(line_[i]))
                                    : 0U;
        };
        const unsigned lead = byte(p);
        if ((lead == 0xC3 && byte(p + 1) == 0x97) || (lead == 0xC2 && byte(p + 1) == 0xB7) ||
            (lead == 0xE2 && ((byte(p + 1) == 0x8B && byte(p + 2) == 0x85) ||
                              (byte(p + 1) == 0x88 && byte(p + 2) == 0x99)))) {
            return TimesTen(p);
        }
        return 0;
    }

    // Whether an exponent may begin at `at`: "^", or a superscript digit or
    // sign (C2 B2, C2 B3, C2 B9, E2 81 B0..BF), told by its bytes.
    bool RaisedAt(std::size_t at) const {
        if (at >= line_.size()) return false;
        const auto byte = [&](std::size_t i) {
            return i < line_.size() ? static_cast<unsigned>(static_cast<unsigned char>(line_[i]))
                                    : 0U;
        };
        const unsigned lead = byte(at);
        if (lead == '^') return true;
        if (lead == 0xC2)
            return byte(at + 1) == 0xB2 || byte(at + 1) == 0xB3 || byte(at + 1) == 0xB9;
        return lead == 0xE2 && byte(at + 1) == 0x81 && byte(at + 2) >= 0xB0;
    }

    [[gnu::noinline]] std::size_t TimesTen(std::size_t at) {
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
        if (!line_.substr(p).starts_with("10")) return 0;
        return ExponentAt(p + 2);
    }
    Lines lines_;
    std::string_view point_;
    bool decimalComma_;

    bool inLine_ = false;
    std::string_view line_;
    std::size_t at_ = 0;
    std::size_t firstDigit_ = 0;
    std::size_t lastDigit_ = 0;
    bool skipped_ = false;
    bool continued_ = false;
    bool rule_ = false;
    bool callNext_ = false;  // a name before "(" was read: the parentheses are a call's
    bool inList_ = false;
    bool commasSeparate_ = false;  // every comma separates cells
    bool csvLine_ = false;         // the line's commas separate cells
    mutable bool commasOverridden_ = false;
    int wordLines_ = 0;
    std::string cell_;      // the last number read
    std::string exponent_;  // the last exponent of a power read
    Token token_;
};

// ---------------------------------------------------------------------------
// The assembler: numbers into rows, with the stack of open brackets.

class Assembler {
public:
    Assembler(std::string_view text, const DecimalSeparator& separator, bool commasSeparate)
        : tokens_(text, separator, commasSeparate) {}

    // Where fractions and powers were written as numbers, or refused.
    struct Mark {
        BlockPlace place;
        Reading reading;
    };
    const std::vector<Mark>& Marks() const noexcept { return marks_; }
    const Tokenizer& Tokens() const noexcept { return tokens_; }

    // The rows of numbers, or nothing when the text is no matrix. The
    // tokenizer is compiled into this loop: a call for each item took a fifth
    // of the time of long texts of brackets.
    [[gnu::flatten]] std::optional<CellBlock> Read() {
        while (!failed_) {
            const Token& token = tokens_.Next(lists_ > 0);
            if (token.kind == TokenKind::kEnd) break;
            Take(token);
        }
        EndRow(false);
        // Where only blanks stand between numbers, "1 234" could as well be
        // two numbers as one: no guess.
        if (failed_ || !open_.empty() || block_.empty() ||
            (blankSeparated_ && between_ != Between::kNothingYet) ||
            (grouped_ && between_ == Between::kNothingYet)) {
            return std::nullopt;
        }
        return std::move(block_);
    }

private:
    void Take(const Token& token) {
        switch (token.kind) {
            case TokenKind::kNumber:
                if (!row_.empty() && !separated_) blankSeparated_ = true;
                grouped_ = grouped_ || token.grouped;
                row_.emplace_back(token.cell);
                if (token.reading != Reading::kAsWritten) {
                    marks_.push_back(
                        {{static_cast<int>(block_.size()) + 1, static_cast<int>(row_.size())},
                         token.reading});
                }
                separated_ = false;
                afterGroup_ = false;
                seenNumber_ = true;
                return;
            case TokenKind::kBetween:
                if (token.between == Between::kBar) tableLine_ = true;
                Separate(token.between);
                return;
            case TokenKind::kSemicolon:
                // Octave and MATLAB end a row with it; a CSV line separates cells.
                if (squares_ > 0) {
                    EndRow(false);
                } else {
                    Separate(Between::kSemicolon);
                }
                return;
            case TokenKind::kOpen:
                Open(token.bracket);
                return;
            case TokenKind::kClose:
                Close(token.bracket);
                return;
            case TokenKind::kRowEnd:
                if (token.between == Between::kBar) tableLine_ = true;
                EndRow(false);
                return;
            case TokenKind::kName:
                if (seenNumber_) failed_ = true;
                return;
            case TokenKind::kLineEnd:
                // Inside a group that is itself inside one, as in "[[1,\n 2]]",
                // a row runs on over line breaks.
                if (open_.size() < 2 && !token.continued) EndRow(false);
                previousLine_ = {.rowsBefore = lineRowsBefore_, .table = tableLine_};
                lineRowsBefore_ = block_.size();
                tableLine_ = false;
                return;
            case TokenKind::kTableRule:
                // The row above it is the table's header: labels, not numbers.
                if (previousLine_.table) {
                    block_.resize(previousLine_.rowsBefore);
                    std::erase_if(marks_, [&](const Mark& mark) {
                        return mark.place.row > static_cast<int>(block_.size());
                    });
                    lineRowsBefore_ = block_.size();
                }
                previousLine_ = {.rowsBefore = lineRowsBefore_, .table = false};
                return;
            case TokenKind::kEnd:
                return;
            case TokenKind::kNoMatrix:
                failed_ = true;
                return;
        }
    }

    void Separate(Between kind) {
        if (row_.empty()) {
            // The comma between two groups: "[1, 2], [3, 4]".
            if (afterGroup_) {
                afterGroup_ = false;
                return;
            }
            failed_ = true;  // an empty first cell
            return;
        }
        if (separated_) failed_ = true;  // an empty cell
        if (between_ == Between::kNothingYet) between_ = kind;
        if (between_ != kind) failed_ = true;
        separated_ = true;
    }

    // A separator before the end of a row is an empty cell, except before a
    // closing bracket: "[4, -2,]".
    void EndRow(bool atClosingBracket) {
        if (separated_ && !atClosingBracket) failed_ = true;
        if (!row_.empty()) block_.push_back(std::move(row_));
        row_.clear();
        separated_ = false;
    }

    void Open(Bracket bracket) {
        EndRow(false);
        open_.push_back(bracket);
        if (bracket == Bracket::kSquare) ++squares_;
        if (bracket != Bracket::kParen) ++lists_;
    }

    // A bracket closes only the last one opened, and only of its own kind.
    void Close(Bracket bracket) {
        const bool matches =
            !open_.empty() && (open_.back() == bracket ||
                               (bracket == Bracket::kParen && open_.back() == Bracket::kCall));
        if (!matches) {
            failed_ = true;
            return;
        }
        EndRow(true);
        if (open_.back() == Bracket::kSquare) --squares_;
        if (open_.back() != Bracket::kParen) --lists_;
        open_.pop_back();
        afterGroup_ = true;
    }

    Tokenizer tokens_;

    CellBlock block_;
    std::vector<Mark> marks_;
    std::vector<std::string> row_;
    std::vector<Bracket> open_;
    long squares_ = 0;  // square brackets among the open ones
    long lists_ = 0;    // lists among them: brackets, braces, calls
    struct Line {
        std::size_t rowsBefore = 0;  // the rows read before the line
        bool table = false;          // a line of a table: "| 4 | -2 |"
    };
    Line previousLine_;
    std::size_t lineRowsBefore_ = 0;
    bool tableLine_ = false;
    bool grouped_ = false;  // a number written with a thousands sign
    Between between_ = Between::kNothingYet;
    bool separated_ = false;       // a separator since the row's last number
    bool afterGroup_ = false;      // a group closed since the last number
    bool blankSeparated_ = false;  // two numbers of a row with only blanks between
    bool seenNumber_ = false;
    bool failed_ = false;
};

// ---------------------------------------------------------------------------
// A printout with labels: a header line of column labels over rows that each
// begin with an index label. The labels are skipped.

// Calls `take` with each word of `line` (the text between blanks and tabs)
// while it returns true; whether it always did.
template <typename Take>
bool EachWord(std::string_view line, Take take) {
    std::size_t begin = std::string_view::npos;
    for (std::size_t at = 0; at <= line.size();) {
        std::size_t size = 1;
        bool blank = at == line.size() || line[at] == ' ' || line[at] == '\t';
        if (!blank && static_cast<unsigned char>(line[at]) >= 0x80) {
            const CodePoint point = Decode(line, at);
            blank = IsBlank(point.code);
            size = point.size;
        }
        if (blank && begin != std::string_view::npos) {
            if (!take(line.substr(begin, at - begin))) return false;
            begin = std::string_view::npos;
        } else if (!blank && begin == std::string_view::npos) {
            begin = at;
        }
        at += size;
    }
    return true;
}

bool IsIdentifier(std::string_view word) {
    if (word.empty() || !IsLetter(word.front())) return false;
    return std::ranges::all_of(word, [](char c) { return IsLetter(c) || IsDigit(c) || c == '.'; });
}

// Whether `word` writes the whole number `n` in plain digits.
bool IsCount(std::string_view word, std::size_t n) {
    if (word.empty() || word.size() > 18 || SkipDigits(word, 0) != word.size()) return false;
    if (word.size() > 1 && word.front() == '0') return false;
    std::size_t value = 0;
    for (const char c : word) value = value * 10 + static_cast<std::size_t>(c - '0');
    return value == n;
}

// R's labels of column `n` ("[,1]") and of row `n` ("[1,]").
bool IsRColumn(std::string_view word, std::size_t n) {
    return word.size() > 3 && word.starts_with("[,") && word.ends_with("]") &&
           IsCount(word.substr(2, word.size() - 3), n);
}

bool IsRRow(std::string_view word, std::size_t n) {
    return word.size() > 3 && word.starts_with("[") && word.ends_with(",]") &&
           IsCount(word.substr(1, word.size() - 3), n);
}

// What a header line's labels count with: 0, 1, 2 … (pandas' own labels),
// R's [,1] [,2] … over [1,] [2,] …, or names ("a", "V1").
enum class Labels { kNone, kCounting, kR, kNames };

// The labels of the header line and how many there are.
std::pair<Labels, std::size_t> ColumnLabels(std::string_view line) {
    // A first word that can be no label ends the look at once, however long.
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {Labels::kNone, 0};
    const char c = line[first];
    const bool zero = c == '0' && (first + 1 == line.size() || line[first + 1] == ' ');
    if (!zero && c != '[' && !IsLetter(c)) return {Labels::kNone, 0};
    Labels labels = Labels::kNone;
    std::size_t count = 0;
    const bool all = EachWord(line, [&](std::string_view word) {
        if (count == 0) {
            labels = IsCount(word, 0)     ? Labels::kCounting
                     : IsRColumn(word, 1) ? Labels::kR
                     : IsIdentifier(word) ? Labels::kNames
                                          : Labels::kNone;
        }
        const bool label = (labels == Labels::kCounting && IsCount(word, count)) ||
                           (labels == Labels::kR && IsRColumn(word, count + 1)) ||
                           (labels == Labels::kNames && IsIdentifier(word));
        ++count;
        return label;
    });
    // One label alone over rows of two numbers is too weak a sign.
    if (!all || count < 2) return {Labels::kNone, 0};
    return {labels, count};
}

// Whether `word` is the label of row `row` (from 0) under `columns`: R's
// under R's, a name or a count under any other. pandas' own index counts
// from 0; under names, a data frame's counts from 0 or 1 (`start`, set by the
// first row).
bool IsRowLabel(std::string_view word, std::size_t row, Labels columns, std::size_t& start) {
    if (columns == Labels::kR) return IsRRow(word, row + 1);
    if (IsIdentifier(word)) return true;
    if (row == 0) start = columns == Labels::kNames && IsCount(word, 1) ? 1 : 0;
    return IsCount(word, row + start);
}

std::optional<CellBlock> LabelledPrintout(std::string_view text,
                                          const DecimalSeparator& separator) {
    CellBlock block;
    Labels columns = Labels::kNone;
    std::size_t width = 0;
    std::size_t start = 0;
    Lines lines(text);
    while (const std::optional<std::string_view> next = lines.Next()) {
        const std::string_view line = *next;
        if (EachWord(line, [](std::string_view) { return false; })) continue;  // no word
        if (columns == Labels::kNone) {
            std::tie(columns, width) = ColumnLabels(line);
            if (columns == Labels::kNone) return std::nullopt;
            continue;
        }
        std::vector<std::string> row;
        row.reserve(width);
        bool labelled = false;
        const bool numbers = EachWord(line, [&](std::string_view word) {
            if (!labelled) {
                labelled = true;
                return IsRowLabel(word, block.size(), columns, start);
            }
            Tokenizer tokens(word, separator);
            const Token number = tokens.Next(false);
            if (number.kind != TokenKind::kNumber || number.grouped || row.size() == width) {
                return false;
            }
            row.emplace_back(number.cell);
            return tokens.Next(false).kind == TokenKind::kLineEnd;
        });
        if (!numbers || row.size() != width) return std::nullopt;
        block.push_back(std::move(row));
    }
    if (block.empty()) return std::nullopt;
    return block;
}

// ---------------------------------------------------------------------------
// Octave's and MATLAB's printout of a wide matrix, in blocks of columns one
// under another ("Columns 1 through 3:", "Column 4:"): the blocks are joined
// side by side.

// The columns a block's header names ("Columns 1 through 3:", "Columns 4
// and 5:", "Column 4:"), or {0, 0} for a line that is none.
std::pair<std::size_t, std::size_t> ColumnsHeader(std::string_view line) {
    std::size_t at = line.find_first_not_of(' ');
    if (at == std::string_view::npos || !line.substr(at).starts_with("Column")) return {0, 0};
    at += 6;
    if (at < line.size() && line[at] == 's') ++at;
    const auto number = [&](std::size_t& n) {
        while (at < line.size() && line[at] == ' ') ++at;
        const std::size_t begin = at;
        at = SkipDigits(line, at);
        if (at == begin || at - begin > 6) return false;
        n = static_cast<std::size_t>(std::stoul(std::string(line.substr(begin, at - begin))));
        return true;
    };
    std::size_t first = 0;
    if (!number(first) || first == 0) return {0, 0};
    std::size_t last = first;
    for (const std::string_view word : {" through ", " and ", " to "}) {
        if (line.substr(at).starts_with(word)) {
            at += word.size();
            if (!number(last) || last < first) return {0, 0};
            break;
        }
    }
    if (at < line.size() && line[at] == ':') ++at;
    if (line.find_first_not_of(' ', at) != std::string_view::npos) return {0, 0};
    return {first, last};
}

std::optional<CellBlock> ColumnBlocks(std::string_view text, const DecimalSeparator& separator) {
    if (text.find("Column") == std::string_view::npos) return std::nullopt;
    // The blocks' texts, each with the columns its header names.
    struct Block {
        std::size_t first = 0;
        std::size_t last = 0;
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    std::vector<Block> blocks;
    Lines lines(text);
    while (const std::optional<std::string_view> line = lines.Next()) {
        const std::size_t begin = static_cast<std::size_t>(line->data() - text.data());
        const auto [first, last] = ColumnsHeader(*line);
        if (first != 0) {
            if (!blocks.empty()) blocks.back().end = begin;
            // Before the first block only a name ("ans =") may stand.
            if (blocks.empty() && std::ranges::any_of(text.substr(0, begin), IsDigit)) {
                return std::nullopt;
            }
            blocks.push_back({first, last, begin + line->size(), text.size()});
        }
    }
    if (blocks.empty()) return std::nullopt;
    CellBlock joined;
    std::size_t columns = 0;
    for (const Block& block : blocks) {
        if (block.first != columns + 1) return std::nullopt;
        std::optional<CellBlock> cells =
            Assembler(text.substr(block.begin, block.end - block.begin), separator, false).Read();
        if (!cells || (!joined.empty() && cells->size() != joined.size())) return std::nullopt;
        if (joined.empty()) joined.resize(cells->size());
        for (std::size_t row = 0; row < cells->size(); ++row) {
            if ((*cells)[row].size() != block.last - block.first + 1) return std::nullopt;
            for (std::string& cell : (*cells)[row]) joined[row].push_back(std::move(cell));
        }
        columns = block.last;
    }
    return joined;
}

// The text with its characters made plain: read as a matrix, with the places
// of what was written otherwise than it stands.
bool ReadMatrix(std::string_view text, const DecimalSeparator& separator, bool commasSeparate,
                PasteReading& reading) {
    Assembler assembler(text, separator, commasSeparate);
    std::optional<CellBlock> matrix = assembler.Read();
    if (!matrix) return false;
    reading.cells = std::move(*matrix);
    for (const Assembler::Mark& mark : assembler.Marks()) {
        (mark.reading == Reading::kFraction ? reading.fractions
         : mark.reading == Reading::kPower  ? reading.powers
                                            : reading.refused)
            .push_back(mark.place);
    }
    reading.wordLines = assembler.Tokens().WordLines();
    reading.commasSeparate = assembler.Tokens().CommasOverridden();
    return true;
}

}  // namespace
}  // namespace engine::paste

namespace engine {

PasteReading ReadPaste(std::string_view text, const DecimalSeparator& separator) {
    PasteReading reading;
    const std::string_view original = text;
    std::optional<PlainCharacters> plain = PlainCharactersOf(text);
    if (plain) {
        text = plain->text;
        reading.formatDropped = plain->formatDropped;
        reading.digitsRead = plain->digitsRead;
    }
    reading.numbers = true;
    if (std::optional<CellBlock> printout = paste::LabelledPrintout(text, separator)) {
        reading.cells = std::move(*printout);
        return reading;
    }
    if (std::optional<CellBlock> columns = paste::ColumnBlocks(text, separator)) {
        reading.cells = std::move(*columns);
        return reading;
    }
    if (paste::ReadMatrix(text, separator, false, reading)) return reading;
    // Under a comma locale "1,2,3,4" is no list of decimals: its commas
    // separate cells, and the notice says it was read so.
    if (separator.Text() == "," && text.find(',') != std::string_view::npos &&
        paste::ReadMatrix(text, separator, true, reading)) {
        return reading;
    }
    // Cell texts are kept as they came, but for a cell that is a number once
    // its invisible characters are dropped and its digits read ("2" and a
    // left-to-right mark): the cell shows what it holds.
    reading = {};
    reading.cells = paste::CellTexts(original);
    if (!plain) return reading;
    for (std::vector<std::string>& row : reading.cells) {
        for (std::string& cell : row) {
            std::optional<PlainCharacters> plainCell = PlainCharactersOf(cell);
            if (!plainCell) continue;
            std::optional<CellBlock> number = paste::Assembler(plainCell->text, separator, false).Read();
            if (!number || number->size() != 1 || number->front().size() != 1) continue;
            cell = std::move(plainCell->text);
            reading.formatDropped = reading.formatDropped || plainCell->formatDropped;
            reading.digitsRead = reading.digitsRead || plainCell->digitsRead;
        }
    }
    return reading;
}

CellBlock ParseCellBlock(std::string_view text, const DecimalSeparator& separator) {
    return ReadPaste(text, separator).cells;
}

namespace {

// The cells of the 4 x 4 grid a matrix fills from its first cell: its rows
// times its shortest row, each up to 4; none for cell texts.
std::size_t MatrixCells(const PasteReading& reading) {
    if (!reading.numbers || reading.cells.empty()) return 0;
    constexpr std::size_t kOrder = 4;
    std::size_t shortest = reading.cells.front().size();
    for (const std::vector<std::string>& row : reading.cells) {
        shortest = std::min(shortest, row.size());
    }
    return std::min(shortest, kOrder) * std::min(reading.cells.size(), kOrder);
}

}  // namespace

PasteReading ReadClipboard(std::string_view plain, const std::vector<std::string>& tables,
                           const DecimalSeparator& separator) {
    std::optional<PasteReading> best;
    for (const std::string& table : tables) {
        PasteReading reading = ReadPaste(table, separator);
        if (!best || MatrixCells(reading) > MatrixCells(*best)) best = std::move(reading);
    }
    const bool plainEmpty = plain.find_first_not_of(" \t\r\n") == std::string_view::npos;
    if (plainEmpty) return best ? std::move(*best) : PasteReading{};
    PasteReading fromPlain = ReadPaste(plain, separator);
    if (best && MatrixCells(*best) > MatrixCells(fromPlain)) {
        best->fromTable = true;
        return std::move(*best);
    }
    return fromPlain;
}

TypedCell ReadTypedCell(std::string_view typed, const DecimalSeparator& separator) {
    TypedCell cell{std::string(typed)};
    const std::optional<PlainCharacters> plain = PlainCharactersOf(typed);
    const std::string_view text = plain ? std::string_view(plain->text) : typed;
    paste::Assembler assembler(text, separator, false);
    std::optional<CellBlock> number = assembler.Read();
    if (!number || number->size() != 1 || number->front().size() != 1) return cell;
    if (assembler.Marks().empty()) {
        if (plain) cell.text = plain->text;
        return cell;
    }
    if (assembler.Marks().front().reading == paste::Reading::kRefused) {
        cell.refused = true;
        if (plain) cell.text = plain->text;
        return cell;
    }
    cell.text = std::move(number->front().front());
    cell.converted = true;
    return cell;
}

std::string CellBlockText(const CellBlock& block) {
    std::string text;
    for (std::size_t row = 0; row < block.size(); ++row) {
        if (row > 0) text.push_back('\n');
        for (std::size_t column = 0; column < block[row].size(); ++column) {
            if (column > 0) text.push_back('\t');
            text.append(block[row][column]);
        }
    }
    return text;
}

}  // namespace engine
