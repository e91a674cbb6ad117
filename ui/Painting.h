#pragma once

#include <QColor>
#include <QPoint>
#include <QSize>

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

}  // namespace ui
