// A pasted text is read as a matrix of numbers when it follows this grammar
// (docs/paste-grammar.md says it at length, with examples); any other text
// gives cell texts.
//
//   text    = line { break line }                break = CR LF | CR | LF
//   line    = { blank | item }                   a line without a digit keeps
//                                                only its brackets and LaTeX
//   item    = number | between | open | close | edge | row-end | name
//   number  = [sign] (digits [point {digit}] | point digits) [exponent]
//   sign    = "+" | minus                        every minus is written "-"
//   point   = "." | the locale's separator       a comma only between digits
//   between = tab | "&" | "," | ";" | bar        one kind in a text, or blanks
//   open    = "[" | "{" | "(" | "\{"             closed by its own partner:
//   close   = "]" | "}" | ")" | "\}"             unmatched is no matrix
//   edge    = bar before the first or after the last digit of a line | "\left|"
//   row-end = "\\" | ";" inside "[ ]" | a tall bracket piece | "\begin{…}"
//           | "\end{…}" | break, unless inside two groups ("[[1,⏎2]]")
//   name    = identifier ("=" | ":" | "(")       only before the first number
//
// The tokenizer below reads items line by line; the assembler after it keeps
// the bracket stack and puts numbers into rows.

#include "engine/CellBlock.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/Utf8.h"

