#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/DecimalSeparator.h"

namespace engine {

// A rectangle of cell texts as it travels through the clipboard: rows of
// cells, not necessarily all of the same length.
using CellBlock = std::vector<std::vector<std::string>>;

// Reads the cells of a pasted text (docs/paste-grammar.md). A matrix of
// numbers, in any of the notations listed there (a
// spreadsheet copy, CSV, Python or JSON lists, computer-algebra braces, Octave
// and MATLAB, Julia, pandas and R printouts, LaTeX, bars, Markdown tables,
// parentheses, text from a web page or a PDF), gives one cell per number, its
// labels skipped, each number written as `separator`'s locale writes it: every
// minus sign "-", the decimal point written with `separator`, a thousands
// sign left out. `separator` also decides what a comma between two digits
// outside a list is: the decimal comma where it is ",", a cell separator
// elsewhere; inside brackets, braces and calls a comma always separates.
//
// Any other text gives cell texts, kept exactly as they came: rows are
// separated by line breaks; within a row, cells are separated by tabs if the
// row has any; otherwise by semicolons if it has any; otherwise by runs of
// blanks, after blanks and brackets around the row are taken off. Rows with
// nothing in them are skipped.
CellBlock ParseCellBlock(std::string_view text, const DecimalSeparator& separator = {});

// The block as spreadsheets read it: cells separated by tabs, rows by "\n".
std::string CellBlockText(const CellBlock& block);

}  // namespace engine
