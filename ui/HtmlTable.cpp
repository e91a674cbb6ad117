#include "ui/HtmlTable.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace ui {
namespace {

// What a header cell's text begins with once its <th> is read as a <td>: a
// character of the private use area, which no web page writes in a table.
constexpr char16_t kHeaderMark = u'\uE000';

void Tables(QTextFrame& frame, QList<QTextTable*>& tables) {
    for (QTextFrame* child : frame.childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) tables << table;
        Tables(*child, tables);
    }
}

// A block's text with a superscript marked as a power: "10<sup>3</sup>" is
// "10^3", not the "103" that the document's plain text shows.
QString BlockText(const QTextBlock& block) {
    QString text;
    bool raised = false;
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QTextFragment piece = fragment.fragment();
        if (!piece.isValid()) continue;
        const bool superscript =
            piece.charFormat().verticalAlignment() == QTextCharFormat::AlignSuperScript;
        if (superscript && !raised) text += u'^';
        raised = superscript;
        text += piece.text();
    }
    return text;
}

// A cell's text on one line: its paragraphs and line breaks become blanks.
QString CellText(const QTextTableCell& cell) {
    QStringList blocks;
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        if (block.isValid()) blocks << BlockText(block);
    }
    QString text = blocks.join(u' ');
    for (const QChar separator :
         {QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator), QChar(u'\t')}) {
        text.replace(separator, u' ');
    }
    return text.trimmed();
}

QString TableText(QTextTable& table) {
    QStringList rows;
    for (int row = 0; row < table.rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            // A spanning cell counts once, where it starts.
            if (cell.row() != row || cell.column() != column) continue;
            const QString text = CellText(cell);
            // Header cells are labels, not numbers.
            if (text.startsWith(kHeaderMark)) continue;
            cells << text;
        }
        // A row of headers alone, or the cells a shorter row is padded with.
        while (!cells.isEmpty() && cells.back().isEmpty()) cells.removeLast();
        if (!cells.isEmpty()) rows << cells.join(u'\t');
    }
    return rows.join(u'\n');
}

}  // namespace

QStringList HtmlTableTexts(const QString& html) {
    QString marked = html;
    static const QRegularExpression header(QStringLiteral("<th(\\s[^>]*)?>"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression headerEnd(QStringLiteral("</th\\s*>"),
                                              QRegularExpression::CaseInsensitiveOption);
    marked.replace(header, QStringLiteral("<td\\1>&#xE000;"));
    marked.replace(headerEnd, QStringLiteral("</td>"));
    QTextDocument document;
    document.setHtml(marked);
    QList<QTextTable*> tables;
    Tables(*document.rootFrame(), tables);
    QStringList texts;
    for (QTextTable* table : tables) texts << TableText(*table);
    if (texts.isEmpty()) texts << document.toPlainText();
    return texts;
}

}  // namespace ui
