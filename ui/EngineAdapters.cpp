#include "ui/EngineAdapters.h"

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
    // Writes go to the end and leave the caret behind them.
    QTextCursor cursor = edit_.textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QString::fromStdString(pending_));
    edit_.setTextCursor(cursor);
    pending_.clear();
}

bool PlainTextPane::LastLineEmpty() const {
    if (!pending_.empty()) return std::string_view(pending_).ends_with(engine::kLineBreak);
    return edit_.document()->lastBlock().text().isEmpty();
}

std::string GridCells::Cell(int column, int row) const {
    return grid_.CellText(column, row).toStdString();
}

void GridCells::SetCell(int column, int row, std::string_view text) {
    grid_.SetCellText(column, row,
                      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace ui
