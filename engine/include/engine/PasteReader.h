#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/CellBlock.h"
#include "engine/DecimalSeparator.h"

namespace engine {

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

// A cell of a pasted block, counted from 1 as the student sees the copied
// matrix.
struct BlockPlace {
    int row = 0;
    int column = 0;

    friend bool operator==(const BlockPlace&, const BlockPlace&) = default;
};

// The cells of a pasted text, as ParseCellBlock reads them, with what was
// written into them otherwise than the text has it, so that the paste's
// notice can say so.
struct PasteReading {
    CellBlock cells{};
    bool numbers = false;                 // read as a matrix of numbers, not as cell texts
    bool formatDropped = false;           // invisible format characters dropped (LRM, ZWJ, BOM …)
    bool digitsRead = false;              // digits of other scripts read as 0..9 ("１", "٣")
    std::vector<BlockPlace> fractions{};  // written as their exact decimals ("1/2": "0,5")
    std::vector<BlockPlace> powers{};     // written as numbers ("10^3": "1E3", "2^2": "4")
    // A fraction without a finite decimal ("1/3"), or a power no cell
    // writes exactly: kept as written, which "Вычислить" then refuses.
    std::vector<BlockPlace> refused{};
    int wordLines = 0;  // lines of words without a number skipped
    // Under a comma locale, commas between digits read as cell separators.
    bool commasSeparate = false;
    bool fromTable = false;  // the HTML table was read, not the plain text

    friend bool operator==(const PasteReading&, const PasteReading&) = default;
};

PasteReading ReadPaste(std::string_view text, const DecimalSeparator& separator = {});

// A clipboard that holds a plain text (perhaps empty) and the texts of its
// HTML tables (tab-separated, as a spreadsheet copies one; the HTML's own
// text where it has no table). The table read as the largest matrix of
// numbers is taken where the plain text is empty or gives a matrix of fewer
// cells (one number a line against a 4 x 4 table); otherwise the plain text.
PasteReading ReadClipboard(std::string_view plain, const std::vector<std::string>& tables,
                           const DecimalSeparator& separator = {});

// A cell's text as typed, read when its editor closes: its invisible format
// characters dropped and its digits of other scripts read where it is a
// number then, a fraction or power written as its exact number ("1/2" under
// a comma locale gives "0,5"). A fraction without a finite decimal ("1/3")
// keeps the text as typed, which "Вычислить" then refuses; any other text
// is kept exactly.
struct TypedCell {
    std::string text;        // what the cell holds
    bool converted = false;  // a fraction or power written as its number
    bool refused = false;    // a fraction or power kept as typed
};
TypedCell ReadTypedCell(std::string_view typed, const DecimalSeparator& separator = {});

}  // namespace engine
