/*
 * Builds three icons that are painted from code instead of loaded from image files. Each public
 * function wraps a drawing function in a PaintedIconEngine, which calls it whenever Qt asks for
 * the icon at some size. The engine scales the painter first, so the drawings use coordinates from
 * 0 to 1, with pen widths as fractions of the side.
 */
#include "ui/Icons.h"
#include "ui/Utf8Text.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace ui {
namespace {

// Draws into a square of side 1 (the painter is scaled to the icon's rect).
using Drawing = std::function<void(QPainter& painter, QIcon::Mode mode)>;

// An icon painted from code at every requested size, so it stays sharp at
// any scale factor.
class PaintedIconEngine final : public QIconEngine {
public:
    explicit PaintedIconEngine(Drawing drawing) : drawing_(std::move(drawing)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // The drawing keeps its proportions and is centred: in a 32 by 16 rect the side is 16 and
        // the left margin (32 - 16) / 2 = 8.
        const int side = std::min(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.x() + (rect.width() - side) / 2.0,
                           rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side, side);
        drawing_(*painter, mode);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        // A new pixmap has undefined content, so it is cleared before painting.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new PaintedIconEngine(drawing_); }

private:
    Drawing drawing_;
};

// QIcon takes ownership of the engine.
QIcon PaintedIcon(Drawing drawing) { return QIcon(new PaintedIconEngine(std::move(drawing))); }

void DrawLifeRing(QPainter& painter, QIcon::Mode) {
    const QRectF outer(0.06, 0.06, 0.88, 0.88);
    const QRectF inner(0.30, 0.30, 0.40, 0.40);
    // Four segments, red and grey in turn, between the outer and inner rims.
    for (int segment = 0; segment < 4; ++segment) {
        QPainterPath path;
        const double start = 45.0 + 90.0 * segment;
        path.arcMoveTo(outer, start);
        path.arcTo(outer, start, 90.0);
        // The inner arc runs backwards so that the path encloses a piece of the ring: segment 0
        // goes from 45 to 135 degrees outside and from 135 back to 45 inside.
        path.arcTo(inner, start + 90.0, -90.0);
        path.closeSubpath();
        painter.fillPath(path, segment % 2 == 0 ? QColor(205, 30, 30) : QColor(200, 200, 200));
    }
    // The outlines come last so that they cover the edges of the segments.
    painter.setPen(QPen(QColor(60, 60, 60), 0.04));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(outer);
    painter.drawEllipse(inner);
}

void DrawDeterminantSign(QPainter& painter, QIcon::Mode) {
    painter.fillRect(QRectF(0, 0, 1, 1), Qt::white);
    painter.setPen(QPen(Qt::black, 0.06, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(0.08, 0.08), QPointF(0.08, 0.92));
    painter.drawLine(QPointF(0.92, 0.08), QPointF(0.92, 0.92));

    // "a" with two-digit subscripts, two to a row.
    QFont letter(QStringLiteral("Liberation Serif"));
    // Font pixel sizes are whole numbers and cannot be a fraction of the unit square, so the
    // letters are set large and shrunk: 100 * 0.0033 makes the "a" 0.33 of the side, the subscript
    // 0.165.
    letter.setPixelSize(100);
    letter.setItalic(true);
    QFont subscript(QStringLiteral("Liberation Sans"));
    subscript.setPixelSize(50);
    const char* const subscripts[2][2] = {{"11", "12"}, {"21", "22"}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            painter.save();
            // The baselines start at x 0.14 and 0.54, y 0.44 and 0.84, between the two bars.
            painter.translate(0.14 + 0.40 * column, 0.44 + 0.40 * row);
            painter.scale(0.0033, 0.0033);
            painter.setPen(QColor(0, 0, 128));
            painter.setFont(letter);
            painter.drawText(QPointF(0, 0), QStringLiteral("a"));
            painter.setFont(subscript);
            painter.drawText(QPointF(50, 25), ToQString(subscripts[row][column]));
            painter.restore();
        }
    }
}

void DrawWalkingFigure(QPainter& painter, QIcon::Mode mode) {
    // Of the three drawings only this one looks at the mode, turning grey when disabled.
    const QColor colour = mode == QIcon::Disabled ? QColor(128, 128, 128) : QColor(0, 150, 0);
    painter.setPen(QPen(colour, 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(0.55, 0.15), 0.10, 0.10);
    // Body leaning forward, one arm and one leg swinging each way.
    painter.drawLine(QPointF(0.52, 0.30), QPointF(0.45, 0.60));
    painter.drawPolyline(
        QPolygonF({QPointF(0.25, 0.50), QPointF(0.35, 0.35), QPointF(0.51, 0.33)}));
    painter.drawPolyline(
        QPolygonF({QPointF(0.51, 0.33), QPointF(0.66, 0.45), QPointF(0.78, 0.40)}));
    painter.drawPolyline(
        QPolygonF({QPointF(0.45, 0.60), QPointF(0.30, 0.75), QPointF(0.18, 0.90)}));
    painter.drawPolyline(
        QPolygonF({QPointF(0.45, 0.60), QPointF(0.62, 0.75), QPointF(0.70, 0.92)}));
}

}  // namespace

QIcon LifeRingIcon() { return PaintedIcon(DrawLifeRing); }
QIcon DeterminantSignIcon() { return PaintedIcon(DrawDeterminantSign); }
QIcon WalkingFigureIcon() { return PaintedIcon(DrawWalkingFigure); }

}  // namespace ui
