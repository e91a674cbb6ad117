#pragma once

#include <string>

#include "engine/Pane.h"

namespace engine {

// A pane that only holds its text: what the window's panes must show.
class MemoryPane final : public Pane {
public:
    void Clear() override { text_.clear(); }
    void AppendText(std::string_view text) override { text_.append(text); }

    const std::string& Text() const noexcept { return text_; }

protected:
    bool LastLineEmpty() const override {
        return text_.empty() || std::string_view(text_).ends_with(kLineBreak);
    }

private:
    std::string text_;
};

}  // namespace engine
