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

// The pieces of tall brackets and braces that a pretty printer draws a matrix
// with, line by line ("⎡4  -2⎤", "⎣0   3⎦").
bool IsBracketPiece(char32_t c) { return c >= 0x239B && c <= 0x23AD; }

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
// A matrix of numbers, in whatever notation it was written.

// What stands between two numbers of a row. A text uses one kind throughout;
// blanks alone count only where it uses none of the others.
enum class Between { kNothingYet, kTab, kAmpersand, kBar, kSemicolon, kComma };

class MatrixReader {
public:
    MatrixReader(std::string_view text, const DecimalSeparator& separator)
        : text_(text), point_(separator.Text()), decimalComma_(point_ == ",") {}

    // The rows of numbers, or nothing when the text is no matrix.
    std::optional<CellBlock> Read() {
        std::size_t begin = 0;
        while (begin <= text_.size() && !failed_) {
            std::size_t end = text_.find_first_of("\r\n", begin);
            if (end == std::string_view::npos) end = text_.size();
            Line(text_.substr(begin, end - begin));
            // Inside a group that is itself inside one, as in "[[1,\n 2]]",
            // a row runs on over line breaks.
            if (depth_ < 2) EndRow(false);
            begin = end + 1;
        }
        EndRow(false);
        if (failed_ || block_.empty() || (blankSeparated_ && between_ != Between::kNothingYet)) {
            return std::nullopt;
        }
        return std::move(block_);
    }

private:
    void Line(std::string_view line) {
        // A line without a digit holds no number: only its brackets and its
        // LaTeX structure count ("[", "],", "\begin{pmatrix}"), the rest
        // ("A =", "\hline", "⎢      ⎥") is skipped.
        const std::size_t firstDigit = line.find_first_of(kDigits);
        const std::size_t lastDigit = line.find_last_of(kDigits);
        const bool skipped = firstDigit == std::string_view::npos;
        // A spreadsheet's copy has a row in every line, numbers or not.
        if (skipped && line.find('\t') != std::string_view::npos) failed_ = true;
        std::size_t at = 0;
        while (at < line.size() && !failed_) {
            const char c = line[at];
            if (c == '\\') {
                at = Command(line, at, skipped, firstDigit, lastDigit);
                continue;
            }
            if (c == '[' || c == '{' || c == '(') {
                Open(c);
                ++at;
                continue;
            }
            if (c == ']' || c == '}' || c == ')') {
                Close(c);
                ++at;
                continue;
            }
            if (skipped) {
                ++at;
                continue;
            }
            const CodePoint point = Decode(line, at);
            if (IsBlank(point.code) || c == '$') {
                at += point.size;
                continue;
            }
            if (c == '\t') {
                Separate(Between::kTab);
            } else if (c == '&') {
                Separate(Between::kAmpersand);
            } else if (c == ';') {
                // Octave and MATLAB end a row with it; a CSV line separates cells.
                if (squareDepth_ > 0) {
                    EndRow(false);
                } else {
                    Separate(Between::kSemicolon);
                }
            } else if (c == ',') {
                Separate(Between::kComma);
            } else if (IsBar(point.code)) {
                Bar(at, firstDigit, lastDigit);
            } else if (IsBracketPiece(point.code)) {
                EndRow(false);
            } else if (IsMinus(point.code) || c == '+' || IsDigit(c) || IsPoint(line, at)) {
                at = Number(line, at);
                continue;
            } else if (!seenNumber_ && (c == '=' || c == ':')) {
                // "A = [...]", "A: matrix(...)".
            } else if (!seenNumber_ && IsLetter(c)) {
                at = Name(line, at);
                continue;
            } else {
                failed_ = true;
            }
            at += point.size;
        }
    }

    // A name before the matrix: the variable assigned ("A =") or the call
    // that makes it ("array(", "np.array(", "Matrix(").
    std::size_t Name(std::string_view line, std::size_t at) {
        while (at < line.size() && (IsLetter(line[at]) || IsDigit(line[at]) || line[at] == '.')) {
            ++at;
        }
        std::size_t next = at;
        while (next < line.size() && IsBlank(Decode(line, next).code)) {
            next += Decode(line, next).size;
        }
        if (next == line.size() || (line[next] != '=' && line[next] != ':' && line[next] != '(')) {
            failed_ = true;
        }
        return at;
    }

    // A bar at the start or the end of a line is the edge of a determinant or
    // of a table row; one between the numbers of a line separates cells, as in
    // "| 4 | -2 |".
    void Bar(std::size_t at, std::size_t firstDigit, std::size_t lastDigit) {
        if (at < firstDigit || at > lastDigit) {
            EndRow(false);
        } else {
            Separate(Between::kBar);
        }
    }

