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
// left-to-right letter follows, or a European digit in a run left to right
// (whose last strong character is a left-to-right letter: the digit runs
// left to right as that letter does).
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
    return !rightToLeftBefore || QChar::direction(code) == QChar::DirL ||
           QChar::direction(code) == QChar::DirEN;
}

}  // namespace

namespace {

// Texts this short are shaped whole: a cell shows them as they are.
constexpr qsizetype kShaped = 256;

// The character that starts at `at`, and how many UTF-16 units it takes.
struct Character {
    char32_t code;
    qsizetype units;
};

Character CharacterAt(QStringView text, qsizetype at) {
    if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
        return {QChar::surrogateToUcs4(text[at], text[at + 1]), 2};
    }
    return {text[at].unicode(), 1};
}

bool IsStrongRightToLeft(QChar::Direction direction) {
    return direction == QChar::DirR || direction == QChar::DirAL;
}

// A text led by a right-to-left override (U+202E) and holding no other
// direction control runs right to left as a whole, each character in its
// logical order's reverse: the left of the cell shows its end. Its end from a
// character on that reaches `reach`, behind the override; the whole text when
// it changes direction again.
QString OverriddenEnd(const QString& text, const QFontMetricsF& metrics, qreal reach) {
    for (qsizetype at = 1; at < text.size(); ++at) {
        if (IsDirectionControl(CharacterAt(text, at).code)) return text;
    }
    for (qsizetype length = kShaped; length < text.size() - 1; length *= 2) {
        qsizetype from = text.size() - length;
        while (from < text.size() && !IsSafeEnd(text, from, false)) ++from;
        if (metrics.horizontalAdvance(QStringView(text).mid(from).toString()) >= reach) {
            return text.first(1).append(QStringView(text).mid(from));
        }
    }
    return text;
}

}  // namespace

// Without direction controls, the line runs left to right from the left
// edge: runs of left-to-right text in their logical order, and between them
// blocks that run right to left, each from a right-to-left letter (R or AL)
// up to the next left-to-right letter, with what the bidirectional algorithm
// puts into them (numbers, neutrals between right-to-left letters). A block
// shows its logical end at its left. So the shown text takes each run, from
// its beginning, and each block, whole or, when it reaches past the edge, its
// end from a right-to-left letter on, until the line reaches past the edge by
// `reach`: every character kept resolves to the direction and level it has
// in the whole text, and the glyphs that show lie where they lie there.
// A block's end keeps its level only if what the bidirectional algorithm pairs
// as brackets does not change with what is left out: where a bracket is left
// out of a block and the shown text before it holds one too, the block stays
// whole. A text with an embedding, override or isolate (but for one leading
// right-to-left override) is kept whole.
QString ShownCellText(const QString& text, const QFontMetricsF& metrics, qreal width) {
    if (text.size() <= kShaped) return text;
    // Past the right edge by this much, no glyph that shows changes with
    // what is cut off.
    const qreal reach = width + 8 * metrics.height();
    if (text[0] == QChar(0x202E)) return OverriddenEnd(text, metrics, reach);
    const QStringView all(text);
    const qsizetype size = text.size();
    QString shown;
    qreal shownWidth = 0;
    bool rightToLeftBefore = false;  // anything right to left in `shown`
    bool bracketBefore = false;      // any bracket in `shown`
    qsizetype at = 0;
    while (at < size) {
        // A run left to right, up to the next character right to left.
        qsizetype next = at;
        while (next < size) {
            const Character c = CharacterAt(all, next);
            if (IsDirectionControl(c.code)) return text;
            if (IsRightToLeft(QChar::direction(c.code))) break;
            bracketBefore = bracketBefore || QChar::hasMirrored(c.code);
            next += c.units;
        }
        if (next > at) {
            qsizetype end = at;
            for (qsizetype length = kShaped; end < next; length *= 2) {
                end = std::min(next, at + length);
                while (end < next && !IsSafeEnd(all, end, rightToLeftBefore)) ++end;
                const qreal runWidth = metrics.horizontalAdvance(all.mid(at, end - at).toString());
                if (shownWidth + runWidth >= reach) return shown.append(all.mid(at, end - at));
                if (end == next) shownWidth += runWidth;
            }
            shown.append(all.mid(at, next - at));
        }
        if (next == size) return text;
        // A block right to left.
        const Character first = CharacterAt(all, next);
        const bool letterFirst = IsStrongRightToLeft(QChar::direction(first.code));
        qsizetype blockEnd = next;
        qsizetype firstBracket = -1;
        while (blockEnd < size) {
            const Character c = CharacterAt(all, blockEnd);
            if (IsDirectionControl(c.code)) return text;
            const QChar::Direction direction = QChar::direction(c.code);
            // Arabic digits after a left-to-right letter are a block of their
            // own, which European digits end.
            if (direction == QChar::DirL || (!letterFirst && direction == QChar::DirEN)) break;
            if (firstBracket < 0 && QChar::hasMirrored(c.code)) firstBracket = blockEnd;
            blockEnd += c.units;
        }
        if (letterFirst && blockEnd - next > kShaped) {
            for (qsizetype length = kShaped; length < blockEnd - next; length *= 2) {
                qsizetype from = blockEnd - length;
                while (from < blockEnd &&
                       (all[from].isLowSurrogate() ||
                        !IsStrongRightToLeft(QChar::direction(CharacterAt(all, from).code)))) {
                    ++from;
                }
                if (from == blockEnd) continue;
                const qreal endWidth =
                    metrics.horizontalAdvance(all.mid(from, blockEnd - from).toString());
                if (shownWidth + endWidth < reach) continue;
                if (bracketBefore && firstBracket >= 0 && firstBracket < from) break;
                return shown.append(all.mid(from, blockEnd - from));
            }
        }
        const QString block = all.mid(next, blockEnd - next).toString();
        shown += block;
        shownWidth += metrics.horizontalAdvance(block);
        bracketBefore = bracketBefore || firstBracket >= 0;
        rightToLeftBefore = true;
        at = blockEnd;
    }
    return text;
}

