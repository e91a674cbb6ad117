#include "engine/SolutionText.h"

#include <string_view>

#include "engine/CellBlock.h"
#include "engine/Pane.h"
#include "engine/SolutionNotation.h"

namespace engine {
namespace {

// A pane's text with its "\r\n" line breaks as "\n", ending in a line break.
void AppendPane(std::string& text, std::string_view title, std::string_view pane) {
    text.append("\n").append(title).append("\n");
    std::size_t start = 0;
    while (start < pane.size()) {
        const std::size_t end = pane.find(kLineBreak, start);
        if (end == std::string_view::npos) {
            text.append(pane.substr(start)).append("\n");
            return;
        }
        text.append(pane.substr(start, end - start)).append("\n");
        start = end + kLineBreak.size();
    }
}

}  // namespace

std::string SolutionText(const Solution& solution, const SolutionWords& words) {
    std::string text;
    text.append(words.matrix).append("\n");
    if (!solution.cells.empty()) text.append(CellBlockText(solution.cells)).append("\n");
    text.append("\n").append(RowsLine(solution, words.rows)).append("\n");
    AppendPane(text, words.minors, solution.minorsPane);
    AppendPane(text, words.complements, solution.complementsPane);
    AppendPane(text, words.answer, solution.answerPane);
    return text;
}

}  // namespace engine
