#pragma once

#include <string>

#include "engine/Pane.h"

namespace engine {

// Passes every write on to a pane and keeps a copy of the text. It starts
// from an empty pane, so the copy is the pane's text as written through it.
class RecordingPane final : public Pane {
public:
    RecordingPane(Pane& target, std::string& record) : target_(target), record_(record) {
        record_.clear();
    }

    void Clear() override {
        target_.Clear();
        record_.clear();
    }
    void AppendText(std::string_view text) override {
        target_.AppendText(text);
        record_.append(text);
    }

protected:
    bool LastLineEmpty() const override {
        return record_.empty() || std::string_view(record_).ends_with(kLineBreak);
    }

private:
    Pane& target_;
    std::string& record_;
};

}  // namespace engine
