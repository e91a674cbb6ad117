#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace ui {

// The face colour of buttons, panels and the grid's fixed cells.
inline QColor ButtonFaceColour() { return QGuiApplication::palette().color(QPalette::Button); }

// The window's own background, a light shade of the button face.
inline QColor Light3DColour() { return QGuiApplication::palette().color(QPalette::Midlight); }

// The matrix cell that has the keyboard focus: a pale blue, the colour of an
// inactive caption's gradient (Qt's palette has no such role).
inline constexpr QColor kFocusCellColour(215, 228, 242);

// The data cells of the two chosen rows.
inline constexpr QColor kChosenRowColour(255, 0, 102);

inline constexpr QColor kCellColour(255, 255, 255);
inline constexpr QColor kCellTextColour(0, 0, 0);

}  // namespace ui
