#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A rectangle of cell texts as it travels through the clipboard: rows of
// cells, not necessarily all of the same length.
using CellBlock = std::vector<std::vector<std::string>>;

// Reads the cells of a text copied from a spreadsheet, a CSV line or a
// printed matrix. Rows are separated by line breaks. Within a row, cells are
// separated by tabs if the row has any; otherwise by semicolons if it has
// any; otherwise by runs of blanks, after blanks and brackets around the row
// are taken off. Each piece is kept exactly as it came, without its
// separators. Rows with nothing in them are skipped.
CellBlock ParseCellBlock(std::string_view text);

// The block as spreadsheets read it: cells separated by tabs, rows by "\n".
std::string CellBlockText(const CellBlock& block);

}  // namespace engine
