// Arbitrary pasted texts into the block reader, and the block into the cells
// of an in-memory worksheet.
//
// Input:
//   byte 0     the decimal separator (see SeparatorFor);
//   byte 1     the current cell: column byte % 5, row byte / 5 % 5 (0 is the
//              fixed column or row, where a paste changes nothing);
//   the rest   the clipboard's text.
// Missing leading bytes count as 0.
//
// Checked for every input:
// - Every cell text of the block is a piece of the text, the pieces in the
//   order of the text and none overlapping the next: either pieces of the
//   text as it is, or pieces of the text with each of its minus signs
//   (U+2010..U+2013, U+2212, U+FE63, U+FF0D) written "-".
// - The paste writes the block's cells from the current cell on into the 4 x 4
//   data cells and nowhere else: every other cell, the fixed row and column
//   included, keeps its text, and the grid keeps its 5 x 5 size.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "MemoryWorksheet.h"
#include "engine/CellBlock.h"

namespace {

constexpr int kGridSize = 5;  // the fixed row and column, and the 4 x 4 data cells

// The text with every minus sign written "-", byte by byte, without the
// reader's decoding.
std::string MinusesWrittenPlain(std::string_view text) {
    static constexpr std::array<std::string_view, 7> kMinuses = {
        "\xE2\x80\x90", "\xE2\x80\x91", "\xE2\x80\x92", "\xE2\x80\x93",
        "\xE2\x88\x92", "\xEF\xB9\xA3", "\xEF\xBC\x8D"};
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        bool minus = false;
        for (const std::string_view sign : kMinuses) {
            if (text.substr(at).starts_with(sign)) {
                plain.push_back('-');
                at += sign.size();
                minus = true;
                break;
            }
        }
        if (!minus) plain.push_back(text[at++]);
    }
    return plain;
}

// Whether the cells are pieces of `text` in order, none overlapping the next.
bool PiecesInOrder(const engine::CellBlock& block, std::string_view text) {
    std::size_t from = 0;
    for (const std::vector<std::string>& row : block) {
        for (const std::string& cell : row) {
            const std::size_t at = text.find(cell, from);
            if (at == std::string_view::npos) return false;
            from = at + cell.size();
        }
    }
    return true;
}

std::string Report(std::string_view what, std::string_view text,
                   const engine::DecimalSeparator& separator, const engine::CellBlock& block) {
    std::string report = std::string(what) + "\ntext " + fuzz::Shown(text) + "\nseparator " +
                         fuzz::Shown(separator.Text()) + "\ncells";
    for (const std::vector<std::string>& row : block) {
        report += "\n ";
        for (const std::string& cell : row) report += " " + fuzz::Shown(cell);
    }
    return report;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::DecimalSeparator separator = fuzz::SeparatorFor(size > 0 ? data[0] : 0);
    const int place = size > 1 ? data[1] : 0;
    const int column = place % kGridSize;
    const int row = place / kGridSize % kGridSize;
    const std::string_view text =
        size > 2 ? std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2)
                 : std::string_view();

    const engine::CellBlock block = engine::ParseCellBlock(text, separator);
    if (!PiecesInOrder(block, text) && !PiecesInOrder(block, MinusesWrittenPlain(text))) {
        fuzz::Mismatch(Report("a cell is not a piece of the text", text, separator, block));
    }

    engine::MemoryWorksheet memory([] { return std::uint32_t{1}; });
    std::array<std::array<std::string, kGridSize>, kGridSize> before;
    for (int r = 0; r < kGridSize; ++r) {
        for (int c = 0; c < kGridSize; ++c) {
            before[r][c] = "was " + std::to_string(c) + "," + std::to_string(r);
            memory.matrix.SetCell(c, r, before[r][c]);
        }
    }
    memory.worksheet.PasteBlock(column, row, block);
    if (memory.matrix.ColumnCount() != kGridSize || memory.matrix.RowCount() != kGridSize) {
        fuzz::Mismatch(Report("the paste resized the grid", text, separator, block));
    }
    for (int r = 0; r < kGridSize; ++r) {
        for (int c = 0; c < kGridSize; ++c) {
            std::string expected = before[r][c];
            const bool inBlock = column >= 1 && row >= 1 && c >= column && r >= row &&
                                 static_cast<std::size_t>(r - row) < block.size() &&
                                 static_cast<std::size_t>(c - column) < block[r - row].size();
            if (inBlock) expected = block[r - row][c - column];
            if (memory.matrix.Cell(c, r) != expected) {
                fuzz::Mismatch(Report(
                    "cell " + std::to_string(c) + "," + std::to_string(r) + " pasted from (" +
                        std::to_string(column) + "," + std::to_string(row) + ") holds " +
                        fuzz::Shown(memory.matrix.Cell(c, r)) + ", not " + fuzz::Shown(expected),
                    text, separator, block));
            }
        }
    }
    return 0;
}
