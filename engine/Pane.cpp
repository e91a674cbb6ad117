/*
 * Joins text and line break before writing, so an added line reaches AppendText in one call.
 */
#include "engine/Pane.h"

namespace engine {

void Pane::AddLine(std::string_view text) {
    std::string line;
    line.reserve(text.size() + kLineBreak.size());
    if (LastLineEmpty()) {
        line.append(text).append(kLineBreak);
    } else {
        line.append(kLineBreak).append(text);
    }
    AppendText(line);
}

}  // namespace engine
