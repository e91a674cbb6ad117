#include "ui/EngineAdapters.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace ui {

void PlainTextPane::Clear() { edit_.clear(); }

void PlainTextPane::AppendText(std::string_view text) {
    // Writes go to the end and leave the caret behind them.
    QTextCursor cursor = edit_.textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    edit_.setTextCursor(cursor);
}

bool PlainTextPane::LastLineEmpty() const { return edit_.document()->lastBlock().text().isEmpty(); }

std::string GridCells::Cell(int column, int row) const {
    return grid_.CellText(column, row).toStdString();
}

void GridCells::SetCell(int column, int row, std::string_view text) {
    grid_.SetCellText(column, row,
                      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace ui
