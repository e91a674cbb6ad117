#pragma once

#include <string>
#include <vector>

namespace engine {

// A rectangle of cell texts as it travels through the clipboard: rows of
// cells, not necessarily all of the same length.
using CellBlock = std::vector<std::vector<std::string>>;

// The block as spreadsheets read it: cells separated by tabs, rows by "\n".
std::string CellBlockText(const CellBlock& block);

}  // namespace engine
