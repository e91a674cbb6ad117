#pragma once

#include <string>
#include <string_view>

namespace engine {

// The line break of every pane text.
inline constexpr std::string_view kLineBreak = "\r\n";

// One of the three output panes, as the engine writes to it. Every write
// appends at the end of the text.
class Pane {
public:
    virtual ~Pane() = default;

    // Empties the text.
    virtual void Clear() = 0;

    // Appends `text` as it stands.
    virtual void AppendText(std::string_view text) = 0;

    // Appends `text` as a line: after an empty last line (or in an empty pane)
    // as `text` + line break, otherwise as line break + `text`. So AddLine("")
    // ends a non-empty last line, and after an empty one adds an empty line.
    virtual void AddLine(std::string_view text);

protected:
    // True when the text after the last line break (the whole text if there is
    // none) is empty.
    virtual bool LastLineEmpty() const = 0;
};

}  // namespace engine
