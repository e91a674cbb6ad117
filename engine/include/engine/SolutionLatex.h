#pragma once

#include <string>
#include <string_view>

#include "engine/Solution.h"
#include "engine/SolutionModel.h"

namespace engine {

// The solution as a fragment for the body of a Russian LaTeX document
// (T2A, utf8, babel russian, amsmath): the matrix as a vmatrix, the chosen
// rows and the theorem in words, then one align* of the steps: for each
// column pair its minor M^{12}_{13} and complementary minor M'^{12}_{13}, each
// as its vmatrix, its arithmetic and its value, and the algebraic complement
// A^{12}_{13} = (-1)^{1+2+1+3} M'^{12}_{13}; then Δ as the sum of the minors
// times their complements, the six products added up, and the determinant on
// a line of its own in the "=" column; then the check and the answer. A
// rounded value follows \approx. Lines break between terms so that they stay
// within a plain article's text block; a term that goes on is indented
// deeper than a new one. It opens and closes its own display math.
std::string SolutionLatex(const SolutionModel& model);
std::string SolutionLatex(const Solution& solution, const SolutionWords& words);

// The fragment in a complete document with that preamble.
std::string SolutionLatexDocument(const SolutionModel& model);
std::string SolutionLatexDocument(const Solution& solution, const SolutionWords& words);

// A number's text for math mode: without the blanks around it, an exponent
// as a power of ten, the decimal separator and any other character that is
// not a digit or a sign written so that it cannot break the document. A long
// number is set as a column of short lines, each but the last ending in
// \ldots.
std::string LatexNumber(std::string_view number);

}  // namespace engine
