// The printouts that the paste reader takes apart before it reads a matrix
// (docs/paste-grammar.md): pandas' and R's, whose labels it skips, and
// Octave's and MATLAB's blocks of columns, which it joins side by side.

#include "engine/PrintoutReaders.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/PasteAssembly.h"
#include "engine/PasteText.h"
#include "engine/PasteTokens.h"

namespace engine::paste {

namespace {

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

}  // namespace

bool LabelledPrintout(std::string_view text, const DecimalSeparator& separator,
                      PasteReading& reading) {
    PasteReading read;
    CellBlock& block = read.cells;
    Labels columns = Labels::kNone;
    std::size_t width = 0;
    std::size_t start = 0;
    Lines lines(text);
    while (const std::optional<std::string_view> next = lines.Next()) {
        const std::string_view line = *next;
        if (EachWord(line, [](std::string_view) { return false; })) continue;  // no word
        if (columns == Labels::kNone) {
            std::tie(columns, width) = ColumnLabels(line);
            if (columns == Labels::kNone) return false;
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
            MarkReading(read, {static_cast<int>(block.size()) + 1, static_cast<int>(row.size())},
                        number.reading);
            return tokens.Next(false).kind == TokenKind::kLineEnd;
        });
        if (!numbers || row.size() != width) return false;
        block.push_back(std::move(row));
    }
    if (block.empty()) return false;
    read.numbers = reading.numbers;
    read.formatDropped = reading.formatDropped;
    read.digitsRead = reading.digitsRead;
    reading = std::move(read);
    return true;
}

namespace {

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

}  // namespace

bool ColumnBlocks(std::string_view text, const DecimalSeparator& separator, PasteReading& reading) {
    if (text.find("Column") == std::string_view::npos) return false;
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
                return false;
            }
            blocks.push_back({first, last, begin + line->size(), text.size()});
        }
    }
    if (blocks.empty()) return false;
    PasteReading read;
    CellBlock& joined = read.cells;
    std::size_t columns = 0;
    for (const Block& block : blocks) {
        if (block.first != columns + 1) return false;
        Assembler assembler(text.substr(block.begin, block.end - block.begin), separator, false);
        std::optional<CellBlock> cells = assembler.Read();
        if (!cells || (!joined.empty() && cells->size() != joined.size())) return false;
        // A block's places are counted from its own first column.
        for (const Assembler::Mark& mark : assembler.Marks()) {
            MarkReading(read, {mark.place.row, mark.place.column + static_cast<int>(columns)},
                        mark.reading);
        }
        if (joined.empty()) joined.resize(cells->size());
        for (std::size_t row = 0; row < cells->size(); ++row) {
            if ((*cells)[row].size() != block.last - block.first + 1) return false;
            for (std::string& cell : (*cells)[row]) joined[row].push_back(std::move(cell));
        }
        columns = block.last;
    }
    read.numbers = reading.numbers;
    read.formatDropped = reading.formatDropped;
    read.digitsRead = reading.digitsRead;
    reading = std::move(read);
    return true;
}

}  // namespace engine::paste
