/*
 * Turns HTML into tab-separated lines by letting QTextDocument parse it and reading the first
 * table it holds. HtmlTableText gets the table from FirstTable and each cell's text from CellText;
 * without a table the document's plain text is the result.
 */
#include "ui/HtmlTable.h"

#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace ui {
namespace {

// Searches depth first, so a table nested in other frames is found too; null means there is none.
QTextTable* FirstTable(QTextFrame& frame) {
    for (QTextFrame* child : frame.childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) return table;
        if (QTextTable* inner = FirstTable(*child)) return inner;
    }
    return nullptr;
}

// A cell's text on one line: its paragraphs and line breaks become blanks.
QString CellText(const QTextTableCell& cell) {
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    QString text = cursor.selectedText();
    // Tabs go as well, because a tab inside a cell would read as a cell boundary in the result.
    for (const QChar separator :
         {QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator), QChar(u'\t')}) {
        text.replace(separator, u' ');
    }
    return text.trimmed();
}

}  // namespace

QString HtmlTableText(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    QTextTable* table = FirstTable(*document.rootFrame());
    if (table == nullptr) return document.toPlainText();
    QStringList rows;
    for (int row = 0; row < table->rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            // A spanning cell counts once, where it starts.
            if (cell.row() != row || cell.column() != column) continue;
            cells << CellText(cell);
        }
        rows << cells.join(u'\t');
    }
    return rows.join(u'\n');
}

}  // namespace ui