QString ShownCellText(const QPainter& painter, const QRect& cell, const QString& text) {
    const QRect visible =
        painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : painter.window();
    return ShownCellText(text, QFontMetricsF(painter.font(), painter.device()),
                         std::max(0, visible.right() + 1 - cell.left()));
}

void DrawCellText(QPainter& painter, const QRect& cell, const QString& text,
                  const QColor& background) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    // Left to right, as the window runs, whatever the text's first letter.
    painter.setLayoutDirection(Qt::LeftToRight);
    const QString shown = ShownCellText(painter, cell, text);
    // The band and the baseline come from the cell's font alone.
    painter.fillRect(QRectF(cell.left(), cell.top(), metrics.horizontalAdvance(shown),
                            metrics.ascent() + metrics.descent()),
                     background);
    painter.drawText(QPointF(cell.left(), cell.top() + metrics.ascent()), shown);
}

QRect FittedOnScreen(const QRect& design, const QRect& available) {
    const QSize size = design.size().boundedTo(available.size());
    const int x = std::clamp(design.x(), available.x(), available.right() + 1 - size.width());
    const int y = std::clamp(design.y(), available.y(), available.bottom() + 1 - size.height());
    return QRect(QPoint(x, y), size);
}

QPoint ReachablePanelPosition(QPoint centred, QSize client, QSize panel, QPoint scrolled) {
    const auto along = [](int centredAt, int area, int length, int shift) {
        if (length > area) return -shift;
        return std::clamp(centredAt, 0, area - length);
    };
    return QPoint(along(centred.x(), client.width(), panel.width(), scrolled.x()),
                  along(centred.y(), client.height(), panel.height(), scrolled.y()));
}

QPoint CentredPanelPosition(QSize window, QSize panel) {
    // Integer division truncates toward zero, also for negative results.
    return QPoint(window.width() / 2 - panel.width() / 2 - 5,
                  window.height() / 2 - panel.height() / 2 - 20);
}

}  // namespace ui
