#pragma once

#include <QIcon>

namespace ui {

// The program's pictures, drawn at whatever size and scale they are asked for.

// The window's icon: a grey-and-red life ring.
QIcon LifeRingIcon();

// The program's icon: a determinant sign, two rows of subscripted letters
// between two vertical bars.
QIcon DeterminantSignIcon();

// The random-fill button's picture: a green walking figure, grey when disabled.
QIcon WalkingFigureIcon();

}  // namespace ui
