#pragma once

// The tokenizer of the paste reader: the items of a matrix text, line by
// line (docs/paste-grammar.md). Its loop is here, in the class, so that the
// assembler's loop (engine/PasteAssembly.cpp) compiles it in; the items read
// seldom, each a call of its own, are in engine/PasteTokens.cpp, and the
// LaTeX in engine/PasteLatex.cpp. The engine's own, not for the window.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/DecimalSeparator.h"
#include "engine/PasteText.h"

namespace engine::paste {

// A digit, or a byte of a vulgar fraction ("½", "⅜"), which holds a number
// as a digit does.
[[gnu::noinline]] bool IsWideDigitLike(std::string_view line, std::size_t at);

inline bool IsDigitLike(std::string_view line, std::size_t at) {
    const char c = line[at];
    return IsDigit(c) || (static_cast<unsigned char>(c) >= 0x80 && IsWideDigitLike(line, at));
}

// `base` (digits with `point`, no sign) raised to `exponent` exactly: a
// whole exponent from 0 on, the result not too long; nothing else.
std::optional<std::string> ExactPower(std::string_view base, std::string_view point,
                                      std::string_view exponent);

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

// The items of a matrix text, one at a time, as the assembler asks for them.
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

    [[gnu::noinline]] static std::size_t LabelEnd(std::string_view line, std::size_t at);

    // A line of words without a number: more than a name before a matrix
    // ("A =", "ans =", "A: matrix(") or its LaTeX.
    [[gnu::noinline]] static bool IsWordLine(std::string_view line);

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

    // The LaTeX that a matrix is written with (engine/PasteLatex.cpp); any
    // other command on a line with numbers makes the text no matrix.
    bool Command();
    // An environment whose name is not closed: no matrix on a line with
    // numbers, the rest of a line without them skipped.
    bool Unknown();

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
    [[gnu::noinline]] bool WideNumberGoesOn(std::size_t at) const;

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

    [[gnu::noinline]] Vulgar VulgarOf(std::size_t at) const;

    // A fraction from `begin` to `end`, its value `numerator`/`denominator`:
    // the exact decimal when it has one, else refused and kept as written.
    [[gnu::noinline]] bool Fraction(std::size_t begin, std::size_t end, bool negative,
                                    std::string_view numerator, std::string_view denominator);

    // "½", "1½": the whole part, then the vulgar fraction.
    [[gnu::noinline]] bool MixedFraction(std::size_t begin, std::size_t end, bool negative,
                                         std::string_view whole, const Vulgar& vulgar);

    // "\frac{1}{2}", "\tfrac12", "\dfrac{-3}{8}": at `command` after the
    // number's sign.
    [[gnu::noinline]] bool LatexFraction(std::size_t begin, std::size_t command, bool negative);

    // A braced group of digits, or one digit ("\frac12"); a minus sign
    // inside where `minus` takes one.
    std::optional<std::string_view> LatexArgument(std::size_t& p, bool* minus);

    // An exponent at `at`: "^3", "^{-3}", "^−3" or superscript digits "⁻³",
    // written into exponent_ ("-3"); where it ends, or 0 where there is none.
    [[gnu::noinline]] std::size_t ExponentAt(std::size_t at);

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

    [[gnu::noinline]] std::size_t TimesTen(std::size_t at);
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

}  // namespace engine::paste
