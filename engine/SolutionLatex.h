#pragma once

#include <string>
#include <string_view>

#include "engine/Solution.h"

namespace engine {

// The solution as a fragment for the body of a LaTeX document that needs only
// amsmath: the matrix as a vmatrix, a sentence naming the chosen rows and the
// complements' rows, the expansion as the sum of its terms
// (-1)^{r1+r2+a+b} |minor| |complement|, each sign worked out, the terms with
// their signs applied and their arithmetic, each minor times its complement's
// determinant, and the six products added up "=" the total. Its lines break
// between terms so that they stay within a plain article's text block. It
// opens and closes its own display math; its words are English, which a plain
// article sets without any package.
std::string SolutionLatex(const Solution& solution);

// A number's text for math mode: without the blanks around it, an exponent
// as a power of ten, the decimal separator and any other character that is
// not a digit or a sign written so that it cannot break the document. A long
// number is set as a column of short lines.
std::string LatexNumber(std::string_view number);

}  // namespace engine
