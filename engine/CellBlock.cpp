#include "engine/CellBlock.h"

namespace engine {
namespace {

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

}  // namespace

CellBlock ParseCellBlock(std::string_view text) {
    CellBlock block;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", begin);
        if (end == std::string_view::npos) end = text.size();
        std::vector<std::string> cells = CellsOf(text.substr(begin, end - begin));
        if (!(cells.empty() || (cells.size() == 1 && cells.front().empty()))) {
            block.push_back(std::move(cells));
        }
        // "\r\n" is one line break.
        begin = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return block;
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