namespace engine {
namespace {

constexpr std::string_view kDigits = "0123456789";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

struct CodePoint {
    char32_t code = 0;
    std::size_t size = 1;
};

// The code point at `at`. Broken and overlong UTF-8 gives U+FFFD for one
// byte, so that no byte sequence passes for a blank or a minus it is not.
CodePoint Decode(std::string_view text, std::size_t at) {
    const Utf8Character character = DecodeUtf8(text.substr(at));
    return {character.codePoint, character.length};
}

// The space, the no-break space, the typographic spaces from the en quad to
// the zero width space, the narrow no-break, medium mathematical and
// ideographic spaces, and the byte order mark that some copies begin with.
bool IsBlank(char32_t c) {
    return c == U' ' || c == 0xA0 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F || c == 0x205F ||
           c == 0x3000 || c == 0xFEFF;
}

// The hyphen-minus and what typeset text writes for it: the hyphens, the
// figure dash, the en dash, the minus sign and its small and full-width forms.
// The em dash is no minus.
bool IsMinus(char32_t c) {
    return c == U'-' || (c >= 0x2010 && c <= 0x2013) || c == 0x2212 || c == 0xFE63 || c == 0xFF0D;
}

// The vertical bar, the divides sign and the box drawing bar.
bool IsBar(char32_t c) { return c == U'|' || c == 0x2223 || c == 0x2502; }

// The spaces that typeset text writes between groups of three digits
// ("1 234"): the no-break, figure, thin and narrow no-break spaces.
bool IsGroupSpace(char32_t c) { return c == 0xA0 || c == 0x2007 || c == 0x2009 || c == 0x202F; }

// The pieces of tall brackets and braces that a pretty printer draws a matrix
// with, line by line ("⎡4  -2⎤", "⎣0   3⎦").
bool IsBracketPiece(char32_t c) { return c >= 0x239B && c <= 0x23AD; }

std::size_t SkipDigits(std::string_view line, std::size_t at) {
    while (at < line.size() && IsDigit(line[at])) ++at;
    return at;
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
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", begin);
        if (end == std::string_view::npos) end = text.size();
        std::vector<std::string> cells = CellsOf(text.substr(begin, end - begin));
        if (!(cells.empty() || (cells.size() == 1 && cells.front().empty()))) {
            block.push_back(std::move(cells));
        }
        begin = end + 1;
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

struct Token {
    TokenKind kind = TokenKind::kEnd;
    Between between = Between::kNothingYet;
    Bracket bracket = Bracket::kSquare;
    bool continued = false;
    bool grouped = false;  // a number written with a thousands sign
    std::string cell;      // a number as the cell writes it
};

Token Of(TokenKind kind, Between between = Between::kNothingYet,
         Bracket bracket = Bracket::kSquare) {
    Token token;
    token.kind = kind;
    token.between = between;
    token.bracket = bracket;
    return token;
}

class Tokenizer {
public:
    Tokenizer(std::string_view text, const DecimalSeparator& separator)
        : text_(text), point_(separator.Text()), decimalComma_(point_ == ",") {}

    // The next item; `inList` tells that a list is open, where a comma
    // always separates cells.
    Token Next(bool inList) {
        inList_ = inList;
        while (true) {
            if (!inLine_ && !StartLine()) return Of(TokenKind::kEnd);
            if (rule_) {
                inLine_ = false;
                return Of(TokenKind::kTableRule);
            }
            if (at_ >= line_.size()) {
                inLine_ = false;
                Token end = Of(TokenKind::kLineEnd);
                end.continued = continued_;
                return end;
            }
            if (std::optional<Token> token = Item()) return std::move(*token);
        }
    }

private:
    bool StartLine() {
        if (next_ > text_.size()) return false;
        std::size_t end = text_.find_first_of("\r\n", next_);
        if (end == std::string_view::npos) end = text_.size();
        line_ = text_.substr(next_, end - next_);
        next_ = end + 1;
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
        firstDigit_ = line_.find_first_of(kDigits, at_);
        lastDigit_ = line_.find_last_of(kDigits);
        skipped_ = firstDigit_ == std::string_view::npos;
        rule_ = skipped_ && IsTableRule(line_);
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

    Token Simple(TokenKind kind, std::size_t size) {
        at_ += size;
        return Of(kind);
    }

    Token Separator(Between kind, std::size_t size) {
        at_ += size;
        return Of(TokenKind::kBetween, kind);
    }

    Token Bracketed(TokenKind kind, char bracket, std::size_t size) {
        at_ += size;
        const Bracket which = bracket == '[' || bracket == ']'   ? Bracket::kSquare
                              : bracket == '{' || bracket == '}' ? Bracket::kBrace
                                                                 : Bracket::kParen;
        return Of(kind, Between::kNothingYet, which);
    }

    Token NoMatrix() {
        at_ = line_.size();
        return Of(TokenKind::kNoMatrix);
    }

    // The item at `at_`, or nothing where only blanks or skipped text stood.
    std::optional<Token> Item() {
        const bool call = std::exchange(callNext_, false);
        const char c = line_[at_];
        if (c == '\\') return Command();
        if (c == '(' && call) {
            ++at_;
            return Of(TokenKind::kOpen, Between::kNothingYet, Bracket::kCall);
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
                return std::nullopt;
            }
            callNext_ = call && c == ' ';
            ++at_;
            return std::nullopt;
        }
        const CodePoint point = Decode(line_, at_);
        if (IsBlank(point.code) || c == '$') {
            callNext_ = call;
            at_ += point.size;
            return std::nullopt;
        }
        if (c == '\t') return Separator(Between::kTab, 1);
        if (c == '&') return Separator(Between::kAmpersand, 1);
        if (c == ',') return Separator(Between::kComma, 1);
        if (c == ';') return Simple(TokenKind::kSemicolon, 1);
        if (IsBar(point.code)) return Bar(point.size);
        if (IsBracketPiece(point.code)) return Simple(TokenKind::kRowEnd, point.size);
        if (IsMinus(point.code) || c == '+' || IsDigit(c) || IsPoint(at_)) return Number();
        if (c == '=' || c == ':') return Simple(TokenKind::kName, 1);
        if (IsLetter(c)) return Name();
        return NoMatrix();
    }

    // A bar at the start or the end of a line is the edge of a determinant or
    // of a table row; one between the numbers of a line separates cells, as in
    // "| 4 | -2 |".
    Token Bar(std::size_t size) {
        if (at_ < firstDigit_ || at_ > lastDigit_) {
            at_ += size;
            return Of(TokenKind::kRowEnd, Between::kBar);
        }
        return Separator(Between::kBar, size);
    }

    // A name before the matrix: the variable assigned ("A =") or the call
    // that makes it ("array(", "np.array(", "Matrix(").
    Token Name() {
        const std::size_t end = NameEnd();
        const std::size_t next = AfterBlanks(end);
        if (next == line_.size() ||
            (line_[next] != '=' && line_[next] != ':' && line_[next] != '(')) {
            return NoMatrix();
        }
        Token name = Simple(TokenKind::kName, end - at_);
        callNext_ = line_[next] == '(';
        return name;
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
    std::optional<Token> Command() {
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
            return std::nullopt;
        }
        for (const std::string_view bar : {"\\lvert", "\\rvert", "\\vert"}) {
            if (is(bar)) return Bar(bar.size());
        }
        for (const std::string_view side : {"\\left", "\\right"}) {
            if (!is(side)) continue;
            at_ += side.size();
            // "\left|" is an edge wherever it stands; "\left." draws nothing.
            if (at_ < line_.size() && line_[at_] == '.') {
                ++at_;
            } else if (at_ < line_.size() && IsBar(Decode(line_, at_).code)) {
                return Simple(TokenKind::kRowEnd, Decode(line_, at_).size);
            }
            return std::nullopt;
        }
        // Spacing, and the delimiters of displayed and inline mathematics.
        for (const std::string_view ignored :
             {"\\,", "\\;", "\\:", "\\!", "\\ ", "\\[", "\\]", "\\(", "\\)", "\\quad", "\\qquad"}) {
            if (is(ignored)) {
                at_ += ignored.size();
                return std::nullopt;
            }
        }
        return NoMatrix();
    }

    std::optional<Token> Unknown() {
        if (!skipped_) return NoMatrix();
        at_ = line_.size();
        return std::nullopt;
    }

    // The decimal separator, written with a point or with the locale's own
    // character; a comma only between two digits, and only where the locale
    // writes one.
    std::size_t PointSize(std::size_t at, bool digitBefore) const {
        if (line_[at] == '.') return 1;
        if (decimalComma_) {
            if (inList_) return 0;
            const bool digitAfter = at + 1 < line_.size() && IsDigit(line_[at + 1]);
            return line_[at] == ',' && digitBefore && digitAfter ? 1 : 0;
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
    // with a decimal separator, an exponent. A minus sign that no digit
    // follows is a dash, and the text no matrix.
    Token Number() {
        const auto [sign, signSize] = Sign(at_);
        std::string cell(sign);
        const std::size_t digitsBegin = at_ + signSize;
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
        }
        // What follows must end the number: "4-2", "2x", "1.5.6" and, where
        // the comma is decimal, "1,5,6" are no numbers.
        if (p < line_.size()) {
            const CodePoint next = Decode(line_, p);
            if (IsDigit(line_[p]) || IsLetter(line_[p]) || line_[p] == '+' || IsMinus(next.code) ||
                PointSize(p, true) != 0) {
                return NoMatrix();
            }
        }
        at_ = p;
        Token number = Of(TokenKind::kNumber);
        number.grouped = grouped;
        number.cell = std::move(cell);
        return number;
    }

    std::string_view text_;
    std::string_view point_;
    bool decimalComma_;

    std::size_t next_ = 0;  // where the next line begins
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
};

// ---------------------------------------------------------------------------
// The assembler: numbers into rows, with the stack of open brackets.

class Assembler {
public:
    Assembler(std::string_view text, const DecimalSeparator& separator)
        : tokens_(text, separator) {}

    // The rows of numbers, or nothing when the text is no matrix.
    std::optional<CellBlock> Read() {
        for (Token token = tokens_.Next(lists_ > 0); token.kind != TokenKind::kEnd && !failed_;
             token = tokens_.Next(lists_ > 0)) {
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
    void Take(Token& token) {
        switch (token.kind) {
            case TokenKind::kNumber:
                if (!row_.empty() && !separated_) blankSeparated_ = true;
                grouped_ = grouped_ || token.grouped;
                row_.push_back(std::move(token.cell));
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

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t begin = std::string_view::npos;
    for (std::size_t at = 0; at <= line.size();) {
        const CodePoint point = at < line.size() ? Decode(line, at) : CodePoint{U' ', 1};
        const bool blank = IsBlank(point.code) || point.code == U'\t';
        if (blank && begin != std::string_view::npos) {
            words.push_back(line.substr(begin, at - begin));
            begin = std::string_view::npos;
        } else if (!blank && begin == std::string_view::npos) {
            begin = at;
        }
        at += point.size;
    }
    return words;
}

bool IsIdentifier(std::string_view word) {
    if (word.empty() || !IsLetter(word.front())) return false;
    return std::ranges::all_of(word, [](char c) { return IsLetter(c) || IsDigit(c) || c == '.'; });
}

// What a line of labels counts with: 0, 1, 2 … (pandas' own labels), R's
// [,1] [,2] … over [1,] [2,] …, or names ("a", "V1").
enum class Labels { kNone, kCounting, kR, kNames };

Labels ColumnLabels(const std::vector<std::string_view>& header) {
    const auto all = [&](auto label) {
        for (std::size_t j = 0; j < header.size(); ++j) {
            if (!label(header[j], j)) return false;
        }
        return true;
    };
    if (all([](std::string_view w, std::size_t j) { return w == std::to_string(j); })) {
        return Labels::kCounting;
    }
    if (all([](std::string_view w, std::size_t j) {
            return w == "[," + std::to_string(j + 1) + "]";
        })) {
        return Labels::kR;
    }
    if (all([](std::string_view w, std::size_t) { return IsIdentifier(w); })) return Labels::kNames;
    return Labels::kNone;
}

// Whether `word` is the label of row `row` (from 0) as `columns` allow it:
// pandas' own index counts from 0 under its own column labels, a data frame's
// from 0 or 1 under names (`start`, set by the first row).
bool IsRowLabel(std::string_view word, std::size_t row, Labels columns, std::size_t& start) {
    if (columns == Labels::kR) return word == "[" + std::to_string(row + 1) + ",]";
    if (IsIdentifier(word)) return true;
    if (row == 0) start = word == "1" && columns == Labels::kNames ? 1 : 0;
    return word == std::to_string(row + start);
}

std::optional<CellBlock> LabelledPrintout(std::string_view text,
                                          const DecimalSeparator& separator) {
    CellBlock block;
    Labels columns = Labels::kNone;
    std::size_t width = 0;
    std::size_t start = 0;
    for (std::size_t begin = 0; begin <= text.size();) {
        std::size_t end = text.find_first_of("\r\n", begin);
        if (end == std::string_view::npos) end = text.size();
        const std::vector<std::string_view> words = Words(text.substr(begin, end - begin));
        begin = end + 1;
        if (words.empty()) continue;
        if (columns == Labels::kNone) {
            // One label alone over rows of two numbers is too weak a sign.
            columns = words.size() < 2 ? Labels::kNone : ColumnLabels(words);
            if (columns == Labels::kNone) return std::nullopt;
            width = words.size();
            continue;
        }
        if (words.size() != width + 1 || !IsRowLabel(words[0], block.size(), columns, start)) {
            return std::nullopt;
        }
        std::vector<std::string> row;
        for (std::size_t j = 1; j < words.size(); ++j) {
            Tokenizer tokens(words[j], separator);
            Token number = tokens.Next(false);
            if (number.kind != TokenKind::kNumber || number.grouped ||
                tokens.Next(false).kind != TokenKind::kLineEnd) {
                return std::nullopt;
            }
            row.push_back(std::move(number.cell));
        }
        block.push_back(std::move(row));
    }
    if (block.empty()) return std::nullopt;
    return block;
}

}  // namespace

CellBlock ParseCellBlock(std::string_view text, const DecimalSeparator& separator) {
    if (std::optional<CellBlock> printout = LabelledPrintout(text, separator)) {
        return std::move(*printout);
    }
    if (std::optional<CellBlock> matrix = Assembler(text, separator).Read()) {
        return std::move(*matrix);
    }
    return CellTexts(text);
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
