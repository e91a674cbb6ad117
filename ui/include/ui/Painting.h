#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QFontMetricsF;
class QPainter;
class QRect;

namespace ui {

// The colour of the background stripe that starts at `y` in a window whose
// outer height is `height`: from dark blue (0, 0, 200) at the top towards
// (240, 230, 230) at the bottom edge.
QColor GradientColour(int height, int y);

// Stripes are this many pixels high.
inline constexpr int kGradientStripe = 4;

// Where the panel goes so that it sits near the middle of a window of outer
// size `window`, a little above and to the left of the centre.
QPoint CentredPanelPosition(QSize window, QSize panel);

// The outer rectangle `design` moved, and shrunk where it is larger, to lie
// within `available` (a screen's area free of panels): `design` itself where
// it fits.
QRect FittedOnScreen(const QRect& design, const QRect& available);

// Where a panel of `panel` size goes in a client area of size `client` when
// the window was fitted to a screen smaller than its design: where
// `centred` puts it as far as it fits, else at the area's top left, shifted
// back by `scrolled`, so that every part of it can be brought into view.
QPoint ReachablePanelPosition(QPoint centred, QSize client, QSize panel, QPoint scrolled);

// What of a cell's `text`, drawn on one line from the left in a font of
// `metrics`, needs shaping to show the first `width` pixels as the whole text
// shows them: the text itself when it is short, else a beginning that reaches
// well past `width` and ends where neither the direction of what comes before
// nor the joining of its letters depends on what follows (before a
// left-to-right letter once anything right to left came). A text that changes
// direction explicitly is kept whole.
QString ShownCellText(const QString& text, const QFontMetricsF& metrics, qreal width);
// The same for a cell at `cell` drawn by `painter`, in its font, up to the
// right edge of what it paints.
QString ShownCellText(const QPainter& painter, const QRect& cell, const QString& text);

// Draws a cell's `text` on one line from the cell's top-left corner, without
// margin and not clipped (a long text runs on past the right edge), as a line
// that runs left to right as the window does (the painter's direction is set
// so), whatever the text's first letter, on a band
// of `background` as long as the text. The line is the cell font's whatever
// fonts its characters take: its baseline lies the font's ascent below the
// cell's top, and the band is the font's ascent plus descent high. A
// character the font lacks is drawn in a fallback face on that baseline and
// neither moves the line nor makes the band taller. So no text past the
// right edge changes what shows, and a cell looks the same on every machine
// whatever fallback fonts it has: only the fallback glyphs that show differ.
void DrawCellText(QPainter& painter, const QRect& cell, const QString& text,
                  const QColor& background);

}  // namespace ui
