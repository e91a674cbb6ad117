#pragma once

#include <string>
#include <string_view>

#include "engine/Solution.h"

namespace engine {

// The solution as a fragment for the body of a LaTeX document that needs only
// amsmath: the matrix as a vmatrix, the expansion as the sum of its terms
// (-1)^{r1+r2+a+b} |minor| |complement| with each term's arithmetic and value,
// then "=" the total. It opens and closes its own display math.
std::string SolutionLatex(const Solution& solution);

// A number's text for math mode: without the blanks around it, the decimal
// separator and any other character that is not a digit, a sign or an
// exponent letter written so that it cannot break the document. A long
// number is set as a column of short lines.
std::string LatexNumber(std::string_view number);

}  // namespace engine
