#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Decimal.h"
#include "engine/DecimalSeparator.h"
#include "engine/NumberText.h"
#include "engine/RowsAndColumns.h"

namespace engine {

// Four cells of a 2 x 2 determinant as the run read them: top left, top
// right, bottom left, bottom right. Its arithmetic is [0]*[3]-[1]*[2].
using TwoByTwoCells = std::array<std::string, 4>;

// One column pair of a run: its minor and its algebraic complement. Each
// number comes twice: the text the panes show, rounded to 15 significant
// digits, and the exact value the run computed with.
struct SolutionPair {
    ColumnPair columns;
    TwoByTwoCells minorCells;
    std::string minor;  // the minor's text
    Decimal minorValue;
    TwoByTwoCells complementCells;
    int signExponent = 0;    // r1 + r2 + a + b
    std::string complement;  // the complement's text, sign included
    Decimal complementValue;
    std::string product;  // minor x complement, of the exact values
    Decimal productValue;

    bool NegativeSign() const noexcept;
};

// The exponent of a pair's sign: the two chosen rows and the pair's columns.
inline int SignExponent(int firstRow, int secondRow, ColumnPair columns) {
    return firstRow + secondRow + columns.first + columns.second;
}

// An odd exponent: the complement is the negated 2 x 2 determinant.
inline bool IsNegativeSign(int exponent) { return exponent % 2 != 0; }

inline bool SolutionPair::NegativeSign() const noexcept { return IsNegativeSign(signExponent); }

// What the last successful run used and found: every number as the panes show
// it and as the run computed it, exactly; nothing here is computed again.
struct Solution {
    // The cells as they stood when the run started, rows[row - 1][column - 1].
    std::vector<std::vector<std::string>> cells;
    RowNumber firstRow = 0;  // after the swap: firstRow < secondRow
    RowNumber secondRow = 0;
    std::vector<SolutionPair> pairs;
    DecimalSeparator separator;  // the one the cells were read with
    std::string total;           // the determinant's text
    Decimal totalValue;          // the determinant, exactly
    // The three panes' texts as the run wrote them, lines ending in "\r\n".
    std::string minorsPane;
    std::string complementsPane;
    std::string answerPane;
};

// The words a written-out solution puts around its numbers, in the window's
// language.
struct SolutionWords {
    std::string title;    // of the document
    std::string matrix;   // heading of the matrix
    std::string rows;     // before the two chosen rows
    std::string row;      // before a row's number in the matrix's headers
    std::string andWord;  // between two numbers: "1 и 2"
    std::string where;    // before the signs worked out
    std::string so;       // after them
    // The theorem in words, before its formula.
    std::string theorem;
    // After "M′ — ": what the complementary minor is, around its rows.
    std::string complementRows;
    std::string complementColumns;
    std::string columns;      // before a pair's columns: "Столбцы 1 и 2"
    std::string sum;          // before the sum of the products
    std::string determinant;  // before the answer "Δ = …"
    std::string exact;        // before the exact determinant
    std::string digits;       // after its number of digits
    std::string rounded;      // the sentence on "≈"
    std::string zero;         // the sentence when every minor is 0
    std::string check;        // before the rows of the check
    std::string checkGives;   // between the rows and the value
    std::string checkAgrees;  // after the value
    std::string checkDiffers;
    // After the sum when some of its terms are rounded and the answer is not.
    std::string roundedTerms;
    // The reason a determinant is 0 that the matrix shows at once, "%1" and
    // "%2" standing for the numbers of the rows or columns; then what
    // follows from it.
    std::string zeroRow;
    std::string zeroColumn;
    std::string equalRows;
    std::string equalColumns;
    std::string proportionalRows;
    std::string proportionalColumns;
    std::string reasonGives;
};

}  // namespace engine
