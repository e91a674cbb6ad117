/*
 * Writes each separator before a row or cell unless it is the first, so a one-cell block yields
 * just its text, unquoted.
 */
#include "engine/CellBlock.h"

namespace engine {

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
