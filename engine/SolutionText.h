#pragma once

#include <string>

#include "engine/Solution.h"

namespace engine {

// The solution as plain text, lines ending in "\n": the matrix as rows of
// tab-separated cells, the two chosen rows, then the three panes' texts as
// the run wrote them, each under its pane's title.
std::string SolutionText(const Solution& solution, const SolutionWords& words);

}  // namespace engine
