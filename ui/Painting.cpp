#include "ui/Painting.h"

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

QPoint CentredPanelPosition(QSize window, QSize panel) {
    // Integer division truncates toward zero, also for negative results.
    return QPoint(window.width() / 2 - panel.width() / 2 - 5,
                  window.height() / 2 - panel.height() / 2 - 20);
}

}  // namespace ui
