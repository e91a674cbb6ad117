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

#include "engine/PasteAssembly.h"
#include "engine/PasteCharacters.h"
#include "engine/PasteText.h"
#include "engine/PasteTokens.h"

namespace engine::paste {
namespace {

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
            std::optional<CellBlock> number =
                paste::Assembler(plainCell->text, separator, false).Read();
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
