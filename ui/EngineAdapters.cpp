#include "ui/EngineAdapters.h"
#include "ui/Utf8Text.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace ui {

void PlainTextPane::Clear() {
    pending_.clear();
    cleared_ = true;
}

void PlainTextPane::AppendText(std::string_view text) { pending_.append(text); }

void PlainTextPane::Flush() {
    if (!cleared_ && pending_.empty()) return;
    // Writes go to the end and leave the caret behind them. They are no
    // steps of the pane's own undo, so Ctrl+Z there takes back only what the
    // user typed: undo is off while they are made, which empties the pane's
    // undo stack too.
    QTextDocument& document = *edit_.document();
    document.setUndoRedoEnabled(false);
    QTextCursor cursor = edit_.textCursor();
    if (cleared_) {
        // The whole text is new: it is replaced in one piece and the view
        // drawn once, afterwards, its pixels not scrolled on the way.
        edit_.viewport()->setUpdatesEnabled(false);
        edit_.horizontalScrollBar()->setValue(0);
        cursor.select(QTextCursor::Document);
    } else {
        cursor.movePosition(QTextCursor::End);
    }
    if (pending_.empty()) {
        cursor.removeSelectedText();
    } else {
        cursor.insertText(ToQString(pending_));
    }
    edit_.setTextCursor(cursor);
    document.setUndoRedoEnabled(true);
    if (cleared_) {
        // The view ends where a cleared pane's, scrolled down from the top
        // to its caret, would: the least scrolled one that shows the caret.
        // The caret set above scrolled a view that did not show it there;
        // one scrolled further steps back while the caret stays in view.
        // Laying out the text from the top to find the caret would cost
        // more than the text itself.
        QScrollBar& bar = *edit_.verticalScrollBar();
        for (int top = bar.value(); top > 0; --top) {
            bar.setValue(top - 1);
            edit_.ensureCursorVisible();
            if (bar.value() != top - 1) break;
        }
        edit_.viewport()->setUpdatesEnabled(true);
    }
    cleared_ = false;
    pending_.clear();
}

bool PlainTextPane::LastLineEmpty() const {
    if (!pending_.empty()) return std::string_view(pending_).ends_with(engine::kLineBreak);
    if (cleared_) return true;
    return edit_.document()->lastBlock().text().isEmpty();
}

}  // namespace ui
