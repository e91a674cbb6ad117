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
// Here: which of the four ways a text is read in, and the cell texts of the
// fourth. The printouts of 1 and 2 are read in engine/PrintoutReaders.cpp;
// a matrix of numbers by the tokenizer (engine/PasteTokens.h, with its LaTeX
// in engine/PasteLatex.cpp), which reads the items of a matrix line by line,
// and the assembler (engine/PasteAssembly.cpp), which keeps the bracket stack,
// puts the numbers into rows and marks the cells it wrote otherwise than the
// text has them.

#include "engine/PasteReader.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/PasteAssembly.h"
#include "engine/PasteCharacters.h"
#include "engine/PasteText.h"
#include "engine/PrintoutReaders.h"
#include "engine/RowsAndColumns.h"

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

// The text with its characters made plain: read as a matrix, with the places
// of what was written otherwise than it stands.
bool ReadMatrix(std::string_view text, const DecimalSeparator& separator, bool commasSeparate,
                PasteReading& reading) {
    Assembler assembler(text, separator, commasSeparate);
    std::optional<CellBlock> matrix = assembler.Read();
    if (!matrix) return false;
    reading.cells = std::move(*matrix);
    for (const Assembler::Mark& mark : assembler.Marks()) {
        MarkReading(reading, mark.place, mark.reading);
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
    if (paste::LabelledPrintout(text, separator, reading)) return reading;
    if (paste::ColumnBlocks(text, separator, reading)) return reading;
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
// times its shortest row, each up to the order; none for cell texts.
std::size_t MatrixCells(const PasteReading& reading) {
    if (!reading.numbers || reading.cells.empty()) return 0;
    constexpr auto kOrder = static_cast<std::size_t>(engine::kOrder);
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

}  // namespace engine