    // The LaTeX that a matrix is written with; any other command on a line
    // with numbers makes the text no matrix.
    std::size_t Command(std::string_view line, std::size_t at, bool skipped, std::size_t firstDigit,
                        std::size_t lastDigit) {
        const std::string_view rest = line.substr(at);
        const auto is = [&](std::string_view command) {
            if (!rest.starts_with(command)) return false;
            // "\left" is not "\leftarrow".
            return !IsLetter(command.back()) || command.size() == rest.size() ||
                   !IsLetter(rest[command.size()]);
        };
        if (is("\\\\")) {
            EndRow(false);
            return at + 2;
        }
        if (is("\\begin") || is("\\end")) {
            EndRow(false);
            const bool array = rest.starts_with("\\begin{array}");
            std::size_t end = line.find('}', at);
            if (end == std::string_view::npos) return Unknown(line, skipped);
            // The column alignments of an array: "\begin{array}{rrrr}".
            if (array && end + 1 < line.size() && line[end + 1] == '{') {
                end = line.find('}', end + 1);
                if (end == std::string_view::npos) return Unknown(line, skipped);
            }
            return end + 1;
        }
        if (is("\\{")) {
            Open('{');
            return at + 2;
        }
        if (is("\\}")) {
            Close('}');
            return at + 2;
        }
        if (skipped) return at + 1;
        for (const std::string_view bar : {"\\lvert", "\\rvert", "\\vert"}) {
            if (is(bar)) {
                Bar(at, firstDigit, lastDigit);
                return at + bar.size();
            }
        }
        for (const std::string_view side : {"\\left", "\\right"}) {
            if (!is(side)) continue;
            std::size_t next = at + side.size();
            // "\left|" is an edge wherever it stands; "\left." draws nothing.
            if (next < line.size() && (IsBar(Decode(line, next).code) || line[next] == '.')) {
                if (line[next] != '.') EndRow(false);
                next += Decode(line, next).size;
            }
            return next;
        }
        // Spacing, and the delimiters of displayed and inline mathematics.
        for (const std::string_view ignored :
             {"\\,", "\\;", "\\:", "\\!", "\\ ", "\\[", "\\]", "\\(", "\\)", "\\quad", "\\qquad"}) {
            if (is(ignored)) return at + ignored.size();
        }
        failed_ = true;
        return line.size();
    }

    std::size_t Unknown(std::string_view line, bool skipped) {
        if (!skipped) failed_ = true;
        return line.size();
    }

    // The decimal separator, written with a point or with the locale's own
    // character; a comma only between two digits, and only where the locale
    // writes one.
    std::size_t PointSize(std::string_view line, std::size_t at, bool digitBefore) const {
        if (line[at] == '.') return 1;
        if (decimalComma_) {
            const bool digitAfter = at + 1 < line.size() && IsDigit(line[at + 1]);
            return line[at] == ',' && digitBefore && digitAfter ? 1 : 0;
        }
        return line.substr(at).starts_with(point_) ? point_.size() : 0;
    }

    bool IsPoint(std::string_view line, std::size_t at) const {
        return PointSize(line, at, false) != 0;
    }

    static std::size_t SkipDigits(std::string_view line, std::size_t at) {
        while (at < line.size() && IsDigit(line[at])) ++at;
        return at;
    }

    // The sign at `p` as the cell writes it ("+", "-" for every minus, or
    // nothing), and the bytes it takes.
    static std::pair<std::string_view, std::size_t> Sign(std::string_view line, std::size_t p) {
        if (p >= line.size()) return {"", 0};
        if (line[p] == '+') return {"+", 1};
        if (const CodePoint point = Decode(line, p); IsMinus(point.code)) return {"-", point.size};
        return {"", 0};
    }

    // A number as written, with its minus signs written "-": a sign, digits
    // with a decimal separator, an exponent. A minus sign that no digit
    // follows is a dash, and the text no matrix.
    std::size_t Number(std::string_view line, std::size_t at) {
        const auto [sign, signSize] = Sign(line, at);
        std::string cell(sign);
        const std::size_t digitsBegin = at + signSize;
        std::size_t p = SkipDigits(line, digitsBegin);
        bool anyDigit = p > digitsBegin;
        if (p < line.size()) {
            if (const std::size_t size = PointSize(line, p, anyDigit); size != 0) {
                const std::size_t after = SkipDigits(line, p + size);
                anyDigit = anyDigit || after > p + size;
                p = after;
            }
        }
        if (!anyDigit) {
            failed_ = true;
            return line.size();
        }
        cell.append(line.substr(digitsBegin, p - digitsBegin));
        if (p < line.size() && (line[p] == 'e' || line[p] == 'E')) {
            const auto [exponentSign, exponentSignSize] = Sign(line, p + 1);
            const std::size_t exponentBegin = p + 1 + exponentSignSize;
            const std::size_t end = SkipDigits(line, exponentBegin);
            if (end > exponentBegin) {
                cell.push_back(line[p]);
                cell.append(exponentSign);
                cell.append(line.substr(exponentBegin, end - exponentBegin));
                p = end;
            }
        }
        // What follows must end the number: "4-2", "2x", "1.5.6" and, where
        // the comma is decimal, "1,5,6" are no numbers.
        if (p < line.size()) {
            const CodePoint next = Decode(line, p);
            if (IsDigit(line[p]) || IsLetter(line[p]) || line[p] == '+' || IsMinus(next.code) ||
                PointSize(line, p, true) != 0) {
                failed_ = true;
                return line.size();
            }
        }
        if (!row_.empty() && !separated_) blankSeparated_ = true;
        row_.push_back(std::move(cell));
        separated_ = false;
        afterGroup_ = false;
        seenNumber_ = true;
        return p;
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

    void Open(char bracket) {
        EndRow(false);
        ++depth_;
        if (bracket == '[') ++squareDepth_;
    }

    void Close(char bracket) {
        EndRow(true);
        depth_ = std::max(depth_ - 1, 0L);
        if (bracket == ']') squareDepth_ = std::max(squareDepth_ - 1, 0L);
        afterGroup_ = true;
    }

    std::string_view text_;
    std::string_view point_;
    bool decimalComma_;

    CellBlock block_;
    std::vector<std::string> row_;
    long depth_ = 0;
    long squareDepth_ = 0;
    Between between_ = Between::kNothingYet;
    bool separated_ = false;       // a separator since the row's last number
    bool afterGroup_ = false;      // a group closed since the last number
    bool blankSeparated_ = false;  // two numbers of a row with only blanks between
    bool seenNumber_ = false;
    bool failed_ = false;
};

}  // namespace

CellBlock ParseCellBlock(std::string_view text, const DecimalSeparator& separator) {
    if (std::optional<CellBlock> matrix = MatrixReader(text, separator).Read()) {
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
