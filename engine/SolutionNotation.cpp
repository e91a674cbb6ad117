#include "engine/SolutionNotation.h"

#include "engine/NumberText.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

std::string_view Trimmed(std::string_view number) {
    const std::size_t first = number.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return number.substr(first, number.find_last_not_of(' ') - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True for an exponent's text: an optional sign, then digits only.
bool IsExponent(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (const char c : text) {
        if (!IsDigit(c)) return false;
    }
    return true;
}

std::string RowList(const std::vector<int>& rows) {
    std::string text;
    for (const int row : rows) {
        if (!text.empty()) text.append(", ");
        text.append(IntegerText(row));
    }
    return text;
}

}  // namespace

NumberParts SplitNumber(std::string_view number) {
    std::string_view rest = Trimmed(number);
    NumberParts parts;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        parts.sign = rest.substr(0, 1);
        rest.remove_prefix(1);
    }
    const std::size_t letter = rest.find_last_of("Ee");
    if (letter != std::string_view::npos && letter > 0 && IsExponent(rest.substr(letter + 1))) {
        parts.exponent = rest.substr(letter + 1);
        rest = rest.substr(0, letter);
    }
    parts.mantissa = rest;
    return parts;
}

std::vector<std::string_view> NumberChunks(std::string_view text) {
    std::vector<std::string_view> chunks;
    std::size_t start = 0;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (characters == kNumberChunk) {
            chunks.push_back(text.substr(start, i - start));
            start = i;
            characters = 0;
        }
        i += DecodeUtf8(text.substr(i)).length;
        ++characters;
    }
    chunks.push_back(text.substr(start));
    return chunks;
}

std::string Factor(std::string_view number, const Notation& notation) {
    const std::string text = notation.number(number);
    return SplitNumber(number).sign.empty() ? text : "(" + text + ")";
}

std::string ProductOf(std::string_view left, std::string_view right, const Notation& notation) {
    std::string text = Factor(left, notation);
    return text.append(notation.times).append(Factor(right, notation));
}

std::string Arithmetic(const TwoByTwoCells& cells, const Notation& notation) {
    std::string text = ProductOf(cells[0], cells[3], notation);
    return text.append(notation.minus).append(ProductOf(cells[1], cells[2], notation));
}

std::string RowsLine(const Solution& solution, std::string_view rowsWord) {
    std::string text(rowsWord);
    return text.append(" ").append(RowList({solution.firstRow, solution.secondRow}));
}

std::string ComplementRows(const Solution& solution) {
    std::vector<int> rows;
    for (int row = 1; row <= static_cast<int>(solution.cells.size()); ++row) {
        if (row != solution.firstRow && row != solution.secondRow) rows.push_back(row);
    }
    return RowList(rows);
}

std::string ComplementDeterminant(const SolutionPair& pair) {
    // Negating is exact and the written form is symmetric, so the text
    // negated back is the one the run formatted before applying the sign.
    if (!pair.NegativeSign()) return pair.complement;
    if (IsNegativeText(pair.complement)) return std::string(Magnitude(pair.complement));
    return pair.complement == "0" ? pair.complement : "-" + pair.complement;
}

}  // namespace engine
