#pragma once

// The printouts that the paste reader takes apart before it reads a matrix
// (engine/PrintoutReaders.cpp, docs/paste-grammar.md). The engine's own, not
// for the window.

#include <optional>
#include <string_view>

#include "engine/CellBlock.h"
#include "engine/DecimalSeparator.h"
#include "engine/PasteReader.h"

namespace engine::paste {

// A printout with labels (pandas, R): a header line of two or more column
// labels (0 1 2 …, [,1] [,2] …, or names) over rows that each begin with a
// row label and hold one number per column. The labels are skipped. Gives
// the cells and the places of fractions and powers into `reading`, or leaves
// it as it was and gives false for any other text.
bool LabelledPrintout(std::string_view text, const DecimalSeparator& separator,
                      PasteReading& reading);

// Octave's and MATLAB's printout of a wide matrix, in blocks of columns one
// under another ("Columns 1 through 3:", "Column 4:"): the blocks joined side
// by side, into `reading` as above; false for any other text.
bool ColumnBlocks(std::string_view text, const DecimalSeparator& separator, PasteReading& reading);

}  // namespace engine::paste
