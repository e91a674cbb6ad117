/*
 * Builds the sentence that tells what a paste placed and what it left out. A head gives the sizes,
 * a tail names the dropped rows and columns or says that other cells were kept, and a last
 * template joins them.
 */
#include "ui/PasteNoticeText.h"

#include "ui/FormTexts.h"
#include "ui/Utf8Text.h"

namespace ui {
namespace {

QString Words(const char* text) { return ToQString(text); }

// "строка 5", "строки 5–6"; alone, a single one says itself that it did not fit.
QString Dropped(int placed, int all, const char* one, const char* alongside, const char* many,
                bool withOther) {
    // The first dropped number is placed + 1: 4 of 5 names 5 alone, 4 of 6 names 5 to 6, and 5 of
    // 5 gives an empty string, meaning nothing was lost.
    if (placed >= all) return {};
    if (placed + 1 < all) return Words(many).arg(placed + 1).arg(all);
    return Words(withOther ? alongside : one).arg(all);
}

}  // namespace

QString PasteNoticeText(const engine::PasteNotice& notice) {
    if (!notice.shown) return {};
    // Uneven rows win over clipping in the head; rows or columns that were dropped still appear in
    // the tail.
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
        // At most one direction lost anything here, so this is true just when that one lost two or
        // more.
        const bool many =
            notice.placedRows + 1 < notice.rows || notice.placedColumns + 1 < notice.columns;
        tail = many ? Words(text::kDroppedMany).arg(dropped) : dropped;
    }
    // Rows of different lengths say themselves that cells were kept.
    if (tail.isEmpty()) {
        tail = Words(text::kOthersKept);
    } else if (notice.othersKept && !notice.ragged) {
        tail = Words(text::kThenOthersKept).arg(tail);
    }
    return Words(text::kNoticeParts).arg(head, tail);
}

}  // namespace ui
