/*
 * Turns the outcome of a paste, or of typing into one cell, into sentences for the user by filling
 * text templates. PasteNoticeText builds the sentence about the shape first, through ShapeText and
 * Dropped, then folds the sentences from Readings onto its end one by one. Cells are named by
 * ElementName, for pasted and typed cells alike, so a cell reads the same in both kinds of
 * message. Nothing here keeps state: the result depends on the arguments alone.
 */
#include "ui/PasteNoticeText.h"

#include <QStringList>

#include "ui/FormTexts.h"
#include "ui/Utf8Text.h"

namespace ui {
namespace {

QString Words(const char* text) { return ToQString(text); }

// "строка 5", "строки 5–6"; alone, a single one says itself that it did not fit.
QString Dropped(int placed, int all, const char* one, const char* alongside, const char* many,
                bool withOther) {
    // The first one dropped is number `placed` + 1. With 4 of 6 placed the range is 5–6; with 4 of
    // 5 only number 5 is missing and the singular wording applies; with all placed the result is
    // empty, which ShapeText takes as nothing dropped in that direction.
    if (placed >= all) return {};
    if (placed + 1 < all) return Words(many).arg(placed + 1).arg(all);
    return Words(withOther ? alongside : one).arg(all);
}

// "₁₂" for row 1, column 2; "₁₀,₂" where a number has two digits.
QString Subscript(int row, int column) {
    const auto digits = [](int n) {
        QString text;
        for (const QChar digit : QString::number(n)) text += QChar(0x2080 + digit.digitValue());
        return text;
    };
    // Without the comma, row 1 column 12 and row 11 column 2 would both read ₁₁₂.
    const QString between = row > 9 || column > 9 ? QStringLiteral(",") : QString();
    return digits(row) + between + digits(column);
}

// "a₁₂, a₂₁, a₃₃ и ещё 2": the first three cells and how many more.
QString Places(const std::vector<engine::BlockPlace>& places) {
    constexpr std::size_t kNamed = 3;
    QStringList named;
    for (std::size_t i = 0; i < places.size() && i < kNamed; ++i) {
        named << ElementName(places[i].row, places[i].column);
    }
    QString text = named.join(u", ");
    if (places.size() > kNamed) {
        text += u' ' + Words(text::kMorePlaces).arg(static_cast<qsizetype>(places.size() - kNamed));
    }
    return text;
}

// What the reader changed, one sentence each.
QStringList Readings(const engine::PasteReading& read) {
    QStringList sentences;
    if (read.fromTable) sentences << Words(text::kReadFromTable);
    if (read.formatDropped) sentences << Words(text::kReadFormatDropped);
    if (read.digitsRead) sentences << Words(text::kReadDigits);
    if (!read.fractions.empty())
        sentences << Words(text::kReadFractions).arg(Places(read.fractions));
    if (!read.powers.empty()) sentences << Words(text::kReadPowers).arg(Places(read.powers));
    if (!read.refused.empty()) sentences << Words(text::kReadRefused).arg(Places(read.refused));
    if (read.wordLines > 0) sentences << Words(text::kReadWordLines).arg(read.wordLines);
    if (read.commasSeparate) sentences << Words(text::kReadCommas);
    return sentences;
}

// PasteNoticeText needs this before its definition, which stands further down in the same unnamed
// namespace.
QString ShapeText(const engine::PasteNotice& notice);

}  // namespace

QString ElementName(int row, int column) {
    return Words(text::kElement).arg(Subscript(row, column));
}

QString TypedCellText(int row, int column, const QString& typed, const QString& written,
                      bool refused) {
    const QString cell = ElementName(row, column);
    // One `arg` call fills all the places at once, so a typed %1 or %2 stays text instead of being
    // taken for a placeholder.
    return refused ? Words(text::kTypedRefused).arg(cell, typed)
                   : Words(text::kTypedConverted).arg(cell, typed, written);
}

QString PasteNoticeText(const engine::PasteNotice& notice) {
    if (!notice.shown) return {};
    QString text = ShapeText(notice);
    for (const QString& sentence : Readings(notice.read)) {
        text = Words(text::kNoticeSentences).arg(text, sentence);
    }
    return text;
}

namespace {

// The notice of the shape alone: what did not fit, what was kept.
QString ShapeText(const engine::PasteNotice& notice) {
    // Ragged wins over clipped: a paste that is both is described by its shortest row and its
    // column count.
    const QString head =
        notice.ragged      ? Words(text::kPastedRagged).arg(notice.shortest).arg(notice.columns)
        : notice.Clipped() ? Words(text::kPastedOf)
                                 .arg(notice.placedRows)
                                 .arg(notice.placedColumns)
                                 .arg(notice.rows)
                                 .arg(notice.columns)
                           : Words(text::kPasted).arg(notice.placedRows).arg(notice.placedColumns);

    const bool bothDropped =
        notice.placedRows < notice.rows && notice.placedColumns < notice.columns;
    const QString rows = Dropped(notice.placedRows, notice.rows, text::kRowDropped,
                                 text::kRowDroppedAlongside, text::kRowsDropped, bothDropped);
    const QString columns =
        Dropped(notice.placedColumns, notice.columns, text::kColumnDropped,
                text::kColumnDroppedAlongside, text::kColumnsDropped, bothDropped);
    QString tail;
    if (bothDropped) {
        tail = Words(text::kDroppedTogether).arg(rows, columns);
    } else {
        const QString dropped = rows.isEmpty() ? columns : rows;
        // At most one direction is short here, so this tells whether it lost two or more: 4 of 6
        // rows gives 5 < 6, while 5 of 6 gives 6 < 6 and the singular text stands alone.
        const bool many =
            notice.placedRows + 1 < notice.rows || notice.placedColumns + 1 < notice.columns;
        tail = many ? Words(text::kDroppedMany).arg(dropped) : dropped;
    }
    // A paste that fits and only says what the reader changed.
    if (tail.isEmpty() && !notice.ragged && !notice.othersKept) return head;
    // Rows of different lengths say themselves that cells were kept.
    if (tail.isEmpty()) {
        tail = Words(text::kOthersKept);
    } else if (notice.othersKept && !notice.ragged) {
        tail = Words(text::kThenOthersKept).arg(tail);
    }
    return Words(text::kNoticeParts).arg(head, tail);
}

}  // namespace
}  // namespace ui
