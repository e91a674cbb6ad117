#pragma once

#include <string>

#include "engine/Solution.h"
#include "engine/SolutionModel.h"

namespace engine {

// The solution as plain text for a chat or an e-mail, lines ending in "\n",
// one step a line: the matrix as rows of tab-separated cells, the chosen rows,
// the theorem, for each column pair its minor, complementary minor, algebraic
// complement and product, e.g. "M(12|12) = |1 2; 5 6| = 1·6 − 2·5 = −4", the
// sum, the check and last "Определитель Δ = 72". Minus signs are "−", a
// power of ten "·10^18", a rounded value follows "≈".
std::string SolutionText(const SolutionModel& model);
std::string SolutionText(const Solution& solution, const SolutionWords& words);

}  // namespace engine
