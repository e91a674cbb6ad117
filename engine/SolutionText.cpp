#include "engine/SolutionText.h"

#include <string_view>

#include "engine/NumberText.h"
#include "engine/Pane.h"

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
    for (const std::vector<std::string>& row : solution.cells) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0) text.append("\t");
            text.append(row[column]);
        }
        text.append("\n");
    }
    text.append("\n").append(words.rows).append(" ");
    text.append(IntegerText(solution.firstRow)).append(", ");
    text.append(IntegerText(solution.secondRow)).append("\n");
    AppendPane(text, words.minors, solution.minorsPane);
    AppendPane(text, words.complements, solution.complementsPane);
    AppendPane(text, words.answer, solution.answerPane);
    return text;
}

}  // namespace engine
