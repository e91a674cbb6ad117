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
// - Every cell text of the block but the fractions and powers the reader
//   wrote as numbers or refused (each of those kept as written is a piece of
//   the text made plain on its own), made plain (its invisible format characters dropped,
//   its digits of other scripts written 0..9), is a piece of the text made
//   plain, the pieces in the order of the text and none overlapping the
//   next: either pieces of it as it is, or as the reader writes numbers: each minus sign
//   (U+2010..U+2013, U+2212, U+FE63, U+FF0D) written "-" and the blanks between it and its digits
//   left out, each point written with the locale's separator, and each thousands sign (U+00A0,
//   U+2007, U+2009, U+202F) between two digits left out.
// - Each fraction or power written as a number is one the cells read, or
//   one in exponent form beyond their range.
// - The paste writes the block's cells from the current cell on into the 4 x 4
//   data cells and nowhere else: every other cell, the fixed row and column
//   included, keeps its text, and the grid keeps its 5 x 5 size.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "MemoryWorksheet.h"
#include "engine/CellBlock.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"
#include "engine/PasteCharacters.h"
#include "engine/PasteReader.h"

namespace {

constexpr int kGridSize = 5;  // the fixed row and column, and the 4 x 4 data cells

bool IsDigitAt(std::string_view text, std::size_t at) {
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

// The text as the reader writes its numbers, byte by byte, without the
// reader's decoding: every minus sign written "-", every point written with
// the locale's separator, every thousands sign between two digits left out.
std::string AsNumbersAreWritten(std::string_view text, std::string_view separator) {
    static constexpr std::array<std::string_view, 7> kMinuses = {
        "\xE2\x80\x90", "\xE2\x80\x91", "\xE2\x80\x92", "\xE2\x80\x93",
        "\xE2\x88\x92", "\xEF\xB9\xA3", "\xEF\xBC\x8D"};
    static constexpr std::array<std::string_view, 4> kThousandsSigns = {
        "\xC2\xA0", "\xE2\x80\x87", "\xE2\x80\x89", "\xE2\x80\xAF"};
    // The blanks other than the space: no-break, U+2000..U+200B, narrow
    // no-break, medium mathematical, ideographic.
    static const std::array<std::string, 17> kBlanks = [] {
        std::array<std::string, 17> blanks{"\xC2\xA0", "\xE2\x80\xAF", "\xE2\x81\x9F",
                                           "\xE3\x80\x80"};
        for (int c = 0; c <= 0xB; ++c) {
            blanks[static_cast<std::size_t>(4 + c)] = {'\xE2', '\x80', static_cast<char>(0x80 + c)};
        }
        blanks[16] = "\xEF\xBB\xBF";
        return blanks;
    }();
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        const auto starts = [&](std::string_view piece) { return rest.starts_with(piece); };
        const auto minus = std::ranges::find_if(kMinuses, starts);
        if (minus != kMinuses.end() || text[at] == '-') {
            plain.push_back('-');
            at += minus != kMinuses.end() ? minus->size() : 1;
            // "− 2": the blanks between a minus and its digits are left out.
            std::size_t after = at;
            while (after < text.size()) {
                const std::string_view blank = text.substr(after);
                if (blank.starts_with(' ')) {
                    ++after;
                } else if (const auto wide = std::ranges::find_if(
                               kBlanks, [&](std::string_view b) { return blank.starts_with(b); });
                           wide != kBlanks.end()) {
                    after += wide->size();
                } else {
                    break;
                }
            }
            if (after > at && IsDigitAt(text, after)) at = after;
        } else if (const auto sign = std::ranges::find_if(kThousandsSigns, starts);
                   sign != kThousandsSigns.end() && at > 0 && IsDigitAt(text, at - 1) &&
                   IsDigitAt(text, at + sign->size())) {
            at += sign->size();
        } else if (text[at] == '.') {
            plain.append(separator);
            ++at;
        } else {
            plain.push_back(text[at++]);
        }
    }
    return plain;
}

bool Converted(const engine::PasteReading& reading, std::size_t row, std::size_t column) {
    const engine::BlockPlace place{static_cast<int>(row) + 1, static_cast<int>(column) + 1};
    return std::ranges::find(reading.fractions, place) != reading.fractions.end() ||
           std::ranges::find(reading.powers, place) != reading.powers.end();
}

bool Refused(const engine::PasteReading& reading, std::size_t row, std::size_t column) {
    const engine::BlockPlace place{static_cast<int>(row) + 1, static_cast<int>(column) + 1};
    return std::ranges::find(reading.refused, place) != reading.refused.end();
}

// Whether the cells but the converted ones are pieces of `text` in order,
// none overlapping the next.
bool PiecesInOrder(const engine::PasteReading& reading, std::string_view text) {
    std::size_t from = 0;
    for (std::size_t r = 0; r < reading.cells.size(); ++r) {
        for (std::size_t c = 0; c < reading.cells[r].size(); ++c) {
            if (Converted(reading, r, c) || Refused(reading, r, c)) continue;
            const std::string& cell = reading.cells[r][c];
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

    const engine::PasteReading reading = engine::ReadPaste(text, separator);
    const engine::CellBlock& block = reading.cells;
    if (block != engine::ParseCellBlock(text, separator)) {
        fuzz::Mismatch(Report("ReadPaste and ParseCellBlock differ", text, separator, block));
    }
    // Cell texts keep their characters, but where a cell is a number once
    // made plain: the cells made plain are pieces of the text made plain.
    const auto madePlain = [](std::string_view piece) {
        std::optional<engine::PlainCharacters> made = engine::PlainCharactersOf(piece);
        return made ? std::move(made->text) : std::string(piece);
    };
    const std::string plain = madePlain(text);
    engine::PasteReading plainCells = reading;
    for (std::vector<std::string>& row : plainCells.cells) {
        for (std::string& cell : row) cell = madePlain(cell);
    }
    if (!PiecesInOrder(plainCells, plain) &&
        !PiecesInOrder(plainCells, AsNumbersAreWritten(plain, separator.Text()))) {
        fuzz::Mismatch(Report("a cell is not a piece of the text", text, separator, block));
    }
    for (std::size_t r = 0; r < block.size(); ++r) {
        for (std::size_t c = 0; c < block[r].size(); ++c) {
            // A refused fraction or power is kept as written.
            if (Refused(reading, r, c) && plain.find(block[r][c]) == std::string::npos) {
                fuzz::Mismatch(
                    Report("a refused cell is not as written: " + fuzz::Shown(block[r][c]), text,
                           separator, block));
            }
            if (!Converted(reading, r, c)) continue;
            try {
                static_cast<void>(engine::ParseNumber(block[r][c], separator));
            } catch (const engine::EngineError&) {
                if (block[r][c].find('E') == std::string::npos) {
                    fuzz::Mismatch(
                        Report("a converted cell is no number: " + fuzz::Shown(block[r][c]), text,
                               separator, block));
                }
            }
        }
    }

    engine::MemoryWorksheet memory([] { return std::uint32_t{1}; });
    std::array<std::array<std::string, kGridSize>, kGridSize> before;
    for (int r = 0; r < kGridSize; ++r) {
        for (int c = 0; c < kGridSize; ++c) {
            const std::string was = "was " + std::to_string(c) + "," + std::to_string(r);
            memory.worksheet.SetCell({c, r}, was);
            // The fixed row and column take no text and stay empty.
            if (r != 0 && c != 0) before[r][c] = was;
        }
    }
    memory.worksheet.PasteBlock({column, row}, block);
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
            if (memory.matrix.Cell({c, r}) != expected) {
                fuzz::Mismatch(Report(
                    "cell " + std::to_string(c) + "," + std::to_string(r) + " pasted from (" +
                        std::to_string(column) + "," + std::to_string(row) + ") holds " +
                        fuzz::Shown(memory.matrix.Cell({c, r})) + ", not " + fuzz::Shown(expected),
                    text, separator, block));
            }
        }
    }
    return 0;
}
