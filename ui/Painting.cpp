#include "ui/Painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringView>
#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// round(start - ((start - end) / (height - 1)) * y), at extended precision and
// in exactly this order: the quotient is rounded before the multiplication, so
// a value half-way in exact arithmetic may land on either side (height 177,
// y 44 gives green 57). Rounding is to nearest with ties to even.
int Channel(int start, int end, int height, int y) {
    // A window one pixel high has a single stripe, in the start colour.
    if (height <= 1) return start;
    const long double step = static_cast<long double>(start - end) / (height - 1);
    return static_cast<int>(std::nearbyint(start - step * y));
}

}  // namespace

QColor GradientColour(int height, int y) {
    const int blue = Channel(200, 230, height, y);
    const int green = Channel(0, 230, height, y);
    const int red = Channel(0, 240, height, y);
    return QColor(red, green, blue);
}

namespace {

// The embeddings, overrides and isolates, whose reach the beginning alone
// does not show.
bool IsDirectionControl(char32_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool IsRightToLeft(QChar::Direction direction) {
    return direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirAN;
}

// Where a beginning of `text` may end: where a new character starts (no mark,
// no joiner or virama before it), and either the beginning holds nothing
// right to left, so that all of it runs left to right whatever follows, or a
// left-to-right letter follows.
bool IsSafeEnd(QStringView text, qsizetype at, bool rightToLeftBefore) {
    if (text[at].isLowSurrogate()) return false;
    const char32_t code = text[at].isHighSurrogate() && at + 1 < text.size()
                              ? QChar::surrogateToUcs4(text[at], text[at + 1])
                              : text[at].unicode();
    if (QChar::isMark(code) || code == 0x200D || code == 0x200C) return false;
    if (QChar::direction(code) == QChar::DirBN || QChar::category(code) == QChar::Symbol_Modifier)
        return false;
    const QChar before = text[at - 1];
    if (before.unicode() == 0x200D || before.combiningClass() == 9 || before.isHighSurrogate())
        return false;
    return !rightToLeftBefore || QChar::direction(code) == QChar::DirL;
}

}  // namespace

QString ShownCellText(const QString& text, const QFontMetricsF& metrics, qreal width) {
    // Texts this short are shaped whole: a cell shows them as they are.
    constexpr qsizetype kShaped = 256;
    if (text.size() <= kShaped) return text;
    // Past the right edge by this much, no glyph that shows changes with
    // what is cut off.
    const qreal reach = width + 8 * metrics.height();
    qsizetype checked = 0;
    bool rightToLeft = false;  // in text[0, checked)
    for (qsizetype length = kShaped; length < text.size(); length *= 2) {
        qsizetype end = length;
        for (;;) {
            for (; checked < end; ++checked) {
                char32_t code = text[checked].unicode();
                if (text[checked].isHighSurrogate() && checked + 1 < text.size() &&
                    text[checked + 1].isLowSurrogate()) {
                    code = QChar::surrogateToUcs4(text[checked], text[checked + 1]);
                }
                if (IsDirectionControl(code)) return text;
                rightToLeft = rightToLeft || IsRightToLeft(QChar::direction(code));
            }
            if (end >= text.size()) return text;
            if (IsSafeEnd(text, end, rightToLeft)) break;
            ++end;
        }
        QString beginning = text.left(end);
        if (metrics.horizontalAdvance(beginning) >= reach) return beginning;
        length = end;
    }
    return text;
}

QString ShownCellText(const QPainter& painter, const QRect& cell, const QString& text) {
    const QRect visible = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect()
                                                : painter.window();
    return ShownCellText(text, QFontMetricsF(painter.font(), painter.device()),
                         std::max(0, visible.right() + 1 - cell.left()));
}

void DrawCellText(QPainter& painter, const QRect& cell, const QString& text,
                  const QColor& background) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QString shown = ShownCellText(painter, cell, text);
    // The band and the baseline come from the cell's font alone.
    painter.fillRect(QRectF(cell.left(), cell.top(), metrics.horizontalAdvance(shown),
                            metrics.ascent() + metrics.descent()),
                     background);
    painter.drawText(QPointF(cell.left(), cell.top() + metrics.ascent()), shown);
}

QPoint CentredPanelPosition(QSize window, QSize panel) {
    // Integer division truncates toward zero, also for negative results.
    return QPoint(window.width() / 2 - panel.width() / 2 - 5,
                  window.height() / 2 - panel.height() / 2 - 20);
}

}  // namespace ui
