#pragma once

#include <QMessageBox>
#include <QString>

namespace ui {

// A modal box centred on the screen with one OK button, which answers both
// Enter and Esc. The text is plain text, never markup: it may hold a cell's
// text exactly as the user typed it.
void ShowMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text);

// An informational message without an icon, its lines broken at each line
// break and wrapped only where longer than half the screen's width.
void ShowMessage(const QString& caption, const QString& text);

}  // namespace ui
