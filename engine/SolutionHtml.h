#pragma once

#include <string>

#include "engine/Solution.h"

namespace engine {

// The solution as one self-contained HTML document (UTF-8, no script, no
// outside resource, every text escaped): the matrix as a table with the
// chosen rows marked, the expansion as a formula, a table of the column pairs
// and the determinant. Office suites paste its tables as tables.
std::string SolutionHtml(const Solution& solution, const SolutionWords& words);

// `text` with & < > " ' written as character references.
std::string EscapeHtml(std::string_view text);

}  // namespace engine
