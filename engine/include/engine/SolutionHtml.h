#pragma once

#include <string>

#include "engine/Solution.h"
#include "engine/SolutionModel.h"

namespace engine {

// Where an HTML solution goes: to the clipboard, for an office suite, which
// gets each matrix cell's text as typed; or to paper, where every cell is
// set in short lines so that no table is wider than the page.
enum class HtmlTarget { kClipboard, kPrint };

// The solution as one self-contained HTML document (UTF-8, no script, no
// outside resource, every text escaped): the matrix as a table with the
// chosen rows marked, the chosen rows, the theorem, a table of the column
// pairs (its header row repeated on every printed page) with each minor's
// and complementary minor's 2 x 2 array and arithmetic, the sign, the
// algebraic complement and the product, the sum, the check and the answer.
std::string SolutionHtml(const SolutionModel& model, HtmlTarget target = HtmlTarget::kClipboard);
std::string SolutionHtml(const Solution& solution, const SolutionWords& words);

// `text` with & < > " ' written as character references.
std::string EscapeHtml(std::string_view text);

}  // namespace engine
