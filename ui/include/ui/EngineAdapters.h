#pragma once

// The engine's view of the window: thin adapters from its interfaces to the
// widgets. Texts cross as UTF-8.

#include <QLineEdit>
#include <QPlainTextEdit>

#include "engine/OrderField.h"
#include "engine/Pane.h"
#include "ui/Utf8Text.h"

namespace ui {

// A pane written into a plain text edit. Its line breaks ("\r\n") become the
// document's block breaks. Clearing and appended text are held back and go
// into the document in one piece at Flush(), so the document is laid out once
// per command rather than once per append, and a pane cleared and written
// again is set once.
class PlainTextPane final : public engine::Pane {
public:
    explicit PlainTextPane(QPlainTextEdit& edit) : edit_(edit) {}

    void Clear() override;
    void AppendText(std::string_view text) override;

    // Writes what was cleared and appended since the last flush, caret
    // behind it.
    void Flush();

protected:
    bool LastLineEmpty() const override;

private:
    QPlainTextEdit& edit_;
    std::string pending_;
    bool cleared_ = false;  // since the last flush
};

class LineEditOrderField final : public engine::OrderField {
public:
    explicit LineEditOrderField(const QLineEdit& edit) : edit_(edit) {}
    std::string Text() const override { return ToUtf8(edit_.text()); }

private:
    const QLineEdit& edit_;
};

}  // namespace ui
