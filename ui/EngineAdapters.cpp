#include "ui/EngineAdapters.h"
#include "ui/Utf8Text.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace ui {

void PlainTextPane::Clear() {
    pending_.clear();
    edit_.clear();
}

void PlainTextPane::AppendText(std::string_view text) { pending_.append(text); }

void PlainTextPane::Flush() {
    if (pending_.empty()) return;
    // Writes go to the end and leave the caret behind them. They are no
    // steps of the pane's own undo, so Ctrl+Z there takes back only what the
    // user typed. Turning undo off empties the pane's undo stack; every
    // command that writes has cleared the pane before, which empties it too.
    QTextDocument& document = *edit_.document();
    document.setUndoRedoEnabled(false);
    QTextCursor cursor = edit_.textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(ToQString(pending_));
    edit_.setTextCursor(cursor);
    document.setUndoRedoEnabled(true);
    pending_.clear();
}

bool PlainTextPane::LastLineEmpty() const {
    if (!pending_.empty()) return std::string_view(pending_).ends_with(engine::kLineBreak);
    return edit_.document()->lastBlock().text().isEmpty();
}

}  // namespace ui
