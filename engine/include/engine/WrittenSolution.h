#pragma once

// Reading a written solution into the fields of a hand solution: the plain
// text the program writes for a solution (SolutionText) and the shorter
// forms a student types, one step a line.

#include <string>
#include <string_view>
#include <vector>

#include "engine/DecimalSeparator.h"
#include "engine/RowsAndColumns.h"
#include "engine/Solution.h"
#include "engine/WorkingCheck.h"

namespace engine {

struct WrittenSolutionReading {
    WrittenWorking working;  // the fields the text names, the rest empty
    // The lines that look like a step (they hold "=" or "≈", or begin with
    // a field's name) but were not read: no field of these two rows, or no
    // number after the last "=".
    std::vector<std::string> unreadLines;
    int readLines = 0;
};

// Each line "name = … = value" fills the field its name names, with the
// value after its last "=" or "≈" written in the cells' syntax with
// `separator`: "M(12|13) = |1 3; 5 7| = 1·7 − 3·5 = −8", "M12|13 = -8",
// "M′(12|13) = 4", "M'12|13 = 4", "A(12|13) = 4", "M(12|13)·A(12|13) = 32",
// "MA12|13 = 32", "(−1)^(1+2+1+3) = −1", "ε(12|13) = −1", "Δ = 72", "det = 72", with a label
// ending in ":" before the name ("Ответ: Δ = 72"). The rows of a name are
// `first` and `second`, in either order. An algebraic complement's line
// "A(12|13) = (−1)^(1+2+1+3)·M′(12|13) = −4" also gives the sign. A later
// line of a field replaces an earlier one, but an "≈" value does not
// replace an "=" one. A line that begins with one of `ownSentences` (the
// solution's own sentences: the theorem, the check) is no step; nor is a
// line without "=" and "≈", as the matrix and the headings.
WrittenSolutionReading ReadWrittenSolution(std::string_view text, RowNumber first, RowNumber second,
                                           const DecimalSeparator& separator,
                                           const std::vector<std::string>& ownSentences = {});

// The beginnings of the sentences a written solution in `words` has around
// its steps (the theorem, the check, the rounding, the reasons a
// determinant is 0), for ReadWrittenSolution's `ownSentences`.
std::vector<std::string> OwnSentencesOf(const SolutionWords& words);

}  // namespace engine
